#pragma once
// Routes this frame's touches. A press goes to the top-most raycast-target UI element under it
// (reverse draw order; elements under a CanvasGroup that does not block raycasts are skipped, and
// ones clipped away by a RectMask), and then to the first PointerHandler at or above that element;
// a press on no UI element goes to the PlayAreaInput components. Each press keeps its receiver until
// it lifts: a swipe begun in the play area is never taken by a button it crosses, and a press begun
// on a button that turns into a drag goes to the scroll view or slider above it.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/object.h"
#include "platform/ui/pointer_handler.h"

namespace rl {

class Component;
class PlayAreaInput;
class UiSystem;
struct UiNode;
struct Touch;

class EventSystem {
public:
    static EventSystem& Get();

    // Movement in screen pixels before a press becomes a drag.
    float dragThreshold = 10.0f;

    // Whether the pointer is over a UI raycast target (as of this frame's routing).
    static bool IsPointerOverUi(int pointerId);
    // Whether the pointer's current press began on the UI (so it is not the play area's).
    static bool IsPointerCapturedByUi(int pointerId);

    // Called by UiSystem once per frame.
    void Process(UiSystem& ui);
    // Forgets every press (tests, scene changes).
    void Reset() { pointers_.clear(); }

private:
    struct Pointer {
        int id = 0;
        bool live = false;
        bool seen = false;
        bool onUi = false;
        bool overUi = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Handle<Component> press;
        Handle<Component> drag;
        Handle<Component> areas[4];
        int areaCount = 0;
        PointerEventData data;
    };
    Pointer& Find(int id);
    void Begin(UiSystem& ui, Pointer& p, const Touch& t);
    void Move(UiSystem& ui, Pointer& p, const Touch& t);
    void End(UiSystem& ui, Pointer& p, bool canceled);
    static Component* FindHandler(GameObject* from, bool drag);

    std::vector<Pointer> pointers_;
};

}  // namespace rl
