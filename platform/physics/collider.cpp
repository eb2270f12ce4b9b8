/*
 * Ties a collider to the physics world while it is enabled: OnEnable adds it, and OnDisable or the
 * destructor removes its record if the world still exists. Bounds come from the object's current
 * transform, not from the world.
 */
#include "platform/physics/collider.h"

#include "platform/core/game_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/pose.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_queries.h"

namespace rl {

// The centre is scaled before it is rotated: (1, 0, 0) at scale 2 lies two units along the rotated
// x axis.
Bounds Collider::bounds() const {
    const Pose p = WorldPose(transform());
    const Dims d = WorldDims(glm::abs(p.scale));
    return shape_queries::WorldBounds(d, p.position + p.rotation * (p.scale * center), p.rotation);
}

// Inactive or disabled bodies are passed over, so the search can end at one higher up.
Rigidbody* Collider::attachedRigidbody() const {
    for (const GameObject* o = gameObject(); o; o = o->parent())
        for (size_t i = 0; i < o->componentCount(); ++i)
            if (auto* rb = dynamic_cast<Rigidbody*>(o->component(i)); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

void Collider::OnEnable() {
    const std::shared_ptr<PhysicsWorld> w = PhysicsWorld::Shared();
    w->impl_->AddCollider(this, w);
}

void Collider::OnDisable() {
    if (auto w = link_.world.lock())
        if (link_.record) w->impl_->RemoveCollider(link_.record, true);
}

Collider::~Collider() {
    // Only reached with a record when the object goes without callbacks (a world reset).
    if (auto w = link_.world.lock())
        if (link_.record) w->impl_->RemoveCollider(link_.record, false);
}

}  // namespace rl
