// The six score-server scripts through real HTTP on loopback, once over SQLite and once over a
// throw-away PostgreSQL cluster.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "server/protocol.h"
#include "server/score_store.h"
#include "server_test_support.h"

namespace rl::server::testing {
namespace {

namespace p = protocol;
using namespace std::chrono_literals;

// The form shared by the table reads. Its limit of 30 is far above the handful of players in a
// test, so a missing row means the server left it out, not that the limit cut it off.
const Fields kWorld{{"table", "useRushline"}, {"limit", "30"}};

Fields Country(const std::string& country, const std::string& limit = "30") {
    return {{"table", "useRushline"}, {"limit", limit}, {"country", country}};
}

// Every test runs once per storage and gets its own server on an empty database: a SQLite file in
// a fresh folder, or PostgreSQL tables dropped beforehand. Tests may therefore reuse device ids
// such as dev-a without seeing each other's scores.
class ScoreScripts : public ::testing::TestWithParam<Storage> {
protected:
    // GTEST_SKIP returns from SetUp at once and gtest then leaves out the test body, so server_
    // stays null in a skipped test and server() is not reached. Url() must be asked first, because
    // it is what fills in Reason().
    void SetUp() override {
        if (GetParam() == Storage::PostgreSQL && PostgresCluster::Url().empty()) GTEST_SKIP() << PostgresCluster::Reason();
        server_ = std::make_unique<RunningServer>(GetParam());
    }
    RunningServer& server() { return *server_; }

    // Posts and expects "Done"; each post one microsecond after the last, so the order of posts is
    // the order in which scores were reached.
    void Store(const Fields& fields) {
        // The server's clock stands still unless a test moves it. Without this step two posts
        // would carry the same time and a tie would fall through to the comparison of device ids.
        server().AdvanceTime(1us);
        // A failed ASSERT leaves Store but not the calling test, which goes on and may report
        // further mismatches caused by the missing score.
        ASSERT_EQ(server().Answer(std::string(p::kPostScore), fields), "Done");
    }

    std::unique_ptr<RunningServer> server_;
};

TEST_P(ScoreScripts, TablesAnswerRowsBestFirstWithTrailingLineFeeds) {
    EXPECT_EQ(server().Answer("GetScoreRL.php", kWorld), "null");  // nothing posted yet
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", Country("VN")), "null");
    EXPECT_EQ(server().Answer("GetDataMultiplayerRL.php", kWorld), "null");

    // The avatar holds '&' and '=', which would split the form if sent raw. Encode escapes both,
    // and the expected rows below show the address coming back whole.
    Store(With(With(PostFields("dev-a", 300, "VN"), "name", "Ann"), "avatar", "https://graph.example/1/picture?g&width=128&height=128"));
    Store(With(PostFields("dev-b", 900, "US"), "name", "Bo"));
    Store(With(PostFields("dev-c", 500, "VN"), "name", "Cy"));
    // "Null" is the value a post carries for an absent name, avatar or country. It is stored and
    // answered as that word, and it can be asked for like a country, as the read with
    // Country("Null") shows.
    Store(PostFields("dev-d", 700, "Null"));

    EXPECT_EQ(server().Answer("GetScoreRL.php", kWorld),
              "Bo;Null;900\nNull;Null;700\nCy;Null;500\nAnn;https://graph.example/1/picture?g&width=128&height=128;300\n");
    EXPECT_EQ(server().Answer("GetScoreRL.php", {{"table", "useRushline"}, {"limit", "2"}}), "Bo;Null;900\nNull;Null;700\n");
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", Country("VN")),
              "Cy;Null;500\nAnn;https://graph.example/1/picture?g&width=128&height=128;300\n");
    // Lower-case "vn" finds the players posted as "VN", and the limit of 1 applies after the
    // country filter: Cy with 500 stays and Ann with 300 is cut.
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", Country("vn", "1")), "Cy;Null;500\n");
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", Country("Null")), "Null;Null;700\n");
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", Country("FR")), "null");
    // Nobody raced yet, so nobody is on the multiplayer table.
    EXPECT_EQ(server().Answer("GetDataMultiplayerRL.php", kWorld), "null");

