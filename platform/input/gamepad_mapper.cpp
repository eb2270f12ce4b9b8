#include "platform/input/gamepad_mapper.h"

#include <algorithm>
#include <cmath>

namespace rl {
namespace {

struct ButtonKey {
    PadButton button;
    KeyCode key;
};

// A pad plays like the keyboard: the D-pad is the arrows; the bottom face button is the double
// tap (space: the hoverboard in a run, the start of a run in the menu); the left face button is
// Enter (a run-start item in a run, the chosen button elsewhere); the right face button and Start
// are the device's back key (escape: pause in a run, close the dialog on top, leave a page).
constexpr ButtonKey kButtonKeys[] = {
    {PadButton::DpadLeft, KeyCode::LeftArrow}, {PadButton::DpadRight, KeyCode::RightArrow},
    {PadButton::DpadUp, KeyCode::UpArrow},     {PadButton::DpadDown, KeyCode::DownArrow},
    {PadButton::South, KeyCode::Space},        {PadButton::East, KeyCode::Escape},
    {PadButton::Start, KeyCode::Escape},       {PadButton::West, KeyCode::Return},
};

float Normalised(int value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

// How far the stick leans toward the direction `key` stands for.
float Toward(KeyCode key, float x, float y) {
    switch (key) {
        case KeyCode::LeftArrow: return -x;
        case KeyCode::RightArrow: return x;
        case KeyCode::UpArrow: return -y;
        case KeyCode::DownArrow: return y;
        default: return 0.0f;
    }
}

}  // namespace

KeyCode GamepadMapper::KeyFor(PadButton button) {
    for (const ButtonKey& b : kButtonKeys)
        if (b.button == button) return b.key;
    return KeyCode::None;
}

void GamepadMapper::Hold(KeyCode key, std::vector<PadKeyEvent>& out) {
    if (key == KeyCode::None) return;
    if (holders_[static_cast<int>(key)]++ == 0) out.push_back({key, true});
}

void GamepadMapper::Let(KeyCode key, std::vector<PadKeyEvent>& out) {
    if (key == KeyCode::None) return;
    int& n = holders_[static_cast<int>(key)];
    if (n > 0 && --n == 0) out.push_back({key, false});
}

std::vector<PadKeyEvent> GamepadMapper::Button(int pad, PadButton button, bool down) {
    std::vector<PadKeyEvent> out;
    if (button == PadButton::Count) return out;
    bool& held = pads_[pad].buttons[static_cast<int>(button)];
    if (held == down) return out;  // a repeated report changes nothing
    held = down;
    if (down)
        Hold(KeyFor(button), out);
    else
        Let(KeyFor(button), out);
    return out;
}

std::vector<PadKeyEvent> GamepadMapper::Axis(int pad, PadAxis axis, int value) {
    std::vector<PadKeyEvent> out;
    if (axis == PadAxis::Other) return out;
    Pad& p = pads_[pad];
    (axis == PadAxis::LeftX ? p.x : p.y) = Normalised(value);
    UpdateStick(p, out);
    return out;
}

void GamepadMapper::UpdateStick(Pad& p, std::vector<PadKeyEvent>& out) {
    if (p.stick != KeyCode::None) {
        if (Toward(p.stick, p.x, p.y) >= kStickRelease) return;
        Let(p.stick, out);
        p.stick = KeyCode::None;
    }
    const float ax = std::abs(p.x), ay = std::abs(p.y);
    if (std::max(ax, ay) < kStickPress) return;
    // The stronger axis wins, so a diagonal push is one move (vertical on a tie, like a swipe).
    if (ay >= ax)
        p.stick = p.y < 0.0f ? KeyCode::UpArrow : KeyCode::DownArrow;
    else
        p.stick = p.x < 0.0f ? KeyCode::LeftArrow : KeyCode::RightArrow;
    Hold(p.stick, out);
}

std::vector<PadKeyEvent> GamepadMapper::Removed(int pad) {
    std::vector<PadKeyEvent> out;
    auto it = pads_.find(pad);
    if (it == pads_.end()) return out;
    const Pad& p = it->second;
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        if (p.buttons[b]) Let(KeyFor(static_cast<PadButton>(b)), out);
    Let(p.stick, out);
    pads_.erase(it);
    return out;
}

std::vector<PadKeyEvent> GamepadMapper::ReleaseAll() {
    std::vector<PadKeyEvent> out;
    while (!pads_.empty()) {
        std::vector<PadKeyEvent> part = Removed(pads_.begin()->first);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace rl
