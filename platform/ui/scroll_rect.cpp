/*
 * Scrolls content by changing its anchoredPosition, from drags, inertia, spring-back or direct
 * calls. OnBeginDrag stores the start, OnDrag places the content relative to it, and Update
 * samples the speed meanwhile, then carries the content on after OnEndDrag. CalculateOffset holds
 * the edge rule they share: the correction that brings content back to where it may rest. Moves
 * end in SetContentPosition, which holds locked axes still and reports real changes.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace rl {
namespace {

// Damps an overshoot so that it levels off towards viewSize, keeping its sign: 100 over in a 400
// view gives 400 * (1 - 1 / 1.1375), about 48.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return over;
    return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0.0f ? -1.0f : 1.0f);
}

// Critically damped approach to a target (the usual game "smooth damp").
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1, so a long frame cannot make the step blow
    // up.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that reaches or passes the target, from either side, stops on it with no speed left,
    // so it does not swing back.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v || movementType == MovementType::Unrestricted) return offset;
    UiRect cr = c->canvasRect();
    cr.x += delta.x;
    cr.y += delta.y;
    const UiRect vr = v->canvasRect();
    // Once the content is wider than the view, at most one edge can fall short. Content from -500
    // to -100 in a view from 0 to 300 ends 400 short on the right, so x is 400.
    if (horizontal) {
        // Content narrower than the view stays at the left edge.
        if (cr.width <= vr.width) offset.x = vr.x - cr.x;
        else if (cr.x > vr.x) offset.x = vr.x - cr.x;
        else if (cr.x + cr.width < vr.x + vr.width) offset.x = vr.x + vr.width - (cr.x + cr.width);
    }
    if (vertical) {
        // Content shorter than the view stays at the top.
        const float ctop = cr.y + cr.height, vtop = vr.y + vr.height;
        if (cr.height <= vr.height) offset.y = vtop - ctop;
        else if (ctop < vtop) offset.y = vtop - ctop;
        else if (cr.y > vr.y) offset.y = vr.y - cr.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    // Update comes here even when the content rests, so without this test listeners would be
    // called every frame.
    if (p == c->anchoredPosition) return;
    c->anchoredPosition = p;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ShowChild(const RectTransform& child) {
    RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return;
    const UiRect cr = child.canvasRect(), vr = v->canvasRect();
    auto shift = [](float lo, float hi, float viewLo, float viewHi) {
        if (hi - lo >= viewHi - viewLo || lo < viewLo) return viewLo - lo;  // the start shows first
        if (hi > viewHi) return viewHi - hi;
        return 0.0f;
    };
    // The vertical axis goes in negated, making the top the start, and the result is negated back.
    // A row at 50 to 90 in a view at 100 to 300 gives 50 and moves up to the bottom edge.
    glm::vec2 delta(0.0f);
    if (horizontal) delta.x = shift(cr.x, cr.x + cr.width, vr.x, vr.x + vr.width);
    // Lists read downwards, so a row taller than the view shows its top.
    if (vertical) delta.y = -shift(-(cr.y + cr.height), -cr.y, -(vr.y + vr.height), -vr.y);
    StopMovement();
    if (delta == glm::vec2(0.0f)) return;
    glm::vec2 p = c->anchoredPosition + delta;
    // Lining up a child near either end could pull the content past its edge, so the move is
    // corrected before it is applied.
    if (movementType != MovementType::Unrestricted) p += CalculateOffset(p - c->anchoredPosition);
    SetContentPosition(p);
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
    // prevPosition_ starts here too, so the first speed sample in Update is not measured from an
    // earlier drag.
    contentStart_ = prevPosition_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    const float s = e.scaleFactor > 0.0f ? e.scaleFactor : 1.0f;
    // Measured from the start of the drag, not summed per frame, so the rubber band does not
    // compound. Pixels become canvas units: 60 at scale 2 move the content 30.
    glm::vec2 position = contentStart_ + (e.position - e.pressPosition) / s;
    const glm::vec2 offset = CalculateOffset(position - c->anchoredPosition);
    if (movementType == MovementType::Clamped) {
        position += offset;
    } else if (movementType == MovementType::Elastic) {
        const UiRect vr = view()->canvasRect();
        // Goes back to the edge first, then the lines below put the damped overshoot outside it
        // again.
        position += offset;
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, vr.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, vr.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::Update() {
    RectTransform* c = content.get();
    const float dt = Time::unscaledDeltaTime();
    if (!c || dt <= 0.0f) return;
    if (dragging_) {
        // Track the finger's speed so the release carries on at it.
        const glm::vec2 v = (c->anchoredPosition - prevPosition_) / dt;
        // Smooths the samples: a 0.016 s frame takes in 16 percent of the new speed, and the cap
        // stops a long frame from overshooting it.
        velocity_ = glm::mix(velocity_, v, std::min(1.0f, dt * 10.0f));
        prevPosition_ = c->anchoredPosition;
        return;
    }
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    glm::vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
            velocity_[axis] = 0.0f;
            continue;
        }
        // The spring comes before inertia and works with inertia off; it starts from the release
        // speed, so a fling past the edge slows and returns smoothly.
        if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
            float speed = velocity_[axis];
            position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
            if (std::abs(speed) < 1.0f) speed = 0.0f;
            velocity_[axis] = speed;
        } else if (inertia) {
            // Raising to dt makes the slowdown independent of frame rate: at a rate of 0.1, speed
            // 1000 is 100 after one second.
            velocity_[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
            position[axis] += velocity_[axis] * dt;
        } else {
            velocity_[axis] = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped) {
        const glm::vec2 o = CalculateOffset(position - c->anchoredPosition);
        position += o;
        // Hitting an edge ends the motion on that axis, or the leftover speed would keep pushing
        // against it.
        if (o.x != 0.0f) velocity_.x = 0.0f;
        if (o.y != 0.0f) velocity_.y = 0.0f;
    }
    SetContentPosition(position);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return glm::vec2(0.0f);
    const UiRect cr = c->canvasRect(), vr = v->canvasRect();
    glm::vec2 n(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float range = cr.size()[a] - vr.size()[a];
        // Content that fits reports left (0) and top (1), where CalculateOffset rests it.
        // Otherwise, 1000 tall content in a 400 view with its bottom 150 below the view's gives
        // 150 / 600 = 0.25.
        n[a] = range <= 0.0f ? (a == 1 ? 1.0f : 0.0f) : (vr.min()[a] - cr.min()[a]) / range;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return;
    const UiRect cr = c->canvasRect(), vr = v->canvasRect();
    glm::vec2 p = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        const float range = cr.size()[a] - vr.size()[a];
        if (range <= 0.0f) continue;
        // The inverse of normalizedPosition: 0.25 with a range of 600 puts the content's bottom
        // 150 below the view's.
        const float wantMin = vr.min()[a] - n[a] * range;
        p[a] += wantMin - cr.min()[a];
    }
    // Leftover speed would carry the content away from the position just set.
    velocity_ = glm::vec2(0.0f);
    SetContentPosition(p);
}

}  // namespace rl
