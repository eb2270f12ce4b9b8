/*
 * Moves a UI element with a damped spring on its anchoredPosition. Pushes change only velocity and
 * SetTarget changes only target_; Update hands the frame time to Step, which integrates both into
 * a new position. Step then asks isSettled whether to stop the body, so later frames return early
 * until something disturbs it.
 */
#include "platform/ui/ui_push_body.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace rl {

// The floor on mass keeps a zero or negative mass from dividing by zero or reversing the push.
void UiPushBody::AddForce(glm::vec2 force) { velocity += force / std::max(mass, 1e-4f) * Time::fixedDeltaTime(); }
void UiPushBody::AddImpulse(glm::vec2 impulse) { velocity += impulse / std::max(mass, 1e-4f); }

void UiPushBody::SetTarget(glm::vec2 t) {
    target_ = t;
    targetSet_ = true;
}

void UiPushBody::Snap() {
    if (auto* rt = gameObject()->GetComponent<RectTransform>(); rt && useTarget) rt->anchoredPosition = target_;
    velocity = glm::vec2(0.0f);
}

bool UiPushBody::isSettled() const {
    const auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return true;
    const bool near = !useTarget || glm::length(rt->anchoredPosition - target_) <= settleDistance;
    // The speed limit derives from the distance: a settleDistance of 0.25 allows up to 1 unit per
    // second.
    return near && glm::length(velocity) <= settleDistance * 4.0f;
}

void UiPushBody::Awake() {
    // A target given before Awake is kept; otherwise the spring would hold the element where it
    // was placed.
    if (auto* rt = gameObject()->GetComponent<RectTransform>(); rt && !targetSet_) target_ = rt->anchoredPosition;
    targetSet_ = true;
}

void UiPushBody::Update() { Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void UiPushBody::Step(float dt) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt || dt <= 0.0f) return;
    if (velocity == glm::vec2(0.0f) && (!useTarget || rt->anchoredPosition == target_)) return;
    // Sub-steps keep the stiff spring stable at low frame rates.
    const int steps = std::clamp(static_cast<int>(std::ceil(dt / (1.0f / 240.0f))), 1, 64);
    // A dt of 0.01 s is 2.4 sub-steps, rounded up to 3. Beyond 64 sub-steps, about 0.27 s, h grows
    // instead.
    const float h = dt / static_cast<float>(steps);
    glm::vec2 p = rt->anchoredPosition;
    for (int i = 0; i < steps; ++i) {
        glm::vec2 accel = -damping * velocity;
        if (useTarget) accel += stiffness * (target_ - p);
        // Velocity is updated before position, and p uses the new value; this order damps better
        // than stepping both from old values.
        velocity += accel * h;
        p += velocity * h;
    }
    rt->anchoredPosition = p;
    if (isSettled()) {
        if (useTarget) rt->anchoredPosition = target_;
        velocity = glm::vec2(0.0f);
    }
}

}  // namespace rl
