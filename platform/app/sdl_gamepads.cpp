/*
 * Keeps SDL's connected controllers open and turns their buttons and sticks into key events. Start
 * opens the pads already there; after it, the window's event loop feeds Handle, which opens or
 * closes a pad or passes its input through mapper_ to Queue. The map pads_ is keyed by instance
 * id, the number that input and removal events carry, while an added event carries a device index.
 */
#include "platform/app/sdl_gamepads.h"

#include <string>

#include "platform/debug/log.h"
#include "platform/input/input.h"

namespace rl {
namespace {

// Buttons outside this list, such as the shoulder buttons, come out as PadButton::Count.
PadButton ToPadButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return PadButton::Count;
    }
}

PadAxis ToPadAxis(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        default: return PadAxis::Other;
    }
}

}  // namespace

SdlGamepads::~SdlGamepads() {
    if (!started_) return;
    // Keys still held by a pad are let go before the pads close, or they would stay down in Input.
    // Closing the pads comes before the subsystem quits, because SDL owns them until then.
    Queue(mapper_.ReleaseAll());
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::Start() {
    if (started_) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("game controllers are not available: ") + SDL_GetError());
        return false;
    }
    started_ = true;
    // SDL also announces these pads with an added event; Open ignores the repeat.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
    return true;
}

void SdlGamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // Device indexes shift as pads come and go, so a repeat is recognised by instance id. SDL
    // gives a negative id for an index that is no longer valid.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads_.count(id)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning(std::string("cannot open a game controller: ") + SDL_GetError());
        return;
    }
    // The id of an opened pad is that of its joystick, which is what its events carry.
    const SDL_JoystickID opened = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    pads_[opened] = pad;
    const char* name = SDL_GameControllerName(pad);
    Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
}

void SdlGamepads::Close(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // The mapper's events for the lost pad go out first, since no button-up will arrive from a pad
    // that was pulled out.
    Queue(mapper_.Removed(id));
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    Log::Info("game controller disconnected");
}

bool SdlGamepads::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (started_) Open(e.cdevice.which);  // a device index here
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(e.cdevice.which); return true;  // an instance id here
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Input from a pad that is not in pads_ is dropped, yet still counts as consumed, so
            // the window's own switch does not see it.
            if (pads_.count(e.cbutton.which))
                Queue(mapper_.Button(e.cbutton.which, ToPadButton(e.cbutton.button),
                                     e.type == SDL_CONTROLLERBUTTONDOWN));
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (pads_.count(e.caxis.which)) Queue(mapper_.Axis(e.caxis.which, ToPadAxis(e.caxis.axis), e.caxis.value));
            return true;
        case SDL_CONTROLLERDEVICEREMAPPED: return true;
        default: return false;
    }
}

void SdlGamepads::ReleaseKeys() { Queue(mapper_.ReleaseAll()); }

void SdlGamepads::Queue(const std::vector<PadKeyEvent>& events) {
    for (const PadKeyEvent& k : events) Input::QueueKey(k.key, k.down);
}

}  // namespace rl
