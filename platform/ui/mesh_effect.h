#pragma once
// Changes the quads of the Graphic on the same object after it made them (gradient, shadow,
// outline). Effects run in component order.
#include "platform/core/component.h"
#include "platform/ui/ui_mesh.h"

namespace rl {

class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

}  // namespace rl
