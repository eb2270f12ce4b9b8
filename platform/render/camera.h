#pragma once
// A view of the world from its object's transform (looking along its forward, +z): perspective or
// orthographic projection, clear mode, culling mask of layers, draw order by depth, a viewport
// rectangle, and optionally a texture it renders into instead of the screen (thumbnails, icons).
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/render/registered.h"
#include "platform/render/texture.h"

namespace rl {

class Camera : public Behaviour<Camera, Registered<Camera>> {
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in units
    ClearFlags clearFlags = ClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // SolidColor clears (and the sky's absence)
    unsigned cullingMask = 0xffffffffu;                     // bit i: draws objects on layer i
    float depth = 0.0f;                                     // cameras draw in increasing depth
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};                 // viewport x, y, w, h as fractions of the target
    bool curved = true;                                     // false: this view ignores the curved world
    TexturePtr targetTexture;                               // RGBA8; null draws to the screen

    // World to view space (right-handed, looking down -z, as OpenGL expects).
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    // Width / height of the target (the texture, or the screen) times the rect.
    float aspect() const;
    // Screen pixels (origin bottom-left) of a world point; z is its distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    // The first enabled, active camera tagged "MainCamera", or null.
    static Camera* main();
    // Every live camera: Camera::count() and Camera::at(i) (from Registered).
};

}  // namespace rl
