/*
 * Draws the interface's white and coloured pictograms in code and turns them into sprites. Shapes
 * are given in icon units, 0 to 1 on both axes with y upward, and each one reduces to a signed
 * distance, negative inside, that Paint turns into soft-edged pixels. Later shapes cover or cut
 * what is already there, so the order of the calls is part of each drawing. Pixels hold
 * premultiplied colour until Texture converts them to straight 8-bit rows. IconSprite ties this
 * together, drawing a name on its first request and keeping the sprite in an unlocked static map,
 * so calls must not overlap across threads.
 */
#include "content/ui/icon_painter.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace rl::content::ui {
namespace {

// Shrinks the box by the corner radius, measures to that inner box and takes the radius off again.
// For half (0.3, 0.1), r 0.05 and the point (0.4, 0), q is (0.15, -0.05) and the result 0.15 -
// 0.05 = 0.1. The radius is capped at the shorter half side, as a larger one would make the inner
// box negative.
float RoundedBoxDistance(glm::vec2 p, glm::vec2 half, float r) {
    r = std::min(r, std::min(half.x, half.y));
    const glm::vec2 q = glm::abs(p) - (half - glm::vec2(r));
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Projects the point onto the segment and clamps to its ends, which gives lines round caps. A
// segment of zero length counts as a point instead of dividing by zero.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

// Signed distance to a simple polygon (negative inside), by edge distance and crossing parity.
float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& v) {
    // Works on squared distances and takes one root at the end. The list must not be empty, which
    // Polygon ensures by asking for three points.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    // j trails i by one and starts at the last point, so the first pass handles the closing edge
    // and callers need not repeat the first point.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const glm::vec2 e = v[j] - v[i], w = p - v[i];
        // Neighbouring points must differ: a repeated one makes this 0 / 0.
        const float h = std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        const glm::vec2 b = w - e * h;
        d = std::min(d, glm::dot(b, b));
        // The sign flips for each edge that a horizontal ray from the point crosses, so an odd
        // number means inside. Pairing >= with < counts a vertex level with the point for one of
        // its two edges only; otherwise the sign could flip twice there.
        const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Turns counter-clockwise with y upward: (1, 0) by 90 degrees gives (0, 1).
glm::vec2 Rotate(glm::vec2 p, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

}  // namespace

// Starts fully transparent and at least 8 pixels wide, so a size of 0 gives an 8 by 8 icon. The
// pixel count is read from size_, so size_ has to be declared before pixels_ in the class.
IconPainter::IconPainter(int size) : size_(std::max(8, size)), pixels_(static_cast<size_t>(size_) * size_, glm::vec4(0.0f)) {}

// The shared rasteriser behind the shapes. `lo` and `hi` bound the shape in icon units, and
// `distance` must return icon units, negative inside. With `cut` the shape erases and `color` is
// ignored.
template <class Distance>
void IconPainter::Paint(glm::vec2 lo, glm::vec2 hi, glm::vec4 color, bool cut, Distance distance) {
    const float n = static_cast<float>(size_);
    // Two extra pixels on each side make room for the soft edge, and the clamping lets shapes
    // reach past the icon. At size 128 a disc of radius 0.4 around the middle runs from
    // floor(12.8) - 2 = 10 to ceil(115.2) + 2 = 118.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x * n)) - 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y * n)) - 2);
    const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(hi.x * n)) + 2);
    const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(hi.y * n)) + 2);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / n, (static_cast<float>(y) + 0.5f) / n);
            // Multiplying by n turns the distance into pixels, so the edge is one pixel wide at
            // any size: coverage is 1 half a pixel inside, 0.5 on the outline and 0 half a pixel
            // outside.
            const float coverage = std::clamp(0.5f - distance(p) * n, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            glm::vec4& dst = pixels_[static_cast<size_t>(y) * size_ + x];
            if (cut) {
                // Scales colour and alpha together, which keeps the pixel premultiplied.
                dst *= 1.0f - coverage;
            } else {
                const float a = color.a * coverage;
                // Blends over the existing pixel in premultiplied form: white at alpha 0.5 over
                // opaque red gives (1, 0.5, 0.5, 1).
                dst = glm::vec4(glm::vec3(color) * a, a) + dst * (1.0f - a);
            }
        }
}

