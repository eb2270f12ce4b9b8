/*
 * Draws simple shapes pixel by pixel into RGBA8 textures and hands them out as sprites. Each
 * request looks up a text key in one shared map and, on a miss, draws, stores and returns the
 * sprite. Round shapes are computed as a distance to their edge, which Coverage turns into alpha
 * for a soft border one pixel wide. Sprite equality compares texture pointers, so the cache also
 * makes repeated requests compare equal.
 */
#include "platform/ui/sprite_factory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace rl {
namespace {

std::map<std::string, Sprite>& Cache() {
    static std::map<std::string, Sprite> cache;
    return cache;
}

// Clamped first because a value outside 0 to 1 would not fit the byte; 0.5 becomes 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Put(Texture& t, int x, int y, glm::vec4 c) {
    uint8_t* p = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

// Signed distance from p to a rounded box centred at the origin (negative inside).
float RoundedBoxDistance(glm::vec2 p, glm::vec2 half, float r) {
    // q is measured from the centre of the corner arc: with both parts positive its length gives
    // the distance to the arc, otherwise the larger part decides, as the nearest side is straight.
    const glm::vec2 q = glm::abs(p) - (half - glm::vec2(r));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// A distance of -0.5 gives 1, the edge itself 0.5, and half a pixel outside gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

Sprite SpriteFactory::White() {
    auto& c = Cache();
    if (auto it = c.find("white"); it != c.end()) return it->second;
    auto t = std::make_shared<Texture>(4, 4, Texture::Format::RGBA8);
    std::fill(t->pixels().begin(), t->pixels().end(), 255);
    return c["white"] = Sprite::FromTexture(t);
}

Sprite SpriteFactory::RoundedRect(const RoundedRectStyle& s) {
    char key[160];
    // The key must hold every style field that changes the pixels, or different styles would share
    // one picture; the prefix keeps the shapes apart.
    std::snprintf(key, sizeof key, "rr:%g:%g:%g:%g:%g:%g:%g", s.radius, s.outline, s.outlineColor.r, s.outlineColor.g,
                  s.outlineColor.b, s.outlineColor.a, s.bevel);
    auto& c = Cache();
    if (auto it = c.find(key); it != c.end()) return it->second;

    const float r = std::max(1.0f, s.radius);
    // Two flat pixels in the middle stretch without showing the curve.
    const int n = static_cast<int>(std::ceil(r)) * 2 + 2;
    auto t = std::make_shared<Texture>(n, n, Texture::Format::RGBA8);
    const glm::vec2 half(n * 0.5f);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const glm::vec2 p = glm::vec2(x + 0.5f, y + 0.5f) - half;
            const float d = RoundedBoxDistance(p, half, r);
            glm::vec4 col(1.0f);
            if (s.bevel > 0.0f) {
                // A darker lip along the bottom edge (rows are top first) makes the shape read as raised;
                // the rest stays white so the Image colour shows as given.
                const float fromBottom = (n - y - 0.5f) / r;
                // At bevel 1 and radius 16 the bottom row has fromBottom = 0.5 / 16, a brightness
                // of about 0.56; the shade fades to white one radius up.
                if (fromBottom < 1.0f) col = glm::vec4(glm::vec3(1.0f - s.bevel * 0.45f * (1.0f - fromBottom)), 1.0f);
            }
            if (s.outline > 0.0f) {
                const float inner = Coverage(d + s.outline);  // 1 well inside the band
                col = glm::mix(s.outlineColor, col, inner);
                col.a = glm::mix(s.outlineColor.a, 1.0f, inner);
            }
            // Applied last, so an outline fades at the outer edge just as the fill does.
            col.a *= Coverage(d);
            Put(*t, x, y, col);
        }
    // Radius 16 makes a 34-pixel texture with borders of 16, leaving the two flat pixels to
    // stretch.
    const float b = std::ceil(r);
    return c[key] = Sprite::FromTexture(t, glm::vec4(b, b, b, b));
}

Sprite SpriteFactory::RoundedFrame(float radius, float thickness, float darkEdge) {
    char key[64];
    std::snprintf(key, sizeof key, "frame:%g:%g:%g", radius, thickness, darkEdge);
    auto& c = Cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    const float band = thickness + 2.0f * darkEdge;
    // At least the band's width, so the band fits inside the borders and the middle that stretches
    // stays clear.
    const float r = std::max({1.0f, radius, band});
    const int n = static_cast<int>(std::ceil(r)) * 2 + 2;
    auto t = std::make_shared<Texture>(n, n, Texture::Format::RGBA8);
    const glm::vec2 half(n * 0.5f);
    constexpr glm::vec3 kDark{0.04f, 0.05f, 0.16f};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float d = RoundedBoxDistance(glm::vec2(x + 0.5f, y + 0.5f) - half, half, r);
            // Thickness 4 and darkEdge 1 make a band 6 deep: dark to 1, white from 1 to 5, dark
            // again to 6.
            const float light = Coverage(d + darkEdge) * (1.0f - Coverage(d + darkEdge + thickness));
            // Without dark edges the colour is held at white, since following light would leave
            // dark fringes along the soft edges.
            const glm::vec3 rgb = glm::mix(kDark, glm::vec3(1.0f), darkEdge > 0.0f ? light : 1.0f);
            Put(*t, x, y, {rgb, Coverage(d) * (1.0f - Coverage(d + band))});
        }
    const float b = std::ceil(r);
    return c[key] = Sprite::FromTexture(t, glm::vec4(b, b, b, b));
}

