#pragma once
// Pictures drawn in code, since the game ships no art files: white shapes with soft edges that an
// Image tints with its colour. Results are cached, so asking twice returns the same texture.
#include <glm/glm.hpp>

#include "platform/ui/sprite.h"

namespace rl {

struct RoundedRectStyle {
    float radius = 16.0f;          // corner radius in texture pixels (= canvas units at pixelsPerUnit 1)
    float outline = 0.0f;          // width of a band along the edge drawn in outlineColor
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float bevel = 0.0f;            // 0..1: lighter top edge and darker bottom edge, for raised buttons
    bool operator==(const RoundedRectStyle&) const = default;
};

class SpriteFactory {
public:
    // A small white square (plain colour through the textured path).
    static Sprite White();
    // A nine-sliced rounded rectangle for panels and buttons (draw it with Image::Type::Sliced).
    static Sprite RoundedRect(const RoundedRectStyle& style = {});
    // A filled disc of the given diameter in pixels (round buttons, dots).
    static Sprite Circle(int diameter = 128);
    // The edge of a rounded rectangle only, `thickness` wide, clear inside (nine-sliced, like
    // RoundedRect); with the radius at half the side it frames a round button.
    // With `darkEdge` above 0 the band is drawn white between two dark bands that wide (inside and
    // out), so a tinted frame still stands out on a button of its own colour.
    static Sprite RoundedFrame(float radius, float thickness, float darkEdge = 0.0f);
    // A ring (cooldown rings drawn with a radial fill).
    static Sprite Ring(int diameter = 128, float thickness = 14.0f);
    // A top-to-bottom colour ramp (backdrops, bars), 4 x height pixels.
    static Sprite VerticalRamp(glm::vec4 top, glm::vec4 bottom, int height = 64);
    // Drops every cached picture (tests).
    static void ClearCache();
};

}  // namespace rl
