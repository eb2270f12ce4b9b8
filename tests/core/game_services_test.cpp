// The scripted run's hooks into the saved progress and the device, in-process and through the binary.
#include "core/game_services.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/save_load_data.h"
#include "platform/debug/inspector.h"
#include "platform/debug/script_hooks.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

using testing::CoreTest;

// Calls the hooks that GameServices::Install puts into ScriptHooks and reads their effect back
// through the Inspector, the key-value store and the Modules hub. The in-process tests run on the
// memory store and fixed device of CoreTest. The last test gives similar commands to the real
// binary as a script and checks the line it prints. A hook answers false for input it refuses and
// takes a string for the reason.
class GameServicesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        GameServices::Install();
    }
    static bool Save(const std::string& k, const std::string& v, std::string& why) {
        return ScriptHooks::Get().saveValue(k, v, why);
    }
};

TEST_F(GameServicesTest, SaveWritesWhatTheNextLaunchReads) {
    std::string why;
    ASSERT_TRUE(Save("SaveCoin", "1500", why)) << why;
    ASSERT_TRUE(Save("SaveHeroUnlock", "001;004", why)) << why;
    ASSERT_TRUE(Save("SaveVersionCode", "1", why)) << why;
    ASSERT_TRUE(Save("GetKeyHour", "-3", why)) << why;
    EXPECT_EQ(KeyValueStore::GetInt("SaveVersionCode"), 1);
    // The hook leaves nothing waiting to be written, so a script needs no separate save step.
    EXPECT_FALSE(KeyValueStore::hasPendingChanges());
    SaveLoadData::Reset();  // the hook must not depend on the key LoadDataSave sets
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 1500);
    EXPECT_EQ(Modules::listHeroUnlock, (Modules::StringList{"001", "004"}));
    EXPECT_EQ(*Inspector::Get("saved.SaveCoin"), "1500");
    // The saved 1 reads as 2 after loading, and as a number, while the coins come back as text. A
    // key that was never saved reads as null.
    EXPECT_EQ(*Inspector::Get("saved.SaveVersionCode"), 2);
    EXPECT_EQ(*Inspector::Get("saved.GetSkisYear"), nullptr);

    // Numeric keys refuse words, empty text and trailing letters such as "2x", and an empty key is
    // refused whatever its value.
    const std::pair<const char*, const char*> bad[] = {
        {"SaveTotalUseGame", "many"}, {"GetSkisDay", ""}, {"", "1"}, {"SaveVersionCode", "2x"}};
    for (auto [k, v] : bad) EXPECT_FALSE(Save(k, v, why)) << k << "=" << v;
}

TEST_F(GameServicesTest, DateAndLanguageHooksSetTheDevice) {
    std::string why;
    auto& hooks = ScriptHooks::Get();
    ASSERT_TRUE(hooks.setDateTime("2021-12-31 23:59:59", why)) << why;
    EXPECT_EQ(*Inspector::Get("device.now"), "2021-12-31 23:59:59");
    // A well-formed text is not enough: 30 February and hour 24 are refused as well.
    for (const char* t : {"2021-02-30 10:00:00", "2021-12-31 24:00:00", "yesterday"})
        EXPECT_FALSE(hooks.setDateTime(t, why)) << t;
    ASSERT_TRUE(hooks.setLanguage("pt-BR", why)) << why;
    EXPECT_EQ(DeviceLocale::Language(), SystemLanguage::Portuguese);
    EXPECT_FALSE(hooks.setLanguage("x", why));
    // The refused "x" left the earlier language in place.
    EXPECT_EQ(*Inspector::Get("device.language"), "pt-BR");
    EXPECT_TRUE(Inspector::Knows("statusGame"));
    EXPECT_TRUE(Inspector::Knows("audioPoFar"));
}

// The real program: set-up commands before start-up, names printed afterwards.
TEST(GameServicesBinary, ScriptedSetUpReachesTheSavedDataFolder) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart, and the folder is cleared first in case an
    // earlier run left one under the same id.
    const fs::path dir = fs::temp_directory_path() / ("rushline-services-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The one-second wait shows in the printed clock, which moves from 03:04:05 to 03:04:06.
    std::ofstream(dir / "s.txt")
        << "frametime 0.25\nsave SaveCoin 4321\nsave SaveTotalUseGame 12\nlang vi\n"
           "date 2020-01-02 03:04:05\nwait 1s\n"
           "print saved.SaveCoin saved.SaveTotalUseGame device.language device.now statusGame\n";
    // Error output joins the same pipe, so a failed run prints its messages in the assertion.
    const std::string cmd = std::string(RUSHLINE_BIN) + " --headless --script " + (dir / "s.txt").string() +
                            " --data-dir " + (dir / "data").string() + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    std::array<char, 4096> buf{};
    // Reads until the program closes its end; waiting in pclose with output unread could leave the
    // program stuck on a full pipe.
    for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    const int status = ::pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    // The start-up counts this launch on top of the twelve set up.
    EXPECT_NE(out.find(R"("saved.SaveCoin":"4321","saved.SaveTotalUseGame":13,"device.language":"vi",)"
                       R"("device.now":"2020-01-02 03:04:06","statusGame":"menu")"),
              std::string::npos)
        << out;
    // The database file shows that the run really used the folder given by --data-dir.
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite3"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rl
