// The player's own row is never an opponent: the game posts its best just before reading the
// tables, the server leaves the row of the game's id out of an opponent read, and a run starts by
// leaving out what still reads like the player's own (a server that predates the id).
#include <filesystem>
#include <string>
#include <vector>

#include "online/load_list_enemy.h"
#include "online/network_manager.h"
#include "online/opponent_list.h"
#include "online_fixture.h"
#include "server/score_server.h"

namespace rl::testing {
namespace {

struct Entry {
    std::string name;
    float score;
    std::string avatar;
    bool operator==(const Entry&) const = default;
};

std::vector<Entry> Opponents() {
    std::vector<Entry> out;
    for (size_t i = 0; i < Modules::fbHighScore.size(); ++i)
        out.push_back({Modules::fbNameEnemy.at(i), Modules::fbHighScore[i], Modules::fbAvatarEnemy.at(i)});
    return out;
}

void SetOpponents(const std::vector<Entry>& entries) {
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    Modules::fbAvatarEnemy.clear();
    for (const Entry& e : entries) {
        Modules::fbNameEnemy.push_back(e.name);
        Modules::fbHighScore.push_back(e.score);
        Modules::fbAvatarEnemy.push_back(e.avatar);
    }
}

class OpponentListTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        OpponentList::ForgetPost();
    }
    void TearDown() override {
        OpponentList::ForgetPost();
        OnlineTest::TearDown();
    }
};

TEST_F(OpponentListTest, TheFirstScoreToBeatIsNeverThePlayersOwnPostedRow) {
    const auto dir = ScratchFolder("own");
    {
        server::ScoreServer scores(SeededServerConfig(dir));
        scores.Start();
        UseServer(scores.BaseUrl());

        // Not logged in: the game posts "No name" and no picture, like many players do.
        Modules::fbName = "No name";
        Modules::totalScore = 150.0f;
        Modules::countryEnemy = 1;
        auto* loader = GameObject::Create("ListResourcesGame")->AddComponent<LoadListEnemy>();
        loader->CallStart();
        // The 8 seed players without a country; the server leaves the player's own row out.
        ASSERT_TRUE(RunUntil([] { return !Modules::fbHighScore.empty(); }));
        ASSERT_EQ(Modules::fbHighScore.size(), 8u);

        // The run starts: the weakest player still ahead is the first to beat.
        EXPECT_FALSE(NetworkManager::TrimToRival());
        ASSERT_EQ(Modules::fbHighScore.size(), 8u);
        EXPECT_EQ(Opponents().back(), (Entry{"Sam", 310.0f, "Null"}));
        EXPECT_EQ(Opponents().front(), (Entry{"Maya", 18750.0f, "Null"}));
    }
    std::filesystem::remove_all(dir);
}

TEST_F(OpponentListTest, OwnRowsAreThoseOfTheStoredPostOrThePlayersPicture) {
    const std::string me = "http://127.0.0.1:1/social/graph/u1/picture?g&width=128&height=128";
    const std::string friendPicture = "http://127.0.0.1:1/social/graph/u2/picture?g&width=128&height=128";
    struct Case {
        const char* what;
        const char *postedName, *postedAvatar;  // nullptr: nothing stored
        int postedScore;
        std::string ownPicture;  // Modules::fbLinkAvatar
        std::vector<Entry> before, after;
    };
    const Case cases[] = {
        {"the posted row goes; another unnamed player ahead stays", "No name", "Null", 150, "Null",
         {{"No name", 900.0f, "Null"}, {"Sam", 310.0f, "Null"}, {"No name", 150.0f, "Null"}},
         {{"No name", 900.0f, "Null"}, {"Sam", 310.0f, "Null"}}},
        {"a name as the server shows it: ';' and line breaks replaced", "Ann;Lee\nX", "Null", 400, "Null",
         {{"Ann,Lee X", 400.0f, "Null"}, {"Ann;Lee\nX", 400.0f, "Null"}},
         {{"Ann;Lee\nX", 400.0f, "Null"}}},
        {"nothing stored, not logged in: nothing goes", nullptr, nullptr, 0, "Null",
         {{"No name", 150.0f, "Null"}}, {{"No name", 150.0f, "Null"}}},
        {"logged in: the player's picture names the player at any score", "Kim", me.c_str(), 500, me,
         {{"Kim", 800.0f, me}, {"Kim", 600.0f, friendPicture}, {"Kim", 500.0f, me}},
         {{"Kim", 600.0f, friendPicture}}},
    };
    for (const Case& c : cases) {
        OpponentList::ForgetPost();
        if (c.postedName) OpponentList::RememberPost(c.postedName, c.postedAvatar, c.postedScore);
        Modules::fbLinkAvatar = c.ownPicture;
        SetOpponents(c.before);
        EXPECT_EQ(OpponentList::DropOwnRows(), static_cast<int>(c.before.size() - c.after.size())) << c.what;
        EXPECT_EQ(Opponents(), c.after) << c.what;
        EXPECT_EQ(OpponentList::DropOwnRows(), 0) << c.what;  // a second look changes nothing
    }
}

}  // namespace
}  // namespace rl::testing
