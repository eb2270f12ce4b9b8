/*
 * Builds one offset per sign pair of effectDistance and leaves the copying and colouring to
 * Shadow::AddCopies.
 */
#include "platform/ui/outline.h"

#include "platform/ui/shadow.h"

namespace rl {

void Outline::ModifyMesh(UiMesh& mesh) {
    const glm::vec2 d = effectDistance;
    const glm::vec2 offsets[4] = {{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}};
    Shadow::AddCopies(mesh, offsets, 4, effectColor, useGraphicAlpha);
}

}  // namespace rl
