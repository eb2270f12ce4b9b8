#pragma once
// Colours the quads of the Graphic on the same object with a two-colour ramp over their bounds,
// top to bottom (vertical) or left to right (horizontal). Override replaces the colour and keeps
// the alpha product; Multiply tints.
#include <glm/glm.hpp>

#include "platform/ui/mesh_effect.h"

namespace rl {

class Gradient : public Behaviour<Gradient, MeshEffect> {
public:
    enum class Direction { Vertical, Horizontal };
    enum class Blend { Override, Multiply };

    Direction direction = Direction::Vertical;
    Blend blend = Blend::Override;
    glm::vec4 color1{1.0f};  // top (vertical) or left (horizontal)
    glm::vec4 color2{1.0f};  // bottom or right
    // Shifts the blend toward color2 (vertical) or color1 (horizontal): the ramp position along the
    // axis, 0 at the low end and 1 at the high end, is lowered by this much (then kept in 0..1).
    float offset = 0.0f;

    void SetColors(glm::vec4 first, glm::vec4 second) {
        color1 = first;
        color2 = second;
    }
    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace rl
