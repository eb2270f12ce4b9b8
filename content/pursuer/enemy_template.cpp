/*
 * Assembles two object trees, the officer with his clips, sound and controller and the police car
 * with its light bar. Each builder opens a build scope, creates a root under the holder, hangs
 * models and components below it and wires their fields before returning the root. Meshes and
 * materials live in function-local statics, made on first use and shared by later builds.
 */
#include "content/pursuer/enemy_template.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/pursuer/police_lights.h"
#include "content/pursuer/pursuer_bones.h"
#include "content/pursuer/pursuer_clips.h"
#include "content/pursuer/pursuer_figure.h"
#include "content/pursuer/pursuer_tuning.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "pursuit/enemy_controller.h"

namespace rl::content::pursuer {

namespace {

const MaterialPtr& CarPaint() {
    static const MaterialPtr paint = Material::Create("PoliceCarPaint", Material::Shader::Lit, kWhite);
    return paint;
}

// Separate from the paint so that the emission reaches only the lamps and headlights; the tail
// lights are part of the body mesh and use the plain paint.
const MaterialPtr& Glow() {
    static const MaterialPtr glow = [] {
        MaterialPtr m = Material::Create("PoliceCarGlow", Material::Shader::Lit, kWhite);
        m->SetFloat("_Emission", 0.8f);
        return m;
    }();
    return glow;
}

// Merges the whole body into one mesh, so one renderer draws it. Sizes are full extents around a
// centre: the lower body spans y 0.4 to 1.6.
MeshPtr CarBodyMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder b;
        // A short, tall, rounded body: white with a navy band along the doors, black bumpers.
        b.AddRoundedBox({0.0f, 1.0f, 0.0f}, {3.6f, 1.2f, 7.2f}, 0.35f, 2, kCarWhite);
        // Wider than the body by 0.04, so the band stands out 0.02 on each side instead of sharing
        // a plane with the doors.
        b.AddBox({0.0f, 0.95f, -0.2f}, {3.64f, 0.38f, 4.6f}, kCarNavy);
        b.AddRoundedBox({0.0f, 2.05f, -0.35f}, {3.1f, 1.05f, 3.7f}, 0.35f, 2, kCarWhite);
        // The cabin's front face is at -0.35 + 3.7 / 2 = 1.5; the glass reaches 1.55, so it shows
        // in front of it.
        b.AddBox({0.0f, 2.08f, 1.52f}, {2.7f, 0.74f, 0.06f}, kCarGlass);   // windscreen
        b.AddBox({0.0f, 2.08f, -2.22f}, {2.7f, 0.74f, 0.06f}, kCarGlass);  // rear window
        b.AddBox({1.56f, 2.08f, -0.35f}, {0.06f, 0.70f, 3.1f}, kCarGlass);
        b.AddBox({-1.56f, 2.08f, -0.35f}, {0.06f, 0.70f, 3.1f}, kCarGlass);
        b.AddBox({0.0f, 2.08f, -0.35f}, {3.14f, 0.70f, 0.14f}, kCarWhite);  // door pillar
        b.AddBox({0.0f, 0.55f, 3.62f}, {3.5f, 0.36f, 0.22f}, kCarGrille);   // bumpers
        b.AddBox({0.0f, 0.55f, -3.62f}, {3.5f, 0.36f, 0.22f}, kCarGrille);
        b.AddBox({0.0f, 1.05f, 3.61f}, {1.6f, 0.36f, 0.06f}, kCarGrille);   // grille
        b.AddBox({-1.35f, 1.25f, -3.61f}, {0.6f, 0.26f, 0.06f}, kTailLight);
        b.AddBox({1.35f, 1.25f, -3.61f}, {0.6f, 0.26f, 0.06f}, kTailLight);
        // The light bar's housing, with dim lenses under the lamps that flash.
        b.AddBox({0.0f, 2.66f, -0.35f}, {2.2f, 0.10f, 0.56f}, kCarGrille);
        b.AddBox({-0.55f, 2.78f, -0.35f}, {0.98f, 0.20f, 0.48f}, kLampRed * glm::vec4(0.45f, 0.45f, 0.45f, 1.0f));
        b.AddBox({0.55f, 2.78f, -0.35f}, {0.98f, 0.20f, 0.48f}, kLampBlue * glm::vec4(0.45f, 0.45f, 0.45f, 1.0f));
        // Chunky wheels (axles along x) with grey hubs.
        for (float x : {-1.62f, 1.62f})
            for (float z : {-2.3f, 2.3f}) {
                // The rotation applies first and lays the cylinder's y axis along x, then the
                // wheel moves to its corner. The centre height equals the tyre radius, 0.52, so
                // the tyres touch y = 0.
                b.SetTransform(glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.52f, z)) *
                               glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 0, 1)));
                b.AddCylinder(glm::vec3(0.0f), 0.52f, 0.44f, 12, kCarTyre);
                b.AddCylinder(glm::vec3(0.0f), 0.26f, 0.48f, 8, kCarRim);
            }
        b.ResetTransform();
        return b.Build("PoliceCarBody");
    }();
    return mesh;
}