void IconPainter::Disc(glm::vec2 c, float r, glm::vec4 color, bool cut) {
    Paint(c - r, c + r, color, cut, [&](glm::vec2 p) { return glm::length(p - c) - r; });
}

// `r` is the middle of the band, with half the width on either side: r 0.3 and width 0.05 cover
// 0.275 to 0.325.
void IconPainter::Ring(glm::vec2 c, float r, float width, glm::vec4 color, bool cut) {
    const float outer = r + width * 0.5f;
    Paint(c - outer, c + outer, color, cut, [&](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - width * 0.5f; });
}

// The half diagonal bounds the box at any angle: half (0.3, 0.4) reaches 0.5. Turning the sample
// point by -degrees has the same effect as turning the box by +degrees.
void IconPainter::Box(glm::vec2 c, glm::vec2 half, float corner, glm::vec4 color, float degrees, bool cut) {
    const float reach = glm::length(half);
    Paint(c - reach, c + reach, color, cut,
          [&](glm::vec2 p) { return RoundedBoxDistance(Rotate(p - c, -degrees), half, corner); });
}

// The round caps add half the width beyond each end point, so a stroke is longer than the distance
// from a to b.
void IconPainter::Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color, bool cut) {
    const float w = width * 0.5f;
    Paint(glm::min(a, b) - w, glm::max(a, b) + w, color, cut, [&](glm::vec2 p) { return SegmentDistance(p, a, b) - w; });
}

void IconPainter::Polygon(const std::vector<glm::vec2>& points, glm::vec4 color, bool cut) {
    if (points.size() < 3) return;
    glm::vec2 lo = points[0], hi = points[0];
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Paint(lo, hi, color, cut, [&](glm::vec2 p) { return PolygonDistance(p, points); });
}

// Erases everything outside the disc: the distance is the disc's own with its sign reversed, so
// the outside counts as covered. The bounds must span the whole icon, or pixels beyond them would
// survive.
void IconPainter::KeepDisc(glm::vec2 c, float r) {
    Paint({0.0f, 0.0f}, {1.0f, 1.0f}, glm::vec4(1.0f), true, [&](glm::vec2 p) { return r - glm::length(p - c); });
}

TexturePtr IconPainter::Texture() const {
    auto t = std::make_shared<rl::Texture>(size_, size_, rl::Texture::Format::RGBA8);
    auto& out = t->pixels();
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            // Stored rows run top first; ours bottom first.
            const glm::vec4 c = pixels_[static_cast<size_t>(size_ - 1 - y) * size_ + x];
            // Undoes the premultiplication: (0.5, 0.25, 0, 0.5) becomes (1, 0.5, 0) with alpha
            // 0.5. Empty pixels have no colour to recover and stay black, which avoids a division
            // by zero.
            const glm::vec3 straight = c.a > 0.0f ? glm::vec3(c) / c.a : glm::vec3(0.0f);
            uint8_t* p = &out[(static_cast<size_t>(y) * size_ + x) * 4];
            // Rounds to the nearest step instead of truncating, so 0.5 is stored as 128.
            for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::lround(std::clamp(straight[k], 0.0f, 1.0f) * 255.0f));
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255.0f));
        }
    return t;
}

Sprite IconPainter::ToSprite() const { return Sprite::FromTexture(Texture()); }

// ------------------------------------------------------------------ the pictograms

namespace {

using V = glm::vec2;

void Person(IconPainter& p, V head, float scale) {
    p.Disc(head, 0.16f * scale);
    p.Box(head + V(0.0f, -0.39f) * scale, V(0.28f, 0.15f) * scale, 0.13f * scale);
    p.Ring(head, 0.19f * scale, 0.05f * scale, glm::vec4(1.0f), true);
}

// Alternates outer and inner corners, starting straight up. Five points give ten corners, 36
// degrees apart.
std::vector<V> Star(V c, float outer, float inner, int points) {
    std::vector<V> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = glm::radians(90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points));
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(c + r * V(std::cos(a), std::sin(a)));
    }
    return v;
}

