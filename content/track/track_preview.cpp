/*
 * Turns a list of piece codes into a scene ready for a screenshot. BuildTrackPreview resets the
 * shared render settings and the curved world first, then hangs a camera, a simple figure and a
 * row of distant boxes under one root. It then fills a pool with the catalogue's templates and
 * places a copy of each requested one, carrying the z of the next near end from piece to piece.
 * The catalogue must be built before the codes are looked up, because the lookup goes through that
 * pool.
 */
#include "content/track/track_preview.h"

#include "content/track/track_catalogue.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/render/camera.h"
#include "platform/render/curved_world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "track/create_pool_terrains.h"
#include "track/terrain_information.h"

namespace rl::content::track {
namespace {

constexpr glm::vec3 kCameraOffset{0.0f, 10.0f, -16.0f};
constexpr float kCameraPitch = 18.0f;
constexpr float kCameraFov = 62.0f;
constexpr glm::vec4 kFog{0.99f, 0.80f, 0.66f, 1.0f};

GameObject* StandIn(GameObject* parent) {
    MeshBuilder b;
    const glm::vec4 shirt{1.0f, 0.45f, 0.12f, 1.0f}, legs{0.18f, 0.26f, 0.55f, 1.0f}, skin{1.0f, 0.80f, 0.62f, 1.0f};
    b.AddBox({-0.3f, 0.45f, 0.0f}, {0.42f, 0.9f, 0.45f}, legs);
    b.AddBox({0.3f, 0.45f, 0.0f}, {0.42f, 0.9f, 0.45f}, legs);
    b.AddRoundedBox({0.0f, 1.35f, 0.0f}, {1.2f, 1.0f, 0.75f}, 0.2f, 2, shirt);
    b.AddSphere({0.0f, 2.2f, 0.0f}, 0.5f, 12, skin);
    GameObject* go = MeshRenderer::CreateObject("StandIn", parent, b.Build("StandIn"),
                                                Material::Create("StandIn", Material::Shader::Lit));
    return go;
}

void Skyline(GameObject* parent) {
    MeshBuilder b;
    unsigned seed = 4242u;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, and dividing by 2^24 gives a value from 0 up to just
        // under 1. The fixed seed repeats the same sequence on each call.
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    const glm::vec4 tones[3] = {{0.90f, 0.70f, 0.78f, 1.0f}, {0.82f, 0.68f, 0.84f, 1.0f}, {0.95f, 0.76f, 0.76f, 1.0f}};
    for (float x = -160.0f; x < 160.0f; x += 7.0f + 5.0f * rnd()) {
        const float w = 6.0f + 8.0f * rnd(), h = 12.0f + 30.0f * rnd();
        // A centre at h / 2 - 8 puts each base at y = -8, so a box 20 high spans -8 to 12. The
        // factor 2.99 keeps the index within 0 to 2.
        b.AddBox({x, h * 0.5f - 8.0f, 230.0f + 30.0f * rnd()}, {w, h, 8.0f}, tones[static_cast<int>(rnd() * 2.99f)]);
    }
    auto mat = Material::Create("Skyline", Material::Shader::Unlit);
    // The boxes stand at z = 230 or more, past the fog end of 130, so fog would swallow them.
    mat->fog = false;
    MeshRenderer::CreateObject("Skyline", parent, b.Build("Skyline"), mat);
}

}  // namespace

GameObject* BuildTrackPreview(const std::vector<std::string>& codes, float firstD) {
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 70.0f;
    RenderSettings::fogEndDistance = 130.0f;
    RenderSettings::fogColor = kFog;
    RenderSettings::skybox = RenderSettings::CreateDefaultSky();
    CurvedWorld::Reset();

    GameObject* root = GameObject::Create("TrackPreview");
    GameObject* cam = GameObject::Create("MainCamera", root);
    cam->tag = "MainCamera";
    cam->transform().localPosition = kCameraOffset;
    cam->transform().SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = kCameraFov;
    camera->farClipPlane = 400.0f;
    camera->backgroundColor = kFog;
    StandIn(root);
    Skyline(root);

    GameObject* poolObj = GameObject::Create("Pool", root);
    auto* pool = poolObj->AddComponent<CreatePoolTerrains>();
    GameObject* holder = GameObject::Create("Templates", root);
    BuildTrackCatalogue(holder, pool);
    float z = -firstD;
    for (const std::string& code : codes) {
        TerrainInformation* t = pool->FindTemplate(code);
        if (!t) continue;
        GameObject* piece = Instantiate(t->gameObject(), root);
        // A piece's origin is the middle of its length. With firstD = 6, a first piece 40 long
        // spans -6 to 34, so its centre goes to 14 and the next piece starts at 34.
        piece->transform().localPosition = {0.0f, 0.0f, z + t->lengthTerrain * 0.5f};
        z += t->lengthTerrain;
    }
    return root;
}

}  // namespace rl::content::track
