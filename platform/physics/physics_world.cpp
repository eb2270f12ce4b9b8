/*
 * Runs the game's rigid bodies and colliders on a Bullet discrete world and reports their
 * contacts. A step copies scene poses and settings into the records, lets Bullet move the bodies,
 * writes the results back to the transforms, looks for touches and then calls the component
 * callbacks. Each collider has a Bullet object of its own for queries and events, while the solid
 * colliders of a body are also children of its compound, which is what Bullet collides. Records
 * sit in slot-indexed lists, where a removal leaves a null hole until the next sync closes it.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/bullet_memory.h"
#include "platform/physics/physics_world_impl.h"
#include "platform/physics/pose.h"
#include "platform/physics/shape_queries.h"

namespace rl {
namespace {

// Two shapes closer than this touch. Bodies resting on each other hover within a few thousandths.
constexpr float kContactOffset = 0.01f;
// Changes of a collider's pose relative to its body below this are float noise.
constexpr float kLocalPoseTolerance = 1e-5f;
// Bullet takes a mass of zero to mean static, so dynamic bodies are held at this or above.
constexpr float kMinMass = 1e-4f;

// Weak, so it does not keep the physics alive: the step hook set in Shared holds the owning
// reference.
std::weak_ptr<PhysicsWorld> gCurrent;

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
// Bullet takes w last while glm's constructor takes it first, so quaternions must go through these
// helpers.
btQuaternion Bt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
glm::vec3 Glm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
glm::quat Glm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// The user index says what the user pointer points at, so it is checked before the cast. A body's
// object gives null.
ColliderRecord* AsCollider(const btCollisionObject* o) {
    const int k = o->getUserIndex();
    return (k == kStaticCollider || k == kAttachedCollider) ? static_cast<ColliderRecord*>(o->getUserPointer())
                                                            : nullptr;
}
BodyRecord* AsBody(const btCollisionObject* o) {
    return o->getUserIndex() == kBodyObject ? static_cast<BodyRecord*>(o->getUserPointer()) : nullptr;
}

// Compares the origins and then the three basis rows, in squared lengths so no root is needed. The
// same tolerance serves as a distance and as a bound on each row's change.
bool Near(const btTransform& a, const btTransform& b, float tol) {
    if ((a.getOrigin() - b.getOrigin()).length2() > tol * tol) return false;
    for (int i = 0; i < 3; ++i)
        if ((a.getBasis()[i] - b.getBasis()[i]).length2() > tol * tol) return false;
    return true;
}

// Drag as a per-second loss, turned into Bullet's per-second damping factor for the step length.
float Damping(float drag, float step) {
    // Bullet scales velocity by (1 - damping)^step, so the per-step loss is raised to 1/step to
    // cancel that. With drag 2 and step 0.02, keep is 0.96 and the factor is 1 - 0.96^50, about
    // 0.87; one Bullet step then leaves 0.96 of the speed.
    if (drag <= 0.0f || step <= 0.0f) return 0.0f;
    const float keep = 1.0f - drag * step;
    // Drag strong enough to use up all the speed in one step, such as 50 at step 0.02. A negative
    // base would also make pow return NaN.
    if (keep <= 0.0f) return 1.0f;
    return std::clamp(1.0f - std::pow(keep, 1.0f / step), 0.0f, 1.0f);
}

// A quarter of the thinnest half extent, capped at 0.04. A half extent of 0.1 gives 0.025, and
// from 0.16 up the cap holds. Bullet insets the box's core by the margin, so a thin box needs a
// small one.
float BoxMargin(const Collider::Dims& d) {
    const float smallest = std::min({d.halfExtents.x, d.halfExtents.y, d.halfExtents.z});
    return std::min(0.04f, smallest * 0.25f);
}

// Which spare list a shape for these dims comes from; one per Bullet shape class.
size_t ShapeSlot(const Collider::Dims& d) {
    switch (d.kind) {
        case Collider::Dims::Kind::Box: return 0;
        case Collider::Dims::Kind::Sphere: return 1;
        case Collider::Dims::Kind::Capsule: break;
    }
    // Capsules along x, y and z get slots 2, 3 and 4; an axis other than 0 or 2 counts as y.
    // BuildShape and SameShapeType must read the axis in the same way.
    return d.axis == 0 ? 2 : d.axis == 2 ? 4 : 3;
}

// Guards the reuse of a shape's storage in BuildShape. The three capsule classes share one Bullet
// shape type, so the up axis has to tell them apart.
bool SameShapeType(const btCollisionShape& s, const Collider::Dims& d) {
    switch (d.kind) {
        case Collider::Dims::Kind::Box: return s.getShapeType() == BOX_SHAPE_PROXYTYPE;
        case Collider::Dims::Kind::Sphere: return s.getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        case Collider::Dims::Kind::Capsule: break;
    }
    if (s.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
    const int up = static_cast<const btCapsuleShape&>(s).getUpAxis();
    return up == (d.axis == 0 ? 0 : d.axis == 2 ? 2 : 1);
}

// Ends the old capsule's life and builds a new one in its storage, so Capsule must be the exact
// class of the object at that address. Bullet wants the distance between the cap centres, hence
// twice the half height: 0.5 becomes 1.0.
template <class Capsule>
void Reconstruct(btCollisionShape* at, const Collider::Dims& d) {
    auto* c = static_cast<Capsule*>(at);
    std::destroy_at(c);
    ::new (static_cast<void*>(c)) Capsule(d.radius, d.halfHeight * 2.0f);
}

// Linear velocity of the body's origin; spin is not included. A collider without a body counts as
// standing still.
glm::vec3 BodyVelocity(const ColliderRecord* r) {
    return r->body ? Glm(r->body->body->getLinearVelocity()) : glm::vec3(0.0f);
}

// Collects Bullet's closest points of one pair.
struct ClosestResult final : btDiscreteCollisionDetectorInterface::Result {
    // Stays false when the detector reports nothing at all, which PairTest treats differently from
    // shapes that are merely far apart.
    bool has = false;
    btVector3 normalOnB, pointOnB;
    btScalar distance = BT_LARGE_FLOAT;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    // Keeps the point with the smallest signed distance; the value is negative when the shapes
    // overlap.
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar depth) override {
        if (!has || depth < distance) {
            has = true;
            normalOnB = normal;
            pointOnB = point;
            distance = depth;
        }
    }
};

}  // namespace

// ---------------------------------------------------------------- Bullet hooks

bool FilteredDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    // Collider objects exist for queries and events, so a pair without a body must not produce
    // contacts.
    if (a->getUserIndex() != kBodyObject && b->getUserIndex() != kBodyObject) return false;
    return btCollisionDispatcher::needsCollision(a, b);
}

// Asked when the broadphase is about to add a pair. The answer is kept with the pair cache, so a
// change of layers needs the object removed and added again; see RefileBody.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    return impl->WantsPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                           static_cast<const btCollisionObject*>(p1->m_clientObject));
}

bool PhysicsWorldImpl::WantsPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
    BodyRecord* b0 = AsBody(o0);
    BodyRecord* b1 = AsBody(o1);
    if (b0 && b1) {
        // Bodies push each other when at least one of them is dynamic.
        if (b0->kinematic && b1->kinematic) return false;
        // One direction is enough because IgnoreLayerCollision changes both rows of the matrix.
        // The test is per body, not per child, and a compound without children has zero bits and
        // pairs with nothing.
        return (b0->collideBits & b1->layerBits) != 0;
    }
    if (b0 || b1) {
        BodyRecord* b = b0 ? b0 : b1;
        const ColliderRecord* r = AsCollider(b0 ? o1 : o0);
        // A body meets static solids through its compound; triggers and other bodies' colliders
        // only matter to the event pass.
        if (!r || r->body || r->trigger || b->kinematic) return false;
        // The shift is in range because a record's layer is clamped to 0..31 when it is stored.
        return (b->collideBits >> r->layer) & 1u;
    }
    // Collider pairs are found by the event pass itself.
    return false;
}

bool PhysicsWorldImpl::WantsEvents(const ColliderRecord* r0, const ColliderRecord* r1) const {
    if (!r0->body && !r1->body) return false;  // two static colliders never report
    // Colliders of the same body do not report against each other.
    if (r0->body == r1->body) return false;
    // Pairs with a trigger in them skip this test, so a kinematic body still reports entering a
    // trigger.
    if (!r0->trigger && !r1->trigger) {
        // Solid contacts report only when something dynamic takes part.
        const bool dynamic0 = r0->body && !r0->body->kinematic;
        const bool dynamic1 = r1->body && !r1->body->kinematic;
        if (!dynamic0 && !dynamic1) return false;
    }
    return LayersCollide(r0->layer, r1->layer);
}

// ---------------------------------------------------------------- lifetime

PhysicsWorldImpl::PhysicsWorldImpl(World& w)
    : owner(&w),
      dispatcher(&config),
      world(&dispatcher, &broadphase, &solver, &config),
      scratch(nullptr, nullptr, 0, gContactBreakingThreshold, gContactBreakingThreshold) {
    // Several points per convex pair in one query keep capsules and boxes stable and give events
    // more than one point.
    config.setConvexConvexMultipointIterations(3, 3);
    // Every layer collides with every other until IgnoreLayerCollision clears bits.
    collideMask.fill(~0u);
    // The filter calls back into this object, so it needs the pointer before the first object is
    // added.
    filter.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Track pieces slide along z every step; predicting the motion saves most tree re-insertions.
    broadphase.setVelocityPrediction(2.0f);
    world.setGravity(Bt(gravity));
    // Static and event-only objects are kept asleep and their boxes updated here when they move.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Components still tied to these records see the physics gone through their weak links.
    for (auto& b : bodies)
        if (b) world.removeRigidBody(b->body.get());
    // Bullet must let go of the objects before the records that contain them are freed. Null
    // entries are holes left by removals.
    for (auto& r : colliders)
        if (r && r->inWorld) world.removeCollisionObject(&r->object);
    // Bodies go first, as their compounds point at shapes owned by the collider records.
    bodies.clear();
    colliders.clear();
}

// Closes the holes and renumbers the slots, keeping the order: A, null, C becomes A, C with C in
// slot 1. The records themselves stay where they are in memory, so raw pointers to them in links,
// touches and attached lists remain valid.
void PhysicsWorldImpl::Compact() {
    if (!holes) return;
    size_t n = 0;
    for (auto& r : colliders)
        if (r) {
            r->slot = n;
            // Before the first hole this moves an entry onto itself, which unique_ptr allows: the
            // pointer is released and then set again.
            colliders[n++] = std::move(r);
        }
    colliders.resize(n);
    n = 0;
    for (auto& b : bodies)
        if (b) {
            b->slot = n;
            bodies[n++] = std::move(b);
        }
    bodies.resize(n);
    holes = false;
}

// ---------------------------------------------------------------- colliders

void PhysicsWorldImpl::BuildShape(ColliderRecord* r, std::unique_ptr<btCollisionShape> spare) {
    // Builds the shape for the record's dims, in the spare's storage when the class matches; a
    // spare that does not match is freed on return.
    const Collider::Dims& d = r->dims;
    std::unique_ptr<btCollisionShape> s;
    if (spare && SameShapeType(*spare, d)) {
        // A fresh shape in the old one's storage: exactly what a new one would be, without the heap.
        // The spare is in no world and no compound, so nothing points at it.
        btCollisionShape* at = spare.get();
        switch (d.kind) {
            case Collider::Dims::Kind::Box: {
                auto* box = static_cast<btBoxShape*>(at);
                std::destroy_at(box);
                ::new (static_cast<void*>(box)) btBoxShape(Bt(d.halfExtents));
                // setMargin keeps the outer size of the box and only changes how much of it is
                // margin. A rebuilt box has to get the same margin as a new one below.
                box->setMargin(BoxMargin(d));
                break;
            }
            case Collider::Dims::Kind::Sphere: {
                auto* sphere = static_cast<btSphereShape*>(at);
                std::destroy_at(sphere);
                ::new (static_cast<void*>(sphere)) btSphereShape(d.radius);
                break;
            }
            case Collider::Dims::Kind::Capsule:
                if (d.axis == 0)
                    Reconstruct<btCapsuleShapeX>(at, d);
                else if (d.axis == 2)
                    Reconstruct<btCapsuleShapeZ>(at, d);
                else
                    Reconstruct<btCapsuleShape>(at, d);
                break;
        }
        r->object.setCollisionShape(at);
        r->shape = std::move(spare);
        return;
    }
    switch (d.kind) {
        case Collider::Dims::Kind::Box: {
            auto box = std::make_unique<btBoxShape>(Bt(d.halfExtents));
            box->setMargin(BoxMargin(d));
            s = std::move(box);
            break;
        }
        case Collider::Dims::Kind::Sphere: s = std::make_unique<btSphereShape>(d.radius); break;
        case Collider::Dims::Kind::Capsule:
            if (d.axis == 0)
                s = std::make_unique<btCapsuleShapeX>(d.radius, d.halfHeight * 2.0f);
            else if (d.axis == 2)
                s = std::make_unique<btCapsuleShapeZ>(d.radius, d.halfHeight * 2.0f);
            else
                s = std::make_unique<btCapsuleShape>(d.radius, d.halfHeight * 2.0f);
            break;
    }
    // The object is switched to the new shape before r->shape takes ownership, because that
    // assignment frees any shape the record still holds.
    r->object.setCollisionShape(s.get());
    r->shape = std::move(s);
}

void PhysicsWorldImpl::UpdateAabb(btCollisionObject* o) {
    btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    // An object that is not in the world has no proxy yet; Refile calls this again once it has
    // been added.
    if (!proxy) return;
    btVector3 lo, hi;
    o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
    // The same padding Bullet uses for its own box updates. It lets shapes that are close but not
    // overlapping still find each other in the broadphase.
    const btVector3 pad(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    broadphase.setAabb(proxy, lo - pad, hi + pad, &dispatcher);
}

// Moves the Bullet object and the record's copy of the pose together. Ray and overlap queries read
// the copy and the broadphase box, so neither may fall behind.
void PhysicsWorldImpl::SetObjectPose(ColliderRecord* r, const btTransform& t) {
    r->object.setWorldTransform(t);
    r->object.setInterpolationWorldTransform(t);
    r->position = Glm(t.getOrigin());
    r->rotation = Glm(t.getRotation());
    UpdateAabb(&r->object);
}

void PhysicsWorldImpl::Refile(ColliderRecord* r) {
    // Bullet sorts objects by their flags and asks the pair filter when they are added, so a
    // change of body, trigger or layer means taking the object out and putting it back.
    if (r->inWorld) world.removeCollisionObject(&r->object);
    r->object.setUserPointer(r);
    r->object.setUserIndex(r->body ? kAttachedCollider : kStaticCollider);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // A solid collider on a body pushes through the body's compound, so its own object must not
    // respond as well.
    if (r->body || r->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    r->object.setCollisionFlags(flags);
    // Asleep, Bullet leaves their boxes alone; Sync updates them when they move.
    r->object.forceActivationState(ISLAND_SLEEPING);
    // Group and mask are all ones, which leaves the choice of pairs to PairFilter.
    world.addCollisionObject(&r->object, -1, -1);
    r->inWorld = true;
    UpdateAabb(&r->object);
}

BodyRecord* PhysicsWorldImpl::FindBody(const Collider* c) const {
    // The search starts at the collider's own object, so a body there wins over one on a parent. A
    // body whose link is not live is passed over and the search goes on upward.
    for (const GameObject* o = c->gameObject(); o; o = o->parent())
        for (size_t i = 0; i < o->componentCount(); ++i)
            if (auto* rb = dynamic_cast<Rigidbody*>(o->component(i)))
                if (BodyRecord* b = rb->link_.Live(); b && b->rb == rb) return b;
    return nullptr;
}

void PhysicsWorldImpl::ResolveAttachment(ColliderRecord* r) {
    BodyRecord* nb = FindBody(r->collider);
    // Nothing to do when the body is unchanged, but a new collider without a body must still go on
    // to be filed, hence the inWorld test.
    if (nb == r->body && r->inWorld) return;
    if (BodyRecord* old = r->body; old && old != nb) {
        // The collider leaves the list before the rebuild, so the old compound drops its pointer
        // to this shape.
        old->attached.erase(std::remove(old->attached.begin(), old->attached.end(), r), old->attached.end());
        r->body = nullptr;
        r->childIndex = -1;
        RebuildCompound(old);
    }
    if (nb && r->body != nb) {
        r->body = nb;
        // The list stays sorted by id, so the order of compound children does not depend on the
        // order of attachment: 5 goes between 2 and 7.
        auto it = std::lower_bound(nb->attached.begin(), nb->attached.end(), r,
                                   [](const ColliderRecord* x, const ColliderRecord* y) { return x->id < y->id; });
        nb->attached.insert(it, r);
        const Pose p = WorldPose(r->collider->transform());
        const btTransform colX(Bt(p.rotation), Bt(p.position + p.rotation * (p.scale * r->collider->center)));
        const Pose bp = WorldPose(nb->rb->transform());
        // The collider's pose as seen from the body. Without rotation, a body at x 10 and a
        // collider centre at x 12 give a local x of 2.
        r->local = btTransform(Bt(bp.rotation), Bt(bp.position)).inverseTimes(colX);
        RebuildCompound(nb);
    }
    // Filing comes before PlaceAttached, since the box can only be updated once the object has a
    // broadphase proxy.
    Refile(r);
    if (r->body)
        PlaceAttached(r);
}

void PhysicsWorldImpl::AddCollider(Collider* c, const std::shared_ptr<PhysicsWorld>& self) {
    // Adding a collider that is already tied does nothing.
    if (c->link_.Live()) return;
    GameObject* go = c->gameObject();
    const Pose p = WorldPose(go->transform());
    // A mirrored scale still gives positive sizes; the signed scale is used further down to place
    // the centre.
    const Collider::Dims dims = c->WorldDims(glm::abs(p.scale));
    std::unique_ptr<ColliderRecord> rec;
    std::unique_ptr<btCollisionShape> spareShape;
    // Spares are kept per shape class, so the shape that comes with the record can usually be
    // rebuilt in place too.
    if (auto& spares = spareColliders[ShapeSlot(dims)]; !spares.empty()) {
        rec = std::move(spares.back());
        spares.pop_back();
        // Start from a fresh record, as a new one would.
        spareShape = std::move(rec->shape);
        // This would free the shape had it not been moved out just before. The unique_ptr keeps
        // owning the storage, so a new record must be constructed in it at once.
        std::destroy_at(rec.get());
        std::construct_at(rec.get());
    } else {
        rec = std::make_unique<ColliderRecord>();
    }
    ColliderRecord* r = rec.get();
    // Zero means no id was given yet. A collider that is enabled again keeps its id, and with it
    // its place in the order of events and hits.
    if (c->link_.id == 0) c->link_.id = nextId++;
    r->collider = c;
    r->id = c->link_.id;
    r->slot = colliders.size();
    colliders.push_back(std::move(rec));
    c->link_.record = r;
    c->link_.world = self;

    r->layer = std::clamp(go->layer(), 0, 31);
    r->trigger = c->isTrigger;
    r->parent = go->parent();
    r->dims = dims;
    BuildShape(r, std::move(spareShape));
    const btTransform t(Bt(p.rotation), Bt(p.position + p.rotation * (p.scale * c->center)));
    // The pose is set before the object is filed, because the broadphase box is computed from it.
    r->object.setWorldTransform(t);
    r->object.setInterpolationWorldTransform(t);
    r->position = Glm(t.getOrigin());
    r->rotation = Glm(t.getRotation());
    r->object.setUserPointer(r);
    ResolveAttachment(r);  // files the object in the world as static or attached
}

// Ends the record's touches, takes it out of Bullet and out of its body, and parks it for reuse.
// Exit events must be made while r->collider is still set, since MakeSide reads it.
void PhysicsWorldImpl::RemoveCollider(ColliderRecord* r, bool raiseExits) {
    // Touching pairs end now; the other side hears it after the next step.
    for (auto it = touches.begin(); it != touches.end();) {
        if (it->a != r && it->b != r) {
            ++it;
            continue;
        }
        // Bodies resting on it must not hang asleep in the air.
        ColliderRecord* other = it->a == r ? it->b : it->a;
        if (other->body && !other->body->kinematic) other->body->body->activate(true);
        // Trigger pairs end without an event, here as in FindTouches.
        if (raiseExits && !it->trigger) {
            PendingEvent ev;
            ev.kind = PendingEvent::Kind::CollisionExit;
            ev.a = MakeSide(it->a);
            ev.b = MakeSide(it->b);
            removalExits.push_back(ev);
        }
        // Erasing in place keeps the touches sorted, which the merge in FindTouches relies on.
        it = touches.erase(it);
    }
    if (r->inWorld) world.removeCollisionObject(&r->object);
    r->inWorld = false;
    if (BodyRecord* b = r->body) {
        b->attached.erase(std::remove(b->attached.begin(), b->attached.end(), r), b->attached.end());
        r->body = nullptr;
        RebuildCompound(b);  // before the shape goes: the compound points at it
    }
    // Only the record pointer is cleared; the id stays in the link for the next AddCollider.
    if (Collider* c = r->collider) c->link_.record = nullptr;
    r->collider = nullptr;
    // The move leaves a null hole at this slot, and `r` stays valid because the record lives on in
    // the spare list. The dims must still describe the shape held, since they choose the list.
    spareColliders[ShapeSlot(r->dims)].push_back(std::move(colliders[r->slot]));
    holes = true;
}

// ---------------------------------------------------------------- bodies

void PhysicsWorldImpl::ApplyMass(BodyRecord* b) {
    btRigidBody* body = b->body.get();
    if (b->kinematic) {
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        body->updateInertiaTensor();  // else the solver lets a once-dynamic body turn under contacts
        // setMassProps with zero mass marks the body static, so that flag is swapped for the
        // kinematic one.
        body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        const float m = std::max(b->rb->mass, kMinMass);
        btVector3 inertia(m * 0.1f, m * 0.1f, m * 0.1f);
        if (b->compound->getNumChildShapes() > 0) b->compound->calculateLocalInertia(m, inertia);
        body->setMassProps(m, inertia);
        body->updateInertiaTensor();
    }
    // The component's own value is kept, not the clamped one. With mass 0 the body gets kMinMass,
    // and ApplySettings then compares 0 with 0 and does not apply it again at each sync.
    b->mass = b->rb->mass;
    b->gravityValid = false;  // Bullet keeps gravity as a force: it scales with the mass
}

// Adding the body again makes the broadphase ask PairFilter about its overlaps afresh. Needed once
// layerBits or collideBits have changed.
void PhysicsWorldImpl::RefileBody(BodyRecord* b) {
    world.removeRigidBody(b->body.get());
    world.addRigidBody(b->body.get(), -1, -1);
}

void PhysicsWorldImpl::SetKinematic(BodyRecord* b, bool kinematic) {
    btRigidBody* body = b->body.get();
    // Bullet files a body by its flags when it is added, so the switch is made while the body is
    // out of the world.
    world.removeRigidBody(body);
    b->kinematic = kinematic;
    if (kinematic) {
        // Remembered so that a body that was asleep goes back to sleep when it turns dynamic
        // again.
        b->kinematicSleeping = body->getActivationState() == ISLAND_SLEEPING;
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        ApplyMass(b);
        body->forceActivationState(DISABLE_DEACTIVATION);
        // Bullet derives a kinematic body's velocity from the change since this pose; setting it
        // to the current one makes that velocity zero.
        body->setInterpolationWorldTransform(body->getWorldTransform());
    } else {
        // The flags are cleared before ApplyMass gives the body its real mass and inertia back.
        body->setCollisionFlags(body->getCollisionFlags() &
                                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        ApplyMass(b);
        body->forceActivationState(b->kinematicSleeping ? ISLAND_SLEEPING : ACTIVE_TAG);
        body->setDeactivationTime(0.0f);
        b->kinematicSleeping = false;
    }
    world.addRigidBody(body, -1, -1);
}

void PhysicsWorldImpl::ApplySettings(BodyRecord* b) {
    Rigidbody* rb = b->rb;
    btRigidBody* body = b->body.get();
    // Comes first because the switch applies the mass and marks gravity as out of date, which the
    // checks below then pick up.
    if (rb->isKinematic != b->kinematic) SetKinematic(b, rb->isKinematic);
    if (!b->kinematic) {
        // Must come before the gravity check: ApplyMass clears gravityValid, and setGravity
        // multiplies by the body's current mass.
        if (rb->mass != b->mass) ApplyMass(b);
        const glm::vec3 g = rb->useGravity ? gravity : glm::vec3(0.0f);
        if (!b->gravityValid || g != b->gravity) {
            body->setGravity(Bt(g));
            b->gravity = g;
            b->gravityValid = true;
        }
    }
    if (!b->constraintsValid || rb->constraints != b->constraints) {
        const auto c = rb->constraints;
        // A frozen axis gets factor 0 and a free one 1.
        const btVector3 lin(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                            HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                            HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
        const btVector3 ang(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                            HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                            HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
        body->setLinearFactor(lin);
        body->setAngularFactor(ang);
        if (!b->kinematic) {
            // The factors act on new impulses only, so speed already present on a frozen axis is
            // removed here. With FreezePositionX a velocity of (3, 0, 5) becomes (0, 0, 5).
            body->setLinearVelocity(body->getLinearVelocity() * lin);
            body->setAngularVelocity(body->getAngularVelocity() * ang);
        }
        b->constraints = c;
        b->constraintsValid = true;
    }
    const float step = static_cast<float>(owner->time.fixedDeltaTime);
    // The step length is compared as well, because Damping's result depends on it.
    if (rb->drag != b->drag || rb->angularDrag != b->angularDrag || step != b->dampingStep) {
        body->setDamping(Damping(rb->drag, step), Damping(rb->angularDrag, step));
        b->drag = rb->drag;
        b->angularDrag = rb->angularDrag;
        b->dampingStep = step;
    }
}

void PhysicsWorldImpl::RebuildCompound(BodyRecord* b) {
    btCompoundShape* cs = b->compound.get();
    // Bullet fills a removed child's place with the last one, so going from the back means no
    // child changes its index.
    for (int i = cs->getNumChildShapes() - 1; i >= 0; --i) cs->removeChildShapeByIndex(i);
    unsigned layers = 0;
    for (ColliderRecord* r : b->attached) {
        r->childIndex = -1;
        // Triggers stay in the attached list, so they follow the body, but they get no child and
        // no contact response.
        if (r->trigger || !r->shape) continue;
        r->childIndex = cs->getNumChildShapes();
        cs->addChildShape(r->local, r->shape.get());
        // Children on layers 0 and 3 give 9, binary 1001.
        layers |= 1u << r->layer;
    }
    unsigned collide = 0;
    // The body may meet whatever at least one of its children's layers may meet.
    for (int l = 0; l < 32; ++l)
        if ((layers >> l) & 1u) collide |= collideMask[l];
    // Compared before the stored bits are overwritten just below.
    const bool refilter = layers != b->layerBits || collide != b->collideBits;
    b->layerBits = layers;
    b->collideBits = collide;
    // Inertia depends on the children, so the mass is applied again after each rebuild.
    ApplyMass(b);
    btRigidBody* body = b->body.get();
    if (btBroadphaseProxy* proxy = body->getBroadphaseHandle()) {
        // Cached pair algorithms know the old children.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
        // Only changed bits need the pair filter asked again; otherwise a fresh box is enough.
        if (refilter)
            RefileBody(b);
        else
            world.updateSingleAabb(body);
    }
}

void PhysicsWorldImpl::AddBody(Rigidbody* rb, const std::shared_ptr<PhysicsWorld>& self) {
    if (rb->link_.Live()) return;
    auto rec = std::make_unique<BodyRecord>();
    BodyRecord* b = rec.get();
    if (rb->link_.id == 0) rb->link_.id = nextId++;
    b->rb = rb;
    b->slot = bodies.size();
    bodies.push_back(std::move(rec));
    rb->link_.record = b;
    rb->link_.world = self;

    b->compound = std::make_unique<btCompoundShape>();
    const Pose p = WorldPose(rb->transform());
    const float m = std::max(rb->mass, kMinMass);
    // There is no motion state: poses go in through SyncBody and come out through WriteBack.
    btRigidBody::btRigidBodyConstructionInfo info(m, nullptr, b->compound.get(), btVector3(m * 0.1f, m * 0.1f, m * 0.1f));
    info.m_startWorldTransform = btTransform(Bt(p.rotation), Bt(p.position));
    b->body = std::make_unique<btRigidBody>(info);
    btRigidBody* body = b->body.get();
    body->setUserPointer(b);
    body->setUserIndex(kBodyObject);
    // Otherwise addRigidBody would set the world's gravity on the body, overriding the per-body
    // choice ApplySettings makes from useGravity.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setSleepingThresholds(0.1f, 0.1f);
    b->xformPos = p.position;
    b->xformRot = p.rotation;
    b->before = body->getWorldTransform();
    b->kinematic = rb->isKinematic;
    // Mass and flags have to say kinematic before the body is added, since Bullet files it by
    // them.
    if (b->kinematic) {
        ApplyMass(b);
        body->forceActivationState(DISABLE_DEACTIVATION);
    }
    world.addRigidBody(body, -1, -1);
    ApplySettings(b);

    // Colliders below this object that have no nearer body now move with it.
    for (auto& r : colliders)
        if (r)
            for (const GameObject* o = r->collider->gameObject(); o; o = o->parent())
                if (o == rb->gameObject()) {
                    // A collider with a nearer body resolves to that one again and returns early,
                    // so only those without one change hands.
                    ResolveAttachment(r.get());
                    break;
                }
}

void PhysicsWorldImpl::RemoveBody(BodyRecord* b, bool reattach) {
    Rigidbody* rb = b->rb;
    rb->link_.record = nullptr;  // FindBody no longer sees it
    // A copy, because ResolveAttachment erases from the body's own list during the loop.
    const std::vector<ColliderRecord*> attached = b->attached;
    for (ColliderRecord* r : attached) {
        if (reattach) {
            ResolveAttachment(r);  // to a body further up, or static
        } else {
            // Torn down without callbacks: the scene may be half gone, so do not walk it.
            r->body = nullptr;
            r->childIndex = -1;
            Refile(r);
        }
    }
    world.removeRigidBody(b->body.get());
    // The record is freed last: resolving the colliders above still rebuilds this body's compound.
    bodies[b->slot].reset();
    holes = true;
}

// ---------------------------------------------------------------- the step

void PhysicsWorldImpl::SyncBody(BodyRecord* b) {
    ApplySettings(b);
    btRigidBody* body = b->body.get();
    const Pose x = WorldPose(b->rb->transform());
    // xformPos and xformRot hold the pose last read from the transform, so a difference means
    // something other than WriteBack has moved it since.
    const bool moved = x.position != b->xformPos || x.rotation != b->xformRot;
    const bool move = b->hasMovePos || b->hasMoveRot;
    if (move || moved) {
        btTransform target = body->getWorldTransform();
        if (moved) target = btTransform(Bt(x.rotation), Bt(x.position));
        // A requested move wins over a changed transform, separately for position and rotation.
        if (b->hasMovePos) target.setOrigin(Bt(b->movePos));
        if (b->hasMoveRot) target.setRotation(Bt(b->moveRot));
        body->setWorldTransform(target);
        // A kinematic MovePosition keeps the previous pose so Bullet derives its velocity;
        // everything else is a teleport.
        if (!(b->kinematic && move)) body->setInterpolationWorldTransform(target);
        // A sleeping body would ignore its new pose, so it is woken.
        if (!b->kinematic) body->activate(true);
        world.updateSingleAabb(body);
    }
    b->xformPos = x.position;
    b->xformRot = x.rotation;
    // The pose before the step, from which WriteBack interpolates.
    b->before = body->getWorldTransform();
}

void PhysicsWorldImpl::PlaceAttached(ColliderRecord* r) {
    const btTransform t = r->body->body->getWorldTransform() * r->local;
    // An unmoved collider costs no broadphase update. SyncCollider has to refresh the box itself
    // when only the shape has changed.
    if (t == r->object.getWorldTransform()) return;
    SetObjectPose(r, t);
}

void PhysicsWorldImpl::SyncCollider(ColliderRecord* r) {
    Collider* c = r->collider;
    GameObject* go = c->gameObject();
    // A new parent can mean another body, or none, above this collider.
    if (go->parent() != r->parent) {
        r->parent = go->parent();
        ResolveAttachment(r);
    }
    bool refile = false;
    const int layer = std::clamp(go->layer(), 0, 31);
    if (layer != r->layer || c->isTrigger != r->trigger) {
        r->layer = layer;
        r->trigger = c->isTrigger;
        refile = true;
    }
    // Siblings sit next to each other in the list, so their parent's pose is usually at hand.
    const Transform& tr = go->transform();
    Pose p;
    if (const Transform* parent = tr.parent()) {
        // The parent's world pose is worked out once for a run of siblings; ten colliders in a row
        // under one parent walk up the hierarchy once.
        if (parent != poseCacheOwner) {
            poseCacheOwner = parent;
            poseCache = WorldPose(*parent);
        }
        p = ChildPose(poseCache, tr);
    } else {
        p = ChildPose(Pose{}, tr);
    }
    const Collider::Dims dims = c->WorldDims(glm::abs(p.scale));
    const bool reshaped = !(dims == r->dims);
    // The old shape lives until the body's compound has let go of it.
    std::unique_ptr<btCollisionShape> retired;
    if (reshaped) {
        r->dims = dims;
        retired = std::move(r->shape);
        BuildShape(r);
        // Bullet's cached algorithms for this object's pairs were made for the old shape.
        if (r->inWorld) broadphase.getOverlappingPairCache()->cleanProxyFromPairs(r->object.getBroadphaseHandle(), &dispatcher);
    }
    const glm::vec3 centre = p.position + p.rotation * (p.scale * c->center);
    if (BodyRecord* b = r->body) {
        // Both poses are taken from the scene. An interpolated transform lags behind Bullet's
        // body, so mixing the two would show up as movement of the collider within its body.
        const btTransform bodyX(Bt(b->xformRot), Bt(b->xformPos));
        const btTransform local = bodyX.inverseTimes(btTransform(Bt(p.rotation), Bt(centre)));
        bool relayout = reshaped || refile;
        if (!Near(local, r->local, kLocalPoseTolerance)) {
            r->local = local;
            // A collider that only moved within the body can have its child updated in place. When
            // the compound is rebuilt anyway, the new r->local is picked up there.
            if (r->childIndex >= 0 && !relayout) b->compound->updateChildTransform(r->childIndex, local, true);
        }
        if (relayout) RebuildCompound(b);
        if (refile) Refile(r);
        PlaceAttached(r);
        // PlaceAttached returns early when the pose is the same, which would leave the old shape's
        // box in the broadphase.
        if (reshaped) UpdateAabb(&r->object);
    } else {
        if (refile) Refile(r);
        if (reshaped || centre != r->position || p.rotation != r->rotation) {
            r->object.setWorldTransform(btTransform(Bt(p.rotation), Bt(centre)));
            r->object.setInterpolationWorldTransform(r->object.getWorldTransform());
            // Stored as read from the scene, not converted back from Bullet's matrix, so that the
            // exact comparison above finds an unmoved collider equal next time.
            r->position = centre;
            r->rotation = p.rotation;
            UpdateAabb(&r->object);
        }
    }
}

void PhysicsWorldImpl::Sync() {
    // Closing the holes first lets the matrix loops below use the entries without null checks.
    Compact();
    if (matrixChanged) {
        matrixChanged = false;
        // New bits first, then both kinds of object are filed again so that the pair filter sees
        // those bits.
        for (auto& b : bodies) RebuildCompound(b.get());
        for (auto& r : colliders) Refile(r.get());
        for (auto& b : bodies) RefileBody(b.get());
    }
    // Bodies go before colliders, because SyncCollider reads the body pose that SyncBody stores.
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]) SyncBody(bodies[i].get());
    // Transforms may have moved since the last sync, so the cached parent pose must not carry
    // over.
    poseCacheOwner = nullptr;
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i]) SyncCollider(colliders[i].get());
}

void PhysicsWorldImpl::WriteBack() {
    const TimeState& t = owner->time;
    // Only the last step of a frame is drawn; it shows the pose `alpha` of the way from the
    // previous step, which keeps motion smooth when frames and steps do not line up.
    const bool drawn = !t.inFixedStep || t.fixedAccumulator + 1e-9 < t.fixedDeltaTime;
    // The share of a step left in the accumulator: 0.005 of a 0.02 step gives 0.25, so a body
    // going from x 1 to x 2 is drawn at 1.25. Outside the fixed step it is 1, the pose as it is.
    const float alpha =
        t.inFixedStep && t.fixedDeltaTime > 0.0
            ? std::clamp(static_cast<float>(t.fixedAccumulator / t.fixedDeltaTime), 0.0f, 1.0f)
            : 1.0f;
    for (auto& rec : bodies) {
        BodyRecord* b = rec.get();
        if (!b) continue;
        btRigidBody* body = b->body.get();
        const bool moveTarget = b->hasMovePos || b->hasMoveRot;
        // A requested move lasts for one step.
        b->hasMovePos = b->hasMoveRot = false;
        // The scene drives a kinematic body, so there is something to write back only after a
        // requested move.
        if (b->kinematic && !moveTarget) continue;
        const btTransform& now = body->getWorldTransform();
        glm::vec3 pos = Glm(now.getOrigin());
        glm::quat rot = Glm(now.getRotation());
        if (!b->kinematic && drawn && alpha < 1.0f && b->rb->interpolation == RigidbodyInterpolation::Interpolate) {
            pos = glm::mix(Glm(b->before.getOrigin()), pos, alpha);
            rot = glm::slerp(Glm(b->before.getRotation()), rot, alpha);
        }
        Transform& tr = b->rb->transform();
        bool wrote = false;
        // Compared with the pose last written, so a resting body does not touch its transform.
        if (!b->drawnValid || pos != b->drawnPos) {
            tr.SetPosition(pos);
            wrote = true;
        }
        if (!b->drawnValid || rot != b->drawnRot) {
            tr.SetRotation(rot);
            wrote = true;
        }
        b->drawnPos = pos;
        b->drawnRot = rot;
        b->drawnValid = true;
        if (wrote) {
            // Read back rather than assumed, because going through a parent's transform can round
            // the values. SyncBody compares exactly and would take the difference for a teleport.
            const Pose x = WorldPose(tr);
            b->xformPos = x.position;
            b->xformRot = x.rotation;
        }
        // Colliders follow Bullet's pose, not the interpolated one, so touches and queries work on
        // the simulated state.
        for (ColliderRecord* r : b->attached) PlaceAttached(r);
    }
}

// Tells whether two colliders are within kContactOffset and, if wanted, appends their contact
// points to `points`. Normals point from b towards a, which DeliverSide relies on.
bool PhysicsWorldImpl::PairTest(ColliderRecord* a, ColliderRecord* b, bool wantPoints) {
    const size_t firstPoint = points.size();
    const btTransform& ta = a->object.getWorldTransform();
    const btTransform& tb = b->object.getWorldTransform();
    // Exact distance first: the contact algorithms report nothing for shapes a hair apart.
    ClosestResult closest;
    {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver epa;
        // The casts hold because BuildShape makes only boxes, spheres and capsules, which are all
        // convex in Bullet.
        btGjkPairDetector gjk(static_cast<const btConvexShape*>(a->shape.get()),
                              static_cast<const btConvexShape*>(b->shape.get()), &simplex, &epa);
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_transformA = ta;
        input.m_transformB = tb;
        gjk.getClosestPoints(input, closest, nullptr);
    }
    // The distance is negative for overlapping shapes, so those pass as well.
    bool touching = closest.has && closest.distance <= kContactOffset;
    // The contact algorithm gives a full set of points (four for box faces); it also stands in
    // when the penetration solver gives up on a deep overlap.
    if ((touching && wantPoints) || !closest.has) {
        btCollisionObjectWrapper wa(nullptr, a->shape.get(), &a->object, ta, -1, -1);
        btCollisionObjectWrapper wb(nullptr, b->shape.get(), &b->object, tb, -1, -1);
        scratch.setBodies(&a->object, &b->object);
        scratch.clearManifold();
        if (btCollisionAlgorithm* algo = dispatcher.findAlgorithm(&wa, &wb, &scratch, BT_CONTACT_POINT_ALGORITHMS)) {
            btManifoldResult result(&wa, &wb);
            result.setPersistentManifold(&scratch);
            algo->processCollision(&wa, &wb, world.getDispatchInfo(), &result);
            // The algorithm lives in the dispatcher's memory, so it is destroyed by hand and its
            // storage handed back.
            algo->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(algo);
        }
        for (int i = 0; i < scratch.getNumContacts(); ++i) {
            const btManifoldPoint& mp = scratch.getContactPoint(i);
            // The manifold also keeps points that are further apart than a touch allows.
            if (mp.getDistance() > kContactOffset) continue;
            touching = true;
            // One point settles the question when no points are wanted.
            if (!wantPoints) break;
            ContactPoint cp;
            cp.point = Glm((mp.m_positionWorldOnA + mp.m_positionWorldOnB) * 0.5f);
            cp.normal = Glm(mp.m_normalWorldOnB);
            cp.separation = mp.getDistance();
            points.push_back(cp);
        }
        // The manifold is shared by all pair tests, so it is left empty for the next one.
        scratch.clearManifold();
    }
    if (touching && wantPoints && points.size() == firstPoint && closest.has) {
        // A hair apart: the closest points are the contact.
        ContactPoint cp;
        // Stepping along the normal from B's point gives A's point. With B's surface at y 0, the
        // normal up and a distance of 0.004, A is at 0.004 and the contact lies midway at 0.002.
        const btVector3 onA = closest.pointOnB + closest.normalOnB * closest.distance;
        cp.point = Glm((onA + closest.pointOnB) * 0.5f);
        cp.normal = Glm(closest.normalOnB);
        cp.separation = closest.distance;
        points.push_back(cp);
    }
    return touching;
}

namespace {

// Colliders whose box overlaps one collider of a body.
struct EventCandidates final : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    PhysicsWorldImpl* impl = nullptr;
    ColliderRecord* self = nullptr;
    const btBroadphaseProxy* selfProxy = nullptr;

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        ColliderRecord* other = AsCollider(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!other || other == self) return;
        // Two colliders on bodies find each other in both queries, and the one with the lower id
        // keeps the pair: 3 takes 3 and 8, while 8 skips it. A static collider has no query of its
        // own, so its id does not matter.
        if (other->body && other->id < self->id) return;  // that side's query takes the pair
        // Boxes in Bullet's tree are enlarged to save updates, so the real ones are checked before
        // the costly shape test.
        if (!TestAabbAgainstAabb2(selfProxy->m_aabbMin, selfProxy->m_aabbMax, proxy->m_aabbMin, proxy->m_aabbMax))
            return;
        if (!impl->WantsEvents(self, other)) return;
        impl->TestTouch(self, other);
    }
};

}  // namespace

void PhysicsWorldImpl::TestTouch(ColliderRecord* a, ColliderRecord* b) {
    // With the lower id first, a pair has the same key and the same normal direction from step to
    // step.
    if (a->id > b->id) std::swap(a, b);
    const bool trigger = a->trigger || b->trigger;
    const uint32_t first = static_cast<uint32_t>(points.size());
    if (!PairTest(a, b, !trigger)) {
        // Drops anything the failed test may have added, so that firstPoint and pointCount of
        // later touches stay right.
        points.resize(first);
        return;
    }
    Touch t;
    t.idA = a->id;
    t.idB = b->id;
    t.a = a;
    t.b = b;
    t.trigger = trigger;
    t.firstPoint = first;
    t.pointCount = static_cast<uint32_t>(points.size()) - first;
    found.push_back(t);
}

void PhysicsWorldImpl::FindTouches() {
    // Every reporting pair has a collider that moves with a body: look around those.
    found.clear();
    points.clear();
    EventCandidates cb;
    cb.impl = this;
    for (auto& b : bodies) {
        if (!b) continue;
        for (ColliderRecord* r : b->attached) {
            const btBroadphaseProxy* proxy = r->object.getBroadphaseHandle();
            if (!proxy) continue;
            cb.self = r;
            cb.selfProxy = proxy;
            const btDbvtVolume volume = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
            // The broadphase keeps its proxies in two trees, recently moved ones and settled ones,
            // and both have to be searched.
            for (btDbvt& set : broadphase.m_sets) set.collideTVNoStackAlloc(set.m_root, volume, nodeStack, cb);
        }
    }
    // The trigger flag is part of the key, so a collider whose isTrigger changes while touching
    // ends one touch and begins another.
    auto key = [](const Touch& x, const Touch& y) {
        if (x.idA != y.idA) return x.idA < y.idA;
        if (x.idB != y.idB) return x.idB < y.idB;
        return x.trigger < y.trigger;
    };
    // Sorting makes the order of events independent of the tree walk and lets the loop below merge
    // the two lists.
    std::sort(found.begin(), found.end(), key);

    // Compare with what touched before the step: all ends first, then all beginnings.
    events.clear();
    // If 1-2 and 1-3 touched before and 1-3 and 2-4 touch now, pass 0 reports the end of 1-2, pass
    // 1 the start of 2-4, and 1-3 is stepped over in both.
    for (int pass = 0; pass < 2; ++pass) {
        size_t i = 0, j = 0;
        while (i < touches.size() || j < found.size()) {
            const bool ended = j == found.size() || (i < touches.size() && key(touches[i], found[j]));
            const bool began = !ended && (i == touches.size() || key(found[j], touches[i]));
            if (ended) {
                // The record pointers in an old touch are still good, because RemoveCollider
                // erases the touches of a record it retires.
                const Touch& t = touches[i++];
                if (pass == 0 && !t.trigger) {
                    PendingEvent ev;
                    ev.kind = PendingEvent::Kind::CollisionExit;
                    ev.a = MakeSide(t.a);
                    ev.b = MakeSide(t.b);
                    events.push_back(ev);
                }
            } else if (began) {
                const Touch& t = found[j++];
                if (pass == 1) {
                    PendingEvent ev;
                    ev.kind = t.trigger ? PendingEvent::Kind::TriggerEnter : PendingEvent::Kind::CollisionEnter;
                    ev.a = MakeSide(t.a);
                    ev.b = MakeSide(t.b);
                    ev.firstPoint = t.firstPoint;
                    ev.pointCount = t.pointCount;
                    events.push_back(ev);
                }
            } else {
                ++i;
                ++j;
            }
        }
    }
    // The new touches become the basis for the next step; the old ones are cleared when it begins.
    touches.swap(found);
}

EventSide PhysicsWorldImpl::MakeSide(ColliderRecord* r) const {
    EventSide s;
    s.collider = r->collider;
    GameObject* go = r->collider->gameObject();
    s.object = go;
    if (r->body) {
        GameObject* bo = r->body->rb->gameObject();
        // Left empty when collider and body share an object, so that object is not called twice.
        if (bo != go) s.bodyObject = bo;
    }
    // Taken now, so a callback that changes a velocity does not alter what later callbacks are
    // told.
    s.velocity = BodyVelocity(r);
    return s;
}

void PhysicsWorldImpl::DeliverSide(const PendingEvent& ev, const EventSide& self, const EventSide& other, bool flip) {
    GameObject* targets[2] = {self.object.get(), self.bodyObject.get()};
    // The shared collision object is filled again for each side, so its contents are good only
    // during the callbacks. Triggers pass just the other collider.
    if (ev.kind != PendingEvent::Kind::TriggerEnter) {
        collision.gameObject = other.object.get();
        collision.collider = other.collider.get();
        collision.thisCollider = self.collider.get();
        collision.relativeVelocity = self.velocity - other.velocity;
        collision.contacts.clear();
        for (uint32_t k = 0; k < ev.pointCount; ++k) {
            ContactPoint cp = points[ev.firstPoint + k];
            // Stored normals point towards side a, so side b gets them reversed.
            if (flip) cp.normal = -cp.normal;
            collision.contacts.push_back(cp);
        }
    }
    Collider* otherCollider = other.collider.get();
    for (GameObject* target : targets) {
        if (!target || !target->activeInHierarchy()) continue;
        // A callback may destroy the object it runs on; the handle shows that before the pointer
        // is used again.
        const Handle<GameObject> alive(target);
        for (size_t i = 0; i < target->componentCount(); ++i) {
            Component* comp = target->component(i);
            if (!comp->enabled()) continue;
            switch (ev.kind) {
                case PendingEvent::Kind::CollisionEnter: comp->OnCollisionEnter(collision); break;
                case PendingEvent::Kind::CollisionExit: comp->OnCollisionExit(collision); break;
                case PendingEvent::Kind::TriggerEnter:
                    // An earlier callback may have destroyed the other collider.
                    if (otherCollider) comp->OnTriggerEnter(otherCollider);
                    break;
            }
            if (!alive || !target->activeInHierarchy()) break;
        }
    }
}

void PhysicsWorldImpl::Deliver() {
    // Exits raised by removals since the last step come first, then this step's ends and starts.
    delivering.clear();
    // Swapped out, so exits raised by callbacks during delivery gather in removalExits and wait
    // for the next step.
    delivering.swap(removalExits);
    delivering.insert(delivering.end(), events.begin(), events.end());
    for (size_t i = 0; i < delivering.size(); ++i) {
        // Each side is told with itself as `self`, first a and then b with the normals turned
        // round.
        const PendingEvent ev = delivering[i];
        DeliverSide(ev, ev.a, ev.b, false);
        DeliverSide(ev, ev.b, ev.a, true);
    }
    delivering.clear();
}

void PhysicsWorldImpl::Step(float dt) {
    if (dt <= 0.0f) return;
    Sync();
    // With zero substeps Bullet takes one step of exactly dt and does no splitting or
    // interpolating of its own.
    world.stepSimulation(dt, 0);
    WriteBack();
    // Runs after WriteBack, which has moved the attached colliders to where the step left their
    // bodies.
    FindTouches();
    // Counted before delivery, so callbacks already see the new number.
    ++steps;
    Deliver();
}

// ---------------------------------------------------------------- queries

namespace {

struct RayCandidates final : btBroadphaseRayCallback {
    glm::vec3 origin, dir;
    float maxT;
    unsigned mask;
    bool triggers;
    RaycastHit* best = nullptr;
    uint64_t bestId = 0;
    bool found = false;
    std::vector<RaycastHit>* all = nullptr;

    // Called for objects whose box the ray may cross. It returns true each time to go on, since
    // the first box met need not hold the nearest hit.
    bool process(const btBroadphaseProxy* proxy) override {
        ColliderRecord* r = AsCollider(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!r) return true;
        if (!((mask >> r->collider->gameObject()->layer()) & 1u)) return true;
        if (r->trigger && !triggers) return true;
        // The ray is turned into the shape's own frame. The conjugate is the inverse of a unit
        // rotation, and lengths are unchanged, so `t` is also the distance in the world.
        const glm::quat inv = glm::conjugate(r->rotation);
        const glm::vec3 o = inv * (origin - r->position);
        if (shape_queries::Distance(r->dims, o) <= 0.0f) return true;  // starts inside: no hit
        float t;
        glm::vec3 n;
        if (!shape_queries::Ray(r->dims, o, inv * dir, maxT, t, n)) return true;
        RaycastHit h;
        h.distance = t;
        h.point = origin + dir * t;
        h.normal = r->rotation * n;
        h.collider = r->collider;
        if (all) {
            all->push_back(h);
        } else if (!found || t < best->distance || (t == best->distance && r->id < bestId)) {
            *best = h;
            bestId = r->id;
            found = true;
        }
        return true;
    }
};

struct SphereCandidates final : btDbvt::ICollide {
    using btDbvt::ICollide::Process;
    glm::vec3 centre;
    float radius;
    unsigned mask;
    bool triggers;
    std::vector<Collider*>* out;

    void Process(const btDbvtNode* leaf) override {
        const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
        ColliderRecord* r = AsCollider(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!r) return;
        if (!((mask >> r->collider->gameObject()->layer()) & 1u)) return;
        if (r->trigger && !triggers) return;
        // The sphere overlaps when its centre, seen from the shape, lies within the radius of it.
        // A centre inside the shape has a distance of zero or less and counts too.
        const glm::vec3 p = glm::conjugate(r->rotation) * (centre - r->position);
        if (shape_queries::Distance(r->dims, p) <= radius) out->push_back(r->collider);
    }
};

}  // namespace

bool PhysicsWorldImpl::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                               unsigned mask, bool triggers, RaycastHit* hit, std::vector<RaycastHit>* all) {
    const float len = glm::length(direction);
    // Written with negations so that NaN is turned away together with a zero direction or a
    // negative distance.
    if (!(len > 0.0f) || !(maxDistance >= 0.0f)) return false;
    RayCandidates cb;
    cb.origin = origin;
    cb.dir = direction / len;
    // The cap keeps an infinite distance out of the end point's arithmetic.
    cb.maxT = std::min(maxDistance, 1e6f);
    cb.mask = mask;
    cb.triggers = triggers;
    RaycastHit local;
    cb.best = hit ? hit : &local;
    cb.all = all;
    const btVector3 from = Bt(origin), to = Bt(origin + cb.dir * cb.maxT);
    const btVector3 d = Bt(cb.dir);
    for (int i = 0; i < 3; ++i) {
        // A zero component gets a huge inverse instead of a division by zero. A ray along -z has
        // inverses (huge, huge, -1) and signs (0, 0, 1).
        cb.m_rayDirectionInverse[i] = d[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / d[i];
        cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0.0f;
    }
    cb.m_lambda_max = d.dot(to - from);
    broadphase.rayTest(from, to, cb);
    if (all) {
        // Hits arrive in the order of the tree walk, so they are put nearest first, with ties by
        // id.
        std::sort(all->begin(), all->end(), [](const RaycastHit& x, const RaycastHit& y) {
            if (x.distance != y.distance) return x.distance < y.distance;
            return x.collider->physicsId() < y.collider->physicsId();
        });
        return !all->empty();
    }
    return cb.found;
}

void PhysicsWorldImpl::OverlapSphere(const glm::vec3& c, float radius, unsigned mask, bool triggers,
                                     std::vector<Collider*>& out) {
    out.clear();
    // Also turns away NaN. The list is cleared before this, so the caller gets an empty result.
    if (!(radius >= 0.0f)) return;
    SphereCandidates cb;
    cb.centre = c;
    cb.radius = radius;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.out = &out;
    const btDbvtVolume volume = btDbvtVolume::FromCR(Bt(c), radius);
    for (btDbvt& set : broadphase.m_sets) set.collideTVNoStackAlloc(set.m_root, volume, nodeStack, cb);
    // By id, for an order that does not depend on the trees.
    std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return x->physicsId() < y->physicsId(); });
}

// ---------------------------------------------------------------- PhysicsWorld

PhysicsWorld::PhysicsWorld(World& owner) : impl_((InstallBulletMemory(), std::make_unique<PhysicsWorldImpl>(owner))) {}
// Defined here, where PhysicsWorldImpl is a complete type, as unique_ptr needs in order to delete
// it.
PhysicsWorld::~PhysicsWorld() = default;

// Returns the running physics, or builds one and hooks it into the current world when there is
// none or the last one has gone.
std::shared_ptr<PhysicsWorld> PhysicsWorld::Shared() {
    if (auto p = gCurrent.lock()) return p;
    World& w = World::Get();
    std::shared_ptr<PhysicsWorld> p(new PhysicsWorld(w));
    gCurrent = p;
    // The hook owns the physics, so it dies with the world it belongs to.
    w.physicsStep = [p](float dt) { p->Step(dt); };
    return p;
}

PhysicsWorld& PhysicsWorld::Get() { return *Shared(); }

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }
void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }
void PhysicsWorld::SetGravity(const glm::vec3& g) {
    // Bodies take the new value at the next sync, when ApplySettings finds it different from the
    // one they hold.
    impl_->gravity = g;
    impl_->world.setGravity(Bt(g));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Layers outside 0..31 have no bit in the masks and are ignored.
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& m = impl_->collideMask;
    const uint32_t before = m[a];
    if (ignore) {
        // Both rows change, so the matrix stays symmetric: ignoring 3 and 5 clears bit 5 of row 3
        // and bit 3 of row 5.
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    // Row a is enough to spot a change, as the rows change together. The costly refiling waits for
    // the next Sync, so many calls in a row cost one pass.
    if (m[a] != before) impl_->matrixChanged = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !impl_->LayersCollide(a, b);
}

bool PhysicsWorld::queriesHitTriggers() const { return impl_->queriesHitTriggers; }
// Only stores the flag; the queries below go by their own hitTriggers argument.
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { impl_->queriesHitTriggers = hit; }

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, unsigned layerMask,
                           bool hitTriggers, RaycastHit* hit) {
    return impl_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, hit, nullptr);
}

void PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                              unsigned layerMask, bool hitTriggers, std::vector<RaycastHit>& out) {
    // Cleared first, since the query appends its hits and returns without adding any for a bad
    // direction or distance.
    out.clear();
    impl_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers, nullptr, &out);
}

void PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, unsigned layerMask, bool hitTriggers,
                                 std::vector<Collider*>& out) {
    impl_->OverlapSphere(center, radius, layerMask, hitTriggers, out);
}

size_t PhysicsWorld::colliderCount() const {
    size_t n = 0;
    // Counts entries rather than taking the size, because removed colliders leave nulls until the
    // next sync.
    for (auto& r : impl_->colliders) n += r != nullptr;
    return n;
}
size_t PhysicsWorld::bodyCount() const {
    size_t n = 0;
    for (auto& b : impl_->bodies) n += b != nullptr;
    return n;
}
uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }

}  // namespace rl
