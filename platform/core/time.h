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
    bool heldForLostFocus = false;   // the window lost focus: the clock stands still meanwhile
    double scaleAfterFocus = 1.0;    // the rate the clock takes again when focus returns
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
    // While the clock is held for a lost focus, a new rate waits until focus returns.
    static void SetTimeScale(float scale);
    // The window lost (true) or regained (false) the focus: the clock stops meanwhile and then
    // goes on at the rate it had, or at the one the game set while it was held.
    static void HoldForLostFocus(bool held);
    static bool heldForLostFocus();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static uint64_t frameCount();
};

}  // namespace rl
