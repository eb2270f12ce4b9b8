/*
 * Works out afresh, from the hierarchy and the owned count, whether the carried board is active,
 * so no event has to report mounting or dismounting.
 */
#include "progression/check_use_skis.h"

#include "core/modules.h"
#include "platform/core/game_object.h"

namespace rl {

void CheckUseSkis::FixedUpdate() {
    GameObject* back = meshShowSkis.get();
    if (!back) return;
    const GameObject* bone = boneControllSkis.get();
    // An inactive child of the bone still counts as riding, whereas beside the board only active
    // siblings count.
    const bool riding = bone && bone->childCount() > 0;
    // Nor while the back carries something else (the jetpack sits there too).
    bool backBusy = false;
    if (const GameObject* holder = back->parent())
        for (size_t i = 0; i < holder->childCount() && !backBusy; ++i)
            if (const GameObject* c = holder->child(i); c != back && c->activeSelf()) backBusy = true;
    const bool show = !riding && !backBusy && Modules::totalSkis > 0;
    if (back->activeSelf() != show) back->SetActive(show);
}

}  // namespace rl
