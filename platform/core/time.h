#pragma once
// The game clock. Scaled time stops at clock rate 0; unscaled time always advances.
#include <cstdint>

namespace rl {

struct TimeState {
    double deltaTime = 0.0;          // scaled seconds of this frame
    double unscaledDeltaTime = 0.0;  // real seconds of this frame
    double fixedDeltaTime = 0.02;    // length of one physics step
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;          // the clock rate
    double time = 0.0;               // scaled seconds since start
    double unscaledTime = 0.0;       // real seconds since start
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    int fixedStepsThisFrame = 0;
    bool inFixedStep = false;
};

// Static view of the current world's clock, for game code.
class Time {
public:
    // Inside FixedUpdate this is the fixed step, like the engine's physics callbacks expect.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static uint64_t frameCount();
};

}  // namespace rl
