#pragma once
// Stands in for the pursuer until it has its own controller: idles beside the runner in the menu,
// jogs in place during the start animation, and when the run starts (ReStart) falls back out of
// the camera's way and hides. Answers the named operations "CallAniStartIdle", "CallAniRun" and
// "ReStart" that the main page and the revival send to the pursuer.
#include "platform/core/component.h"

namespace rl::content::ui {

class PursuerPlaceholder : public Behaviour<PursuerPlaceholder> {
public:
    float fallBackSpeed = 14.0f;  // units per second it drops behind once the run starts
    float hideAfter = 1.2f;       // seconds of falling back before it hides

    void CallAniStartIdle();
    void CallAniRun();
    void ReStart();
    static void RegisterOperations();

    void Update() override;

private:
    enum class Mode { idle, run, fallBack };
    Mode mode_ = Mode::idle;
    float clock_ = 0.0f;
    float baseY_ = 0.0f;
    bool baseKnown_ = false;
};

}  // namespace rl::content::ui
