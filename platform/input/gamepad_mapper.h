#pragma once
// Turns game-controller buttons and sticks into the keys the game already plays with, so a pad
// needs no code of its own in the game. One press of a button or one push of the stick is one key
// press and one release: the stick has a dead zone and hysteresis (it engages past kStickPress and
// lets go only under kStickRelease), and a push engages one direction only, the stronger axis.
// Several pads and sources share a key: it goes down with the first holder and up with the last.
// Device-free: the window's controller glue feeds it; tests feed it synthetic values.
#include <array>
#include <map>
#include <vector>

#include "platform/input/input.h"

namespace rl {

// The controller buttons the game listens to, in the common layout (South is the bottom face
// button, East the right one).
enum class PadButton { South, East, West, North, Back, Guide, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Count };
enum class PadAxis { LeftX, LeftY, Other };

struct PadKeyEvent {
    KeyCode key = KeyCode::None;
    bool down = false;
    bool operator==(const PadKeyEvent&) const = default;
};

class GamepadMapper {
public:
    // Stick thresholds as a fraction of full deflection.
    static constexpr float kStickPress = 0.5f;
    static constexpr float kStickRelease = 0.3f;

    // The key a button stands for (KeyCode::None when the game has no use for it).
    static KeyCode KeyFor(PadButton button);

    // A button of pad `pad` went down or up; returns the key changes it makes.
    std::vector<PadKeyEvent> Button(int pad, PadButton button, bool down);
    // An axis of pad `pad` moved to `value` (-32768..32767; y grows downward, as pads report it).
    std::vector<PadKeyEvent> Axis(int pad, PadAxis axis, int value);
    // The pad went away: everything it held is released.
    std::vector<PadKeyEvent> Removed(int pad);
    // Every pad forgotten, every held key released (the window closing, focus handling).
    std::vector<PadKeyEvent> ReleaseAll();

private:
    static constexpr int kKeys = 16;
    struct Pad {
        std::array<bool, static_cast<int>(PadButton::Count)> buttons{};
        float x = 0.0f, y = 0.0f;
        KeyCode stick = KeyCode::None;  // the direction the stick holds
    };
    void Hold(KeyCode key, std::vector<PadKeyEvent>& out);
    void Let(KeyCode key, std::vector<PadKeyEvent>& out);
    void UpdateStick(Pad& p, std::vector<PadKeyEvent>& out);

    std::map<int, Pad> pads_;
    std::array<int, kKeys> holders_{};
};

}  // namespace rl
