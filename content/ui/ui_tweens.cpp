/*
 * Builds a looping one-state controller whose tween scales the object, and attaches controllers
 * through a new Animator.
 */
#include "content/ui/ui_tweens.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace rl::content::ui {

AnimatorControllerPtr PulseController(float period, float amount) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState& s = c->AddState("Pulse");
    s.length = period;
    s.loop = true;
    s.tween = [amount](GameObject* self, float t) {
        // One unit of t is a full sine turn: amount 0.05 gives 1.05 at t = 0.25.
        const float k = 1.0f + amount * std::sin(t * 6.2831853f);
        self->transform().localScale = glm::vec3(k, k, 1.0f);
    };
    return c;
}

void AddTween(GameObject* g, AnimatorControllerPtr controller) {
    auto* a = g->AddComponent<Animator>();
    a->SetController(std::move(controller));
}

}  // namespace rl::content::ui
