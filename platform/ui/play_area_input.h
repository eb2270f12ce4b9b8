#pragma once
// Receives the presses that land on no UI element: press, hold (every frame while the finger is
// down, including the frame it lifts) and release. A press that began here stays here until it
// lifts, even when the finger slides over a button, so swipes are never stolen by the UI.
// With a RectTransform under a canvas it only takes presses inside its rectangle; without one it
// takes them anywhere. `singleTouch` ignores further fingers while one is down (steering uses the first).
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_event.h"

namespace rl {

class PlayAreaInput : public Behaviour<PlayAreaInput> {
public:
    bool singleTouch = true;
    UiEvent<const PointerEventData&> onPress;
    UiEvent<const PointerEventData&> onHold;
    UiEvent<const PointerEventData&> onRelease;

    bool isHeld() const { return heldBy_ >= 0; }
    int pointerId() const { return heldBy_; }
    glm::vec2 position() const { return position_; }            // screen pixels
    glm::vec2 pressPosition() const { return pressPosition_; }  // screen pixels

    // Called by the EventSystem.
    bool Accepts(int pointerId, glm::vec2 screen) const;
    void Press(const PointerEventData& e);
    void Hold(const PointerEventData& e);
    void Release(const PointerEventData& e);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapRefs(const RefRemapper& remap) override {
        onPress.RemapRefs(remap);
        onHold.RemapRefs(remap);
        onRelease.RemapRefs(remap);
    }

private:
    int heldBy_ = -1;
    glm::vec2 position_{0.0f}, pressPosition_{0.0f};
};

}  // namespace rl
