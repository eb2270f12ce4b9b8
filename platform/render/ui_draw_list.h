#pragma once
// What the UI hands the renderer each frame: textured, coloured quads in canvas order (back to front),
// in screen pixels with the origin at the bottom-left. The renderer draws them over the 3D scene.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/texture.h"

namespace rl {

struct UiVertex {
    glm::vec2 position;  // screen pixels, origin bottom-left
    glm::vec2 uv;        // 0..1, v = 0 at the top row of the texture
    glm::vec4 color;     // multiplied with the texture (straight alpha)
};

struct UiBatch {
    Texture* texture = nullptr;  // null: plain colour
    glm::ivec4 clip{0, 0, 0, 0}; // scissor x, y, w, h in pixels; w == 0: none
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// Reused every frame (Clear keeps the capacity), so steady drawing allocates nothing.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiBatch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    // Adds a quad given its four corners (bottom-left, bottom-right, top-right, top-left).
    void AddQuad(Texture* texture, const glm::ivec4& clip, const UiVertex& bl, const UiVertex& br, const UiVertex& tr,
                 const UiVertex& tl) {
        if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip)
            batches.push_back({texture, clip, static_cast<uint32_t>(indices.size()), 0});
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        vertices.push_back(bl);
        vertices.push_back(br);
        vertices.push_back(tr);
        vertices.push_back(tl);
        const uint32_t idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        indices.insert(indices.end(), idx, idx + 6);
        batches.back().indexCount += 6;
    }
};

}  // namespace rl
