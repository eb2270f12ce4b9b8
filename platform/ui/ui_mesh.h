#pragma once
// The quads one graphic produces, in the element's own units (relative to its pivot), before
// mesh effects, tints and the canvas transform. Reused across frames.
#include <vector>

#include "platform/render/ui_draw_list.h"

namespace rl {

struct UiMesh {
    std::vector<UiVertex> vertices;  // four per quad: bottom-left, bottom-right, top-right, top-left
    Texture* texture = nullptr;      // null: plain colour
    // One texture per quad when the quads do not share one (glyphs from several atlas pages);
    // empty: every quad uses `texture`.
    std::vector<Texture*> quadTextures;

    void Clear() {
        vertices.clear();
        quadTextures.clear();
        texture = nullptr;
    }
    Texture* TextureOf(size_t quad) const { return quad < quadTextures.size() ? quadTextures[quad] : texture; }
    size_t quadCount() const { return vertices.size() / 4; }
    void AddQuad(const UiVertex& bl, const UiVertex& br, const UiVertex& tr, const UiVertex& tl) {
        vertices.push_back(bl);
        vertices.push_back(br);
        vertices.push_back(tr);
        vertices.push_back(tl);
    }
    // An axis-aligned quad; uv0 is the texture coordinate of the top-left corner, uv1 of the bottom-right.
    void AddRect(glm::vec2 lo, glm::vec2 hi, glm::vec2 uv0, glm::vec2 uv1, const glm::vec4& color) {
        AddQuad({lo, {uv0.x, uv1.y}, color}, {{hi.x, lo.y}, uv1, color}, {hi, {uv1.x, uv0.y}, color},
                {{lo.x, hi.y}, uv0, color});
    }
};

}  // namespace rl
