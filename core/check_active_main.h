#pragma once
// Keeps the pooled track pieces visible exactly while its own object is: enabling it shows the
// pool object (Modules::poolTerrains), disabling it hides it. Nothing happens before the pool exists.
#include "platform/core/component.h"

namespace rl {

class CheckActiveMain : public Behaviour<CheckActiveMain> {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rl
