// A program killed at any moment leaves a store that opens, where every key holds the value of one
// complete save: the last one it finished or the one it was making.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/debug/log.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/sqlite_key_value_backend.h"

namespace rl {
namespace {

namespace fs = std::filesystem;
constexpr int kKeys = 8;

// The child: saves generation after generation of every key, telling the parent each one it finished.
[[noreturn]] void SaveForever(const std::string& path, int fd) {
    alarm(10);  // never outlive a broken parent
    KeyValueStore::UseBackend(SqliteKeyValueBackend::Open(path));
    int generation = KeyValueStore::GetInt("generation", 0);
    for (;;) {
        ++generation;
        for (int k = 0; k < kKeys; ++k)
            KeyValueStore::SetString("key" + std::to_string(k), "value of generation " + std::to_string(generation));
        KeyValueStore::SetInt("generation", generation);
        if (KeyValueStore::Save() && write(fd, &generation, sizeof generation) != sizeof generation) _exit(3);
    }
}

TEST(StorageDurability, KilledWhileSavingLeavesOldOrNewValuesNeverAMix) {
    Log::SetLevel(Log::Level::Silent);
    const fs::path dir = fs::temp_directory_path() / ("rushline-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite3").string();
    KeyValueStore::UseMemory();  // the parent holds no connection across fork

    std::mt19937 rng(20261222);
    int lastStored = 0, kills = 0;
    for (int round = 0; round < 300; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveForever(path, fds[1]);
        }
        close(fds[1]);
        // Most rounds kill somewhere in the save loop (after the first save, however slow the disk);
        // every fourth kills at once, while the child may still be opening or recovering the file.
        int first = 0;
        const bool inLoop = round % 4 != 0;
        if (inLoop) {
            ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first)) << "no first save";
        }
        usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;
        ++kills;
        int acknowledged = inLoop ? first : lastStored, g;
        while (read(fds[0], &g, sizeof g) == sizeof g) acknowledged = g;
        close(fds[0]);

        auto backend = SqliteKeyValueBackend::Open(path);
        ASSERT_TRUE(backend) << "round " << round << ": the store did not open";
        auto entries = backend->ReadAll();
        backend.reset();
        const int stored = entries.count("generation") ? std::get<int>(entries.at("generation")) : 0;
        // Finished saves are never lost; at most the one in progress also landed.
        ASSERT_TRUE(stored == acknowledged || stored == acknowledged + 1)
            << "round " << round << ": stored " << stored << ", last finished " << acknowledged;
        for (int k = 0; stored > 0 && k < kKeys; ++k) {
            const std::string key = "key" + std::to_string(k);
            ASSERT_TRUE(entries.count(key)) << key;
            ASSERT_EQ(std::get<std::string>(entries.at(key)), "value of generation " + std::to_string(stored))
                << "round " << round << ": " << key << " is from another save";
        }
        if (inLoop) {
            EXPECT_GT(stored, lastStored) << "round " << round << " saved nothing";
        }
        lastStored = stored;
    }
    EXPECT_EQ(kills, 300);
    for (const auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
    fs::remove_all(dir);
    Log::SetLevel(Log::Level::Info);
}

}  // namespace
}  // namespace rl
