/*
 * Works out which part of a texture a sprite shows, falling back to the whole texture unless rect
 * has a positive width and height.
 */
#include "platform/ui/sprite.h"

namespace rl {

glm::vec2 Sprite::size() const {
    if (!texture) return glm::vec2(0.0f);
    if (rect.z > 0.0f && rect.w > 0.0f) return {rect.z, rect.w};
    return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

glm::vec4 Sprite::uv() const {
    if (!texture || rect.z <= 0.0f || rect.w <= 0.0f) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // A 64 x 32 texture with rect {16, 8, 32, 16} gives {0.25, 0.25, 0.75, 0.75}.
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

Sprite Sprite::FromTexture(TexturePtr texture, glm::vec4 border) {
    Sprite s;
    s.texture = std::move(texture);
    s.border = border;
    return s;
}

}  // namespace rl
