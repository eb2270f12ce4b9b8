#pragma once
// An axis-aligned rectangle (x, y = lower-left corner, width, height) in canvas units or pixels.
#include <algorithm>

#include <glm/glm.hpp>

namespace rl {

struct UiRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool empty() const { return width <= 0.0f || height <= 0.0f; }
    static UiRect FromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    // The overlap of two rectangles (empty when they do not meet).
    static UiRect Intersect(const UiRect& a, const UiRect& b) {
        const glm::vec2 lo = glm::max(a.min(), b.min());
        const glm::vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
        return FromMinMax(lo, hi);
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace rl
