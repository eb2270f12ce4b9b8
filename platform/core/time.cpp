/*
 * Static accessors that fetch the current World's TimeState on each call, so a replaced world is
 * picked up at once; values are kept as double and narrowed to float only on return.
 */
#include "platform/core/time.h"

#include "platform/core/world.h"

namespace rl {

float Time::deltaTime() {
    const TimeState& t = World::Get().time;
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(World::Get().time.unscaledDeltaTime); }
float Time::fixedDeltaTime() { return static_cast<float>(World::Get().time.fixedDeltaTime); }
void Time::SetFixedDeltaTime(float s) {
    // World::Frame subtracts this length in a loop, so zero, a negative or NaN must not get in.
    if (s > 0.0f) World::Get().time.fixedDeltaTime = s;
}
float Time::timeScale() { return static_cast<float>(World::Get().time.timeScale); }
void Time::SetTimeScale(float scale) {
    TimeState& t = World::Get().time;
    (t.heldForLostFocus ? t.scaleAfterFocus : t.timeScale) = scale < 0.0f ? 0.0f : scale;
}
void Time::HoldForLostFocus(bool held) {
    TimeState& t = World::Get().time;
    // A repeated hold must change nothing: the clock already runs at 0, and saving that as
    // scaleAfterFocus would leave it stopped after focus returns.
    if (held == t.heldForLostFocus) return;
    t.heldForLostFocus = held;
    if (held) {
        t.scaleAfterFocus = t.timeScale;
        t.timeScale = 0.0;
    } else {
        t.timeScale = t.scaleAfterFocus;
    }
}
bool Time::heldForLostFocus() { return World::Get().time.heldForLostFocus; }
float Time::time() {
    const TimeState& t = World::Get().time;
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(World::Get().time.unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(World::Get().time.unscaledTime); }
uint64_t Time::frameCount() { return World::Get().time.frameCount; }

}  // namespace rl
