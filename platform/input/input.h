#pragma once
// Touches, mouse and keys as the game sees them in one frame. Positions are screen pixels with
// the origin at the bottom-left. Backends (the window, a scripted run) queue events; each frame
// takes one batch of them, so a press and its release can land in different frames.
#include <vector>

#include <glm/glm.hpp>

namespace rl {

enum class KeyCode { None, LeftArrow, RightArrow, UpArrow, DownArrow, Space, Escape, Return, Backspace };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Mouse button 0 mirrors the first touch, so desktop drags act like a finger.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    // Backend side.
    static void QueueKey(KeyCode key, bool down);
    static void QueuePointerDown(int id, glm::vec2 position);
    static void QueuePointerMove(int id, glm::vec2 position);
    static void QueuePointerUp(int id, glm::vec2 position);
    // Events queued after this go to the next frame's batch.
    static void QueueFrameBreak();
    static bool HasQueuedEvents();
    // Starts a frame: applies the next batch of queued events.
    static void BeginFrame();
    static void Reset();
};

// The screen (window drawable) size in pixels.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static float dpi();
};

}  // namespace rl
