/*
 * Makes the reusable pieces of a 3D stage: a fan of light rays, a camera and a podium. The three
 * functions are independent and keep no state; each attaches what it makes to the object the
 * caller passes in and returns it for further changes.
 */
#include "content/dialogs/stage_parts.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace rl::content::dialogs {

// A wedge fills the first half of its step and the second half stays open: 12 rays give steps of
// 30 degrees, each with 15 degrees of colour and 15 of gap.
GameObject* AddRayFan(GameObject* root, const std::string& name, glm::vec3 center, int rays, float radius,
                      glm::vec4 color) {
    MeshBuilder b;
    const float step = 2.0f * 3.14159265f / static_cast<float>(rays);
    for (int i = 0; i < rays; ++i) {
        const float a0 = static_cast<float>(i) * step, a1 = a0 + step * 0.5f;
        const glm::vec3 p0 = center + glm::vec3(std::cos(a0), std::sin(a0), 0.0f) * radius;
        const glm::vec3 p1 = center + glm::vec3(std::cos(a1), std::sin(a1), 0.0f) * radius;
        // The corner order decides which way the wedge faces, so p1 stays before p0.
        b.AddFace(center, p1, p0, color);
    }
    auto mat = Material::Create(name, Material::Shader::Unlit);
    mat->fog = false;
    return MeshRenderer::CreateObject(name, root, b.Build(name), mat);
}

Camera* AddStageCamera(GameObject* camObj, glm::vec4 sky, float fov) {
    auto* cam = camObj->AddComponent<Camera>();
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = sky;
    cam->depth = 5.0f;
    cam->curved = false;
    if (fov > 0.0f) cam->fieldOfView = fov;
    return cam;
}

GameObject* AddPodium(GameObject* root, float radius) {
    MeshBuilder b;
    // The wide base spans y -0.7 to -0.2 and the top plate -0.2 to 0, so feet stand at the root's
    // height.
    b.AddCylinder({0.0f, -0.45f, 0.0f}, radius + 0.25f, 0.5f, 40, {0.95f, 0.36f, 0.3f, 1.0f});
    b.AddCylinder({0.0f, -0.1f, 0.0f}, radius, 0.2f, 40, {1.0f, 0.94f, 0.8f, 1.0f});
    GameObject* podium = MeshRenderer::CreateObject(
        "Podium", root, b.Build("Podium"), Material::Create("Podium", Material::Shader::Lit, glm::vec4(1.0f)));
    podium->SetLayerName("ZQR-Terrain");
    auto* box = podium->AddComponent<BoxCollider>();
    box->center = {0.0f, -0.35f, 0.0f};
    box->size = {radius * 2.0f, 0.7f, radius * 2.0f};
    return podium;
}

}  // namespace rl::content::dialogs
