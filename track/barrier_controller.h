#pragma once
// An obstacle (or obstacle group) re-rolled each time its piece is laid: shown or replaced by its
// alternative, hidden where it would be unfair, driven toward the runner when it is a vehicle,
// with a horn and lights once per roll.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class BarrierController : public Behaviour<BarrierController> {
public:
    float lengthBarrier = 0.0f;  // length along z; the near end lies at z - lengthBarrier / 2
    int percentShow = 100;       // chance in percent that the obstacle itself is shown
    float speedMove = 0.0f;      // own z movement per physics step at game speed 1 (< 0: toward the runner)
    Handle<GameObject> objectOther;  // alternative when the roll fails: obstacle, pickup or pickup group
    float farMoreHide = 0.0f;        // extra distance behind the runner before it is hidden
    Handle<GameObject> listLights;   // off at each roll, on when the horn sounds
    std::shared_ptr<const AudioClip> audioHorn;
    int percentPlay = 100;        // chance in percent that the horn sounds
    float distancePlay = 70.0f;   // z at or below which the horn check is made
    bool statusPlay = false;      // the horn check was made since the last roll
    bool startNow = false;        // live: may move and sound

    // Rolls the obstacle, which its piece (or the pickup it replaces) has just shown.
    void CallStart();
    // No longer live (before a revival hides it).
    void ResetBarrier() { startNow = false; }

    void FixedUpdate() override;
    void RemapRefs(const RefRemapper& r) override {
        r(objectOther);
        r(listLights);
    }

    // Shows `other` and rolls it as an alternative: its BarrierController, else its
    // ItemInformation, else the ItemInformation of each of its direct children.
    static void RollAlternative(GameObject* other);
    // Whether the game state hides something at `nearZ` when it is rolled (the state rule shared
    // by obstacles and pickups).
    static bool HiddenByState(float nearZ);
};

}  // namespace rl