    // A table this server does not serve answers "null" and stores nothing.
    EXPECT_EQ(server().Answer("PostScoreRL.php", With(PostFields("dev-e", 1, "VN"), "table", "otherGame")), "null");
    // An unknown but well-formed table name is answered with "null" and status 200. A malformed
    // one, such as the name with a quote in the bad-request test, gets 400 instead.
    EXPECT_EQ(server().Answer("GetScoreRL.php", {{"table", "otherGame"}, {"limit", "30"}}), "null");
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", {{"table", "otherGame"}, {"limit", "30"}, {"country", "VN"}}), "null");
    EXPECT_EQ(server().Answer("GetDataMultiplayerRL.php", {{"table", "otherGame"}, {"limit", "30"}}), "null");
}

// The second post from dev-a has a lower score, so 800 stays, yet its name and country still
// replace the old ones. That is why Anna turns up under US and the VN table becomes empty.
TEST_P(ScoreScripts, PostKeepsTheBestScoreReplacesTheProfileAndAddsRaceCounts) {
    Store(With(With(With(PostFields("dev-a", 800, "VN"), "name", "Ann"), "win", "2"), "lose", "1"));
    Store(With(With(With(PostFields("dev-a", 300, "US"), "name", "Anna"), "win", "1"), "fail", "1"));
    Store(PostFields("dev-b", 500, "US"));

    EXPECT_EQ(server().Answer("GetScoreRL.php", kWorld), "Anna;Null;800\nNull;Null;500\n");
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", Country("US")), "Anna;Null;800\nNull;Null;500\n");
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", Country("VN")), "null");
    // 3 wins, 1 loss, 1 fail: 3 x 3 - 1 - 1.
    EXPECT_EQ(server().Answer("GetDataMultiplayerRL.php", kWorld), "Anna;Null;7\n");

    // One point more is enough to replace 800. The post carries the default name "Null", so the
    // name Anna is lost with it: the profile follows the latest post, whatever it holds.
    Store(PostFields("dev-a", 801, "US"));
    EXPECT_EQ(server().Answer("GetScoreRL.php", {{"table", "useRushline"}, {"limit", "1"}}), "Null;Null;801\n");
}

// dev-z reaches 400 one microsecond before dev-y. The third post repeats that score later. If it
// refreshed the stored time, dev-y would move to the top, and Zed in first place shows that it
// does not.
TEST_P(ScoreScripts, TiesGoToWhoReachedTheScoreFirstThenToTheLowerId) {
    Store(PostFields("dev-z", 400));
    Store(PostFields("dev-y", 400));
    Store(With(PostFields("dev-z", 400), "name", "Zed"));  // the same score again does not make it newer
    EXPECT_EQ(server().Answer("GetScoreRL.php", kWorld), "Zed;Null;400\nNull;Null;400\n");

    // Reached in the same microsecond: the device identifier decides, byte by byte.
    server().AdvanceTime(1s);
    // These posts go through Answer because Store would move the clock between them. They are sent
    // as q, P, p but must come back as P, p, q: the bytes are 0x50, 0x70 and 0x71. A database
    // collation that ignores case at first could order them differently, so both storages have to
    // compare bytes.
    for (const char* id : {"dev-q", "dev-P", "dev-p"})
        ASSERT_EQ(server().Answer("PostScoreRL.php", With(PostFields(id, 999), "name", id)), "Done");
    EXPECT_EQ(server().Answer("GetScoreRL.php", {{"table", "useRushline"}, {"limit", "3"}}),
              "dev-P;Null;999\ndev-p;Null;999\ndev-q;Null;999\n");
}

// Points are three per win, less one for each loss and each fail, and never below zero. busy gets
// 3 x 3 - 3 = 6 and unlucky gets 0 - 5 - 2 = -7, shown as 0. Three players share 6 points, so the
// wins put busy first and the best score then puts fast (900) before steady (100).
TEST_P(ScoreScripts, MultiplayerRanksByRacePointsThenWinsThenBestScore) {
    // The name is set to the id so that each expected row tells which player it stands for, as
    // rows do not carry the id.
    auto races = [](std::string id, int score, int win, int lose, int fail) {
        return With(With(With(With(PostFields(id, score), "name", id), "win", std::to_string(win)), "lose",
                         std::to_string(lose)),
                    "fail", std::to_string(fail));
    };
    Store(races("steady", 100, 2, 0, 0));    // 6
    Store(races("busy", 100, 3, 3, 0));      // 6, more wins
    Store(races("unlucky", 100, 0, 5, 2));   // below zero: 0, still listed
    Store(races("ace", 50, 4, 0, 0));        // 12
    Store(races("fast", 900, 2, 0, 0));      // 6 like steady, better best score
    Store(races("idle", 5000, 0, 0, 0));     // never raced: not listed
    EXPECT_EQ(server().Answer("GetDataMultiplayerRL.php", kWorld),
              "ace;Null;12\nbusy;Null;6\nfast;Null;6\nsteady;Null;6\nunlucky;Null;0\n");
    EXPECT_EQ(server().Answer("GetDataMultiplayerRL.php", {{"table", "useRushline"}, {"limit", "2"}}),
              "ace;Null;12\nbusy;Null;6\n");
}

TEST_P(ScoreScripts, AReadWithAnIdUserLeavesOutThatPlayerOnly) {
    // dev-a and dev-b read exactly alike; only the id tells them apart.
    Store(With(PostFields("dev-a", 500, "VN"), "name", "Ann"));
    Store(With(PostFields("dev-b", 500, "VN"), "name", "Ann"));
    Store(With(PostFields("dev-c", 900, "VN"), "name", "Bo"));
    // The answer when nobody is left out. Ann appears twice because two devices use that name with
    // the same score.
    const std::string all = "Bo;Null;900\nAnn;Null;500\nAnn;Null;500\n";
    struct Case {
        std::string idUser, world;
    };
    // Leaving out dev-a or dev-b must remove exactly one of the two equal rows. A filter on name
    // or score would remove both, or the wrong one, without the count giving it away for dev-c.
    const Case cases[] = {
        {"dev-a", "Bo;Null;900\nAnn;Null;500\n"},
        {"dev-b", "Bo;Null;900\nAnn;Null;500\n"},
        {"dev-c", "Ann;Null;500\nAnn;Null;500\n"},
        {"DEV-A", all},             // ids match byte by byte
        {"dev-x", all},             // nobody with that id
        {"dev-a'OR'1'='1", all},   // a value, never SQL
    };
    // All players are from VN, so the world table and the country table must give the same answer
    // for each case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idUser);
        EXPECT_EQ(server().Answer("GetScoreRL.php", With(kWorld, "idUser", c.idUser)), c.world);
        EXPECT_EQ(server().Answer("GetScoreCountryRL.php", With(Country("VN"), "idUser", c.idUser)), c.world);
    }
    // The limit counts the rows that are answered.
    EXPECT_EQ(server().Answer("GetScoreRL.php", With(With(kWorld, "limit", "1"), "idUser", "dev-c")), "Ann;Null;500\n");
    // The only player of a country left out: nothing to answer.
    Store(With(PostFields("dev-d", 100, "FR"), "name", "Di"));
    // A table emptied by the filter gives the same "null" as a country without players.
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", With(Country("FR"), "idUser", "dev-d")), "null");
    // Without the field (the leaderboards) everybody is there, as before.
    EXPECT_EQ(server().Answer("GetScoreRL.php", kWorld), "Bo;Null;900\nAnn;Null;500\nAnn;Null;500\nDi;Null;100\n");

