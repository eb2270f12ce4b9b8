#pragma once
// Draws the Graphic's quads four more times behind it, moved diagonally by effectDistance, in one
// colour: a dark rim around HUD text.
#include <glm/glm.hpp>

#include "platform/ui/mesh_effect.h"

namespace rl {

class Outline : public Behaviour<Outline, MeshEffect> {
public:
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.85f};
    glm::vec2 effectDistance{1.5f, 1.5f};  // canvas units
    bool useGraphicAlpha = true;

    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace rl
