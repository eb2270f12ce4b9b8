/*
 * Runs the coroutine that makes the loading scene's data in steps separated by frame waits, and
 * starts the loader last.
 */
#include "content/scenes/loading_intro.h"

#include "content/scenes/kept_objects.h"
#include "core/list_resources_game.h"
#include "core/load_controller.h"
#include "core/modules.h"
#include "platform/core/routine.h"

namespace rl::content::scenes {

void LoadingIntro::Start() {
    StartCoroutine(Intro());
}

Routine LoadingIntro::Intro() {
    co_await NextFrame{};
    // Null when the resource list was kept from an earlier visit; its clips are then left alone.
    if (ListResourcesGame* resources = listResources.get()) {
        FillListResources(*resources);
        resources->gameObject()->SetActive(true);
    }
    co_await NextFrame{};
    FillPoolTerrains(poolTerrains.get());
    co_await NextFrame{};
    bool heroes = false;
    for (const Handle<GameObject>& h : Modules::listHeroUse) heroes = heroes || h;
    if (!heroes) BuildListCharacters();
    done_ = true;
    if (LoadController* l = loader.get()) l->CallStart();
}

}  // namespace rl::content::scenes
