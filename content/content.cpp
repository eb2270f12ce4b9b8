/*
 * Connects the game's content to the engine. RegisterScenes points the run feedback and hero hooks
 * at DialogTexts for their texts and gives the world one builder per scene name; FirstScene
 * returns the loading scene's name, which the world knows once RegisterScenes has run.
 */
#include "content/content.h"

#include "content/scenes/loading_scene.h"
#include "content/scenes/main_game_scene.h"
#include "content/scenes/scene_names.h"
#include "core/run_feedback.h"
#include "frontend/dialog_texts.h"
#include "platform/core/world.h"
#include "runner/hero_hooks.h"

namespace rl::content {

void RegisterScenes() {
    // The run's banners and the tutorial's instructions speak the player's language.
    RunFeedback::languageText = [](const std::string& key) { return DialogTexts::Get(key); };
    HeroHooks::languageText = [](std::string_view key) { return DialogTexts::Get(key); };
    World& w = World::Get();
    w.RegisterScene(std::string(scenes::kLoadingScene), [] { scenes::BuildLoadingScene(); });
    w.RegisterScene(std::string(scenes::kMainGameScene), [] { scenes::BuildMainGameScene(); });
}

std::string FirstScene() {
    return std::string(scenes::kLoadingScene);
}

}  // namespace rl::content
