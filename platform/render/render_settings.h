#pragma once
// Scene-wide look, set by the game at run time: linear fog by distance from the camera, the sun
// (a soft directional light) and ambient light, and the sky material drawn behind everything.
#include <glm/glm.hpp>

#include "platform/render/material.h"

namespace rl {

class RenderSettings {
public:
    static inline bool fog = true;
    static inline glm::vec4 fogColor{0.98f, 0.80f, 0.66f, 1.0f};
    static inline float fogStartDistance = 70.0f;  // units in front of the camera where fog begins
    static inline float fogEndDistance = 130.0f;   // where it hides everything

    // Direction toward the sun in world space (x right, y up, z forward): the upper left, a bit behind.
    static inline glm::vec3 sunDirection{-0.45f, 0.80f, -0.40f};
    static inline glm::vec3 sunColor{0.55f, 0.52f, 0.48f};
    static inline glm::vec3 ambientLight{0.58f, 0.58f, 0.64f};

    // A Material::Shader::Sky material; null leaves the camera's background colour.
    static inline MaterialPtr skybox;

    // A warm gradient sky with a sun and soft clouds; "_Rotation" turns it (degrees about y).
    static MaterialPtr CreateDefaultSky();
    // Restores every value above (the sky to none).
    static void Reset();
};

}  // namespace rl
