#pragma once
// A picture for an Image: a texture (shared), the part of it to show and, for sliced drawing, the
// border that keeps its size while the middle stretches. An empty sprite draws plain colour.
#include <glm/glm.hpp>

#include "platform/render/texture.h"

namespace rl {

struct Sprite {
    TexturePtr texture;
    glm::vec4 rect{0.0f};    // x, y, width, height in texture pixels from the top-left; zero width: all of it
    glm::vec4 border{0.0f};  // left, bottom, right, top in texture pixels
    float pixelsPerUnit = 1.0f;  // texture pixels per canvas unit for sliced borders

    bool valid() const { return texture != nullptr; }
    // Size in texture pixels.
    glm::vec2 size() const;
    // Texture coordinates of the top-left (x, y) and bottom-right (z, w) corners.
    glm::vec4 uv() const;

    static Sprite FromTexture(TexturePtr texture, glm::vec4 border = glm::vec4(0.0f));
    bool operator==(const Sprite& o) const {
        return texture == o.texture && rect == o.rect && border == o.border && pixelsPerUnit == o.pixelsPerUnit;
    }
};

}  // namespace rl
