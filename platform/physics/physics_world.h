#pragma once
// The physics of one World on Bullet. It keeps a Bullet world in step with the scene's colliders and
// bodies, runs exactly one Bullet step per engine fixed step (through World::physicsStep, installed
// when the first collider or body appears) and then delivers contact and trigger events to the
// enabled components of both colliders' objects (and of their Rigidbodies' objects), ends before
// beginnings, each in collider creation order. World::Reset() discards it with the world.
//
// Events: a pair touches when its shapes are within 0.01 units, tested exactly after each step.
// Solid pairs report only when one side is a dynamic body, trigger pairs when one side has any body.
// OnCollisionEnter carries world-space contact points whose normals point from the other collider
// toward the receiving one. A collider that leaves while touching (disabled, object deactivated or
// destroyed) ends its pairs at once; the exits are delivered after the next step, with the other
// side's pointers null if it no longer exists by then.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/raycast_hit.h"

namespace rl {

class Collider;
class Rigidbody;
class World;
struct PhysicsWorldImpl;

class PhysicsWorld {
public:
    // The current world's physics, created and hooked to its fixed step on first use.
    static PhysicsWorld& Get();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step of `dt` seconds: sync from transforms, simulate, write back, deliver events.
    void Step(float dt);
    // Pushes every transform to Bullet now (each step does it first anyway).
    void SyncTransforms();

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    // Queries behind Physics (which documents them); `hit` may be null.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                 bool hitTriggers, RaycastHit* hit);
    void RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                    bool hitTriggers, std::vector<RaycastHit>& out);
    void OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask, bool hitTriggers,
                       std::vector<Collider*>& out);

    // Counts for tests and tools.
    size_t colliderCount() const;
    size_t bodyCount() const;
    uint64_t stepCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    explicit PhysicsWorld(World& owner);
    static std::shared_ptr<PhysicsWorld> Shared();

    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace rl
