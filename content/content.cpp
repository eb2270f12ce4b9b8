#include "content/content.h"

#include "content/scenes/loading_scene.h"
#include "content/scenes/main_game_scene.h"
#include "content/scenes/scene_names.h"
#include "platform/core/world.h"

namespace rl::content {

void RegisterScenes() {
    World& w = World::Get();
    w.RegisterScene(std::string(scenes::kLoadingScene), [] { scenes::BuildLoadingScene(); });
    w.RegisterScene(std::string(scenes::kMainGameScene), [] { scenes::BuildMainGameScene(); });
}

std::string FirstScene() {
    return std::string(scenes::kLoadingScene);
}

}  // namespace rl::content