    // Checked like a post's idUser, and never echoed.
    for (const std::string& bad : {std::string("dev a"), std::string(129, 'd'), std::string(), std::string("dev\x01")}) {
        for (const char* script : {"GetScoreRL.php", "GetScoreCountryRL.php"}) {
            SCOPED_TRACE(script);
            // The country field goes to both scripts so that one form serves both. The check on
            // the start of the body then makes sure the refusal is about idUser and not about
            // another field.
            auto result = server().Send(script, With(Country("VN"), "idUser", bad));
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 400);
            EXPECT_EQ(result->body.rfind("idUser ", 0), 0u) << result->body;
            // Searching for an empty string succeeds at position 0, so the check for an echo would
            // fail for the empty id even with a correct answer.
            if (!bad.empty()) {
                EXPECT_EQ(result->body.find(bad), std::string::npos);
            }
        }
    }
    Fields twice = With(kWorld, "idUser", "dev-a");
    // With replaces a field that is already there, so a repeated field has to be appended by hand.
    // The server refuses the form instead of picking one of the two ids.
    twice.emplace_back("idUser", "dev-b");
    EXPECT_EQ(server().Answer("GetScoreRL.php", twice), "HTTP 400");

    // An id in the address (the game sends it in the body) is not written to the access log.
    auto sent = server().client().Post("/GetScoreRL.php?idUser=dev-secret&x=1", Encode(kWorld),
                                       "application/x-www-form-urlencoded");
    ASSERT_TRUE(sent);
    // Its line is written just after the answer went out.
    std::vector<std::string> lines;
    // Looks at lines through a reference, so each call judges the copy of the log fetched last.
    // The pattern wants the id replaced by "-" while the parameter x beside it stays readable.
    const auto hasMasked = [&] {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find(" POST /GetScoreRL.php?idUser=-&x=1 200 ") != std::string::npos;
        });
    };
    // Takes at most 200 looks with 5 ms between them and stops as soon as the masked line is
    // there. A log without that line fails at the check below instead of hanging.
    for (int i = 0; i < 200 && !hasMasked(); ++i, std::this_thread::sleep_for(5ms)) lines = server().LogLines();
    EXPECT_TRUE(hasMasked());
    // Checks the whole log, since the id could also have ended up in a line other than the masked
    // one.
    for (const std::string& line : lines) EXPECT_EQ(line.find("dev-secret"), std::string::npos) << line;
}

