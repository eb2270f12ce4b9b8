// Physics on Bullet: contact and trigger events, queries, kinematic floors and determinism.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet_memory.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace rl {
namespace {

// Records every physics callback its object receives.
class Recorder : public Behaviour<Recorder> {
public:
    // Which fields are filled depends on kind: a trigger event has a null thisCollider and no
    // contacts, as its callback passes the other collider alone.
    struct Event {
        char kind;  // 'E' enter, 'X' exit, 'T' trigger
        GameObject* other;
        Collider* otherCollider;
        Collider* thisCollider;
        // Taken during the callback, because the body moves on afterwards and the contact points
        // can only be compared with where it was then.
        glm::vec3 selfPosition;
        std::vector<ContactPoint> contacts;
    };
    std::vector<Event> events;

    void OnCollisionEnter(const Collision& c) override {
        events.push_back({'E', c.gameObject, c.collider, c.thisCollider, transform().position(), c.contacts});
    }
    void OnCollisionExit(const Collision& c) override {
        events.push_back({'X', c.gameObject, c.collider, c.thisCollider, transform().position(), c.contacts});
    }
    void OnTriggerEnter(Collider* other) override {
        events.push_back({'T', other->gameObject(), other, nullptr, transform().position(), {}});
    }
    int Count(char kind) const {
        int n = 0;
        for (const auto& e : events) n += e.kind == kind;
        return n;
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }

    static void Frames(int n) {
        // At 0.02 s a frame, 50 frames make one second.
        for (int i = 0; i < n; ++i) World::Get().Frame(0.02);
    }

    // No Rigidbody is added, so the box stays where it is unless a test moves its transform. The
    // size is the full edge length: a height of 1 at y = 0 puts the top at 0.5.
    static BoxCollider* Box(const char* name, glm::vec3 pos, glm::vec3 size) {
        GameObject* g = GameObject::Create(name);
        g->transform().localPosition = pos;
        auto* c = g->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }

    // A unit box body; `constraints` as the runner uses them by default.
    static Rigidbody* Body(glm::vec3 pos, RigidbodyConstraints constraints = RigidbodyConstraints::FreezeRotation) {
        // The box collider keeps its default size with a half extent of 0.5, so on a floor whose
        // top is at 0.5 the body rests with its centre at 1.0.
        GameObject* g = GameObject::Create("Body");
        g->transform().localPosition = pos;
        g->AddComponent<BoxCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        rb->constraints = constraints;
        return rb;
    }
};

TEST_F(PhysicsTest, FallingBodyGetsOneEnterWithPointsBelowItsCentre) {
    BoxCollider* floor = Box("Floor", {0, 0, 0}, {10, 1, 10});
    auto* floorLog = floor->gameObject()->AddComponent<Recorder>();
    Rigidbody* body = Body({0, 3, 0}, RigidbodyConstraints::None);
    auto* log = body->gameObject()->AddComponent<Recorder>();

    // Three seconds let the body fall the 2 units between its underside at 2.5 and the floor's top
    // at 0.5 and come to rest. A bounce or jitter that raised a second enter would show in the
    // count.
    Frames(150);

    ASSERT_EQ(log->Count('E'), 1);
    EXPECT_EQ(log->Count('X'), 0);
    const Recorder::Event& e = log->events[0];
    EXPECT_EQ(e.other, floor->gameObject());
    EXPECT_EQ(e.otherCollider, floor);
    EXPECT_EQ(e.thisCollider, body->gameObject()->GetComponent<BoxCollider>());
    ASSERT_FALSE(e.contacts.empty());
    for (const ContactPoint& p : e.contacts) {
        // The underside lies 0.5 below the centre; the remaining 0.1 allows for overlap at the
        // moment of impact.
        EXPECT_LT(p.point.y, e.selfPosition.y - 0.4f);
        EXPECT_GT(p.normal.y, 0.9f);  // from the floor toward the body
    }
    // The floor hears the same contact from its side.
    ASSERT_EQ(floorLog->Count('E'), 1);
    EXPECT_EQ(floorLog->events[0].other, body->gameObject());
    // Normals point toward the object that receives the event, so for the floor the sign is
    // reversed.
    EXPECT_LT(floorLog->events[0].contacts.at(0).normal.y, -0.9f);
    EXPECT_NEAR(body->transform().position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsTest, RunningOffTheEdgeGivesOneTimelyExit) {
    // The runner's set-up: depth locked, the ground slides toward -z under it.
    BoxCollider* ground = Box("Ground", {0, 0, 0}, {2, 1, 6});
    Rigidbody* body = Body({0, 1.05f, 0}, RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation);
    auto* log = body->gameObject()->AddComponent<Recorder>();

    float edgeAtExit = 0.0f;
    for (int i = 0; i < 100; ++i) {
        // The ground is moved by its transform, 0.1 a frame. Its back edge starts at z = 3 and
        // reaches the body's back face at -0.5 after 35 frames, well within the 100.
        ground->transform().localPosition.z -= 0.1f;
        const size_t before = log->events.size();
        Frames(1);
        if (log->events.size() > before && log->events.back().kind == 'X')
            edgeAtExit = ground->transform().position().z + 3.0f;
    }

    EXPECT_EQ(log->Count('E'), 1);
    ASSERT_EQ(log->Count('X'), 1);
    EXPECT_EQ(log->events.back().other, ground->gameObject());
    // The ground's back edge had just reached the body's back face (z = -0.5): no late end.
    EXPECT_LT(edgeAtExit, -0.45f);
    EXPECT_GT(edgeAtExit, -0.85f);
    EXPECT_LT(body->transform().position().y, 0.0f);
    // Exact equality, since a locked axis must not drift even by a rounding error.
    EXPECT_EQ(body->transform().position().z, 0.0f);
}

TEST_F(PhysicsTest, TriggerEntersOncePerTouchAndAgainAfterLeaving) {
    Rigidbody* body = Body({0, 1, 0});
    // Without gravity the body hovers at y = 1, level with the coin's path.
    body->useGravity = false;
    auto* bodyLog = body->gameObject()->AddComponent<Recorder>();
    BoxCollider* coin = Box("Coin", {0, 1, 5}, {1, 1, 1});
    coin->isTrigger = true;
    auto* coinLog = coin->gameObject()->AddComponent<Recorder>();

    // Moves the coin 10 units in 100 steps. Two unit boxes overlap while their centres are less
    // than 1 apart, so a pass has about 20 overlapping frames and yet may raise only one enter.
    auto pass = [&](float dz) {
        for (int i = 0; i < 100; ++i) {
            coin->transform().localPosition.z += dz;
            Frames(1);
        }
    };
    pass(-0.1f);  // through the body to z = -5
    EXPECT_EQ(coinLog->Count('T'), 1);
    EXPECT_EQ(bodyLog->Count('T'), 1);
    pass(0.1f);  // and back
    EXPECT_EQ(coinLog->Count('T'), 2);
    ASSERT_EQ(bodyLog->Count('T'), 2);
    EXPECT_EQ(bodyLog->events[0].otherCollider, coin);
    EXPECT_EQ(coinLog->events[0].other, body->gameObject());
    // A trigger blocks nothing and raises no contacts.
    EXPECT_EQ(bodyLog->Count('E') + bodyLog->Count('X'), 0);
    EXPECT_NEAR(body->transform().position().z, 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, RayMasksSelectLayersFromAboveAndBelow) {
    const int terrain = Layers::NameToLayer("ZQR-Terrain");
    const int barrier = Layers::NameToLayer("ZQR-Barrier");
    BoxCollider* target = Box("Target", {0, 0, 0}, {2, 1, 2});
    // The collision matrix must not leak into queries.
    for (int l = 0; l < 32; ++l) Physics::IgnoreLayerCollision(terrain, l, true);
    struct Row {
        int layer;
        unsigned mask;
        bool hit;
    };
    // The mask has a bit per layer: ~(1u << terrain) clears just the target's own bit and so
    // misses it, while 1u << 2 names layer 2 outright and hits what the default mask leaves out.
    const Row rows[] = {
        {terrain, Physics::kDefaultRaycastLayers, true},
        {terrain, 1u << terrain, true},
        {terrain, ~(1u << terrain), false},
        {terrain, 1u << barrier, false},
        {2, Physics::kDefaultRaycastLayers, false},  // "Ignore Raycast"
        {2, 1u << 2, true},
    };
    for (const Row& row : rows) {
        target->gameObject()->SetLayer(row.layer);
        for (float side : {1.0f, -1.0f}) {
            SCOPED_TRACE(testing::Message() << "layer " << row.layer << " mask " << row.mask << " side " << side);
            RaycastHit hit;
            // From either side the near face is 0.5 from the origin, so the distance is 5 - 0.5 =
            // 4.5 and the normal points back to where the ray came from.
            const bool got = Physics::Raycast({0, 5 * side, 0}, {0, -side, 0}, 10.0f, row.mask, hit);
            ASSERT_EQ(got, row.hit);
            if (!got) continue;
            EXPECT_EQ(hit.collider, target);
            EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
            EXPECT_NEAR(hit.normal.y, side, 1e-4f);
            EXPECT_NEAR(hit.point.y, 0.5f * side, 1e-4f);
        }
    }
    // A ray from inside a collider passes out of it and finds what lies beyond.
    target->gameObject()->SetLayer(terrain);
    BoxCollider* below = Box("Below", {0, -3, 0}, {2, 1, 2});
    RaycastHit hit;
    // The ray starts at the centre of Target and must skip it; the next surface on its way is the
    // top of Below at y = -2.5.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, below);
    EXPECT_EQ(Physics::RaycastAll({0, 5, 0}, {0, -1, 0}).size(), 2u);
}

TEST_F(PhysicsTest, OverlapSphereCountsSurfacesUpToTheRadius) {
    // Every surface lies 2.5 from the origin, the scaled box's at 3.
    GameObject* s = GameObject::Create("Sphere");
    s->transform().localPosition = {3, 0, 0};
    s->AddComponent<SphereCollider>();
    GameObject* c = GameObject::Create("Capsule");
    c->transform().localPosition = {0, 3.5f, 0};
    c->AddComponent<CapsuleCollider>()->height = 2.0f;  // along y: bottom cap at 2.5
    BoxCollider* box = Box("Box", {0, 0, -3}, {1, 1, 1});
    // A quarter turn puts another face of the cube toward the origin at the same distance, 3 - 0.5
    // = 2.5.
    box->transform().SetLocalEulerAngles({0, 90, 0});
    BoxCollider* scaled = Box("Scaled", {0, 0, 4}, {1, 1, 1});
    // The scale doubles the depth, so the half depth is 1 and the near face is at 4 - 1 = 3. A
    // query that ignored the scale would find it at 3.5.
    scaled->transform().localScale = {1, 1, 2};
    Physics::SyncTransforms();  // queries see the last step's poses otherwise

    struct Row {
        float radius;
        size_t count;
    };
    // Radii just short of and just past 2.5 and 3 pin the distance at which a collider starts to
    // count to within 0.01.
    for (const Row row : {Row{2.49f, 0}, Row{2.51f, 3}, Row{2.99f, 3}, Row{3.01f, 4}}) {
        SCOPED_TRACE(row.radius);
        const std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 0}, row.radius);
        EXPECT_EQ(found.size(), row.count);
        if (row.count == 4) {
            EXPECT_EQ(found.back(), scaled);  // creation order
        }
    }
    box->gameObject()->SetLayer(9);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.51f, ~(1u << 9)).size(), 2u);
}

