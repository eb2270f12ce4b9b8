/*
 * Puts tinted, shifted copies of a mesh's quads ahead of the originals in the vertex array, so
 * they are drawn first, and repeats the per-quad texture list in the same order; ModifyMesh asks
 * for a single copy.
 */
#include "platform/ui/shadow.h"

#include <algorithm>

namespace rl {

void Shadow::AddCopies(UiMesh& mesh, const glm::vec2* offsets, int copies, const glm::vec4& color, bool useAlpha) {
    const size_t n = mesh.vertices.size();
    if (n == 0 || copies <= 0) return;
    mesh.vertices.resize(n * (copies + 1));
    // The original quads go last so they draw on top of their copies.
    std::copy_backward(mesh.vertices.begin(), mesh.vertices.begin() + static_cast<long>(n), mesh.vertices.end());
    // With n = 4 and 2 copies the originals now sit at 8 to 11, so filling 0 to 7 overwrites no
    // source vertex.
    const size_t src = n * copies;
    for (int k = 0; k < copies; ++k)
        for (size_t i = 0; i < n; ++i) {
            UiVertex v = mesh.vertices[src + i];
            v.position += offsets[k];
            const float a = useAlpha ? v.color.a * color.a : color.a;
            v.color = glm::vec4(glm::vec3(color), a);
            mesh.vertices[k * n + i] = v;
        }
    auto& tex = mesh.quadTextures;
    // An empty list stays empty; otherwise it has to grow in step with the quads.
    if (!tex.empty()) {
        const size_t q = tex.size();
        tex.resize(q * (copies + 1));
        std::copy_backward(tex.begin(), tex.begin() + static_cast<long>(q), tex.end());
        for (int k = 0; k < copies; ++k) std::copy(tex.end() - static_cast<long>(q), tex.end(), tex.begin() + static_cast<long>(k * q));
    }
}

void Shadow::ModifyMesh(UiMesh& mesh) { AddCopies(mesh, &effectDistance, 1, effectColor, useGraphicAlpha); }

}  // namespace rl