// A row uses ';' between fields and a line feed at its end, so neither may appear inside a value.
// In the name ';' turns into ',' and line breaks into spaces. In the address they are
// percent-escaped (';' is %3B), which keeps the address usable.
TEST_P(ScoreScripts, SeparatorsInNamesAndAddressesNeverBreakARow) {
    const std::string name = "Ann;Lee\nX\rY", avatar = "https://pics.example/a;b\nc\rd";
    Store(With(With(PostFields("dev-a", 10), "name", name), "avatar", avatar));
    Store(PostFields("dev-b", 5));
    std::string answer = server().Answer("GetScoreRL.php", kWorld);
    EXPECT_EQ(answer, "Ann,Lee X Y;https://pics.example/a%3Bb%0Ac%0Dd;10\nNull;Null;5\n");

    // What was sent is what is stored.
    server().server().Stop();
    // Reads the database directly after the server has stopped, to show that the replacement
    // happens when a row is answered and not when it is stored. The fixture's destructor calls
    // Stop() once more, so Stop() has to bear a second call.
    auto store = ScoreStore::Open(server().database(), 1);
    // With a limit of 1 this is the best row, dev-a with 10 over dev-b with 5. The ASSERT on the
    // size guards the access to rows[0].
    auto rows = store->World("useRushline", 1, {});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, name);
    EXPECT_EQ(rows[0].avatar, avatar);
}

// One refused form, for posts and reads alike. what is printed in the trace to tell which case
// failed.
struct BadPost {
    const char* what;
    Fields fields;
};

