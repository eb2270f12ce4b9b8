#pragma once
// Small looping tweens the menus and dialogs share.
#include "platform/animation/animator.h"

namespace rl {
class GameObject;
}

namespace rl::content::ui {

// A gentle beat on the object's scale: `amount` of its size either way, once per `period` seconds.
AnimatorControllerPtr PulseController(float period, float amount);

// Plays `controller` on `g` through an Animator of its own.
void AddTween(GameObject* g, AnimatorControllerPtr controller);

}  // namespace rl::content::ui
