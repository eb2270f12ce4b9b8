// The requests against a stand-in server: the post's form and its answers, the record fetch and
// the opponent loader's post-then-read.
#include <optional>

#include "core/save_load_data.h"
#include "online/load_list_enemy.h"
#include "online/score_requests.h"
#include "online_fixture.h"

namespace rl::testing {
namespace {

class RequestsTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        UseServer(server.Base());
    }
    // Posts once; the owner's flag after the answer.
    bool Post() {
        // Both locals are written by the coroutine through references, so they have to stay alive
        // until it has finished; that is why the wait comes before the return. The finished flag
        // is separate because a refused post also ends, with statusPost still false.
        bool statusPost = false;
        bool finished = false;
        struct Runner {
            static Routine Run(bool& status, bool& finished) {
                co_await ScoreRequests::PostScore(status);
                finished = true;
            }
        };
        host->StartCoroutine(Runner::Run(statusPost, finished));
        EXPECT_TRUE(RunUntil([&] { return finished; }));
        return statusPost;
    }
    // Constructed with the fixture, before SetUp asks for its address. GoogleTest builds a new
    // fixture for each test, so the recorded forms start empty.
    StandInServer server;
};

TEST_F(RequestsTest, PostSendsTheFieldsInOrderWithNullForMissingValues) {
    server.Answer("PostScoreRL.php", "Done");
    // A tie goes to the even neighbour, so 1234.5 is sent as 1234, not 1235.
    Modules::totalScore = 1234.5f;  // nearest integer, half to even
    Modules::winNow = 2;
    Modules::loseNow = 1;
    Modules::fbName = "";  // never logged in
    Modules::fbLinkAvatar = "";
    ASSERT_TRUE(Post());
    SaveLoadData::SaveData("CodeCountry", "VN", true);
    // The & in the name and in the link is also the separator of form fields, so both values must
    // arrive whole.
    Modules::fbName = "Ann & Bo";
    Modules::fbLinkAvatar = "https://pics.example/a?x=1&y=2";
    ASSERT_TRUE(Post());
    const auto forms = server.Forms("PostScoreRL.php");
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0], (Fields{{"table", "useRushline"},
                                {"idUser", "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"},
                                {"name", "Null"},
                                {"avatar", "Null"},
                                {"score", "1234"},
                                {"country", "Null"},
                                {"win", "2"},
                                {"lose", "1"},
                                {"fail", "0"}}));
    EXPECT_EQ(forms[1][2], (std::pair<std::string, std::string>{"name", "Ann & Bo"}));
    EXPECT_EQ(forms[1][3], (std::pair<std::string, std::string>{"avatar", "https://pics.example/a?x=1&y=2"}));
    EXPECT_EQ(forms[1][5], (std::pair<std::string, std::string>{"country", "VN"}));
    EXPECT_EQ(forms[1][6], (std::pair<std::string, std::string>{"win", "0"}));  // cleared by the first "Done"
}

TEST_F(RequestsTest, OnlyExactlyDoneClearsTheRaceCounters) {
    struct Case {
        const char* answer;
        bool posted;
    };
    // The counters are refilled each round and add up to 3 + 2 + 1 = 6, so a sum of 6 means
    // untouched and 0 means all three were cleared.
    for (const Case& c : {Case{"Done ", false}, Case{"done", false}, Case{"", false}, Case{"Done", true}}) {
        Modules::winNow = 3;
        Modules::loseNow = 2;
        Modules::failNow = 1;
        server.Answer("PostScoreRL.php", c.answer);
        EXPECT_EQ(Post(), c.posted) << '"' << c.answer << '"';
        EXPECT_EQ(Modules::winNow + Modules::loseNow + Modules::failNow, c.posted ? 0 : 6) << c.answer;
    }
}

TEST_F(RequestsTest, NullDeviceDoesNotPost) {
    DeviceIdentifier::SetOverride("Null");
    // True here does not mean that the server took a score: without an identifier the flag is set
    // and no form goes out.
    EXPECT_TRUE(Post());
    EXPECT_TRUE(server.Forms("PostScoreRL.php").empty());
}