TEST_P(ScoreScripts, BadRequestsGet400WithAReasonAndChangeNothing) {
    Store(With(PostFields("dev-a", 100), "name", "Ann"));
    // The score of 5000 is far above the stored 100, so a bad request that got through would show
    // in the final read of the table.
    const Fields good = PostFields("dev-a", 5000);
    // Each entry starts from the valid form and spoils a single field. 2147483648 is one more than
    // a signed 32-bit number can hold. The name with NUL passes its length of 3, as the string
    // would otherwise end at the NUL. The repeated score is appended in a lambda because With
    // would overwrite the first.
    const std::vector<BadPost> posts = {
        {"score below zero", With(good, "score", "-1")},
        {"score with a point", With(good, "score", "12.5")},
        {"score past 32 bits", With(good, "score", "2147483648")},
        {"score with a sign", With(good, "score", "+5")},
        {"score empty", With(good, "score", "")},
        {"score as words", With(good, "score", "lots")},
        {"win too large", With(good, "win", "10001")},
        {"lose negative", With(good, "lose", "-2")},
        {"country of three letters", With(good, "country", "VNM")},
        {"country with a digit", With(good, "country", "V1")},
        {"country empty", With(good, "country", "")},
        {"name too long", With(good, "name", std::string(101, 'n'))},
        {"name not UTF-8", With(good, "name", "\xff\xfe")},
        {"name with NUL", With(good, "name", std::string("a\0b", 3))},
        {"avatar not an address", With(good, "avatar", "file:///etc/passwd")},
        {"avatar too long", With(good, "avatar", "https://x/" + std::string(1100, 'a'))},
        {"idUser with a space", With(good, "idUser", "dev a")},
        {"idUser too long", With(good, "idUser", std::string(129, 'd'))},
        {"idUser empty", With(good, "idUser", "")},
        {"table with a quote", With(good, "table", "useRushline'--")},
        {"score twice", [&] { Fields f = good; f.emplace_back("score", "1"); return f; }()},
    };
    // Every field of a post is required, and the answer names the one that is absent. Adding a
    // required field to the server means adding it here and to PostFields.
    for (const char* field : {"table", "idUser", "name", "avatar", "score", "country", "win", "lose", "fail"}) {
        SCOPED_TRACE(field);
        auto result = server().Send("PostScoreRL.php", Without(good, field));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        EXPECT_EQ(result->body, std::string(field) + " is missing\n");
    }
    for (const auto& bad : posts) {
        SCOPED_TRACE(bad.what);
        auto result = server().Send("PostScoreRL.php", bad.fields);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400);
        // One line feed in total and one at the end mean that the reason is exactly one line.
        EXPECT_EQ(std::count(result->body.begin(), result->body.end(), '\n'), 1) << result->body;
        EXPECT_EQ(result->body.back(), '\n');
    }
    const std::vector<BadPost> reads = {
        {"limit 0", {{"table", "useRushline"}, {"limit", "0"}}},
        {"limit 101", {{"table", "useRushline"}, {"limit", "101"}}},
        {"limit missing", {{"table", "useRushline"}}},
        {"table missing", {{"limit", "30"}}},
    };
    // Both scripts get the same forms, so they must agree on which limits they refuse.
    for (const auto& bad : reads) {
        SCOPED_TRACE(bad.what);
        EXPECT_EQ(server().Answer("GetScoreRL.php", bad.fields), "HTTP 400");
        EXPECT_EQ(server().Answer("GetDataMultiplayerRL.php", bad.fields), "HTTP 400");
    }
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", Country("USA")), "HTTP 400");
    EXPECT_EQ(server().Answer("GetScoreCountryRL.php", Without(Country("VN"), "country")), "HTTP 400");

    // Bodies that are not forms, broken escapes and oversized bodies.
    auto& client = server().client();
    auto encoded = Encode(good);
    EXPECT_EQ(client.Post("/PostScoreRL.php", encoded, "text/plain")->status, 400);
    // 'G' is not a hexadecimal digit, so %G1 cannot be decoded.
    EXPECT_EQ(client.Post("/PostScoreRL.php", encoded + "&name=%G1", "application/x-www-form-urlencoded")->status, 400);
    // 9000 extra bytes push the body over the accepted size, which is answered with its own status
    // 413 and not with the 400 for bad content.
    EXPECT_EQ(client.Post("/PostScoreRL.php", encoded + std::string(9000, 'x'), "application/x-www-form-urlencoded")->status, 413);
    EXPECT_EQ(client.Get("/PostScoreRL.php")->status, 405);

    // The original score and name are still there and no race was counted, so none of the requests
    // above left a trace.
    EXPECT_EQ(server().Answer("GetScoreRL.php", kWorld), "Ann;Null;100\n");
    EXPECT_EQ(server().Answer("GetDataMultiplayerRL.php", kWorld), "null");
}

