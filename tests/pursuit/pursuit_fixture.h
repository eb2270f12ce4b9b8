#pragma once
// A fresh world with a runner stand-in (a bare HeroController the test moves by hand) and a live
// copy of the officer template, as the main page makes it, waiting in the menu.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "content/pursuer/enemy_template.h"
#include "core/modules.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "pursuit/enemy_controller.h"
#include "runner/hero_controller.h"
#include "runner/hero_hooks.h"
#include "track/track_hooks.h"

namespace rl::testing {

class PursuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Modules::Reset();
        HeroHooks::Clear();
        TrackHooks::Clear();
        Modules::gameGuide = "NO";
        Modules::audioPoNear = Tone("PursuerNear");
        Modules::audioPoFar = Tone("PursuerFar");
    }
    void TearDown() override {
        HeroHooks::Clear();
        TrackHooks::Clear();
        World::Reset();
    }

    static std::shared_ptr<AudioClip> Tone(const char* name) {
        return AudioClip::Create(name, 1, std::vector<int16_t>(4410, 1000));
    }

    // A runner whose position the test sets; `live` keeps its own per-frame logic (the timers of
    // ReStart), otherwise it is a display copy that stands where it is put.
    HeroController* MakeHero(bool live = false) {
        GameObject* root = GameObject::Create("Hero");
        hero = root->AddComponent<HeroController>();
        if (!live) hero->SetupShowMenu(1);
        Modules::mainCharacter = root;
        return hero;
    }

    // The pursuer as the page makes it: a copy of the template, active, one menu frame later.
    EnemyController* MakeEnemy() {
        holder = GameObject::Create("Templates");
        holder->SetActive(false);
        GameObject* tmpl = content::pursuer::BuildEnemyTemplate(holder);
        GameObject* copy = Instantiate(tmpl, nullptr);
        copy->SetActive(true);
        enemy = copy->GetComponent<EnemyController>();
        Frame();
        return enemy;
    }

    // Menu → play, as the page does when the start animation ends.
    void StartRun() {
        Modules::statusGame = StatusGame::play;
        enemy->ReStart();
    }

    static void Frame(float dt = 1.0f / 60.0f) { World::Get().Frame(dt); }
    static uint64_t Steps() { return World::Get().time.fixedStepCount; }
    // Runs frames until exactly one more physics step has run.
    static void Step() {
        const uint64_t before = Steps();
        while (Steps() == before) Frame(0.01f);
        ASSERT_EQ(Steps(), before + 1);
    }
    static void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    glm::vec3 EnemyPos() const { return enemy->transform().position(); }
    void PutHero(const glm::vec3& p) { hero->transform().SetPosition(p); }

    HeroController* hero = nullptr;
    EnemyController* enemy = nullptr;
    GameObject* holder = nullptr;
};

}  // namespace rl::testing
