// A frame of a real run with the magnet on and the air coin stream of a jetpack flight: the whole
// game (track, runner, pursuer, HUD, physics) on the null window, as a headless run plays it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/game.h"
#include "core/modules.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/core/world.h"
#include "platform/debug/script_hooks.h"
#include "platform/input/clickable.h"

namespace {
std::atomic<bool> gCount{false};
std::atomic<long> gAllocs{0};
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (gCount.load(std::memory_order_relaxed)) gAllocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (gCount.load(std::memory_order_relaxed)) gAllocs.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

bool StepUntil(rl::Engine& engine, int maxFrames, const auto& done) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        engine.Step();
    }
    return done();
}

void BM_RunFrameWithMagnetAndAirCoins(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "rushline-bench-run";
    std::filesystem::remove_all(dir);
    rl::Application::SetPersistentDataPath(dir.string());
    ::setenv("RUSHLINE_SERVER", "none", 1);
    rl::EngineConfig config;
    config.headless = true;
    rl::Engine engine(config);
    std::string why;
    if (!engine.Start()) return state.SkipWithError("no engine");
    rl::Game::InstallServices();
    rl::ScriptHooks::Get().saveValue("SaveGameGuide", "NO", why);
    if (!rl::Game::Boot()) return state.SkipWithError("no game");
    rl::World& w = rl::World::Get();
    if (!StepUntil(engine, 1800, [&] { return w.FindPath("CanvasMain/ButPlay") != nullptr; }))
        return state.SkipWithError("no menu");
    StepUntil(engine, 60, [] { return false; });
    rl::GameObject* play = w.FindPath("CanvasMain/ButPlay");
    for (size_t i = 0; i < play->componentCount(); ++i)
        if (auto* c = dynamic_cast<rl::Clickable*>(play->component(i))) c->ScriptClick(why);
    if (!StepUntil(engine, 600, [] { return rl::Modules::statusGame == rl::StatusGame::play; }))
        return state.SkipWithError("no run");
    auto& pickup = rl::ScriptHooks::Get().pickup;
    if (!pickup || !pickup("jetpack", why) || !pickup("magnet", why)) return state.SkipWithError("no pickup");
    StepUntil(engine, 120, [] { return false; });  // up in the air with the coin stream ahead

    long frames = 0, allocs = 0;
    for (auto _ : state) {
        gAllocs = 0;
        gCount = true;
        engine.Step();
        gCount = false;
        allocs += gAllocs;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / frames : 0.0;
    state.counters["magnet"] = rl::Modules::useMagnet ? 1 : 0;
    state.counters["jetpack"] = rl::Modules::useRocket ? 1 : 0;
    std::filesystem::remove_all(dir);
}
// A few seconds of play: both power-ups last longer than that at level 0.
BENCHMARK(BM_RunFrameWithMagnetAndAirCoins)->Iterations(240)->Unit(benchmark::kMicrosecond);

}  // namespace
