#pragma once
// Game controllers through SDL's GameController API: opens the pads plugged in at start and those
// plugged in later, closes the ones pulled out, and queues the keys their buttons and left stick
// stand for (GamepadMapper) into Input. SDL's built-in mappings name the buttons; more can come
// through SDL's own SDL_GAMECONTROLLERCONFIG / SDL_GAMECONTROLLERCONFIG_FILE.
#include <SDL2/SDL.h>

#include <map>
#include <vector>

#include "platform/input/gamepad_mapper.h"

namespace rl {

class SdlGamepads {
public:
    SdlGamepads() = default;
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;
    ~SdlGamepads();

    // Starts SDL's controller subsystem and opens every pad already there. False (logged) when
    // the subsystem cannot start; the game then plays without pads.
    bool Start();
    // Takes one SDL event: true when it was a controller event (consumed), false otherwise.
    bool Handle(const SDL_Event& e);
    // Lets go of every key a pad holds (the window lost focus: pad events stop coming).
    void ReleaseKeys();
    int openCount() const { return static_cast<int>(pads_.size()); }

private:
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    static void Queue(const std::vector<PadKeyEvent>& events);

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    GamepadMapper mapper_;
};

}  // namespace rl
