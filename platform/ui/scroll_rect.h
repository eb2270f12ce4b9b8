#pragma once
// A scroll view: dragging moves `content` inside `viewport` (this object's rectangle when empty)
// along the enabled axes; on release it glides on (inertia) and is kept inside the viewport, either
// springing back (Elastic) or stopped at the edge (Clamped). Give the viewport a RectMask to clip.
// Runs on real time, so lists scroll while the game clock is stopped. Assumes content is a direct
// child of the viewport without scale.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_event.h"

namespace rl {

class RectTransform;

class ScrollRect : public Behaviour<ScrollRect>, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UiEvent<glm::vec2> onValueChanged;

    glm::vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // 0..1 per axis: x 0 at the left edge, y 0 at the bottom and 1 at the top.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 n);
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    // Moves content the least that brings `child` (anywhere inside content) fully into the view
    // along the enabled axes, staying inside the content's range.
    void ShowChild(const RectTransform& child);

    bool HandlesPress() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    void Update() override;
    void RemapRefs(const RefRemapper& remap) override {
        remap(content);
        remap(viewport);
        onValueChanged.RemapRefs(remap);
    }

private:
    RectTransform* view() const;
    // How far content moved by `delta` from where it is sits outside the allowed range.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 p);

    bool dragging_ = false;
    glm::vec2 velocity_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 prevPosition_{0.0f};
};

}  // namespace rl
