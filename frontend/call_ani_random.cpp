/*
 * Runs an endless chain of one-shot timers, each firing the animator's trigger if the object is
 * shown and then starting the next.
 */
#include "frontend/call_ani_random.h"

#include "core/modules.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

namespace rl {

void CallAniRandom::Start() { Schedule(); }

void CallAniRandom::Schedule() {
    Invoke("CallAniRandom", Random::RangeFloat(timeRandom.x, timeRandom.y), [this] { Fire(); });
}

void CallAniRandom::Fire() {
    GameObject* self = gameObject();
    GameObject* parent = self->parent();
    GameObject* page = Modules::containMainGame.get();
    const bool shown = self->activeSelf() && (!parent || parent->activeSelf()) && page && page->activeSelf();
    if (shown)
        if (Animator* a = myAnimator.get()) a->SetTrigger(nameTrigger);
    // Scheduled even when nothing was shown, otherwise the chain would end the first time the page
    // is hidden.
    Schedule();
}

}  // namespace rl
