// Saved progress on the real SQLite file: one save (encode, both copies, durable flush) and a
// launch's full read.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "core/modules.h"
#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/device/device_locale.h"
#include "platform/storage/key_value_store.h"

namespace {

using namespace rl;
namespace fs = std::filesystem;

// A data folder with a store holding every saved key, as after some play.
struct SavedGame {
    // The process id in the name gives each process its own folder, so two runs at the same time
    // don't delete each other's files.
    fs::path dir = fs::temp_directory_path() / ("rushline-bench-" + std::to_string(::getpid()));
    SavedGame() {
        fs::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        // Closed after the path is set, so the next access opens the file in this folder instead
        // of going on with the store used before.
        KeyValueStore::Close();
        // A fixed locale keeps the saved data independent of the machine's language.
        DeviceLocale::SetOverride("en-US");
        World::Reset();
        Modules::Reset();
        Modules::CountLaunch();
        Modules::LoadDataSave();
        // Set after LoadDataSave, which would otherwise replace these samples with what the new,
        // empty store gives. Lists with several entries give the save and load code something to
        // join and split.
        Modules::listHeroUnlock = {"001", "002", "003", "004"};
        Modules::listCodeTerrain = "A01;B02;C03;D04;E05;F06";
        Modules::dataMissionsUse = "3;1;2;10;0;500";
        // The braced list deduces one function pointer type, so each entry must be a static
        // function with the same signature. A save function added to Modules has to be added here
        // by hand, or its key is missing from the file that the load benchmarks read.
        for (auto save : {&Modules::SaveScore,
                          &Modules::SaveCoin,
                          &Modules::SaveKey,
                          &Modules::SaveSkis,
                          &Modules::SaveHeadStart,
                          &Modules::SaveScoreBooster,
                          &Modules::SaveBodyHero,
                          &Modules::SaveSkisHero,
                          &Modules::SaveLevelRocket,
                          &Modules::SaveLevelPower,
                          &Modules::SaveLevelMagnet,
                          &Modules::SaveLevelXPoint,
                          &Modules::SaveLevelCable,
                          &Modules::SaveLevelSkis,
                          &Modules::SaveListHeroUnlock,
                          &Modules::SaveListSkisUnlock,
                          &Modules::SaveBonusFacebook,
                          &Modules::SaveRateGame,
                          &Modules::SaveGameGuide,
                          &Modules::SaveDataMissions,
                          &Modules::SaveDataChallenge,
                          &Modules::SaveBonusWinFirst,
                          &Modules::SaveIndexTypeTerrain,
                          &Modules::SaveIndexRunTerrain,
                          &Modules::SavePointRunTerrain,
                          &Modules::SavePointHeroTerrain,
                          &Modules::SaveCodeRunTerrain,
                          &Modules::SaveSettingValue})
            save();
    }
    ~SavedGame() {
        // The store leaves the file before the folder is deleted, so nothing holds or rewrites a
        // file that is going away.
        KeyValueStore::UseMemory();
        fs::remove_all(dir);
    }
};

void BM_SaveCoin(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        // The total changes before each save, so no iteration writes the value that is already
        // stored.
        ++Modules::totalCoin;
        Modules::SaveCoin();
    }
}
BENCHMARK(BM_SaveCoin)->Unit(benchmark::kMicrosecond);

void BM_LoadDataSave(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        // Reset is part of the measured time. It makes each load start from the same state while
        // the store stays open, so opening the file is not counted here.
        Modules::Reset();
        Modules::LoadDataSave();
        benchmark::DoNotOptimize(Modules::totalCoin);
    }
}
BENCHMARK(BM_LoadDataSave)->Unit(benchmark::kMicrosecond);

// A launch: open the file (integrity check included), then read everything.
void BM_OpenAndLoadDataSave(benchmark::State& state) {
    SavedGame game;
    for (auto _ : state) {
        // Closing inside the loop makes the load below open the file again, so the time covers
        // close, reset, open and read.
        KeyValueStore::Close();
        Modules::Reset();
        Modules::LoadDataSave();
        benchmark::DoNotOptimize(Modules::totalCoin);
    }
}
BENCHMARK(BM_OpenAndLoadDataSave)->Unit(benchmark::kMicrosecond);

}  // namespace
