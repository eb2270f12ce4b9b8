// Cost of the engine's frame loop itself, without any game logic.
#include <benchmark/benchmark.h>

#include "platform/core/world.h"

namespace {

class Idle : public rl::Behaviour<Idle> {
public:
    // The body is empty on purpose: what remains is the cost of reaching 2000 objects in a frame.
    void Update() override {}
};

class Waiter : public rl::Behaviour<Waiter> {
public:
    rl::Routine Loop() {
        // At 1/60 s a frame, one wait lasts about 60 000 frames. The loop then starts another, so
        // the routine never ends by itself.
        for (;;) co_await rl::WaitForSeconds{1000.0f};
    }
};

void BM_FrameWith2000IdleObjects(benchmark::State& state) {
    rl::World::Reset();
    for (int i = 0; i < 2000; ++i) rl::GameObject::Create("o")->AddComponent<Idle>();
    rl::World& w = rl::World::Get();
    // One frame before timing takes whatever new objects need only once.
    w.Frame(1.0 / 60.0);
    for (auto _ : state) w.Frame(1.0 / 60.0);
    state.counters["objects"] = 2000;
    rl::World::Reset();
}
BENCHMARK(BM_FrameWith2000IdleObjects)->Unit(benchmark::kMicrosecond);

void BM_FrameWith200InvokesAnd200Routines(benchmark::State& state) {
    rl::World::Reset();
    std::vector<Waiter*> hosts;
    for (int i = 0; i < 200; ++i) {
        Waiter* h = rl::GameObject::Create("h")->AddComponent<Waiter>();
        // 1e6 seconds is about 60 million frames, so the call stays pending and each frame pays
        // for checking it, not for running it.
        h->Invoke("Far", 1e6f, [] {});
        h->StartCoroutine(h->Loop());
    }
    rl::World& w = rl::World::Get();
    w.Frame(1.0 / 60.0);
    for (auto _ : state) w.Frame(1.0 / 60.0);
    // Read before World::Reset empties the world. Both counters should show 200; a lower number
    // means that something fired or ended during the run.
    state.counters["invokes"] = static_cast<double>(w.pendingInvokeCount());
    state.counters["routines"] = static_cast<double>(w.routineCount());
    rl::World::Reset();
}
BENCHMARK(BM_FrameWith200InvokesAnd200Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
