#pragma once
// Offers "DisableObjects" (switch this object off) for the end of an animation.
#include "platform/core/component.h"

namespace rl {

class DisableMe : public Behaviour<DisableMe> {
public:
    void DisableObjects();
    static void RegisterOperations();
};

}  // namespace rl
