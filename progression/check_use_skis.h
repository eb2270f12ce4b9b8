#pragma once
// On a hero model: the hoverboard carried on the hero's back shows while the player owns at least
// one hoverboard and none is being ridden (the riding bone holds no board) and nothing else hangs
// beside it (the jetpack), and hides otherwise.
// Checked every physics step.
#include "platform/core/component.h"

namespace rl {

class CheckUseSkis : public Behaviour<CheckUseSkis> {
public:
    Handle<GameObject> boneControllSkis;  // the bone that carries a ridden hoverboard
    Handle<GameObject> meshShowSkis;      // the board on the back

    void FixedUpdate() override;
    void RemapRefs(const RefRemapper& r) override { r(boneControllSkis), r(meshShowSkis); }
};

}  // namespace rl
