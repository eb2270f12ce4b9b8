/*
 * Starts the game and lets scripted runs hand out pickups. InstallServices comes first and fills
 * the hook that a script's pickup command calls later; Boot then starts audio and the score
 * server, installs the game's hooks, registers the scenes and loads the first one. The pickup hook
 * reads the shared Modules state at the moment of the call, so it refuses unless a hero exists and
 * the game is in play.
 */
#include "app/game.h"

#include "app/embedded_server.h"
#include "content/content.h"
#include "core/game_services.h"
#include "core/lifecycle_hooks.h"
#include "core/modules.h"
#include "core/type_items.h"
#include "core/run_feedback.h"
#include "platform/app/application.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/debug/script_hooks.h"
#include "runner/hero_controller.h"

namespace rl {

bool Game::Boot() {
    if (!AudioSystem::started()) {
        AudioConfig audio;
        audio.headless = Application::isHeadless();
        AudioSystem::Start(audio);
    }
    EmbeddedServer::Start();
    LifecycleHooks::Install();
    RunFeedback::InstallFeedbackHooks();
    content::RegisterScenes();
    World& w = World::Get();
    const std::string first = content::FirstScene();
    // Asked after registration, so false means that no registered scene has the name FirstScene
    // gave. Audio, server and hooks are already started by then.
    if (!w.HasScene(first)) return false;
    w.LoadScene(first);
    return true;
}

void Game::InstallServices() {
    GameServices::Install();
    // Scripted runs may hand the runner a pickup, so a power-up can be shown and measured on cue.
    ScriptHooks::Get().pickup = [](const std::string& kind, std::string& error) {
        HeroController* hero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>() : nullptr;
        if (!hero || Modules::statusGame != StatusGame::play) {
            error = "the runner is not running";
            return false;
        }
        for (int i = 0; i < kTypeItemsCount; ++i) {
            const auto type = static_cast<TypeItems>(i);
            if (TypeItemsName(type) != kind) continue;
            if (type == TypeItems::challenge) {
                // A letter stands for the next missing one, as a letter pickup set up now would.
                const size_t next = Modules::listTextColect.size();
                const std::string letter = next < Modules::listTextRequire.size() ? Modules::listTextRequire[next] : "";
                // The panel is hidden two seconds later only if the letter counted. The callback
                // looks the panel up again when it fires, so one that is gone by then is skipped.
                if (Modules::CountTextChallenge(letter, static_cast<int>(next)))
                    hero->Invoke("AudoHideChallenge", 2.0f, [] {
                        if (GameObject* panel = Modules::panelChallenge.get()) panel->SetActive(false);
                    });
                return true;
            }
            hero->RunFunctionItem(type, hero->transform().position().x);
            return true;
        }
        error = "no pickup kind '" + kind + "'";
        return false;
    };
}

}  // namespace rl
