#include "platform/app/engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace rl {
namespace {
Engine* gCurrent = nullptr;
double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    gCurrent = this;
    Application::SetHeadless(config_.headless);
}

Engine::~Engine() {
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

bool Engine::Start() {
    window_ = config_.headless ? CreateNullWindow(config_.window.width, config_.window.height) : CreateSdlWindow();
    if (!window_->Open(config_.window)) return false;
    Screen::SetSize(window_->drawableWidth(), window_->drawableHeight());
    return true;
}

bool Engine::Step() {
    if (!window_->PollEvents() || Application::quitRequested()) return false;
    World& w = World::Get();

    // Losing focus stops the game clock; getting it back restores the rate it had.
    if (!window_->focused() && !pausedByFocus_) {
        pausedByFocus_ = true;
        scaleBeforeFocusLoss_ = w.time.timeScale;
        w.time.timeScale = 0.0;
    } else if (window_->focused() && pausedByFocus_) {
        pausedByFocus_ = false;
        w.time.timeScale = scaleBeforeFocusLoss_;
    }

    double dt = config_.fixedFrameTime;
    if (!config_.headless) {
        double now = NowSeconds();
        dt = lastTicks_ < 0.0 ? 1.0 / 60.0 : now - lastTicks_;
        const int fps = Application::targetFrameRate();
        if (lastTicks_ >= 0.0 && fps > 0 && !Application::vSync() && dt < 1.0 / fps) {
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / fps - dt));
            now = NowSeconds();
            dt = now - lastTicks_;
        }
        lastTicks_ = now;
        dt = std::clamp(dt, 0.0, 0.25);
    }
    Input::BeginFrame();
    w.Frame(dt);
    if (afterFrame) afterFrame();
    window_->SwapBuffers();
    return !Application::quitRequested();
}

void Engine::Run() {
    while (Step()) {
    }
}

}  // namespace rl