TEST_F(RequestsTest, MissionAndChallengeRecordsReachTheirCallback) {
    server.Answer("GetMissions.php", "4;20240101;3;10;0;1000");
    server.Answer("GetChallenge.php", "8;20240101;BOOK;4");  // four fields: no challenge
    // The outer optional tells whether the callback ran, the inner one whether it got a record.
    // The wait below looks at the outer one only, so a refused challenge ends it too.
    std::optional<std::optional<std::string>> mission, challenge;
    host->StartCoroutine(ScoreRequests::GetValueMissions(0.1f, 10.0f, [&](auto r) { mission = r; }));
    host->StartCoroutine(ScoreRequests::GetValueChallenge(0.1f, 10.0f, [&](auto r) { challenge = r; }));
    ASSERT_TRUE(RunUntil([&] { return mission && challenge; }));
    EXPECT_EQ(*mission, std::optional<std::string>("4;20240101;3;10;0;1000"));
    EXPECT_EQ(*challenge, std::nullopt);
    EXPECT_EQ(server.Forms("GetMissions.php")[0], (Fields{{"table", "MissionsVomble"}}));
    EXPECT_EQ(server.Forms("GetChallenge.php")[0], (Fields{{"table", "ChallengeVomble"}}));
}

TEST_F(RequestsTest, OpponentsAreReadOnlyAfterASuccessfulPost) {
    server.Answer("PostScoreRL.php", "error");
    server.Answer("GetScoreCountryRL.php", "a;Null;9000\nb;Null;100\n");
    Modules::totalScore = 5000.0f;
    Modules::fbHighScore = {1.0f};  // an earlier run's list
    auto* loader = host->gameObject()->AddComponent<LoadListEnemy>();
    loader->CallStart();
    // The old list is dropped at once, before any frame runs or any answer arrives.
    EXPECT_TRUE(Modules::fbHighScore.empty());
    // Without this wait the checks below could pass merely because the post had not gone out yet.
    ASSERT_TRUE(RunUntil([&] { return server.Forms("PostScoreRL.php").size() == 1; }));
    RunUntil([] { return false; }, 0.5, 0.1);  // about 5 s of game time: the check keeps waiting
    EXPECT_FALSE(loader->statusPost);
    EXPECT_TRUE(loader->IsInvoking("PostScoreWorld"));
    EXPECT_TRUE(server.Forms("GetScoreCountryRL.php").empty());

    server.Answer("PostScoreRL.php", "Done");
    loader->CallStart();
    ASSERT_TRUE(RunUntil([] { return !Modules::fbHighScore.empty(); }));
    // With a best of 5000 the 9000 row is kept and the 100 row is dropped.
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"a"}));
    // An opponent read: the server is asked to leave this device's own row out.
    EXPECT_EQ(server.Forms("GetScoreCountryRL.php")[0],
              (Fields{{"table", "useRushline"},
                      {"limit", "30"},
                      {"country", "Null"},
                      {"idUser", "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"}}));
}

TEST_F(RequestsTest, OnlyOpponentReadsOfADeviceWithAnIdentifierSendIt) {
    using OwnRow = ScoreRequests::OwnRow;
    const std::pair<std::string, std::string> own{"idUser", "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678"};
    // The leaderboards show the player among the others.
    EXPECT_EQ(ScoreRequests::TableForm(false), (Fields{{"table", "useRushline"}, {"limit", "30"}}));
    // The country adds a third field after table and limit; leaving out the own row appends idUser
    // last.
    EXPECT_EQ(ScoreRequests::TableForm(true).size(), 3u);
    EXPECT_EQ(ScoreRequests::TableForm(false, OwnRow::leftOut).back(), own);
    EXPECT_EQ(ScoreRequests::TableForm(true, OwnRow::leftOut).back(), own);
    // Without an identifier nothing was posted: nothing to leave out.
    DeviceIdentifier::SetOverride("Null");
    EXPECT_EQ(ScoreRequests::TableForm(true, OwnRow::leftOut).size(), 3u);
}

TEST_F(RequestsTest, FriendOpponentsKeepWaitingWithoutTheSocialNetwork) {
    Modules::countryEnemy = 0;
    auto* loader = host->gameObject()->AddComponent<LoadListEnemy>();
    loader->CallStart();
    // 300 frames of 0.02 s are 6 s of game time, after which both checks are still pending and
    // nothing was posted to the score server.
    Frames(300, 0.02);
    EXPECT_TRUE(loader->IsInvoking("PostScoreFBNew"));
    EXPECT_TRUE(loader->IsInvoking("GetScoreFBNew"));
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_TRUE(server.Forms("PostScoreRL.php").empty());
}

}  // namespace
}  // namespace rl::testing
