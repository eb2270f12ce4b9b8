#pragma once
// The game's dialog convention as a ready-made Animator: activate the dialog object and fire
// "TriOpen" to pop it open (scale 0.8 → 1 with a small overshoot and a fade-in over about 0.2 s);
// fire "TriClose" to close it faster (shrink and fade out), ending with the event "DeactiveBox",
// which switches the object off (a close cut short by hiding the dialog's page ends once the page
// shows again, so the dialog never comes back open). It runs on real time, so dialogs work while the game is paused.
// The open state also fires "PlayAudioShow" at its start for a component that plays the dialog sound.
// States: "Idle" (at rest, the default), "Open", "Close".
#include <string>

#include "platform/animation/animator.h"

namespace rl {

class GameObject;

struct DialogAnimatorSettings {
    std::string panelPath;       // child that pops ("" the dialog object itself; a dim backdrop only fades)
    float openDuration = 0.2f;
    float closeDuration = 0.12f;
    float fromScale = 0.8f;
    float closeScale = 0.88f;
    float overshoot = 3.0f;      // OutBack strength: the pop peaks about 4.5 % past full size
    bool fade = true;            // fades a CanvasGroup on the dialog object (added when missing)
};

class DialogAnimator {
public:
    // Adds (or reuses) the Animator, the CanvasGroup and the "DeactiveBox" provider on `dialog`.
    static Animator* Make(GameObject* dialog, const DialogAnimatorSettings& settings = {});
    // The controller Make uses, for animators built by hand.
    static AnimatorControllerPtr Controller(const DialogAnimatorSettings& settings = {});
};

}  // namespace rl
