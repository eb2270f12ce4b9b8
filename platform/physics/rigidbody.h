#pragma once
// A simulated body. Colliders on its object and on children (down to the next Rigidbody) move with
// it. Dynamic bodies are moved by Bullet and written back to the transform after every physics
// step; kinematic ones follow their transform (a teleport) or MovePosition (a move with velocity).
// Setting the transform of a dynamic body teleports it and keeps its velocity. Field changes take
// effect at the next call on the body or the next physics step, whichever comes first.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/physics/physics_link.h"

namespace rl {

struct BodyRecord;

enum class ForceMode {
    Force,          // continuous, mass-dependent (newtons over the next step)
    Acceleration,   // continuous, ignores mass
    Impulse,        // instant, mass-dependent
    VelocityChange  // instant, ignores mass
};

enum class RigidbodyInterpolation { None, Interpolate };

enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// True when every flag of `flags` is set in `set`.
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flags)) == static_cast<unsigned>(flags);
}

class Rigidbody : public Behaviour<Rigidbody> {
public:
    float mass = 1.0f;          // kilograms
    float drag = 0.0f;          // linear velocity loss per second
    float angularDrag = 0.05f;  // angular velocity loss per second
    bool useGravity = true;
    bool isKinematic = false;
    // Interpolate: the drawn transform trails the simulated pose by up to one step, smoothly.
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // World units per second; zero while the body is not in the physics world.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    // Radians per second about world axes.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);
    // Pushes a dynamic body through its centre and wakes it; frozen axes ignore the push.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // A sleeping body does not move until woken (by WakeUp, a push, a teleport or a touch).
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Moves the body to the pose during the next step (kinematic: with the matching velocity).
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);
    // Simulated pose (the transform may show an interpolated one).
    glm::vec3 position() const;
    glm::quat rotation() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    // The live record with pending field changes applied; null while not simulated.
    BodyRecord* Ready() const;
    PhysicsLink<BodyRecord> link_;
};

}  // namespace rl