TEST_F(PhysicsTest, ColliderEnabledAfterAnotherLeftTakesItsOwnShapeAndPlace) {
    // Removed colliders hand their Bullet objects on: a later collider must not inherit size or place.
    BoxCollider* small = Box("Small", {0, 0, 0}, {1, 1, 1});
    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    Frames(1);
    small->gameObject()->SetActive(false);
    ball->SetActive(false);
    Frames(1);  // both have left the world: their records and shapes wait for the next colliders
    // Built the way pieces are, so each collider enters the world with its final size.
    BoxCollider* large = nullptr;
    GameObject* big = nullptr;
    {
        World::BuildScope scope;
        large = Box("Large", {10, 0, 0}, {4, 4, 4});
        big = GameObject::Create("BigBall");
        big->transform().localPosition = {-10, 0, 0};
        big->AddComponent<SphereCollider>()->radius = 2.0f;
    }
    Physics::SyncTransforms();

    RaycastHit hit;
    // The small box's old place must be empty, even if its record now serves a collider elsewhere.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, large);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.6f).empty());
    // The big ball's top is at y = 2 and the query reaches down to 1.9. A radius of 0.5 left over
    // from the first ball would end at 0.5 and be missed.
    const std::vector<Collider*> near = Physics::OverlapSphere({-10, 2.5f, 0}, 0.6f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->gameObject(), big);

    // Bodies meet the new size too: one dropped on the large box rests on its top.
    Rigidbody* rb = Body({10, 4, 0});
    Frames(100);
    EXPECT_NEAR(rb->transform().position().y, 2.5f, 0.05f);
    // And the old ones come back as they were.
    small->gameObject()->SetActive(true);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, small);
    // The box is back at its own size: 5 - 0.5 = 4.5, where a size of 4 kept from the large box
    // would give 3.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicFloorMovedUnderALockedBodyDoesNotDragIt) {
    struct Row {
        RigidbodyConstraints constraints;
        bool dragged;
    };
    for (const Row row : {Row{RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation, false},
                          Row{RigidbodyConstraints::FreezeRotation, true}}) {
        World::Reset();
        GameObject* f = GameObject::Create("Floor");
        // A depth of 60 keeps the floor under the body while it slides by 6.
        f->AddComponent<BoxCollider>()->size = {4, 1, 60};
        auto* floor = f->AddComponent<Rigidbody>();
        floor->isKinematic = true;
        Rigidbody* body = Body({0, 1.0f, 0}, row.constraints);
        for (int i = 0; i < 60; ++i) {
            // MovePosition takes an absolute target, so the step is added to the current position:
            // 60 steps of -0.1 end at z = -6.
            floor->MovePosition(floor->position() + glm::vec3(0, 0, -0.1f));
            Frames(1);
        }
        EXPECT_NEAR(f->transform().position().z, -6.0f, 1e-3f);
        EXPECT_NEAR(body->transform().position().y, 1.0f, 0.05f);
        if (row.dragged) {
            // Friction carries the unlocked body along; half a unit out of the floor's 6 is enough
            // to tell it from the locked one.
            EXPECT_LT(body->transform().position().z, -0.5f);
        } else {
            EXPECT_EQ(body->transform().position().z, 0.0f);
        }
    }
}