// Picks the drawing by exact name. In cut calls the white colour has no effect and only fills the
// place before the later arguments.
void Draw(IconPainter& p, const std::string& name) {
    const V c(0.5f, 0.5f);
    if (name == "missions") {
        p.Box({0.5f, 0.45f}, {0.27f, 0.33f}, 0.07f);
        p.Line({0.36f, 0.46f}, {0.46f, 0.35f}, 0.09f, glm::vec4(1.0f), true);
        p.Line({0.46f, 0.35f}, {0.65f, 0.58f}, 0.09f, glm::vec4(1.0f), true);
        // Clears a slot wider than the clip drawn next, leaving a gap of 0.04 on its left and
        // right.
        p.Box({0.5f, 0.79f}, {0.15f, 0.08f}, 0.04f, glm::vec4(1.0f), 0.0f, true);
        p.Box({0.5f, 0.8f}, {0.11f, 0.055f}, 0.03f);
    } else if (name == "challenge") {
        p.Polygon({{0.27f, 0.8f}, {0.73f, 0.8f}, {0.7f, 0.6f}, {0.3f, 0.6f}});
        p.Disc({0.5f, 0.6f}, 0.2f);
        p.Box({0.5f, 0.8f}, {0.23f, 0.02f});
        p.Ring({0.27f, 0.66f}, 0.1f, 0.055f);
        p.Ring({0.73f, 0.66f}, 0.1f, 0.055f);
        p.Box({0.5f, 0.34f}, {0.05f, 0.08f});
        p.Box({0.5f, 0.22f}, {0.19f, 0.055f}, 0.025f);
    } else if (name == "toprun") {
        p.Polygon({{0.2f, 0.34f}, {0.8f, 0.34f}, {0.86f, 0.7f}, {0.66f, 0.52f}, {0.5f, 0.76f}, {0.34f, 0.52f}, {0.14f, 0.7f}});
        p.Disc({0.14f, 0.72f}, 0.055f);
        p.Disc({0.5f, 0.79f}, 0.055f);
        p.Disc({0.86f, 0.72f}, 0.055f);
        p.Box({0.5f, 0.26f}, {0.3f, 0.055f}, 0.025f);
    } else if (name == "hero" || name == "avatar") {
        Person(p, {0.5f, 0.64f}, 1.0f);
    } else if (name == "shop") {
        p.Ring({0.5f, 0.64f}, 0.13f, 0.065f);
        p.Box({0.5f, 0.39f}, {0.28f, 0.24f}, 0.06f);
        p.Disc({0.39f, 0.52f}, 0.035f, glm::vec4(1.0f), true);
        p.Disc({0.61f, 0.52f}, 0.035f, glm::vec4(1.0f), true);
    } else if (name == "settings") {
        p.Disc(c, 0.26f);
        // Each tooth is turned by its own angle so that it points outward. It reaches from 0.22 to
        // 0.38 and so overlaps the 0.26 disc, without a seam.
        for (int k = 0; k < 8; ++k) {
            const float a = 45.0f * static_cast<float>(k);
            p.Box(c + 0.3f * V(std::cos(glm::radians(a)), std::sin(glm::radians(a))), {0.08f, 0.075f}, 0.02f,
                  glm::vec4(1.0f), a);
        }
        p.Disc(c, 0.1f, glm::vec4(1.0f), true);
    } else if (name == "share") {
        const V a(0.3f, 0.5f), b(0.7f, 0.73f), d(0.7f, 0.27f);
        p.Line(a, b, 0.06f);
        p.Line(a, d, 0.06f);
        p.Disc(a, 0.12f);
        p.Disc(b, 0.12f);
        p.Disc(d, 0.12f);
    } else if (name == "invite") {
        Person(p, {0.4f, 0.63f}, 0.85f);
        p.Line({0.77f, 0.5f}, {0.77f, 0.8f}, 0.09f);
        p.Line({0.62f, 0.65f}, {0.92f, 0.65f}, 0.09f);
    } else if (name == "hoverboard") {
        p.Box(c, {0.4f, 0.11f}, 0.11f, glm::vec4(1.0f), 25.0f);
        // The slots lie along the board's 25 degree axis and share its tilt. Their half height of
        // 0.13 exceeds the board's 0.11, so they cut right across it.
        for (float t : {-0.16f, 0.16f})
            p.Box(c + t * V(std::cos(glm::radians(25.0f)), std::sin(glm::radians(25.0f))), {0.025f, 0.13f}, 0.0f,
                  glm::vec4(1.0f), 25.0f, true);
    } else if (name == "sneaker") {
        // A high-top shoe with a thick sole and a speed streak.
        p.Polygon({{0.2f, 0.3f}, {0.82f, 0.3f}, {0.84f, 0.42f}, {0.6f, 0.5f}, {0.46f, 0.72f}, {0.24f, 0.72f}});
        p.Box({0.52f, 0.25f}, {0.34f, 0.05f}, 0.04f);
        p.Line({0.31f, 0.58f}, {0.45f, 0.58f}, 0.04f, glm::vec4(1.0f), true);
        p.Line({0.08f, 0.45f}, {0.16f, 0.45f}, 0.05f);
    } else if (name == "magnet") {
        // A horseshoe magnet, its poles cut across.
        p.Ring({0.5f, 0.55f}, 0.24f, 0.16f);
        // Removes the lower part of the ring to open the horseshoe. The legs lie within this area,
        // so they have to be drawn after it.
        p.Box({0.5f, 0.32f}, {0.4f, 0.24f}, 0.0f, glm::vec4(1.0f), 0.0f, true);
        p.Box({0.31f, 0.38f}, {0.08f, 0.17f}, 0.02f);
        p.Box({0.69f, 0.38f}, {0.08f, 0.17f}, 0.02f);
        p.Line({0.2f, 0.3f}, {0.42f, 0.3f}, 0.035f, glm::vec4(1.0f), true);
        p.Line({0.58f, 0.3f}, {0.8f, 0.3f}, 0.035f, glm::vec4(1.0f), true);
    } else if (name == "jetpack") {
        // Two tanks with flames under them.
        for (float x : {0.36f, 0.64f}) {
            p.Box({x, 0.58f}, {0.11f, 0.22f}, 0.1f);
            p.Polygon({{x - 0.07f, 0.32f}, {x + 0.07f, 0.32f}, {x, 0.12f}});
        }
        p.Box({0.5f, 0.6f}, {0.06f, 0.12f}, 0.02f);
    } else if (name == "multiplier") {
        // "x2": a cross and a two drawn with strokes.
        p.Line({0.16f, 0.32f}, {0.4f, 0.6f}, 0.08f);
        p.Line({0.16f, 0.6f}, {0.4f, 0.32f}, 0.08f);
        p.Ring({0.66f, 0.62f}, 0.13f, 0.08f);
        // Clears the ring's lower part, leaving the top curl of the two. The strokes below pass
        // through this area and must follow the cut.
        p.Box({0.6f, 0.5f}, {0.2f, 0.12f}, 0.0f, glm::vec4(1.0f), 0.0f, true);
        p.Line({0.78f, 0.6f}, {0.52f, 0.28f}, 0.08f);
        p.Line({0.52f, 0.28f}, {0.82f, 0.28f}, 0.08f);
    } else if (name == "hoverbike") {
        // A low bike on two glowing pads.
        p.Polygon({{0.14f, 0.42f}, {0.86f, 0.42f}, {0.74f, 0.58f}, {0.44f, 0.6f}, {0.3f, 0.52f}});
        p.Line({0.66f, 0.6f}, {0.76f, 0.74f}, 0.06f);
        p.Disc({0.28f, 0.3f}, 0.1f);
        p.Disc({0.72f, 0.3f}, 0.1f);
    } else if (name == "key") {
        p.Ring({0.27f, 0.55f}, 0.14f, 0.09f);
        p.Box({0.6f, 0.55f}, {0.22f, 0.05f}, 0.02f);
        p.Box({0.76f, 0.45f}, {0.04f, 0.07f}, 0.01f);
        p.Box({0.63f, 0.46f}, {0.035f, 0.055f}, 0.01f);
    } else if (name == "pause") {
        p.Box({0.37f, 0.5f}, {0.075f, 0.23f}, 0.035f);
        p.Box({0.63f, 0.5f}, {0.075f, 0.23f}, 0.035f);
    } else if (name == "plus") {
        p.Line({0.5f, 0.24f}, {0.5f, 0.76f}, 0.17f);
        p.Line({0.24f, 0.5f}, {0.76f, 0.5f}, 0.17f);
    } else if (name == "headStart") {
        // The head start is a hoverbike ride off the line: the bike with speed streaks behind it.
        p.Polygon({{0.3f, 0.42f}, {0.92f, 0.42f}, {0.82f, 0.58f}, {0.56f, 0.6f}, {0.44f, 0.52f}});
        p.Line({0.76f, 0.6f}, {0.84f, 0.72f}, 0.06f);
        p.Disc({0.42f, 0.3f}, 0.09f);
        p.Disc({0.8f, 0.3f}, 0.09f);
        p.Line({0.06f, 0.56f}, {0.24f, 0.56f}, 0.05f);
        p.Line({0.1f, 0.44f}, {0.22f, 0.44f}, 0.05f);
        p.Line({0.06f, 0.32f}, {0.26f, 0.32f}, 0.05f);
    } else if (name == "scoreBooster") {
        p.Polygon(Star(c, 0.4f, 0.17f, 5));
    } else if (name == "lock") {
        p.Ring({0.5f, 0.6f}, 0.15f, 0.075f);
        // Covers the bottom of the ring, so only the upper part shows as a shackle.
        p.Box({0.5f, 0.37f}, {0.23f, 0.17f}, 0.05f);
        p.Disc({0.5f, 0.4f}, 0.045f, glm::vec4(1.0f), true);
        p.Box({0.5f, 0.33f}, {0.018f, 0.05f}, 0.0f, glm::vec4(1.0f), 0.0f, true);
    } else if (name == "arrow") {
        p.Polygon({{0.12f, 0.5f}, {0.46f, 0.82f}, {0.46f, 0.62f}, {0.88f, 0.62f}, {0.88f, 0.38f}, {0.46f, 0.38f},
                   {0.46f, 0.18f}});
    } else if (name == "check") {
        p.Line({0.2f, 0.52f}, {0.42f, 0.3f}, 0.14f);
        p.Line({0.42f, 0.3f}, {0.8f, 0.72f}, 0.14f);
    } else if (name == "online") {
        p.Ring(c, 0.32f, 0.065f);
        p.Line({0.5f, 0.2f}, {0.5f, 0.8f}, 0.055f);
        p.Line({0.2f, 0.5f}, {0.8f, 0.5f}, 0.055f);
        p.Ring({0.5f, 0.5f}, 0.16f, 0.055f);
    } else if (name == "avatarNull") {
        p.Disc(c, 0.48f, {0.36f, 0.5f, 0.78f, 1.0f});
        p.Disc({0.5f, 0.6f}, 0.17f, {0.95f, 0.97f, 1.0f, 1.0f});
        p.Box({0.5f, 0.2f}, {0.3f, 0.17f}, 0.15f, {0.95f, 0.97f, 1.0f, 1.0f});
        // The shoulders' rounded lower corners reach about 0.50 from the centre, past the 0.48
        // disc, and are trimmed here. The ring drawn next spans 0.43 to 0.48 and ends flush with
        // that edge.
        p.KeepDisc(c, 0.48f);
        p.Ring(c, 0.455f, 0.05f, {1.0f, 1.0f, 1.0f, 1.0f});
    } else if (name == "coin") {
        // Layers run from large to small, since a later opaque layer hides what is under it.
        p.Disc(c, 0.46f, {0.86f, 0.56f, 0.06f, 1.0f});
        p.Disc(c, 0.4f, {1.0f, 0.8f, 0.16f, 1.0f});
        p.Ring(c, 0.3f, 0.05f, {0.9f, 0.6f, 0.08f, 1.0f});
        p.Polygon(Star(c, 0.2f, 0.09f, 5), {0.92f, 0.62f, 0.08f, 1.0f});
        p.Disc({0.34f, 0.68f}, 0.07f, {1.0f, 1.0f, 0.85f, 0.85f});
    } else {
        // An unknown name gives a plain disc, so a misspelt icon shows up as a dot instead of
        // raising an error.
        p.Disc(c, 0.4f);
    }
}

}  // namespace

// Icons are drawn at 128 pixels whatever their size on screen. Sprites stay cached for the rest of
// the run, fallback discs included.
Sprite IconSprite(const std::string& name) {
    static std::map<std::string, Sprite> cache;
    // An entry without a texture counts as missing and is drawn again.
    if (auto it = cache.find(name); it != cache.end() && it->second.texture) return it->second;
    IconPainter painter(128);
    Draw(painter, name);
    return cache[name] = painter.ToSprite();
}

}  // namespace rl::content::ui
