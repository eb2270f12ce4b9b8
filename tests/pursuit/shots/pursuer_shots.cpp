// Pictures of the officer and the police car to look at: opens a window (use
// SDL_VIDEODRIVER=offscreen without a display) and writes
//   PREFIX_close.png  three officers (menu idle, running, grabbing) beside the police car, from the front
//   PREFIX_run.png    the run view: the runner in the middle lane, the officer near behind it
//   pursuer_shots [PREFIX]   (default /tmp/pursuer)
#include <cstdio>
#include <string>

#include "content/heroes/hero_template.h"
#include "content/pursuer/enemy_template.h"
#include "content/pursuer/pursuer_tuning.h"
#include "core/modules.h"
#include "platform/app/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/screenshot.h"
#include "pursuit/enemy_controller.h"
#include "runner/hero_controller.h"

using namespace rl;
namespace pt = rl::content::pursuer;

namespace {

GameObject* Ground(GameObject* parent) {
    MeshBuilder b;
    b.AddBox({0.0f, -0.25f, 0.0f}, {60.0f, 0.5f, 120.0f}, {0.62f, 0.58f, 0.52f, 1.0f});
    for (float x : {-5.0f, 0.0f, 5.0f}) {
        b.AddBox({x, 0.02f, 0.0f}, {3.4f, 0.06f, 120.0f}, {0.50f, 0.45f, 0.40f, 1.0f});
        b.AddBox({x - 1.2f, 0.1f, 0.0f}, {0.16f, 0.16f, 120.0f}, {0.75f, 0.75f, 0.80f, 1.0f});
        b.AddBox({x + 1.2f, 0.1f, 0.0f}, {0.16f, 0.16f, 120.0f}, {0.75f, 0.75f, 0.80f, 1.0f});
    }
    return MeshRenderer::CreateObject("Ground", parent, b.Build("ShotGround"),
                                      Material::Create("ShotGround", Material::Shader::Lit, glm::vec4(1.0f)));
}

Camera* MakeCamera(GameObject* parent, const glm::vec3& at, const glm::vec3& lookAt, float fov = 50.0f) {
    GameObject* go = GameObject::Create("MainCamera", parent);
    go->tag = "MainCamera";
    go->transform().localPosition = at;
    const glm::vec3 d = glm::normalize(lookAt - at);
    const float pitch = glm::degrees(std::asin(-d.y));
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    go->transform().SetLocalEulerAngles({pitch, yaw, 0.0f});
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = fov;
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1.0f};
    cam->curved = false;
    return cam;
}

// A live officer copy standing at `at`, turned by `yaw` degrees.
EnemyController* Officer(GameObject* shelf, GameObject* parent, const glm::vec3& at, float yaw) {
    GameObject* copy = Instantiate(shelf->child(0), parent);
    copy->SetActive(true);
    copy->transform().localPosition = at;
    copy->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return copy->GetComponent<EnemyController>();
}

// Holds the officer at `u` (0..1) through `clip`.
void Pose(EnemyController* e, const AnimationClipPtr& clip, float u) {
    e->aniEnemy->Play(clip, 1.0f);
    e->aniEnemy->SetTime(clip->length() * u);
    e->aniEnemy->SetSpeed(0.0f);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string prefix = argc > 1 ? argv[1] : "/tmp/pursuer";
    EngineConfig config;
    config.fixedTimeStep = true;
    Engine engine(config);
    if (!engine.Start()) {
        std::fprintf(stderr, "pursuer_shots: no window\n");
        return 1;
    }
    RenderSettings::Reset();
    RenderSettings::fog = false;

    GameObject* shelf = GameObject::Create("Templates");
    shelf->SetActive(false);
    pt::BuildEnemyTemplate(shelf);
    pt::BuildPoliceCarTemplate(shelf);
    content::heroes::BuildHeroTemplate("001", shelf);

    std::string pending;
    engine.afterFrame = [&] {
        if (pending.empty()) return;
        std::string why;
        const std::string file = prefix + "_" + pending + ".png";
        if (Screenshot::CaptureScreen(file, why))
            std::printf("%s\n", file.c_str());
        else
            std::fprintf(stderr, "pursuer_shots: %s: %s\n", file.c_str(), why.c_str());
        pending.clear();
    };

    // ---- close view: three officers and the car, seen from the front left
    {
        GameObject* stage = GameObject::Create("Close");
        Ground(stage);
        GameObject* car = Instantiate(shelf->child(1), stage);
        car->SetActive(true);
        car->transform().localPosition = {3.0f, 0.0f, -6.0f};
        car->transform().SetLocalEulerAngles({0.0f, 35.0f, 0.0f});
        // The camera looks toward -z, so +x is on the picture's left.
        EnemyController* run = Officer(shelf, stage, {2.0f, 0.0f, 0.5f}, 10.0f);
        EnemyController* idle = Officer(shelf, stage, {-0.2f, 0.0f, 0.0f}, 180.0f + 160.0f);
        EnemyController* grab = Officer(shelf, stage, {-2.4f, 0.0f, -0.5f}, 60.0f);
        MakeCamera(stage, {-1.0f, 3.4f, 14.0f}, {0.0f, 1.5f, -1.0f});
        engine.Step();  // Start: the copies wake and idle
        Pose(idle, idle->aniIdleStart, 0.4f);
        Pose(run, run->aniRun, 0.0f);
        Pose(grab, grab->aniAttack, 0.65f);
        for (int i = 0; i < 3; ++i) engine.Step();
        pending = "close";
        engine.Step();
        Destroy(stage);
        engine.Step();
    }

    // ---- run view: behind and above the runner, the officer near
    {
        GameObject* stage = GameObject::Create("Run");
        Ground(stage);
        GameObject* runner = Instantiate(shelf->child(2), stage);
        runner->SetActive(true);
        auto* hero = runner->GetComponent<HeroController>();
        hero->SetupShowMenu(1);
        EnemyController* officer = Officer(shelf, stage, {pt::kPointX, 0.0f, pt::kPointZNear}, 0.0f);
        GameObject* car = Instantiate(shelf->child(1), stage);
        car->SetActive(true);
        car->transform().localPosition = {-5.0f, 0.0f, -4.0f};
        MakeCamera(stage, {0.0f, 9.0f, -15.0f}, {0.0f, 4.7f, 0.0f}, 62.0f);  // the game's run view
        engine.Step();
        hero->CallAniMenu(hero->aniRunNormal, 1.0f);
        hero->aniHero->SetTime(0.2f);
        hero->aniHero->SetSpeed(0.0f);
        Pose(officer, officer->aniRun, 0.5f);
        for (int i = 0; i < 3; ++i) engine.Step();
        pending = "run";
        engine.Step();
    }
    return 0;
}