TEST_F(PhysicsTest, LosingATouchingColliderRaisesOneExit) {
    enum class How { Deactivate, Destroy, DisableCollider };
    for (How how : {How::Deactivate, How::Destroy, How::DisableCollider}) {
        SCOPED_TRACE(static_cast<int>(how));
        World::Reset();
        BoxCollider* floor = Box("Floor", {0, 0, 0}, {4, 1, 4});
        Rigidbody* body = Body({0, 1.0f, 0});
        auto* log = body->gameObject()->AddComponent<Recorder>();
        Frames(150);  // long enough for the body to fall asleep
        ASSERT_EQ(log->Count('E'), 1);
        // Sleep matters here: the body no longer moves by itself, so the loss of the floor has to
        // wake it and still raise the exit.
        EXPECT_TRUE(body->IsSleeping());

        switch (how) {
            case How::Deactivate: floor->gameObject()->SetActive(false); break;
            case How::Destroy: Destroy(floor->gameObject()); break;
            case How::DisableCollider: floor->SetEnabled(false); break;
        }
        Frames(30);

        ASSERT_EQ(log->Count('X'), 1);
        EXPECT_EQ(log->Count('E'), 1);
        // After Destroy the event can no longer name the lost object, so other is null; in the two
        // other cases the floor object still exists.
        EXPECT_EQ(log->events.back().other, how == How::Destroy ? nullptr : floor->gameObject());
        EXPECT_LT(body->transform().position().y, 0.5f);  // woken: it falls
    }
}

