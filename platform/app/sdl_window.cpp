/*
 * Opens the SDL window with its OpenGL context and turns SDL's events into keys, text and pointers
 * for Input. Each PollEvents first passes on what the text fields want, then drains the event
 * queue, offering each event to the pads before the window. UpdateSize keeps the drawable size and
 * the window-to-pixel scale that the pointer and text rectangle conversions share, and publishes
 * the size to Screen. The windowed size and fullscreen flag are loaded in Open and written back
 * after a fullscreen toggle and in the destructor.
 */
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "platform/app/sdl_gamepads.h"
#include "platform/app/window.h"
#include "platform/app/window_state.h"
#include "platform/debug/log.h"
#include "platform/input/input.h"

namespace rl {
namespace {

using GlReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
using GlReadBuffer = void (*)(unsigned);
constexpr unsigned kGlRgba = 0x1908, kGlUnsignedByte = 0x1401;

// Keys outside this list give KeyCode::None, which PollEvents does not queue; typed characters
// arrive separately as text events. SDLK_AC_BACK is the Back button on Android, so it acts as
// Escape.
KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        default: return KeyCode::None;
    }
}

// F11 and Alt+Enter belong to the window: they toggle fullscreen and never reach the game.
bool IsFullscreenToggle(const SDL_Keysym& k) {
    return k.sym == SDLK_F11 || ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && (k.mod & KMOD_ALT));
}

