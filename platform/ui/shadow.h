#pragma once
// Draws the Graphic's quads once more behind it, offset and in one colour (a drop shadow that
// keeps HUD text readable over any background).
#include <glm/glm.hpp>

#include "platform/ui/mesh_effect.h"

namespace rl {

class Shadow : public Behaviour<Shadow, MeshEffect> {
public:
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{2.0f, -2.0f};  // canvas units
    bool useGraphicAlpha = true;             // the shadow fades with the graphic

    void ModifyMesh(UiMesh& mesh) override;
    // Prepends `copies` tinted copies of the mesh's quads, copy i moved by offsets[i].
    static void AddCopies(UiMesh& mesh, const glm::vec2* offsets, int copies, const glm::vec4& color, bool useAlpha);
};

}  // namespace rl
