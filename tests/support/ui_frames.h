#pragma once
// Frames with input for UI tests: each frame takes its batch of queued input first.
#include <glm/glm.hpp>

#include "platform/core/world.h"
#include "platform/input/input.h"

namespace rl::testing {

inline void UiFrames(int n = 1) {
    for (int i = 0; i < n; ++i) {
        Input::BeginFrame();
        World::Get().Frame(1.0 / 60.0);
    }
}

// A press and a release at `p` (screen pixels), then a frame for the click to land.
inline void UiTap(glm::vec2 p) {
    Input::QueuePointerDown(0, p);
    Input::QueueFrameBreak();
    Input::QueuePointerUp(0, p);
    Input::QueueFrameBreak();
    UiFrames(3);
}

}  // namespace rl::testing
