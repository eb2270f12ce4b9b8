#include "content/scenes/city_skyline.h"

#include <cmath>
#include <cstdint>

#include "content/scenes/scene_tuning.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace rl::content::scenes {
namespace {

// Far rows lighter (haze), near rows deeper.
constexpr glm::vec4 kTower[3][2] = {{{0.96f, 0.80f, 0.76f, 1.0f}, {0.94f, 0.78f, 0.78f, 1.0f}},
                                    {{0.88f, 0.72f, 0.78f, 1.0f}, {0.84f, 0.70f, 0.80f, 1.0f}},
                                    {{0.76f, 0.62f, 0.76f, 1.0f}, {0.72f, 0.60f, 0.78f, 1.0f}}};
constexpr glm::vec4 kWindowLit{1.0f, 0.88f, 0.55f, 1.0f};
constexpr float kBaseY = -20.0f;  // the feet sit below the horizon of the bent track
constexpr float kWidestAspect = 2.5f;  // the widest screen (width / height) the towers reach across

}  // namespace

GameObject* BuildCitySkyline(GameObject* parent) {
    GameObject* city = GameObject::Create("FakeCity", parent);
    auto rnd = SceneryRandom(977u);
    auto more = SceneryRandom(978u);
    // The run view's half width at the farthest row (the run camera stands behind the rig, so its
    // distance adds), with a little to spare for the camera's sway.
    const float wideHalfWidth =
        (kSkylineNear + kSkylineDepth - kRunPoint.z) * std::tan(glm::radians(kCameraFov * 0.5f)) * kWidestAspect +
        10.0f;
    MeshBuilder b;
    // x: the tower's left edge.
    auto addTower = [&b](int row, float z, float x, float w, auto& rand) {
        const float minH = 12.0f + 5.0f * static_cast<float>(row);
        const float h = minH + 22.0f * rand() * rand() + 4.0f;
        const glm::vec4& color = kTower[row][rand() < 0.5f ? 0 : 1];
        b.AddBox({x + w * 0.5f, kBaseY + h * 0.5f, z}, {w, h, 6.0f}, color);
        if (rand() < 0.3f) b.AddBox({x + w * 0.5f, kBaseY + h + 1.5f, z}, {w * 0.4f, 3.0f, 4.0f}, color);
        if (row == 2)
            for (float wy = kBaseY + 4.0f; wy < kBaseY + h - 2.0f; wy += 3.2f)
                for (float wx = x + 1.5f; wx < x + w - 1.5f; wx += 2.4f)
                    if (rand() < 0.22f) b.AddBox({wx, wy, z - 3.05f}, {1.0f, 1.4f, 0.1f}, kWindowLit);
    };
    for (int row = 0; row < 3; ++row) {
        const float z = kSkylineNear + kSkylineDepth * (1.0f - static_cast<float>(row) / 2.0f);
        // The middle block fills a portrait run view; the towers beyond it, the sides of a wide one.
        float x = -kSkylineHalfWidth;
        while (x < kSkylineHalfWidth) {
            const float w = 7.0f + 9.0f * rnd();
            addTower(row, z, x, w, rnd);
            x += w + 1.0f + 4.0f * rnd();
        }
        while (x < wideHalfWidth) {
            const float w = 7.0f + 9.0f * more();
            addTower(row, z, x, w, more);
            x += w + 1.0f + 4.0f * more();
        }
        for (float right = -kSkylineHalfWidth - 1.0f - 4.0f * more(); right > -wideHalfWidth;) {
            const float w = 7.0f + 9.0f * more();
            addTower(row, z, right - w, w, more);
            right -= w + 1.0f + 4.0f * more();
        }
    }
    auto material = Material::Create("FakeCity", Material::Shader::Unlit);
    material->fog = false;
    material->curved = false;
    // Blended so it can fade out on a balloon flight; drawn right after the opaque world (which
    // always stands in front of it) and before the other blended things.
    material->blend = Material::Blend::Alpha;
    material->renderQueue = 2600;
    MeshRenderer::CreateObject("Skyline", city, b.Build("FakeCity"), material);
    return city;
}

}  // namespace rl::content::scenes
