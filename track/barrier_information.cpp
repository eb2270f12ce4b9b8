/*
 * Resolves which object stands for the whole obstacle, filling an empty parentBarrier with the
 * component's own object.
 */
#include "track/barrier_information.h"

namespace rl {

GameObject* BarrierInformation::GetParentBarrier() const {
    GameObject* p = parentBarrier.get();
    return p ? p : gameObject();
}

void BarrierInformation::Awake() {
    if (!parentBarrier) parentBarrier = gameObject();
}

void BarrierInformation::Start() {
    if (!parentBarrier) parentBarrier = gameObject();
}

}  // namespace rl
