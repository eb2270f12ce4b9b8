/*
 * Derives the object, transform and body from the collider on each call, so a hit without a
 * collider gives null for all three.
 */
#include "platform/physics/raycast_hit.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace rl {

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const {
    GameObject* g = gameObject();
    return g ? &g->transform() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace rl