Sprite SpriteFactory::Circle(int diameter) {
    const int n = std::max(4, diameter);
    const std::string key = "circle:" + std::to_string(n);
    auto& c = Cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    auto t = std::make_shared<Texture>(n, n, Texture::Format::RGBA8);
    const float r = n * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Half a pixel short of the full radius, so the soft edge ends at the texture's
            // border: for 128, alpha is full up to 63 from the centre and 0 at 64.
            const float d = glm::length(glm::vec2(x + 0.5f - r, y + 0.5f - r)) - (r - 0.5f);
            Put(*t, x, y, {1.0f, 1.0f, 1.0f, Coverage(d)});
        }
    return c[key] = Sprite::FromTexture(t);
}

Sprite SpriteFactory::Ring(int diameter, float thickness) {
    const int n = std::max(4, diameter);
    char key[64];
    std::snprintf(key, sizeof key, "ring:%d:%g", n, thickness);
    auto& c = Cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    auto t = std::make_shared<Texture>(n, n, Texture::Format::RGBA8);
    const float r = n * 0.5f - 0.5f, mid = r - thickness * 0.5f;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distance from the ring's middle line less half its thickness: 128 and 14 put that
            // line at 56.5 and the ring from 49.5 to 63.5.
            const float d = std::abs(glm::length(glm::vec2(x + 0.5f - n * 0.5f, y + 0.5f - n * 0.5f)) - mid) -
                            thickness * 0.5f;
            Put(*t, x, y, {1.0f, 1.0f, 1.0f, Coverage(d)});
        }
    return c[key] = Sprite::FromTexture(t);
}

Sprite SpriteFactory::VerticalRamp(glm::vec4 top, glm::vec4 bottom, int height) {
    // With a single row the rect set at the end would have no height, which Sprite reads as the
    // whole texture.
    const int h = std::max(2, height);
    char key[160];
    std::snprintf(key, sizeof key, "ramp:%g:%g:%g:%g:%g:%g:%g:%g:%d", top.r, top.g, top.b, top.a, bottom.r, bottom.g,
                  bottom.b, bottom.a, h);
    auto& c = Cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    auto t = std::make_shared<Texture>(4, h, Texture::Format::RGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 4; ++x) Put(*t, x, y, glm::mix(top, bottom, (y + 0.5f) / h));
    Sprite s = Sprite::FromTexture(t);
    // Sample texel centres only, so the ends do not bleed into the repeat.
    s.rect = {0.0f, 0.5f, 4.0f, static_cast<float>(h) - 1.0f};
    return c[key] = s;
}

// Sprites already handed out keep their texture through the shared pointer; a later request draws
// a new one that compares unequal to them.
void SpriteFactory::ClearCache() { Cache().clear(); }

}  // namespace rl