class SdlWindow final : public Window {
public:
    // The state is saved first, while the window can still be asked for its size. The context goes
    // before its window and the video system last; the checks let this also clean up after an Open
    // that failed halfway.
    ~SdlWindow() override {
        SaveState(true);
        gamepads_.reset();
        if (ctx_) SDL_GL_DeleteContext(ctx_);
        if (win_) SDL_DestroyWindow(win_);
        if (inited_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(const WindowConfig& c) override {
        // SDL can imitate a mouse from touches and touches from the mouse. With both off, one
        // finger does not arrive twice, once as a finger and once as pointer 0.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Input methods send their whole composition in one event (the field draws it) rather
        // than in 32-byte pieces.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("cannot start the video system: ") + SDL_GetError());
            return false;
        }
        inited_ = true;
        stateFile_ = c.stateFile;
        WindowState state{c.width, c.height, false};
        // Only a window with a state file is fitted to the display; without one the configured
        // size is used as it is.
        if (!stateFile_.empty()) state = FitDisplay(WindowState::Load(stateFile_, state));
        windowedW_ = state.width;
        windowedH_ = state.height;
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (c.resizable ? SDL_WINDOW_RESIZABLE : 0);
        // One renderer for desktop and phones: ask for GLES 3.0 first, then desktop GL 3.3 core.
        const struct {
            int profile, major, minor;
            bool gles;
        } tries[] = {{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true}, {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}};
        // SDL reads the GL attributes when it creates the window, so each try sets them first and
        // makes a window of its own. A window whose context fails is destroyed before the next
        // try.
        for (const auto& t : tries) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, t.profile);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, t.major);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, t.minor);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
            SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
            win_ = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, state.width,
                                    state.height, flags);
            if (!win_) continue;
            ctx_ = SDL_GL_CreateContext(win_);
            if (ctx_) {
                gles_ = t.gles;
                break;
            }
            SDL_DestroyWindow(win_);
            win_ = nullptr;
        }
        if (!win_ || !ctx_) {
            Log::Error(std::string("cannot open a window with OpenGL ES 3 or OpenGL 3.3: ") + SDL_GetError());
            return false;
        }
        // The swap interval belongs to the current context, so this has to follow
        // SDL_GL_CreateContext, which makes the new context current.
        SetVSync(c.vsync);
        // The window is created at its windowed size and switched afterwards, so windowedW_ and
        // windowedH_ still hold the size to return to.
        if (state.fullscreen) SetFullscreen(true);
        UpdateSize();
        gamepads_ = std::make_unique<SdlGamepads>();
        // The result is ignored on purpose: without controllers the window still opens, and keys,
        // mouse and touch still work.
        gamepads_->Start();
        // Desktop SDL starts with text input on; it stays off until a text field asks for it.
        SDL_StopTextInput();
        return true;
    }

    bool PollEvents() override {
        // Runs before the queue is read, so a field focused during the last frame has text input
        // switched on before this frame's events are handled.
        SyncTextInput();
        SDL_Event e;
        bool open = true;
        while (SDL_PollEvent(&e)) {
            if (gamepads_ && gamepads_->Handle(e)) continue;
            switch (e.type) {
                // Closing does not end the loop: the rest of the queue is still handled, and the
                // caller learns of it from the return value.
                case SDL_QUIT: open = false; break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        focused_ = false;
                        // Pad events stop with the focus, so nothing a pad held may stay down.
                        if (gamepads_) gamepads_->ReleaseKeys();
                    }
                    if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                    break;
                // Phones send the app to the background without a focus event.
                case SDL_APP_WILLENTERBACKGROUND: focused_ = false; break;
                case SDL_APP_DIDENTERFOREGROUND: focused_ = true; break;
                case SDL_KEYDOWN:
                    if (IsFullscreenToggle(e.key.keysym)) {
                        // Holding the key down sends repeats, which would otherwise flip
                        // fullscreen back and forth.
                        if (!e.key.repeat) ToggleFullscreen();
                        break;
                    }
                    if (!e.key.repeat)
                        if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::QueueKey(k, true);
                    break;
                case SDL_KEYUP:
                    if (IsFullscreenToggle(e.key.keysym)) break;
                    if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::QueueKey(k, false);
                    break;
                case SDL_TEXTINPUT: Input::QueueText(e.text.text); break;
                case SDL_TEXTEDITING: Input::QueueComposition(e.edit.text, e.edit.start); break;
                case SDL_TEXTEDITING_EXT:
                    Input::QueueComposition(e.editExt.text ? e.editExt.text : "", e.editExt.start);
                    // SDL allocates the text of an extended event and leaves freeing it to the
                    // receiver. This must stay after the QueueComposition call that reads it.
                    SDL_free(e.editExt.text);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT) Input::QueuePointerDown(0, Pixel(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    // Moves count only while the left button is held, so hovering queues nothing
                    // and pointer 0 behaves like a finger.
                    if (e.motion.state & SDL_BUTTON_LMASK) Input::QueuePointerMove(0, Pixel(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT) Input::QueuePointerUp(0, Pixel(e.button.x, e.button.y));
                    break;
                case SDL_FINGERDOWN: Input::QueuePointerDown(FingerId(e), Finger(e)); break;
                case SDL_FINGERMOTION: Input::QueuePointerMove(FingerId(e), Finger(e)); break;
                case SDL_FINGERUP: Input::QueuePointerUp(FingerId(e), Finger(e)); break;
                default: break;
            }
        }
        return open;
    }

    void SwapBuffers() override { SDL_GL_SwapWindow(win_); }
    int drawableWidth() const override { return dw_; }
    int drawableHeight() const override { return dh_; }
    bool hasGraphics() const override { return ctx_ != nullptr; }
    bool focused() const override { return focused_; }
    // A refusal is logged only when turning sync on. The call returns normally either way, so the
    // caller is not told.
    void SetVSync(bool on) override {
        if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0 && on)
            Log::Debug(std::string("vertical sync is not available: ") + SDL_GetError());
    }
    void* GetProcAddress(const char* name) override { return SDL_GL_GetProcAddress(name); }
    bool isGles() const override { return gles_; }

    // The caller's w and h are set to the drawable size, and rgba is resized to w * h * 4 bytes.
    // Each row is a multiple of 4 bytes long, which fits GL's default row alignment without
    // padding. With h = 3, output row 0 comes from raw row 2, row 1 from row 1 and row 2 from row
    // 0.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) override {
        auto read = reinterpret_cast<GlReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
        if (!read) return false;
        w = dw_;
        h = dh_;
        std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
        read(0, 0, w, h, kGlRgba, kGlUnsignedByte, raw.data());
        rgba.resize(raw.size());
        const size_t row = static_cast<size_t>(w) * 4;
        for (int y = 0; y < h; ++y)  // GL rows are bottom-up
            std::memcpy(&rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(h - 1 - y) * row], row);
        return true;
    }

