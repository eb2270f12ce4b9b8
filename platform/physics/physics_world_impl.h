#pragma once
// Bullet-side state behind PhysicsWorld, shared by the physics sources only (never by game code).
//
// Every enabled collider owns one btCollisionObject: it answers queries and events, and static
// colliders also block bodies. A Rigidbody owns one btRigidBody whose compound shape holds its solid
// colliders; the colliders' own objects then only report events. Bullet runs its narrow phase for
// body pairs only; contact events come from exact pair tests after each step, so an event never
// rests on a stale manifold.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/pose.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"

namespace rl {

class GameObject;
class PhysicsWorld;
class World;
struct BodyRecord;

// btCollisionObject user index: what the object stands for.
enum PhysicsObjectKind : int { kStaticCollider = 1, kAttachedCollider = 2, kBodyObject = 3 };

struct ColliderRecord {
    Collider* collider = nullptr;
    uint64_t id = 0;
    size_t slot = 0;  // index in PhysicsWorldImpl::colliders
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    Collider::Dims dims;
    BodyRecord* body = nullptr;  // set: moves with that body
    int childIndex = -1;         // in the body's compound; -1 for triggers and static colliders
    bool inWorld = false;
    bool trigger = false;
    int layer = 0;
    const GameObject* parent = nullptr;  // parent seen at the last sync, to notice re-parenting
    // World pose of the shape centre, as queries and contacts see it.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    btTransform local = btTransform::getIdentity();  // pose in the body's frame (attached only)
};

struct BodyRecord {
    Rigidbody* rb = nullptr;
    size_t slot = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> attached;  // by collider id
    // Settings as applied to Bullet.
    bool kinematic = false;
    float mass = -1.0f;
    bool gravityValid = false;
    glm::vec3 gravity{0.0f};
    bool constraintsValid = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    float drag = -1.0f, angularDrag = -1.0f, dampingStep = -1.0f;
    unsigned layerBits = 0;    // layers of the compound's colliders
    unsigned collideBits = 0;  // layers those collide with
    bool kinematicSleeping = false;
    // Transform pose seen at the last sync or write-back; a difference means the game moved it.
    glm::vec3 xformPos{0.0f};
    glm::quat xformRot{1.0f, 0.0f, 0.0f, 0.0f};
    // Pose last written to the transform.
    bool drawnValid = false;
    glm::vec3 drawnPos{0.0f};
    glm::quat drawnRot{1.0f, 0.0f, 0.0f, 0.0f};
    btTransform before = btTransform::getIdentity();  // simulated pose before this step
    bool hasMovePos = false, hasMoveRot = false;
    glm::vec3 movePos{0.0f};
    glm::quat moveRot{1.0f, 0.0f, 0.0f, 0.0f};
};

// One touching pair, lower collider id first.
struct Touch {
    uint64_t idA = 0, idB = 0;
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    bool trigger = false;
    uint32_t firstPoint = 0, pointCount = 0;  // in PhysicsWorldImpl::points, normals toward a
};

struct EventSide {
    Handle<Collider> collider;
    Handle<GameObject> object;
    Handle<GameObject> bodyObject;  // the Rigidbody's object when it differs from `object`
    glm::vec3 velocity{0.0f};
};

struct PendingEvent {
    enum class Kind : uint8_t { CollisionEnter, CollisionExit, TriggerEnter };
    Kind kind = Kind::CollisionEnter;
    EventSide a, b;
    uint32_t firstPoint = 0, pointCount = 0;
};

// Skips Bullet's narrow phase for everything but body pairs.
class FilteredDispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
};

struct PhysicsWorldImpl;

// Keeps only the broadphase pairs Bullet simulates: bodies against solids and each other.
struct PairFilter final : btOverlapFilterCallback {
    const PhysicsWorldImpl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(World& owner);
    ~PhysicsWorldImpl();

    // Components.
    void AddCollider(Collider* c, const std::shared_ptr<PhysicsWorld>& self);
    void RemoveCollider(ColliderRecord* r, bool raiseExits);
    void AddBody(Rigidbody* rb, const std::shared_ptr<PhysicsWorld>& self);
    void RemoveBody(BodyRecord* b, bool reattach);
    void ApplySettings(BodyRecord* b);

    // The step.
    void Step(float dt);
    void Sync();
    void WriteBack();
    void FindTouches();
    void Deliver();

    // Queries.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned mask,
                 bool triggers, RaycastHit* hit, std::vector<RaycastHit>* all);
    void OverlapSphere(const glm::vec3& c, float radius, unsigned mask, bool triggers, std::vector<Collider*>& out);

    // Bookkeeping.
    bool WantsPair(const btCollisionObject* o0, const btCollisionObject* o1) const;
    bool LayersCollide(int a, int b) const { return (collideMask[a] >> b) & 1u; }
    void Refile(ColliderRecord* r);
    void RefileBody(BodyRecord* b);
    void SetKinematic(BodyRecord* b, bool kinematic);
    void ApplyMass(BodyRecord* b);
    void RebuildCompound(BodyRecord* b);
    void ResolveAttachment(ColliderRecord* r);
    BodyRecord* FindBody(const Collider* c) const;
    // Builds r's shape for r->dims, in the storage of `spare` when that is a shape of the same type.
    void BuildShape(ColliderRecord* r, std::unique_ptr<btCollisionShape> spare = nullptr);
    void SyncBody(BodyRecord* b);
    void SyncCollider(ColliderRecord* r);
    void PlaceAttached(ColliderRecord* r);
    void SetObjectPose(ColliderRecord* r, const btTransform& t);
    void UpdateAabb(btCollisionObject* o);
    bool WantsEvents(const ColliderRecord* a, const ColliderRecord* b) const;
    // Exact test of one pair after the step; touching pairs join `found`.
    void TestTouch(ColliderRecord* a, ColliderRecord* b);
    bool PairTest(ColliderRecord* a, ColliderRecord* b, bool wantPoints);
    EventSide MakeSide(ColliderRecord* r) const;
    void DeliverSide(const PendingEvent& ev, const EventSide& self, const EventSide& other, bool flip);
    void Compact();

    World* owner;
    btDefaultCollisionConfiguration config;
    FilteredDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    PairFilter filter;
    btPersistentManifold scratch;
    btAlignedObjectArray<const btDbvtNode*> nodeStack;

    std::vector<std::unique_ptr<ColliderRecord>> colliders;  // registration order, null holes
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    // Records of removed colliders with their shapes, by shape type (box, sphere, capsule x/y/z):
    // track pieces are shown and hidden all the time, and re-enabling a collider then allocates nothing.
    std::array<std::vector<std::unique_ptr<ColliderRecord>>, 5> spareColliders;
    bool holes = false;
    uint64_t nextId = 1;
    uint64_t steps = 0;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, 32> collideMask;
    bool matrixChanged = false;
    bool queriesHitTriggers = true;

    std::vector<Touch> touches, found;  // touching now / found by this step's tests
    std::vector<ContactPoint> points;   // contact points of `found`, reused every step
    std::vector<PendingEvent> events;   // this step's events
    std::vector<PendingEvent> removalExits;  // raised by removals, delivered after the next step
    std::vector<PendingEvent> delivering;
    Collision collision;  // reused for every delivery
    const Transform* poseCacheOwner = nullptr;  // valid during one Sync only
    Pose poseCache;
};

}  // namespace rl
