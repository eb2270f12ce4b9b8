// One physics step of a track-like world: 300 boxes sliding along z every step (static colliders
// on moving pieces plus a few kinematic vehicles), 60 pickup triggers, the runner's body, 20 rays
// and 2 sphere overlaps.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/layers.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {

using namespace rl;

constexpr int kPieces = 10;
constexpr float kPieceLength = 30.0f;

// Each piece has 6 ground boxes, 12 barriers and 12 walls, which makes 30 boxes, plus 6 coins. Ten
// pieces give 300 boxes and 60 triggers, and the runner's box brings the colliders to 361.
struct TrackWorld {
    std::vector<GameObject*> pieces;
    std::vector<Rigidbody*> vehicles;
    Rigidbody* runner = nullptr;

    TrackWorld() {
        World::Reset();
        const int terrain = Layers::NameToLayer("ZQR-Terrain");
        const int barrier = Layers::NameToLayer("ZQR-Barrier");
        World::BuildScope scope;
        for (int p = 0; p < kPieces; ++p) {
            GameObject* piece = GameObject::Create("Piece");
            piece->transform().localPosition = {0, 0, p * kPieceLength};
            pieces.push_back(piece);
            // Positions are local to the piece, so moving the piece carries its boxes along. The
            // object is returned so that a caller can add a body to it.
            auto box = [&](glm::vec3 pos, glm::vec3 size, int layer) {
                GameObject* g = GameObject::Create("Box", piece);
                g->transform().localPosition = pos;
                g->SetLayer(layer);
                g->AddComponent<BoxCollider>()->size = size;
                return g;
            };
            // The two halves are centred at z = 7.5 and 22.5 and are 15 long, so they cover 0 to
            // 30 and meet the next piece without a gap. Their tops lie at y = 0.
            for (int lane = -1; lane <= 1; ++lane)
                for (int half = 0; half < 2; ++half) box({lane * 5.0f, -0.5f, half * 15.0f + 7.5f}, {5, 1, 15}, terrain);
            for (int i = 0; i < 12; ++i) {
                GameObject* g = box({((i % 3) - 1) * 5.0f, 1.5f, 2.0f + i * 2.3f}, {2.5f, 3, 2}, barrier);
                // Both are in the lane at x = 5, since 5 % 3 and 11 % 3 are 2, at z = 13.5 and
                // 27.3.
                if (i == 5 || i == 11) {  // vehicles drive on their own
                    auto* rb = g->AddComponent<Rigidbody>();
                    rb->isKinematic = true;
                    vehicles.push_back(rb);
                }
            }
            for (int i = 0; i < 12; ++i) box({i % 2 ? 8.5f : -8.5f, 2.0f, i * 2.5f}, {1, 4, 2.5f}, 0);  // walls
            for (int i = 0; i < 6; ++i) {
                GameObject* coin = GameObject::Create("Coin", piece);
                coin->transform().localPosition = {((i % 3) - 1) * 5.0f, 1.0f, 4.0f + i * 4.0f};
                auto* s = coin->AddComponent<SphereCollider>();
                s->isTrigger = true;
                s->radius = 0.5f;
            }
        }
        GameObject* hero = GameObject::Create("Hero");
        hero->SetLayerName("ZQR-Hero");
        hero->transform().localPosition = {0, 0.05f, 0};
        // The collider sits on a child one unit up and is two units high, so the hero's own origin
        // is at the feet, 0.05 above the ground at the start.
        GameObject* shape = GameObject::Create("Collider", hero);
        shape->SetLayerName("ZQR-Hero");
        shape->transform().localPosition = {0, 1, 0};
        shape->AddComponent<BoxCollider>()->size = {1, 2, 1};
        runner = hero->AddComponent<Rigidbody>();
        // The track moves and the runner doesn't: z is frozen so that contacts can't push the body
        // along, and rotation is frozen so that it stays upright. It can still fall onto the
        // ground.
        runner->constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotation;
    }

    void MoveTrack() {
        for (GameObject* piece : pieces) {
            glm::vec3& p = piece->transform().localPosition;
            // 0.2 units per step of 0.02 s is a speed of 10 units per second.
            p.z -= 0.2f;
            // A piece is moved only when it lies wholly behind the runner: at -45.2 it spans -45.2
            // to -15.2. Adding the full 300 takes it to 254.8, which keeps the 30-unit spacing.
            if (p.z < -kPieceLength * 1.5f) p.z += kPieceLength * kPieces;  // recycled ahead
        }
    }
};

void BM_PhysicsTrackStep(benchmark::State& state) {
    TrackWorld track;
    PhysicsWorld& physics = PhysicsWorld::Get();
    const unsigned barrierMask = Layers::Mask({"ZQR-Barrier"});
    std::vector<Collider*> overlaps;
    RaycastHit hit;
    int hits = 0;
    // The track moves first, then physics steps, then the queries run, in the same order each
    // time. The rays add up to 6 + 1 + 13 = 20.
    auto step = [&] {
        track.MoveTrack();
        physics.Step(0.02f);
        const glm::vec3 at = track.runner->transform().position() + glm::vec3(0, 1, 0);
        // Ground probes under the runner, the roof check, and probes ahead in every lane.
        for (int i = 0; i < 6; ++i) hits += Physics::Raycast(at - glm::vec3(0, i * 0.1f, 0), {0, -1, 0}, hit);
        hits += Physics::Raycast(at, {0, 1, 0}, hit);
        // These start 5 units up and go through the lanes in turn, at z = 0, 3, up to 36.
        for (int i = 0; i < 13; ++i)
            hits += Physics::Raycast({((i % 3) - 1) * 5.0f, 5.0f, i * 3.0f}, {0, -1, 0}, hit, 10.0f);
        // The same vector takes both results, so its storage can be reused from step to step.
        hits += static_cast<int>(Physics::OverlapSphere(at, 15.0f, barrierMask, overlaps));
        hits += static_cast<int>(Physics::OverlapSphere(at, 10.0f, Physics::kAllLayers, overlaps));
    };
    // 50 steps are one second of simulated time.
    for (int i = 0; i < 50; ++i) step();  // settle the runner and warm the pools
    for (auto _ : state) step();
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = static_cast<double>(physics.colliderCount());
    World::Reset();  // leave no scene behind for the next benchmark or for exit
}
BENCHMARK(BM_PhysicsTrackStep)->Unit(benchmark::kMicrosecond);

}  // namespace
