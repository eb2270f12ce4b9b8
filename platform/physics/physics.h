#pragma once
// Scene queries and global settings of the current world's physics. Queries see colliders where the
// last physics step (or SyncTransforms) left them; layer masks select objects by layer bit.
#include <cstddef>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/raycast_hit.h"

namespace rl {

class Collider;

// Whether a query reports triggers; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr unsigned kAllLayers = ~0u;
    static constexpr unsigned kIgnoreRaycastLayer = 1u << 2;
    static constexpr unsigned kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Nearest hit along the ray within maxDistance. A ray that starts inside a collider does not
    // hit that collider. `direction` need not be unit length (zero finds nothing).
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                        RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, unsigned layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        unsigned layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Every collider the ray enters, nearest first (ties in creation order).
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity, unsigned layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into `out` (replacing its contents, keeping its storage); returns the count.
    static size_t RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                             std::vector<RaycastHit>& out,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders inside or touching the sphere (surface distance <= radius), in creation order.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static size_t OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask, std::vector<Collider*>& out,
                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // World units per second squared; (0, -9.81, 0) in a fresh world.
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
    // Layer collision matrix: ignored pairs neither touch nor raise events (queries are unaffected).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Pushes transform changes made since the last step to the physics world, for queries.
    static void SyncTransforms();
};

}  // namespace rl