private:
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test
    // covers both kinds of fullscreen.
    bool isFullscreen() const { return win_ && (SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN) != 0; }
    void SetFullscreen(bool on) {
        if (SDL_SetWindowFullscreen(win_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::Warning(std::string("cannot change fullscreen: ") + SDL_GetError());
    }
    void ToggleFullscreen() {
        // Read before the switch, because the window's flags change with it and the later steps
        // need to know which way it went.
        const bool leaving = isFullscreen();
        if (!leaving) CaptureWindowedSize();
        SetFullscreen(!leaving);
        // Back to the size the window had, also where no window manager restores it.
        if (leaving) SDL_SetWindowSize(win_, windowedW_, windowedH_);
        // Some drivers resize without a size event; the canvas follows the drawable either way.
        UpdateSize();
        // The size was captured before going fullscreen; reading it again here could pick up one
        // from the middle of the switch.
        SaveState(false);
    }
    // The size to come back to is read only while the window is settled as a plain window (before
    // going fullscreen, at exit): size events of a fullscreen switch can arrive after it is undone.
    void CaptureWindowedSize() {
        // A maximized size is not taken either, so the last plain size stays remembered.
        if (isFullscreen() || (SDL_GetWindowFlags(win_) & SDL_WINDOW_MAXIMIZED)) return;
        SDL_GetWindowSize(win_, &windowedW_, &windowedH_);
    }
    void SaveState(bool capture) {
        // Without a state file nothing is remembered, and after a failed Open there is no window
        // to describe.
        if (stateFile_.empty() || !win_) return;
        if (capture) CaptureWindowedSize();
        if (!WindowState{windowedW_, windowedH_, isFullscreen()}.Save(stateFile_))
            Log::Warning("cannot save the window's size in " + stateFile_);
    }
    // A remembered size larger than the screen we start on is cut to the screen's usable area.
    static WindowState FitDisplay(WindowState s) {
        SDL_Rect usable;
        // Measured on display 0; if its bounds cannot be read, the size passes unchanged. Each
        // side is cut by itself: 540 x 1200 on a usable area of 1920 x 1040 becomes 540 x 1040.
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return s;
        s.width = std::min(s.width, usable.w);
        s.height = std::min(s.height, usable.h);
        return s;
    }
    // Follows the text fields' request: the on-screen keyboard and input methods only while one is focused.
    void SyncTextInput() {
        const bool want = Input::textInputWanted();
        if (want) {
            const glm::vec4 r = Input::textInputRect();
            if (r != textRect_) {
                textRect_ = r;
                // Input's rectangle is in drawable pixels with y measured up from the bottom; SDL
                // wants window units from the top. With dh_ = 1920 and a scale of 2, (100, 200,
                // 400, 60) becomes x 50, y (1920 - 200 - 60) / 2 = 830, width 200, height 30.
                SDL_Rect area{static_cast<int>(r.x / scaleX_), static_cast<int>((dh_ - r.y - r.w) / scaleY_),
                              static_cast<int>(r.z / scaleX_), static_cast<int>(r.w / scaleY_)};
                SDL_SetTextInputRect(&area);
            }
        }
        // SDL is told only about changes, so text input is not restarted on each poll while a
        // field keeps the focus.
        if (want == textInput_) return;
        textInput_ = want;
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    // On high-density displays the window's units are larger than pixels: a window 540 wide with a
    // drawable 1080 wide gives scaleX_ = 2. A zero window size falls back to a scale of 1 instead
    // of dividing by zero.
    void UpdateSize() {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(win_, &ww, &wh);
        SDL_GL_GetDrawableSize(win_, &dw_, &dh_);
        scaleX_ = ww > 0 ? static_cast<float>(dw_) / ww : 1.0f;
        scaleY_ = wh > 0 ? static_cast<float>(dh_) / wh : 1.0f;
        Screen::SetSize(dw_, dh_);
    }
    // Scales window units to drawable pixels and turns y to count up from the bottom: with a scale
    // of 2 and dh_ = 1920, (100, 50) becomes (200, 1820).
    glm::vec2 Pixel(int x, int y) const {
        return {static_cast<float>(x) * scaleX_, static_cast<float>(dh_) - static_cast<float>(y) * scaleY_};
    }
    // Keeps the low 16 bits and adds 1, giving 1 to 65536, so a finger cannot take the mouse's
    // pointer 0.
    static int FingerId(const SDL_Event& e) { return 1 + static_cast<int>(e.tfinger.fingerId & 0xffff); }
    // SDL reports touches as fractions of the window, so no scale is needed: (0.5, 0.25) on a 1080
    // x 1920 drawable becomes (540, 1440).
    glm::vec2 Finger(const SDL_Event& e) const {
        return {e.tfinger.x * static_cast<float>(dw_), (1.0f - e.tfinger.y) * static_cast<float>(dh_)};
    }

    std::unique_ptr<SdlGamepads> gamepads_;
    std::string stateFile_;
    // The size as a plain window, in window units rather than drawable pixels; it keeps its value
    // while the window is fullscreen.
    int windowedW_ = 0, windowedH_ = 0;
    SDL_Window* win_ = nullptr;
    SDL_GLContext ctx_ = nullptr;
    bool inited_ = false;
    bool gles_ = false;
    bool focused_ = true;
    // What SDL was last told; it starts false to match the SDL_StopTextInput call in Open.
    bool textInput_ = false;
    glm::vec4 textRect_{-1.0f};
    int dw_ = 0, dh_ = 0;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
};

}  // namespace

std::unique_ptr<Window> CreateSdlWindow() { return std::make_unique<SdlWindow>(); }

}  // namespace rl
