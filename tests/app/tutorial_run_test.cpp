// The tutorial run end to end: the real binary plays docs/scripts/tutorial_run.txt on a fresh
// data folder, and every expect line of the script must hold.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(TutorialRun, FreshInstallPlaysTheFourMovesAndRunsAMinute) {
    const auto dir = std::filesystem::temp_directory_path() / ("rushline-tutorial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    const std::string script = std::string(RUSHLINE_SOURCE_DIR) + "/docs/scripts/tutorial_run.txt";
    const std::string errPath = (dir / "stderr.txt").string();
    const std::string cmd = std::string(RUSHLINE_BIN) + " --headless --script " + script + " --data-dir " +
                            (dir / "data").string() + " 2>" + errPath;
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int raw = ::pclose(p);
    std::ifstream e(errPath);
    const std::string err((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(WIFEXITED(raw)) << err;
    EXPECT_EQ(WEXITSTATUS(raw), 0) << "stderr:\n" << err << "\nstdout:\n" << out;
    // The three snapshots: at the start of the run, after the four moves, after the minute.
    EXPECT_NE(out.find("\"stepGuide\":0"), std::string::npos) << out;
    EXPECT_NE(out.find("\"stepGuide\":4"), std::string::npos) << out;
    EXPECT_NE(out.find("\"statusGame\":\"play\""), std::string::npos) << out;
}

}  // namespace
