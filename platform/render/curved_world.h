#pragma once
// The bent-world look: everything drawn is pushed sideways and up or down by an amount that grows
// with the square of its distance in front of the camera beyond a bias distance. Set at run time
// by the game; applied in the vertex shader to every curved material seen by a curved camera.
#include <glm/glm.hpp>

namespace rl {

class CurvedWorld {
public:
    // A bend of 1 shifts a point 100 units past the bias distance by 10 units (quadratic in between).
    static constexpr float kBendScale = 0.001f;

    static inline bool enabled = true;
    static inline float xBend = 0.0f;  // sideways; positive bends toward +x (right)
    static inline float yBend = 0.0f;  // vertical; positive bends up
    static inline float xBias = 0.0f;  // distance in front of the camera where the sideways bend starts
    static inline float yBias = 0.0f;  // distance where the vertical bend starts

    // The shift (view x, view y) at `distance` in front of the camera; zero when disabled.
    static glm::vec2 Offset(float distance);
    // Shader form: (x bend, y bend, x bias, y bias), the bends pre-scaled and zero when disabled.
    static glm::vec4 ShaderParameters();
    static void Reset();
};

}  // namespace rl
