#pragma once
// A GL window for rendering tests: SDL's offscreen driver (Mesa EGL) unless SDL_VIDEODRIVER says
// otherwise; null when no context can be made, so the test can skip with the reason.
#include <cstdlib>
#include <memory>

#include "platform/app/window.h"

namespace rl::testing {

inline Window* GlTestWindow(int width = 160, int height = 240) {
    static std::unique_ptr<Window> window = [&] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto w = CreateSdlWindow();
        WindowConfig c;
        c.width = width;
        c.height = height;
        c.vsync = false;
        if (!w->Open(c)) w.reset();
        return w;
    }();
    return window.get();
}

inline constexpr const char* kNoGl =
    "no OpenGL ES 3 / GL 3.3 context could be created (SDL_VIDEODRIVER=offscreen needs Mesa's EGL)";

}  // namespace rl::testing