TEST_F(PhysicsTest, ThousandStepsGiveTheSameStateTwice) {
    // Builds the scene anew, steps it and folds the final state of the bodies into one number, so
    // that two runs can be compared by a single equality.
    auto run = [] {
        World::Reset();
        GameObject* floor = GameObject::Create("Floor");
        floor->AddComponent<BoxCollider>()->size = {60, 1, 60};
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 12; ++i) {
            GameObject* g = GameObject::Create("Body");
            // Staggered heights and turned shapes make a tumbling pile. For example, i = 4 gives a
            // sphere at x = 0, y = 6.4, z = 0.
            g->transform().localPosition = {(i % 3) * 0.6f - 0.6f, 2.0f + i * 1.1f, (i % 2) * 0.4f};
            g->transform().SetLocalEulerAngles({i * 17.0f, i * 29.0f, i * 7.0f});
            if (i % 3 == 0) g->AddComponent<BoxCollider>();
            if (i % 3 == 1) g->AddComponent<SphereCollider>();
            if (i % 3 == 2) g->AddComponent<CapsuleCollider>()->height = 1.5f;
            bodies.push_back(g->AddComponent<Rigidbody>());
            bodies.back()->angularDrag = 1.0f;  // round bodies stop rolling instead of leaving the floor
        }
        GameObject* paddle = GameObject::Create("Paddle");
        paddle->transform().localPosition = {-6, 1, 0};
        paddle->AddComponent<BoxCollider>()->size = {1, 1, 6};
        auto* kin = paddle->AddComponent<Rigidbody>();
        kin->isKinematic = true;
        for (int i = 0; i < 1000; ++i) {
            // In 400 frames the paddle travels 8 units, from x = -6 to 2, through the place where
            // the bodies land; the other 600 frames let the pile settle.
            if (i < 400) kin->MovePosition(kin->position() + glm::vec3(0.02f, 0, 0));
            World::Get().Frame(0.02);
        }
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](float f) {
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            // Multiplying after the XOR makes the result depend on the order of the values, and
            // working on raw bits lets a difference in a float's last bit count.
            h = (h ^ bits) * 1099511628211ull;
        };
        float lowest = 1e9f;
        for (Rigidbody* rb : bodies) {
            const glm::vec3 p = rb->transform().position();
            const glm::quat q = rb->transform().rotation();
            const glm::vec3 v = rb->velocity();
            for (float f : {p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z}) mix(f);
            lowest = std::min(lowest, p.y);
        }
        EXPECT_GT(lowest, 0.5f);  // everything ended up on the floor or on each other
        return h;
    };
    const uint64_t first = run();
    EXPECT_EQ(run(), first);
}

TEST_F(PhysicsTest, PiecesComingBackCostBulletNoHeap) {
    // A row of obstacles leaves and re-enters the world, as recycled track pieces do, with a body
    // touching them; after the first round Bullet's memory all comes from its pools.
    std::vector<GameObject*> row;
    for (int i = 0; i < 40; ++i) row.push_back(Box("Obstacle", {i * 1.5f, 0, 0}, {1, 1, 1})->gameObject());
    Rigidbody* rb = Body({0, 1.2f, 0});
    rb->useGravity = true;
    // A round takes the boxes out for two frames and puts them back for five. The frames between
    // the switches let physics step once without them and then touch them again.
    auto round = [&] {
        for (GameObject* g : row) g->SetActive(false);
        Frames(2);
        for (GameObject* g : row) g->SetActive(true);
        Frames(5);
    };
    round();
    round();
    const BulletMemoryStats before = GetBulletMemoryStats();
    // Without this check, pools that were not in use would let the two equalities below hold for
    // nothing.
    ASSERT_GT(before.blocksInUse, 0u);  // Bullet's objects live in the pools
    for (int i = 0; i < 20; ++i) round();
    // Both snapshots are taken at the end of a round, with the same colliders in the world, so the
    // block counts can be compared directly. 20 rounds of 40 boxes, 800 re-entries, lie between
    // them.
    const BulletMemoryStats after = GetBulletMemoryStats();
    EXPECT_EQ(after.heapAllocations, before.heapAllocations);
    EXPECT_EQ(after.blocksInUse, before.blocksInUse);  // nothing piles up
}

}  // namespace
}  // namespace rl
