// Against the real score server, started in-process on a loopback port: a fresh server is seeded,
// the game posts its best score and reads its opponents back.
#include <filesystem>
#include <optional>

#include "online/load_list_enemy.h"
#include "online/score_requests.h"
#include "online_fixture.h"
#include "server/score_server.h"

namespace rl::testing {
namespace {

class EmbeddedServerTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        dir = ScratchFolder("online");
    }
    void TearDown() override {
        OnlineTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    server::ServerConfig Config() const { return SeededServerConfig(dir); }
    std::filesystem::path dir;
};

TEST_F(EmbeddedServerTest, PostedScoreIsStoredAndTheSeededPlayersAreTheOpponents) {
    server::ScoreServer scores(Config());
    scores.Start();
    UseServer(scores.BaseUrl());
    Modules::totalScore = 9000.0f;
    Modules::winNow = 1;
    auto* loader = host->gameObject()->AddComponent<LoadListEnemy>();
    loader->CallStart();
    ASSERT_TRUE(RunUntil([] { return !Modules::fbHighScore.empty(); }));
    EXPECT_EQ(Modules::winNow, 0);  // the server said "Done"
    // Country "Null": the seeded players at or above 9000, best first; this player's own row is
    // left out by the server.
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Maya", "Theo"}));
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{18750.0f, 12400.0f}));
    scores.Stop();

    // A table that has players is not seeded again: the player's row and the seed stay single.
    server::ScoreServer again(Config());
    again.Start();
    UseServer(again.BaseUrl());
    loader->CallStart();
    ASSERT_TRUE(RunUntil([] { return !Modules::fbHighScore.empty(); }));
    EXPECT_EQ(Modules::fbHighScore.size(), 2u);
    // The leaderboards' read keeps the player, once.
    std::optional<std::string> board;
    host->StartCoroutine(ScoreRequests::GetScoreCountry([&board](const std::string& answer) { board = answer; }));
    ASSERT_TRUE(RunUntil([&board] { return board.has_value(); }));
    EXPECT_EQ(*board, "Maya;Null;18750\nTheo;Null;12400\nNull;Null;9000\nPriya;Null;8650\nJonas;Null;5200\n"
                      "Lena;Null;3100\nOskar;Null;1650\nInes;Null;820\nSam;Null;310\n");
}

}  // namespace
}  // namespace rl::testing
