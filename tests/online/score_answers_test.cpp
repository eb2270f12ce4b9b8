// Reading the server's answers: table rows, opponents, mission and challenge records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/modules.h"
#include "online/load_list_enemy.h"
#include "online/score_requests.h"
#include "online/score_rows.h"

namespace rl {
namespace {

TEST(ScoreRowsTest, LinesRanksAndStops) {
    struct Case {
        const char* answer;
        std::vector<int> ranks;  // of the rows read, in order
        bool complete;
    };
    const Case cases[] = {
        {"ann;Null;300\nbob;Null;200\n", {1, 2}, true},            // a final LF adds no row
        {"ann;Null;300\n\nbob;Null;200", {1, 3}, true},            // a blank line leaves a rank gap
        {"ann;Null;300\nbob;200\ncid;Null;100", {1}, false},       // a short line stops, keeps ann
        {"ann;Null;300;extra;more", {1}, true},                    // further fields are ignored
        {"null", {}, true},
        {"", {}, true},
    };
    for (const Case& c : cases) {
        bool complete = false;
        std::vector<int> ranks;
        for (const ScoreRows::Row& row : ScoreRows::Parse(c.answer, &complete)) ranks.push_back(row.rank);
        EXPECT_EQ(ranks, c.ranks) << c.answer;
        EXPECT_EQ(complete, c.complete) << c.answer;
    }
    const auto rows = ScoreRows::Parse("ann;http://a/p.png;300\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "ann");
    EXPECT_EQ(rows[0].avatar, "http://a/p.png");
    EXPECT_EQ(rows[0].score, "300");
}

TEST(OpponentRowsTest, KeepsRowsAtOrAboveTheBestInAnswerOrder) {
    Modules::Reset();
    EXPECT_EQ(LoadListEnemy::AppendOpponents("a;Null;9000\nb;http://x/b.png;7000\nc;Null;5000\nd;Null;3000\n", 5000.0f),
              3);
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{9000.0f, 7000.0f, 5000.0f}));
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Modules::fbAvatarEnemy, (std::vector<std::string>{"Null", "http://x/b.png", "Null"}));
    EXPECT_EQ(Modules::fbNameEnemy.back(), "c");  // the one shown first: equal to the best is kept

    // A score that is not a 32-bit decimal integer stops the reading; what came before stays.
    Modules::Reset();
    EXPECT_EQ(LoadListEnemy::AppendOpponents("a;Null;900\nb;Null;8x0\nc;Null;800", 100.0f), 1);
    EXPECT_EQ(LoadListEnemy::AppendOpponents("d;Null;99999999999", 100.0f), 0);
    EXPECT_EQ(LoadListEnemy::AppendOpponents("null", 0.0f), 0);
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"a"}));
}

TEST(RecordShapeTest, OnlyTheExactFieldCountIsARecord) {
    struct Case {
        const char* answer;
        size_t fields;
        bool record;
    };
    const Case cases[] = {
        {"4;20240101;3;10;0;1000", ScoreRequests::kMissionFields, true},
        {"4;20240101;3;10;0", ScoreRequests::kMissionFields, false},
        {"4;20240101;3;10;0;1000;9", ScoreRequests::kMissionFields, false},
        {"8;20240101;BOOK;4;1,3", ScoreRequests::kChallengeFields, true},
        {"8;20240101;BOOK;4", ScoreRequests::kChallengeFields, false},
        {"8;20240101;BOOK;4;1,3;x", ScoreRequests::kChallengeFields, false},
        {"null", ScoreRequests::kMissionFields, false},
        {"", ScoreRequests::kChallengeFields, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ScoreRequests::IsRecord(c.answer, c.fields), c.record) << c.answer;
}

}  // namespace
}  // namespace rl
