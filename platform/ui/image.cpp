/*
 * Turns a sprite, a colour and a rectangle into textured quads. PopulateMesh sets the texture,
 * lets DrawRect shrink the rectangle to the sprite's shape when asked, and hands the result to one
 * of three builders chosen by type. Positions grow upwards while texture v grows downwards, so
 * each builder pairs the bottom of the rectangle with the larger v. The builders are const and
 * keep nothing between calls: each call works from the current public fields.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace rl {
namespace {

constexpr float kPi = 3.14159265358979f;

// Maps positions inside a rectangle to texture coordinates of the sprite's part.
struct UvMap {
    UiRect r;
    glm::vec4 uv;  // top-left (x, y), bottom-right (z, w)
    // Swaps the v ends: the bottom edge has t.y = 0 and takes uv.w, the sprite's bottom. The tiny
    // minimum size avoids dividing by zero.
    glm::vec2 operator()(glm::vec2 p) const {
        const glm::vec2 t = (p - r.min()) / glm::max(r.size(), glm::vec2(1e-6f));
        return {glm::mix(uv.x, uv.z, t.x), glm::mix(uv.w, uv.y, t.y)};
    }
};

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!sprite.valid()) return;
    if (RectTransform* rt = rectTransform()) {
        rt->SetWidth(sprite.size().x / sprite.pixelsPerUnit);
        rt->SetHeight(sprite.size().y / sprite.pixelsPerUnit);
    }
}

// Fits the sprite's aspect inside the rectangle and centres it. A 200x100 sprite (aspect 2) in a
// 100x100 rectangle keeps width 100 and gets height 100 / 2 = 50, with 25 left free above and
// below.
UiRect Image::DrawRect(const UiRect& rect) const {
    if (!preserveAspect || !sprite.valid() || type == Type::Sliced) return rect;
    const glm::vec2 s = sprite.size();
    if (s.x <= 0.0f || s.y <= 0.0f || rect.empty()) return rect;
    const float aspect = s.x / s.y;
    glm::vec2 size = rect.size();
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    const glm::vec2 lo = rect.center() - size * 0.5f;
    return {lo.x, lo.y, size.x, size.y};
}

void Image::PopulateMesh(UiMesh& mesh, const UiRect& rect, float) {
    mesh.texture = sprite.texture.get();
    const UiRect r = DrawRect(rect);
    if (r.empty()) return;
    switch (type) {
        case Type::Simple: AddSimple(mesh, r, color); break;
        case Type::Sliced: AddSliced(mesh, r, color); break;
        case Type::Filled: AddFilled(mesh, r, color); break;
    }
}

void Image::AddSimple(UiMesh& mesh, const UiRect& r, const glm::vec4& c) const {
    const glm::vec4 uv = sprite.uv();
    mesh.AddRect(r.min(), r.max(), {uv.x, uv.y}, {uv.z, uv.w}, c);
}

void Image::AddSliced(UiMesh& mesh, const UiRect& r, const glm::vec4& c) const {
    const glm::vec2 spriteSize = sprite.size();
    // Without borders or a usable sprite size there is nothing to slice, and the uvPerPixel
    // division below needs a size above zero.
    if (!sprite.valid() || spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || sprite.border == glm::vec4(0.0f)) {
        AddSimple(mesh, r, c);
        return;
    }
    const float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 1.0f;
    // Borders in canvas units: left, bottom, right, top; shrunk together when the rectangle is smaller.
    glm::vec4 b = sprite.border / ppu;
    // Borders of 30 and 30 in a width of 40 scale by 40 / 60 to 20 each, which leaves the middle
    // column empty. The texture coordinates keep the full border, so corners are squashed rather
    // than cropped.
    const float sx = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1.0f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const glm::vec4 uv = sprite.uv();
    const glm::vec2 uvPerPixel = glm::vec2(uv.z - uv.x, uv.w - uv.y) / spriteSize;
    // Columns and rows, left to right and bottom to top, in positions and texture coordinates.
    const std::array<float, 4> xs = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const std::array<float, 4> ys = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    const std::array<float, 4> us = {uv.x, uv.x + sprite.border.x * uvPerPixel.x, uv.z - sprite.border.z * uvPerPixel.x,
                                     uv.z};
    // v grows downwards: the bottom row of the rectangle samples the bottom of the sprite.
    const std::array<float, 4> vs = {uv.w, uv.w - sprite.border.y * uvPerPixel.y, uv.y + sprite.border.w * uvPerPixel.y,
                                     uv.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Columns or rows that the shrinking reduced to nothing add no quad.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) continue;
            // The quad's top edge is ys[j + 1], so its top-left texture corner takes vs[j + 1].
            mesh.AddRect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, c);
        }
}

void Image::AddFilled(UiMesh& mesh, const UiRect& r, const glm::vec4& c) const {
    // fillAmount is a public field and may be set without SetFillAmount, so it is clamped again
    // here.
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return;
    const UvMap map{r, sprite.uv()};
    // Cuts the texture along with the rectangle: a half-filled bar shows half of the sprite
    // instead of a squeezed whole one.
    auto rectPart = [&](glm::vec2 lo, glm::vec2 hi) {
        const glm::vec2 tl = map({lo.x, hi.y}), br = map({hi.x, lo.y});
        mesh.AddRect(lo, hi, tl, br, c);
    };
    if (fillMethod == FillMethod::Horizontal) {
        const float w = r.width * f;
        if (fillOrigin == kOriginRight)
            rectPart({r.x + r.width - w, r.y}, r.max());
        else
            rectPart(r.min(), {r.x + w, r.y + r.height});
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        const float h = r.height * f;
        if (fillOrigin == kOriginTop)
            rectPart({r.x, r.y + r.height - h}, r.max());
        else
            rectPart(r.min(), {r.x + r.width, r.y + h});
        return;
    }
    if (f >= 1.0f) {
        rectPart(r.min(), r.max());
        return;
    }
    // Radial: a fan from the centre to the edge, starting at the origin side, broken at the corners.
    const glm::vec2 centre = r.center(), half = r.size() * 0.5f;
    // Start angles indexed by origin: bottom, right, top, left. Angles grow counter-clockwise,
    // hence the negative dir for a clockwise fill.
    static constexpr float kStart[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
    const float start = kStart[std::clamp(fillOrigin, 0, 3)];
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = f * 2.0f * kPi;
    // Follows the ray from the centre to whichever side it meets first; a ray parallel to a side
    // gets a huge distance, so the other side wins.
    auto edgePoint = [&](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    const float a = std::atan2(half.y, half.x);
    // Room for the start, at most four corners and the end.
    std::array<float, 6> offsets{};
    int n = 0;
    offsets[n++] = 0.0f;
    std::array<float, 4> corners = {a, kPi - a, kPi + a, 2.0f * kPi - a};
    std::array<float, 4> cornerOffsets{};
    for (int i = 0; i < 4; ++i) {
        // Turns each corner into its distance from the start along the fill direction, in 0..2 pi.
        // For a square filled clockwise from the top to 0.25, the top-right corner lies at pi/4,
        // inside the sweep of pi/2, so the fan has two triangles.
        float o = std::fmod(dir * (corners[i] - start), 2.0f * kPi);
        if (o < 0.0f) o += 2.0f * kPi;
        cornerOffsets[i] = o;
    }
    std::sort(cornerOffsets.begin(), cornerOffsets.end());
    for (float o : cornerOffsets)
        if (o > 1e-5f && o < sweep) offsets[n++] = o;
    offsets[n++] = sweep;
    const UiVertex centreVertex{centre, map(centre), c};
    for (int i = 0; i + 1 < n; ++i) {
        const glm::vec2 p0 = edgePoint(start + dir * offsets[i]), p1 = edgePoint(start + dir * offsets[i + 1]);
        const UiVertex v0{p0, map(p0), c}, v1{p1, map(p1), c};
        // Repeating the last vertex collapses the quad into a triangle.
        mesh.AddQuad(centreVertex, v0, v1, v1);
    }
}

}  // namespace rl
