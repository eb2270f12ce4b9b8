/*
 * Forwards static scene queries and settings to the world that PhysicsWorld::Get() returns at the
 * time of the call, and keeps no state of its own. Queries first turn their trigger option into a
 * plain yes or no through HitTriggers. The overloads that return a vector are built on those that
 * fill a caller's vector.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace rl {
namespace {

// UseGlobal reads the world's setting on each query, so a change takes effect with the next one.
// Ignore and Collide give false and true whatever that setting is.
bool HitTriggers(QueryTriggerInteraction q) {
    if (q == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers();
    return q == QueryTriggerInteraction::Collide;
}

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), &hit);
}

// Differs from the overload above only in argument order, which lets distance and mask be left to
// their defaults.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      unsigned layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), &hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                      QueryTriggerInteraction triggers) {
    // The null hit asks only whether something was struck.
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, HitTriggers(triggers), nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            unsigned layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    RaycastAll(origin, direction, maxDistance, layerMask, out, triggers);
    return out;
}

// The count is the whole size of out, so it relies on the world's query replacing earlier contents
// rather than adding to them. Reusing one vector across calls saves allocations.
size_t Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                           std::vector<RaycastHit>& out, QueryTriggerInteraction triggers) {
    PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, HitTriggers(triggers), out);
    return out.size();
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, layerMask, out, triggers);
    return out;
}

// As with RaycastAll, the result counts what out holds after the query, not an increase.
size_t Physics::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask, std::vector<Collider*>& out,
                              QueryTriggerInteraction triggers) {
    PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, HitTriggers(triggers), out);
    return out.size();
}

glm::vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const glm::vec3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().SetQueriesHitTriggers(hit); }
// Needed before a query that must see objects moved since the last physics step.
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace rl
