#include "app/game.h"

#include "app/embedded_server.h"
#include "content/content.h"
#include "core/game_services.h"
#include "core/lifecycle_hooks.h"
#include "core/run_feedback.h"
#include "platform/app/application.h"
#include "platform/audio/audio_system.h"
#include "platform/core/world.h"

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
    if (!w.HasScene(first)) return false;
    w.LoadScene(first);
    return true;
}

void Game::InstallServices() { GameServices::Install(); }

}  // namespace rl