MeshPtr GlowBox(const char* name, const glm::vec3& at, const glm::vec3& size, const glm::vec4& color) {
    MeshBuilder b;
    b.AddBox(at, size, color);
    return b.Build(name);
}

}  // namespace

GameObject* BuildEnemyTemplate(GameObject* holder) {
    // The page calls the named operations on a fresh copy before it has woken up.
    EnemyController::RegisterOperations();
    World::BuildScope scope;  // nothing wakes while the template is half built
    GameObject* root = GameObject::Create("Pursuer", holder);
    GameObject* model = BuildPursuerFigure(root);
    // The player sits on the model, not the root, because the clips address the bones by their
    // paths below that object.
    auto* player = model->AddComponent<ClipPlayer>();

    auto* sound = root->AddComponent<AudioSource>();
    sound->playOnAwake = false;

    auto* enemy = root->AddComponent<EnemyController>();
    enemy->aniEnemy = player;
    enemy->audioEnemy = sound;
    enemy->numEditSpeed = kNumEditSpeed;
    enemy->timeDelayFollow = kTimeDelayFollow;
    enemy->speedMoveNearFar = kSpeedMoveNearFar;
    enemy->pointX = kPointX;
    enemy->pointZNear = kPointZNear;
    enemy->pointZFar = kPointZFar;
    // Must run before the loop below, which reads the clip fields filled here and gives the player
    // the same clips the controller holds.
    AssignPursuerClips(*enemy);
    for (const AnimationClipPtr& c : {enemy->aniRun, enemy->aniJump, enemy->aniFall, enemy->aniStan,
                                      enemy->aniAttack, enemy->aniIdleStart})
        player->AddClip(c);
    return root;
}

GameObject* BuildPoliceCarTemplate(GameObject* holder) {
    // Slightly larger than the dim lenses in the body mesh (1.02 against 0.98 wide), so a lit lamp
    // covers its lens and the lens shows while the lamp object is inactive.
    static const MeshPtr lampRed = GlowBox("PoliceLampRed", {-0.55f, 2.79f, -0.35f}, {1.02f, 0.24f, 0.52f}, kLampRed);
    static const MeshPtr lampBlue = GlowBox("PoliceLampBlue", {0.55f, 2.79f, -0.35f}, {1.02f, 0.24f, 0.52f}, kLampBlue);
    static const MeshPtr heads = [] {
        MeshBuilder b;
        b.AddBox({-1.2f, 1.22f, 3.62f}, {0.62f, 0.30f, 0.06f}, kHeadlight);
        b.AddBox({1.2f, 1.22f, 3.62f}, {0.62f, 0.30f, 0.06f}, kHeadlight);
        return b.Build("PoliceHeadlights");
    }();

    World::BuildScope scope;
    GameObject* root = GameObject::Create("PoliceCar", holder);
    MeshRenderer::CreateObject(kCarBody, root, CarBodyMesh(), CarPaint());
    MeshRenderer::CreateObject("Headlights", root, heads, Glow());
    GameObject* bar = GameObject::Create(kCarLightBar, root);
    GameObject* red = MeshRenderer::CreateObject(kCarLampRed, bar, lampRed, Glow());
    GameObject* blue = MeshRenderer::CreateObject(kCarLampBlue, bar, lampBlue, Glow());
    // PoliceLights starts its clock at zero, in the red half of the cycle, so the car begins with
    // red lit and blue off.
    blue->SetActive(false);
    auto* lights = root->AddComponent<PoliceLights>();
    lights->lampRed = red;
    lights->lampBlue = blue;
    lights->period = kLightBarFlash;
    return root;
}

}  // namespace rl::content::pursuer
