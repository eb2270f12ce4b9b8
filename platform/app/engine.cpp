#include "platform/app/engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app/application.h"
#include "platform/app/window_state.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"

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
    // The scene goes first, while every service its components use still exists; then the GPU
    // resources, while the window's context still exists.
    World::Shutdown();
    Graphics::Shutdown();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

bool Engine::Start() {
    // A player's window keeps its size and fullscreen state; fixed-step runs (screenshots, scripted
    // renders) always open at the configured size.
    if (!config_.headless && !config_.fixedTimeStep && config_.window.stateFile.empty())
        config_.window.stateFile = Application::persistentDataPath() + "/" + WindowState::kFileName;
    window_ = config_.headless ? CreateNullWindow(config_.window.width, config_.window.height) : CreateSdlWindow();
    if (!window_->Open(config_.window)) return false;
    Screen::SetSize(window_->drawableWidth(), window_->drawableHeight());
    Graphics::Init(*window_);
    return true;
}

bool Engine::Step() {
    if (!window_->PollEvents() || Application::quitRequested()) return false;
    World& w = World::Get();
    // A fresh world (tests, scene resets) has no render hook yet.
    if (!w.renderHook) w.renderHook = [] { Graphics::RenderFrame(); };
    // Fixed-step windowed runs go as fast as they can.
    if (const int vs = Application::vSync() && !config_.fixedTimeStep ? 1 : 0; vs != appliedVSync_) {
        window_->SetVSync(vs == 1);
        appliedVSync_ = vs;
    }

    // Losing focus stops the game clock; getting it back restores the rate it had (or the one the
    // game set meanwhile: a run that paused itself stays paused).
    Time::HoldForLostFocus(!window_->focused());

    double dt = config_.fixedFrameTime;
    if (!config_.headless && !config_.fixedTimeStep) {
        double now = NowSeconds();
        dt = lastTicks_ < 0.0 ? 1.0 / 60.0 : now - lastTicks_;
        const int fps = Application::targetFrameRate();
        // With vertical sync the swap paces us, unless the game asks for fewer frames than the display shows.
        if (lastTicks_ >= 0.0 && fps > 0 && dt < 1.0 / fps - 0.002) {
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
