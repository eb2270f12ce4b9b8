#include "content/dialogs/stage_parts.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace rl::content::dialogs {

GameObject* AddRayFan(GameObject* root, const std::string& name, glm::vec3 center, int rays, float radius,
                      glm::vec4 color) {
    MeshBuilder b;
    const float step = 2.0f * 3.14159265f / static_cast<float>(rays);
    for (int i = 0; i < rays; ++i) {
        const float a0 = static_cast<float>(i) * step, a1 = a0 + step * 0.5f;
        const glm::vec3 p0 = center + glm::vec3(std::cos(a0), std::sin(a0), 0.0f) * radius;
        const glm::vec3 p1 = center + glm::vec3(std::cos(a1), std::sin(a1), 0.0f) * radius;
        b.AddFace(center, p1, p0, color);
    }
    auto mat = Material::Create(name, Material::Shader::Unlit);
    mat->fog = false;
    return MeshRenderer::CreateObject(name, root, b.Build(name), mat);
}

}  // namespace rl::content::dialogs
