#pragma once
// Puts a copy of objectCheck under its own object when it starts (a model part shared by several
// templates, made once per copy).
#include "platform/core/component.h"

namespace rl {

class AddChangeMesh : public Behaviour<AddChangeMesh> {
public:
    Handle<GameObject> objectCheck;  // the object to copy; outside this object's tree

    void Start() override;
};

}  // namespace rl
