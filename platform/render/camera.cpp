/*
 * Finds the main camera and builds the matrices that carry a world point into view space and on to
 * the screen. WorldToScreenPoint chains them: view matrix, the curved-world shift, projection,
 * then the viewport rectangle scaled to target pixels. Sizes come from the target texture when
 * there is one, otherwise from Screen.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/curved_world.h"

namespace rl {
Camera* Camera::main() {
    Camera* best = nullptr;
    // Cameras that render into a texture are passed over; the lowest depth wins and a tie keeps
    // the earlier one.
    for (size_t i = 0; i < count(); ++i)
        if (Camera* c = at(i); c->isActiveAndEnabled() && c->gameObject()->tag == "MainCamera" && !c->targetTexture)
            if (!best || c->depth < best->depth) best = c;
    return best;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    glm::mat4 world = glm::mat4_cast(t.rotation());
    // Built from rotation and position alone, so the object's scale does not distort the view.
    world[3] = glm::vec4(t.position(), 1.0f);
    // The world is left-handed (z forward); GL views look down -z, so mirror z.
    glm::mat4 flip(1.0f);
    // A point 5 units ahead has z = 5 before the flip and -5 after it.
    flip[2][2] = -1.0f;
    return flip * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    if (aspect <= 0.0f) aspect = 1.0f;
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

float Camera::aspect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    w *= rect.z;
    h *= rect.w;
    return h > 0.0f ? w / h : 1.0f;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 vp = viewMatrix() * glm::vec4(world, 1.0f);
    const float distance = -vp.z;
    if (curved) {
        // Shifted in view space before projecting, by the unshifted distance, which is also the z
        // returned.
        const glm::vec2 off = CurvedWorld::Offset(distance);
        vp.x += off.x;
        vp.y += off.y;
    }
    const glm::vec4 clip = projectionMatrix(aspect()) * vp;
    // With w near 0 the point maps to the middle of the rect instead of dividing by zero. Behind a
    // perspective camera w is negative and x and y come out mirrored, so check the returned z
    // first.
    const glm::vec2 ndc = std::abs(clip.w) > 1e-7f ? glm::vec2(clip) / clip.w : glm::vec2(0.0f);
    const float sw = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    const float sh = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    const float x = (rect.x + rect.z * (ndc.x * 0.5f + 0.5f)) * sw;
    const float y = (rect.y + rect.w * (ndc.y * 0.5f + 0.5f)) * sh;
    return {x, y, distance};
}

}  // namespace rl