TEST_P(ScoreScripts, MissionAndChallengeAreTheDaysRecordForEveryone) {
    // Day 20000 is 2024-10-04; with three missions and two challenges it picks the third and the first.
    server().SetTime(LocalNoonOfDay(20000));
    const Fields missions{{"table", "MissionsVomble"}}, challenge{{"table", "ChallengeVomble"}};
    EXPECT_EQ(server().Answer("GetMissions.php", missions), "3;20241004;2;6;2;3");
    EXPECT_EQ(server().Answer("GetChallenge.php", challenge), "1;20241004;RUN;0;100,500");

    // Noon plus eleven hours is 23:00. A server that changed days by UTC could already answer the
    // next record in zones west of Greenwich.
    server().SetTime(LocalNoonOfDay(20000) + 11h);  // still the same local day
    EXPECT_EQ(server().Answer("GetMissions.php", missions), "3;20241004;2;6;2;3");

    server().SetTime(LocalNoonOfDay(20001));
    // The picks agree with the day number modulo the number of records: 20001 % 3 = 0 gives the
    // first mission and 20001 % 2 = 1 the second challenge.
    EXPECT_EQ(server().Answer("GetMissions.php", missions), "1;20241005;0;5;0;500");
    EXPECT_EQ(server().Answer("GetChallenge.php", challenge), "2;20241005;BOOK;4;1,3");

    // The same record on a later day still differs in its date field.
    server().SetTime(LocalNoonOfDay(20003));
    EXPECT_EQ(server().Answer("GetMissions.php", missions), "3;20241007;2;6;2;3");

    // Each script answers for its own table name and gives "null" for another, while a form with
    // no table at all is a bad request.
    EXPECT_EQ(server().Answer("GetMissions.php", challenge), "null");
    EXPECT_EQ(server().Answer("GetChallenge.php", {{"table", "useRushline"}}), "null");
    EXPECT_EQ(server().Answer("GetMissions.php", {}), "HTTP 400");
}

TEST_P(ScoreScripts, PlayersOutliveARestart) {
    Store(With(With(PostFields("dev-a", 250), "name", "Ann"), "win", "1"));
    // The second start finds the schema in place and migrates nothing twice.
    server().Restart();
    Store(With(PostFields("dev-a", 100), "win", "1"));
    // The post after the restart has a lower score and the name "Null": 250 survives and Ann does
    // not. The wins add up across the restart, 1 + 1, which makes 6 points in the multiplayer
    // table.
    EXPECT_EQ(server().Answer("GetScoreRL.php", kWorld), "Null;Null;250\n");
    EXPECT_EQ(server().Answer("GetDataMultiplayerRL.php", kWorld), "Null;Null;6\n");
}

// The lambda gives each run a readable suffix in place of an index, so one storage can be picked
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Storage, ScoreScripts, ::testing::Values(Storage::SQLite, Storage::PostgreSQL),
                         [](const auto& info) { return info.param == Storage::SQLite ? "SQLite" : "PostgreSQL"; });

}  // namespace
}  // namespace rl::server::testing
