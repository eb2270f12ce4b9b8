// The key-value store: its semantics on any backend, and the SQLite file's life on disk.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/app/application.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/memory_key_value_backend.h"
#include "platform/storage/sqlite_key_value_backend.h"

namespace rl {
namespace {

namespace fs = std::filesystem;
using KV = KeyValueStore;

// Exercises the global key-value store over a memory backend and over a real SQLite file in a
// folder made for each test. Values set by a test stay in the store until Save commits them to the
// backend. After Close, the next access opens the file under the current data path again, which is
// how the tests imitate a restart. The helpers read and write files behind the store's back, to
// damage them or to compare their bytes. Store and data path outlive a test, so the fixture sets
// up both and puts the path back.
std::string ReadFile(const fs::path& p) {
    // Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an
    // empty string.
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void Sql(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    // Opening creates the file when it is missing, so a single CREATE TABLE is enough to make a
    // foreign database.
    sqlite3_open(p.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Gives each test an empty data folder and a closed store, so the test's first access opens a file
// there.
class StoreFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("rushline-store-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        oldPath = Application::persistentDataPath();
        Application::SetPersistentDataPath(dir.string());
        // Without this the store would go on using the backend an earlier test left behind, and
        // never look in the new folder.
        KV::Close();
    }
    void TearDown() override {
        // The store leaves the file before its folder is deleted.
        KV::UseMemory();
        Application::SetPersistentDataPath(oldPath);
        fs::remove_all(dir);
    }
    // Lists the files that were moved aside, in whatever order the directory gives them.
    std::vector<fs::path> Aside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
        return out;
    }
    fs::path file() const { return dir / KV::kFileName; }
    fs::path dir;
    std::string oldPath;
};

TEST(KeyValueStore, IntegersAndTextsAreKeptApartAndChangesWaitForSave) {
    auto b = std::make_unique<MemoryKeyValueBackend>();
    // The store takes ownership in the next line; this plain pointer lets the test look past the
    // store at what was really committed, and is good only while the store keeps that backend.
    MemoryKeyValueBackend* backend = b.get();
    KV::UseBackend(std::move(b));
    KV::SetInt("n", -7);
    KV::SetString("s", "text with spaces and ünïcode");
    KV::SetString("empty", "");
    EXPECT_EQ(KV::GetInt("n"), -7);
    EXPECT_EQ(KV::GetString("n", "dflt"), "dflt");  // an integer is not a text
    // Asking for the wrong kind gives the caller's default, not a conversion or an error.
    EXPECT_EQ(KV::GetInt("s", 42), 42);
    EXPECT_EQ(KV::GetString("s"), "text with spaces and ünïcode");
    EXPECT_TRUE(KV::HasKey("empty"));
    EXPECT_EQ(KV::GetString("missing", "d"), "d");
    EXPECT_EQ(backend->ReadAll().size(), 0u);  // nothing reaches the backend before Save
    EXPECT_TRUE(KV::Save());
    // The empty text counts as a stored value, so all three keys arrive.
    EXPECT_EQ(backend->ReadAll().size(), 3u);
    EXPECT_EQ(backend->commitCount(), 1);
    EXPECT_TRUE(KV::Save());  // nothing pending: no commit
    EXPECT_EQ(backend->commitCount(), 1);

    KV::SetInt("s", 3);  // a key changes kind
    KV::DeleteKey("n");
    EXPECT_FALSE(KV::HasKey("n"));
    EXPECT_TRUE(KV::Save());
    // The integer replaces the text saved under the same key, so a key never holds both kinds.
    EXPECT_EQ(std::get<int>(backend->ReadAll().at("s")), 3);
    EXPECT_FALSE(backend->ReadAll().count("n"));
}

TEST(KeyValueStore, AFailedSaveKeepsItsChangesForTheNextOne) {
    auto b = std::make_unique<MemoryKeyValueBackend>();
    MemoryKeyValueBackend* backend = b.get();
    KV::UseBackend(std::move(b));
    KV::SetString("a", "1");
    backend->SetFailCommits(true);
    EXPECT_FALSE(KV::Save());
    // A failed commit leaves the changes pending, which is what lets the second Save below write
    // them without setting them again.
    EXPECT_TRUE(KV::hasPendingChanges());
    EXPECT_EQ(KV::GetString("a"), "1");  // still readable in this session
    backend->SetFailCommits(false);
    EXPECT_TRUE(KV::Save());
    EXPECT_EQ(std::get<std::string>(backend->ReadAll().at("a")), "1");
}

TEST_F(StoreFileTest, SavedValuesOutliveTheProgramAndUnsavedOnesDoNot) {
    KV::SetString("SaveCoin", "125");
    KV::SetInt("SaveTotalUseGame", 3);
    KV::SetString("'); DROP TABLE prefs; --", "key text is data, never SQL");
    ASSERT_TRUE(KV::Save());
    KV::SetString("late", "x");
    KV::UseMemory();  // drops the unsaved change, like a crash
    // Close makes the next access go back to the file; without it the reads below would ask the
    // empty memory store.
    KV::Close();
    EXPECT_EQ(KV::Describe(), file().string());
    EXPECT_EQ(KV::GetString("SaveCoin"), "125");
    EXPECT_EQ(KV::GetInt("SaveTotalUseGame"), 3);
    EXPECT_EQ(KV::GetString("'); DROP TABLE prefs; --"), "key text is data, never SQL");
    EXPECT_FALSE(KV::HasKey("late"));

    KV::DeleteAll();
    // Set after DeleteAll and before the same Save, this key must survive while the older ones go.
    KV::SetString("after", "1");
    ASSERT_TRUE(KV::Save());
    KV::Close();
    EXPECT_FALSE(KV::HasKey("SaveCoin"));
    EXPECT_EQ(KV::GetString("after"), "1");
    // Ordinary closing and reopening must not be taken for damage.
    EXPECT_TRUE(Aside().empty());
}

TEST_F(StoreFileTest, TheFileIsInWalModeAndEveryTransactionIsComplete) {
    KV::SetString("k", "v");
    ASSERT_TRUE(KV::Save());
    sqlite3* db = nullptr;
    // A second, read-only connection looks at the file while the store still has it open.
    ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // WAL mode is recorded in the file itself, so another connection sees it. The text belongs to
    // the statement and has to be compared before the finalize.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(StoreFileTest, ADamagedFileIsMovedAsideUntouchedAndTheGameStartsFromDefaults) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << std::string(5000, 'x'); }},
        {"torn database",
         [](const fs::path& p) {
             // A real store cut off in the middle of its pages.
             {
                 // The inner block closes this connection before the bytes are read. On the last
                 // close SQLite normally folds its log into the main file, so the pages are there
                 // to be cut.
                 auto b = SqliteKeyValueBackend::Open(p.string());
                 std::vector<KeyValueChange> many;
                 // 400 values of 200 bytes are 80,000 bytes, enough to spread over many pages.
                 for (int i = 0; i < 400; ++i) many.push_back({"key" + std::to_string(i), std::string(200, 'v')});
                 std::string e;
                 // A fatal assertion here leaves only the lambda, not the whole test.
                 ASSERT_TRUE(b->Commit(false, many, e)) << e;
             }
             std::string bytes = ReadFile(p);
             bytes.resize(bytes.size() / 2);
             // The first 4096 bytes stay as they were, so the file still starts with a SQLite
             // header and the damage lies further in.
             for (size_t i = 4096; i < bytes.size(); i += 97) bytes[i] = '\x5a';
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"a folder in its place", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
        {"a table of our name but not our columns",
         [](const fs::path& p) { Sql(p, "CREATE TABLE prefs (a INTEGER)"); }},
        {"someone else's database", [](const fs::path& p) { Sql(p, "CREATE TABLE scores (name TEXT)"); }},
    };
    for (const Case& c : cases) {
        // The previous case's file has to be closed before its folder is deleted and a new one
        // damaged.
        KV::Close();
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.damage(file());
        // A folder has no bytes to compare, so its case leaves this empty and skips the comparison
        // below.
        const std::string before = fs::is_regular_file(file()) ? ReadFile(file()) : "";

        // This first access opens the store, and with it moves the damaged file away.
        EXPECT_FALSE(KV::HasKey("anything")) << c.what;
        const auto aside = Aside();
        ASSERT_EQ(aside.size(), 1u) << c.what;
        EXPECT_NE(aside[0].filename().string().find(std::string(KV::kFileName) + ".damaged-"), std::string::npos);
        if (!before.empty()) {
            EXPECT_TRUE(ReadFile(aside[0]) == before) << c.what << ": the damaged file was changed";
        }
        // The new file works and survives.
        KV::SetString("fresh", "1");
        ASSERT_TRUE(KV::Save()) << c.what;
        KV::Close();
        EXPECT_EQ(KV::GetString("fresh"), "1") << c.what;
        // Still one: the replacement file was accepted on reopening and not moved aside as well.
        EXPECT_EQ(Aside().size(), 1u) << c.what;
    }
}

TEST_F(StoreFileTest, TwoDamagedFilesInOneSecondGetTheirOwnNames) {
    std::ofstream(file()) << "garbage one";
    const std::string first = SqliteKeyValueBackend::AsideName(file().string());
    // AsideName only picks a name and creates nothing, so the test takes the name itself to make
    // the second call choose another.
    std::ofstream(first) << "taken";
    EXPECT_NE(SqliteKeyValueBackend::AsideName(file().string()), first);
}

TEST_F(StoreFileTest, WithoutAUsableFolderTheStoreLivesInMemory) {
    std::ofstream(dir / "blocker") << "a file where the data folder should be";
    // The path runs through a regular file, so no folder can be created there.
    Application::SetPersistentDataPath((dir / "blocker" / "data").string());
    KV::SetInt("k", 1);
    // Save reports success in memory too, so callers need no special case, though nothing reaches
    // the disk.
    EXPECT_TRUE(KV::Save());
    EXPECT_EQ(KV::GetInt("k"), 1);
    EXPECT_EQ(KV::Describe(), "memory");
    EXPECT_EQ(ReadFile(dir / "blocker"), "a file where the data folder should be");
}

}  // namespace
}  // namespace rl
