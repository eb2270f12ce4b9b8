#pragma once
// What a UI widget implements to receive presses routed by the EventSystem. The press goes to the
// first handler at or above the element that was hit; drags go to the first handler at or above
// it that wants drags (a button inside a scroll view presses the button and drags the view).
#include <glm/glm.hpp>

namespace rl {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // movement this frame, pixels
    glm::vec2 pressPosition{0.0f};  // where the press began
    float pressTime = 0.0f;         // unscaled time of the press
    GameObject* hitObject = nullptr;  // the element under the pointer at the press (null in the play area)
    bool dragging = false;
    float scaleFactor = 1.0f;  // screen pixels per canvas unit of the canvas that took the press
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPress() const { return true; }
    virtual bool HandlesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEventData& e) {}
    virtual void OnPointerUp(const PointerEventData& e) {}
    // Released over the pressed element (and no drag took the press over).
    virtual void OnPointerClick(const PointerEventData& e) {}
    virtual void OnBeginDrag(const PointerEventData& e) {}
    virtual void OnDrag(const PointerEventData& e) {}
    virtual void OnEndDrag(const PointerEventData& e) {}
};

}  // namespace rl
