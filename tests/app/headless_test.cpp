// The headless scripted runner as a user runs it: the real binary, a script file, exit statuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/script.h"

namespace {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("rushline-headless-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    RunResult Run(const std::string& script, const std::string& extra = "") {
        const auto path = dir / "script.txt";
        std::ofstream(path) << script;
        const std::string errPath = (dir / "stderr.txt").string();
        const std::string cmd = std::string(RUSHLINE_BIN) + " --headless --script " + path.string() +
                                " --data-dir " + (dir / "data").string() + " " + extra + " 2>" + errPath;
        RunResult r;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) return r;
        std::array<char, 4096> buf{};
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
        const int raw = ::pclose(p);
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream e(errPath);
        r.err.assign(std::istreambuf_iterator<char>(e), {});
        return r;
    }
    std::filesystem::path dir;
};

TEST_F(HeadlessRun, SameScriptAndSeedGiveByteIdenticalOutput) {
    const std::string script =
        "seed 9\nframetime 0.02\nwait 0.5s\nprint @Loader.active\nswipe left\nwait 10f\n"
        "print @MainCamera.position\n";
    const RunResult a = Run(script), b = Run(script);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // frame 25 at 0.02 s a frame is half a second of game time
    EXPECT_NE(a.out.find("{\"frame\":25,\"t\":0.5,\"@Loader.active\":true}"), std::string::npos) << a.out;
}

TEST_F(HeadlessRun, ExitStatusTellsPassFailAndScriptError) {
    struct Case {
        const char* script;
        int status;
        const char* errHas;
    };
    const Case cases[] = {
        {"wait 2f\nexpect @Loader.active == true\n", 0, ""},
        {"wait 2f\nexpect @Loader.active == false\n", 1, "line 2: expect failed"},
        {"until @Nowhere.exists == true 5f\n", 1, "line 1: until timed out"},
        {"wait 1f\nclick MainCamera\n", 1, "line 2: click"},
        {"wait 1f\njump\n", 2, "line 2: unknown verb 'jump'"},
        {"wait 1.5x\n", 2, "line 1: wait takes"},
        {"seed -3\n", 2, "line 1: seed"},
        {"wait 1f\nsave SaveCoin 10\n", 2, "line 2: save must come before"},
        {"wait 1f\nprint noSuchField\n", 2, "line 2: unknown name 'noSuchField'"},
    };
    for (const Case& c : cases) {
        const RunResult r = Run(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.err;
        EXPECT_NE(r.err.find(c.errHas), std::string::npos) << c.script << " stderr: " << r.err;
    }
}

TEST_F(HeadlessRun, AWaitInSecondsGivesUpNoSoonerOnTheClockThanInGameTime) {
    // Servers answer in real time: the game steps faster than the clock, yet an until given in
    // seconds must still wait that long for them. A wait counted in frames stays frame-exact.
    const auto start = std::chrono::steady_clock::now();
    const RunResult r = Run("until @Nowhere.exists == true 1.5s\n");
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("until timed out"), std::string::npos) << r.err;
    EXPECT_GE(took, 1.5);
}

TEST_F(HeadlessRun, ScriptErrorLeavesDataFolderUntouched) {
    // A script that does not parse never starts the game, so nothing at all is written.
    const RunResult bad = Run("wait 10f\nnot a verb\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "data"));
    // A name nobody knows is found once the game runs; the run stops there with status 2.
    const RunResult late = Run("wait 1f\nprint nothing.here\n");
    EXPECT_EQ(late.status, 2);
}

TEST(ScriptParse, ReadsEveryVerbAndKeepsSaveValuesWithSpaces) {
    std::string err;
    auto s = rl::Script::Parse(
        "# comment\nseed 1\nframetime 0.02\nsave SaveNameUser  Ann Lee \ndate 2026-12-22 10:00:00\nlang vi\n"
        "wait 2.5s\nwait 30f\nkey left\nswipe up\ntap 240 400\ndrag 1 2 3 4 0.5\nclick A/B\n"
        "until statusGame == play 10s\nprint a b\nexpect x >= 3\ntype  Zoë Ann  # typed\nkey backspace\n"
        "expect @A/B.text == \"VS  SAM\"\nquit\n",
        err);
    ASSERT_TRUE(s) << err;
    ASSERT_EQ(s->commands.size(), 19u);
    EXPECT_EQ(s->commands[17].condition.value, "\"VS  SAM\"");  // quoted, blanks kept
    EXPECT_EQ(s->commands[15].args, std::vector<std::string>{"Zoë Ann"});
    EXPECT_EQ(s->commands[16].args[0], "backspace");
    EXPECT_EQ(s->commands[2].args[1], "Ann Lee");
    EXPECT_DOUBLE_EQ(s->commands[5].number, 2.5);
    EXPECT_TRUE(s->commands[6].inFrames);
    EXPECT_EQ(s->commands[12].condition.value, "play");

    // The text field's editing keys; an unknown key is an error naming the known ones.
    auto keys = rl::Script::Parse("key home\nkey end\nkey delete\n", err);
    ASSERT_TRUE(keys) << err;
    EXPECT_EQ(keys->commands[2].args[0], "delete");
    EXPECT_FALSE(rl::Script::Parse("key tab\n", err));
    EXPECT_NE(err.find("delete, home or end"), std::string::npos) << err;
}

}  // namespace
