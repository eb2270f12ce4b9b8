#pragma once
// Base of the box, sphere and capsule colliders: a shape on its object's transform, solid or a
// trigger. A collider with no Rigidbody on its object or a parent is static and follows its object
// every physics step; with one it moves with that body. Disabled colliders and colliders of
// inactive objects are out of the physics world.
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/physics/bounds.h"
#include "platform/physics/physics_link.h"

namespace rl {

class Rigidbody;
struct ColliderRecord;

class Collider : public Component {
public:
    // The shape's size in world units along its own axes, after the object's scale.
    struct Dims {
        enum class Kind : uint8_t { Box, Sphere, Capsule };
        Kind kind = Kind::Box;
        glm::vec3 halfExtents{0.0f};  // box
        float radius = 0.0f;          // sphere and capsule
        float halfHeight = 0.0f;      // capsule: half the straight part between the caps
        int axis = 1;                 // capsule: 0 x, 1 y, 2 z
        bool operator==(const Dims&) const = default;
    };

    glm::vec3 center{0.0f};  // shape centre in the object's local space
    bool isTrigger = false;  // reports OnTriggerEnter instead of contacts and blocks nothing

    // World-space box around the collider from its object's current transform.
    Bounds bounds() const;
    // The Rigidbody this collider moves with (its object's or the nearest parent's), or null.
    Rigidbody* attachedRigidbody() const;
    // Shape size for an object of the given absolute world scale.
    virtual Dims WorldDims(const glm::vec3& absScale) const = 0;
    // Creation order in the physics world (events and query results are sorted by it); 0 before
    // the collider was first enabled.
    uint64_t physicsId() const { return link_.id; }

    void OnEnable() override;
    void OnDisable() override;
    ~Collider() override;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    PhysicsLink<ColliderRecord> link_;
};

}  // namespace rl
