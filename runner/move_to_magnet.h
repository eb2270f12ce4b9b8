#pragma once
// Given to a coin while a magnet pulls it: the coin leaves its piece, flies to the target and is
// counted when it arrives; it goes back to its piece, hidden, either way. The component stays on
// the coin afterwards, switched off, ready for the next pull.
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class MoveToMagnet : public Behaviour<MoveToMagnet> {
public:
    Handle<GameObject> myMagnet;  // the target
    float speedMove = 0.1f;       // per physics step
    float radiusEnd = 0.1f;
    Handle<GameObject> oldParent;  // the coin's parent before it was detached

    // Detaches the coin and switches its collider off; call once after setting the fields.
    void Begin();
    // Whether a magnet is pulling this coin in right now.
    static bool IsPulled(const GameObject* coin);
    void FixedUpdate() override;

private:
    void PutBack();
    bool done_ = false;
};

}  // namespace rl
