// A frame of a real run with the magnet on and the air coin stream of a jetpack flight: the whole
// game (track, runner, pursuer, HUD, physics) on the null window, as a headless run plays it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "core/modules.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/core/world.h"
#include "platform/debug/script_hooks.h"
#include "platform/input/clickable.h"
#include "tests/support/counting_alloc.h"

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
    // Whole flights first, so what a game makes once (the first effects, the puller each coin
    // keeps, the room each piece makes for air coins) is there before counting starts; then the
    // next flight is measured.
    for (int flight = 0; flight < 2; ++flight) {
        if (!pickup || !pickup("jetpack", why) || !pickup("magnet", why)) return state.SkipWithError("no pickup");
        StepUntil(engine, 1200, [] { return !rl::Modules::useRocket; });
        if (rl::Modules::statusGame != rl::StatusGame::play)
            return state.SkipWithError("a warm-up flight ended the run");
    }
    if (!pickup("jetpack", why) || !pickup("magnet", why)) return state.SkipWithError("no pickup");
    StepUntil(engine, 60, [] { return false; });  // up in the air with the coin stream ahead

    long frames = 0, allocs = 0;
    for (auto _ : state) {
        rl::testing::allocations = 0;
        rl::testing::countAllocations = true;
        engine.Step();
        rl::testing::countAllocations = false;
        allocs += rl::testing::allocations;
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
