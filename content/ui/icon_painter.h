#pragma once
// Draws the game's small pictures in code: anti-aliased discs, rings, rounded boxes, strokes and
// polygons composed on a square canvas, painted over each other or cut out of what is there.
// Coordinates are fractions of the canvas, x to the right and y up, (0.5, 0.5) the centre.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/texture.h"
#include "platform/ui/sprite.h"

namespace rl::content::ui {

class IconPainter {
public:
    explicit IconPainter(int size = 128);

    // Paints `color` over the canvas where the shape covers it; with cut the shape erases instead.
    void Disc(glm::vec2 center, float radius, glm::vec4 color = glm::vec4(1.0f), bool cut = false);
    void Ring(glm::vec2 center, float radius, float width, glm::vec4 color = glm::vec4(1.0f), bool cut = false);
    // A box of half extents `half`, corners rounded by `corner`, turned by `degrees` (counter-clockwise).
    void Box(glm::vec2 center, glm::vec2 half, float corner = 0.0f, glm::vec4 color = glm::vec4(1.0f),
             float degrees = 0.0f, bool cut = false);
    // A stroke with round ends.
    void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color = glm::vec4(1.0f), bool cut = false);
    // A filled polygon (any simple outline, either winding).
    void Polygon(const std::vector<glm::vec2>& points, glm::vec4 color = glm::vec4(1.0f), bool cut = false);

    // Erases everything outside the disc.
    void KeepDisc(glm::vec2 center, float radius);

    TexturePtr Texture() const;
    Sprite ToSprite() const;

private:
    template <class Distance>
    void Paint(glm::vec2 lo, glm::vec2 hi, glm::vec4 color, bool cut, Distance distance);

    int size_;
    std::vector<glm::vec4> pixels_;  // premultiplied, rows bottom first
};

// The pictograms of the main page, white on transparent (an Image tints them), cached by name:
// "missions", "challenge", "toprun", "hero", "shop", "settings", "share", "invite", "hoverboard",
// "key", "pause", "plus", "headStart", "scoreBooster", "avatar", "lock", "arrow", "online", and the
// power-ups of the timer bars: "sneaker", "magnet", "jetpack", "multiplier", "hoverbike".
// The coin ("coin") and the empty avatar ("avatarNull") keep their own colours. Unknown names give
// a plain disc.
Sprite IconSprite(const std::string& name);

}  // namespace rl::content::ui
