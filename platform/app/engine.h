#pragma once
// Drives the world: device events, one world frame (drawn by the renderer in the world's render
// hook), presenting. Headless runs use the null window and a fixed frame time; windowed runs use
// the real clock paced to the frame-rate target and the vertical sync the game asks for.
#include <functional>
#include <memory>

#include "platform/app/window.h"

namespace rl {

struct EngineConfig {
    bool headless = false;
    WindowConfig window;
    double fixedFrameTime = 1.0 / 60.0;  // headless frame length
    // Windowed runs advance by fixedFrameTime too, unpaced (screenshots at a game time, benchmarks).
    bool fixedTimeStep = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    static Engine* Current();

    bool Start();
    // One frame; false once the window was closed or the game asked to quit.
    bool Step();
    void Run();

    Window& window() { return *window_; }
    const EngineConfig& config() const { return config_; }
    void SetFrameTime(double seconds) { config_.fixedFrameTime = seconds; }
    double frameTime() const { return config_.fixedFrameTime; }
    // Called after the world's frame, before the buffers are swapped (screenshots).
    std::function<void()> afterFrame;

private:
    EngineConfig config_;
    std::unique_ptr<Window> window_;
    double lastTicks_ = -1.0;
    int appliedVSync_ = -1;
};

}  // namespace rl
