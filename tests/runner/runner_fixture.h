#pragma once
// A fresh world with a small floor on "ZQR-Terrain" and a runner built like a hero template:
// root with Rigidbody (depth and rotation locked), the collider object, the ray point, a clip
// player and one short clip per family the tests look at.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/modules.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "runner/camera_controller.h"
#include "runner/hero_controller.h"
#include "runner/hero_hooks.h"
#include "track/track_hooks.h"

namespace rl::testing {

inline AnimationClipPtr TestClip(const std::string& name, float length) {
    auto c = std::make_shared<AnimationClip>(name);
    c->SetLength(length);
    return c;
}

class RunnerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        World::Reset();
        Modules::Reset();
        HeroHooks::Clear();
        TrackHooks::Clear();
        Modules::gameGuide = "NO";
        Modules::statusGame = StatusGame::play;
    }
    void TearDown() override {
        HeroHooks::Clear();
        TrackHooks::Clear();
        World::Reset();
    }

    // A solid box on a layer whose top is at `top`, centred at x across `width`, 400 long.
    static GameObject* Block(const char* name, float x, float width, float top, float height = 1.0f,
                             const char* layer = "ZQR-Terrain") {
        GameObject* go = GameObject::Create(name);
        go->SetLayerName(layer);
        go->transform().localPosition = {x, top - height * 0.5f, 0.0f};
        go->transform().localScale = {width, height, 400.0f};
        go->AddComponent<BoxCollider>();
        return go;
    }
    static GameObject* Floor() { return Block("Floor", 0.0f, 20.0f, 0.0f); }

    HeroController* MakeHero(const glm::vec3& at = glm::vec3(0.0f)) {
        GameObject* root = GameObject::Create("Hero");
        root->SetLayerName("ZQR-Hero");
        root->transform().localPosition = at;
        GameObject* model = GameObject::Create("Model", root);
        auto* player = model->AddComponent<ClipPlayer>();
        GameObject* col = GameObject::Create("Collider", root);
        col->SetLayerName("ZQR-Hero");
        col->transform().localPosition = {0, 1.2f, 0};
        col->transform().localScale = {1.4f, 2.4f, 1.0f};
        col->AddComponent<BoxCollider>();
        GameObject* ray = GameObject::Create("PointCheckRay", root);
        ray->transform().localPosition = {0, 1.2f, 0};
        body = root->AddComponent<Rigidbody>();
        body->constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;
        body->interpolation = RigidbodyInterpolation::None;
        auto* h = root->AddComponent<HeroController>();
        h->aniHero = player;
        h->myCollider = col;
        h->pointCheckRay = ray;
        h->numSpeedAct = 6.0f;
        h->speedMoveLeftRight = 5.0f;
        h->speedJumpNormal = 2.8f;
        h->speedJumpPower = 3.2f;
        h->aniRunNormal = TestClip("Run", 0.75f);
        h->aniRunMagnet = TestClip("RunMagnet", 0.75f);
        h->aniLeftNormal = TestClip("Left", 0.675f);
        h->aniRightNormal = TestClip("Right", 0.675f);
        h->aniJumpNormal = {TestClip("Jump", 3.6f)};
        h->aniJumpPower = {TestClip("JumpPower", 3.0f)};
        h->aniDownNormal = {TestClip("Roll", 1.8f)};
        h->aniFallNormal = TestClip("Fall", 1.2f);
        h->aniDieBack = TestClip("DieBack", 3.0f);
        h->aniIdleMenu = TestClip("Idle", 2.4f);
        hero = h;
        return h;
    }

    // A runner standing on the floor in the middle lane, its run started.
    HeroController* RunningHero() {
        Floor();
        MakeHero();
        Run(0.3f);
        hero->ReStart();
        Run(0.1f);
        return hero;
    }

    static void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) World::Get().Frame(kFrame);
    }
    // Frames until `done` holds (true) or `limit` seconds pass (false); `elapsed` gets the time.
    static bool RunUntil(const std::function<bool()>& done, float limit, float* elapsed = nullptr) {
        float t = 0.0f;
        while (t < limit) {
            World::Get().Frame(kFrame);
            t += kFrame;
            if (done()) {
                if (elapsed) *elapsed = t;
                return true;
            }
        }
        return false;
    }

    glm::vec3 At() const { return hero->Position(); }

    HeroController* hero = nullptr;
    Rigidbody* body = nullptr;
};

}  // namespace rl::testing
