#include "app/game.h"

#include "content/content.h"
#include "core/game_services.h"
#include "platform/core/world.h"

namespace rl {

bool Game::Boot() {
    content::RegisterScenes();
    World& w = World::Get();
    const std::string first = content::FirstScene();
    if (!w.HasScene(first)) return false;
    w.LoadScene(first);
    return true;
}

void Game::InstallServices() { GameServices::Install(); }

}  // namespace rl
