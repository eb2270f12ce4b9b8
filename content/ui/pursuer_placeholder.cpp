#include "content/ui/pursuer_placeholder.h"

#include <cmath>

#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace rl::content::ui {

void PursuerPlaceholder::RegisterOperations() {
    OperationRegistry::Register<PursuerPlaceholder>("CallAniStartIdle", &PursuerPlaceholder::CallAniStartIdle);
    OperationRegistry::Register<PursuerPlaceholder>("CallAniRun", &PursuerPlaceholder::CallAniRun);
    OperationRegistry::Register<PursuerPlaceholder>("ReStart", &PursuerPlaceholder::ReStart);
}

void PursuerPlaceholder::CallAniStartIdle() {
    mode_ = Mode::idle;
    clock_ = 0.0f;
    // Makes the next Update take the base height afresh from where the object stands.
    baseKnown_ = false;
}

void PursuerPlaceholder::CallAniRun() {
    mode_ = Mode::run;
    clock_ = 0.0f;
}

void PursuerPlaceholder::ReStart() {
    mode_ = Mode::fallBack;
    clock_ = 0.0f;
    gameObject()->SetActive(true);
}

void PursuerPlaceholder::Update() {
    const float dt = Time::deltaTime();
    clock_ += dt;
    Transform& t = transform();
    glm::vec3 p = t.position();
    if (!baseKnown_) {
        baseY_ = p.y;
        baseKnown_ = true;
    }
    // A bob: slow breathing when idle, a quick stride when running.
    const float rate = mode_ == Mode::idle ? 2.0f : 11.0f;
    const float lift = mode_ == Mode::idle ? 0.04f : 0.22f;
    p.y = baseY_ + lift * std::abs(std::sin(clock_ * rate));
    // With the defaults it drops 14 x 1.2, about 16.8 units, along negative z before hiding.
    if (mode_ == Mode::fallBack) p.z -= fallBackSpeed * dt;
    t.SetPosition(p);
    if (mode_ == Mode::fallBack && clock_ >= hideAfter) gameObject()->SetActive(false);
}

}  // namespace rl::content::ui
