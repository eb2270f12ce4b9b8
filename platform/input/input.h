#pragma once
// Touches, mouse and keys as the game sees them in one frame. Positions are screen pixels with
// the origin at the bottom-left. Backends (the window, a scripted run) queue events; each frame
// takes one batch of them, so a press and its release can land in different frames.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace rl {

enum class KeyCode {
    None,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Space,
    Escape,
    Return,
    Backspace,
    Delete,
    Home,
    End,
};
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
    // Enter or space (a gamepad's A) went down this frame: the key that presses what is chosen.
    static bool GetConfirmKeyDown();
    static bool GetKeyUp(KeyCode key);
    // Mouse button 0 mirrors the first touch, so desktop drags act like a finger.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();

    // Text typed this frame (UTF-8, as the device's keyboard or input method composed it; the
    // window sends it only while a text field asks for text input).
    static const std::string& inputString();
    // What the input method is composing (preedit, UTF-8): shown by the focused field, not typed
    // yet. It stays across frames until the input method changes it, commits it (the committed
    // text then arrives in inputString and the composition is cleared) or text input is turned off.
    static const std::string& compositionString();
    // The input method's cursor inside the composition, in code points from its start.
    static int compositionCursor();
    // A composition stood at the start of this frame or at some moment of its batch: the keys of
    // this frame went to the input method (the Return that commits a word does not also submit).
    static bool composedThisFrame();
    // A focused text field asks for the device's text input (on-screen keyboard, input methods)
    // and where it sits on screen (pixels, origin bottom-left) for the input method's window.
    static void SetTextInputWanted(bool on);
    static bool textInputWanted();
    static void SetTextInputRect(glm::vec4 xywh);
    static glm::vec4 textInputRect();
    // While a text field holds the keys, GetKey/GetKeyDown/GetKeyUp answer false for the rest of the
    // game, from the moment it takes them to the end of the frame it lets them go (an Escape that
    // closes the field does not also close the page); the field reads keys with GetTypingKey*.
    static void SetKeysCaptured(bool on);
    static bool keysCaptured();
    static bool GetTypingKey(KeyCode key);
    static bool GetTypingKeyDown(KeyCode key);

    // Backend side.
    static void QueueKey(KeyCode key, bool down);
    // Typed text for the frame's batch (control characters are the field's to drop).
    static void QueueText(std::string utf8);
    // The input method's composition changed (empty: it ended without typing anything).
    static void QueueComposition(std::string utf8, int cursor);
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
