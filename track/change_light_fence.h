#pragma once
// A fence or lamp light that changes like a traffic light: red, green, then yellow (when it has
// a yellow material) and red again, after a random pause each time. It swaps the shared material
// of the renderer on its object, so lights of one colour keep drawing together. The pause is
// counted here rather than by a delayed call: the world's delayed-call list allocates whenever
// more calls fall due in one frame than ever before, and the track has dozens of these lights.
#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/random.h"
#include "platform/render/material.h"

namespace rl {

class ChangeLightFence : public Behaviour<ChangeLightFence> {
public:
    MaterialPtr lightRed, lightGreen, lightYellow;  // the light states; yellow may be left empty
    glm::vec2 timeChange{5.0f, 10.0f};              // range of seconds between changes
    bool lightRedNow = true;                        // the light is red

    // Starts red and draws the pause before the first change.
    void Start() override;
    // Counts the pause down (scaled time) and makes the change when it is over.
    void Update() override;
    // One change ("UpdateNewLight"), then the next pause is drawn.
    void UpdateNewLight();

private:
    void ShowLight();
    void ScheduleNext();

    bool lightYellowNow = false;
    float timeLeft = 0.0f;  // until the next change
    // The pauses come from a stream of their own: the look never shifts the draws the track's
    // obstacles and pickups make from the game's seeded source.
    Random dice_;
};

}  // namespace rl
