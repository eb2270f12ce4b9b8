/*
 * Forwards a Rigidbody component's calls to its Bullet body through a record that exists between
 * AddBody and RemoveBody. Calls that touch the body go through Ready() first, so settings are
 * applied before anything is read or changed. Without a record, velocities read zero, forces are
 * dropped, and pose calls fall back to the transform.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/transform.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_impl.h"

namespace rl {
namespace {

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 Glm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }

}  // namespace

// Locking the weak link yields null once the world is gone, so a component that outlives its world
// gets null here instead of a dangling record.
BodyRecord* Rigidbody::Ready() const {
    const std::shared_ptr<PhysicsWorld> w = link_.world.lock();
    if (!w || !link_.record) return nullptr;
    w->impl_->ApplySettings(link_.record);
    return link_.record;
}

void Rigidbody::OnEnable() {
    const std::shared_ptr<PhysicsWorld> w = PhysicsWorld::Shared();
    w->impl_->AddBody(this, w);
}

void Rigidbody::OnDisable() {
    if (auto w = link_.world.lock())
        if (link_.record) w->impl_->RemoveBody(link_.record, true);
}

Rigidbody::~Rigidbody() {
    if (auto w = link_.world.lock())
        if (link_.record) w->impl_->RemoveBody(link_.record, false);
}

glm::vec3 Rigidbody::velocity() const {
    BodyRecord* b = Ready();
    return b ? Glm(b->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    BodyRecord* b = Ready();
    if (!b || b->kinematic) return;
    btRigidBody* body = b->body.get();
    // Bullet's setter ignores the linear factor, so it is multiplied in here: with factor (1, 0,
    // 1), a request of (3, 4, 5) becomes (3, 0, 5).
    body->setLinearVelocity(Bt(v) * body->getLinearFactor());
    // Setting zero leaves a sleeping body asleep.
    if (v != glm::vec3(0.0f)) body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    BodyRecord* b = Ready();
    return b ? Glm(b->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    BodyRecord* b = Ready();
    if (!b || b->kinematic) return;
    btRigidBody* body = b->body.get();
    body->setAngularVelocity(Bt(w) * body->getAngularFactor());
    if (w != glm::vec3(0.0f)) body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    BodyRecord* b = Ready();
    if (!b || b->kinematic || force == glm::vec3(0.0f)) return;
    btRigidBody* body = b->body.get();
    body->activate(true);
    const btVector3 f = Bt(force);
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        // Bullet multiplies force by inverse mass, so dividing by it first cancels the mass: at
        // mass 2, an acceleration of 3 becomes force 6.
        case ForceMode::Acceleration: body->applyCentralForce(f / body->getInvMass()); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        // Changes velocity at once whatever the mass, whereas the two force modes accumulate until
        // the simulation step.
        case ForceMode::VelocityChange:
            body->setLinearVelocity(body->getLinearVelocity() + f * body->getLinearFactor());
            break;
    }
}

void Rigidbody::Sleep() {
    BodyRecord* b = Ready();
    if (!b) return;
    // A kinematic body only keeps a flag, which WakeUp() clears and IsSleeping() reads; its Bullet
    // activation state stays untouched.
    if (b->kinematic) {
        b->kinematicSleeping = true;
        return;
    }
    btRigidBody* body = b->body.get();
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->clearForces();
    // Forced because the plain setter is ignored while deactivation is disabled on the body.
    body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    BodyRecord* b = Ready();
    if (!b) return;
    if (b->kinematic)
        b->kinematicSleeping = false;
    else
        b->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    BodyRecord* b = Ready();
    if (!b) return false;
    return b->kinematic ? b->kinematicSleeping : b->body->getActivationState() == ISLAND_SLEEPING;
}

// Only records the target, so a later call replaces an earlier one and position() does not change
// here. Without a body the transform moves immediately.
void Rigidbody::MovePosition(const glm::vec3& p) {
    BodyRecord* b = Ready();
    if (!b) {
        transform().SetPosition(p);
        return;
    }
    b->hasMovePos = true;
    b->movePos = p;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
    BodyRecord* b = Ready();
    if (!b) {
        transform().SetRotation(q);
        return;
    }
    b->hasMoveRot = true;
    b->moveRot = q;
}

// Reads the simulated pose, which can differ from the transform's.
glm::vec3 Rigidbody::position() const {
    BodyRecord* b = Ready();
    return b ? Glm(b->body->getWorldTransform().getOrigin()) : transform().position();
}

glm::quat Rigidbody::rotation() const {
    BodyRecord* b = Ready();
    if (!b) return transform().rotation();
    const btQuaternion q = b->body->getWorldTransform().getRotation();
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace rl
