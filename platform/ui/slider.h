#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider: the fill
// rectangle grows to the value and the handle follows it (both optional, usually children of the
// slider's track). onValueChanged fires when the value changes through SetValue or the pointer.
#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event.h"

namespace rl {

class RectTransform;

class Slider : public Behaviour<Slider>, public PointerHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    // The value grows toward the left or the bottom.
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    // 0: it runs across the screen, 1: up and down.
    int axis() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom ? 1 : 0; }

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    void OnEnable() override { UpdateVisuals(); }
    void Update() override { UpdateVisuals(); }
    void RemapRefs(const RefRemapper& remap) override {
        remap(fillRect);
        remap(handleRect);
        onValueChanged.RemapRefs(remap);
    }

private:
    float Clean(float v) const;
    void SetFromPointer(glm::vec2 screen);
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace rl
