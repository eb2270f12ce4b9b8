// The social service through real HTTP: login, profile and picture, scores, the friends' table,
// shares and invitations, and the refusals of ids and tokens the service never issued.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "server/social_service.h"
#include "server_test_support.h"

namespace rl::server::testing {
namespace {

using json = nlohmann::json;

// Every test gets its own server over loopback HTTP, with a new SQLite database and two seeded
// players, so friends and scores start out the same each time. Login posts a name and returns the
// JSON whose id and access_token the later requests carry. Post and Get reduce an exchange to a
// status and a parsed body, so a test can check a refusal the same way as a success. The name
// rules are also checked directly on the service, without a request.
class SocialServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<RunningServer>(Storage::SQLite, [](ServerConfig& config) {
            config.seedPlayers = true;
            // The stream is a temporary, closed at the end of this statement, so the file is
            // complete on disk before the callback returns. Maya's 18750 and Avery's 200 lie on
            // either side of the 1200 that a test posts later.
            std::ofstream(config.dataDir + "/seed_players.txt") << "# name;country;score;win;lose\n"
                                                                    "Maya Rose Lane;Null;18750;1;1\nAvery;US;200;0;0\n";
        });
    }
    // POST a form; the status and the decoded JSON body.
    std::pair<int, json> Post(const std::string& path, const Fields& fields) {
        auto res = server->client().Post("/" + path, Encode(fields), "application/x-www-form-urlencoded");
        // A result without a response is false and must not be dereferenced. Status 0 matches no
        // expected status, so the caller's check fails instead of crashing.
        if (!res) return {0, json()};
        // With exceptions off, a body that is not JSON becomes a discarded value, and the status
        // can still be compared.
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    std::pair<int, json> Get(const std::string& target) {
        // The query is part of `target`; unlike in Post, nothing passes through Encode here.
        auto res = server->client().Get("/" + target);
        if (!res) return {0, json()};
        return {res->status, json::parse(res->body, nullptr, false)};
    }
    // Logs in and returns the answer (id, access_token, first_name, picture).
    json Login(const std::string& name) {
        auto [status, body] = Post("social/login", {{"name", name}, {"scope", "user_friends,public_profile"}});
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed login is
        // recorded and the test runs on with whatever body came back.
        EXPECT_EQ(status, 200) << body.dump();
        return body;
    }

    std::unique_ptr<RunningServer> server;
};

TEST_F(SocialServiceTest, LoginIssuesAnIdWithProfileAndPicture) {
    // Dropping \x01 and \x7f leaves two blanks between the words, which shrink to one; the blanks
    // and the newline at the ends go too.
    const json me = Login("  Robin\x01 \x7f Hood\n ");
    const std::string id = me["id"], token = me["access_token"];
    EXPECT_FALSE(id.empty());
    EXPECT_GE(token.size(), 32u);
    EXPECT_EQ(me["name"], "Robin Hood");  // control characters gone, blanks made single
    EXPECT_EQ(me["first_name"], "Robin");
    EXPECT_NE(me["picture"].get<std::string>().find("/social/graph/" + id + "/picture?g&width=128&height=128"),
              std::string::npos);
    EXPECT_NE(Login("Robin")["id"], id);  // every login is a new player

    auto [status, profile] = Get("social/graph/me?fields=first_name&access_token=" + token);
    EXPECT_EQ(status, 200);
    // The access log shows the read, never the token.
    bool seen = false;
    // Three requests have been made by now: two logins and the profile read. LogLines waits for
    // that many, since a line may arrive later than its response.
    for (const std::string& line : server->LogLines(3)) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        // The blank after the dash is part of the search text, so the dash must be the whole
        // logged value.
        seen = seen || line.find("/social/graph/me?fields=first_name&access_token=- ") != std::string::npos;
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(profile["first_name"], "Robin");
    EXPECT_EQ(profile["id"], id);

    auto picture = server->client().Get("/social/graph/" + id + "/picture?g&width=128&height=128");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    // A PNG starts with the byte 0x89, so the letters are at offsets 1 to 3.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
}

TEST_F(SocialServiceTest, NamesAreCleanedAndBounded) {
    EXPECT_EQ(SocialService::CleanName(std::string(100, 'a')).size(), protocol::kSocialMaxName);
    // The two bytes of ë must survive while the pair \xc2\x85 goes as a whole, so cleaning has to
    // work on characters and not on single bytes.
    EXPECT_EQ(SocialService::CleanName("Zo\xc3\xab\xc2\x85!"), "Zo\xc3\xab!");  // a C1 control dropped
    // The literal is split because "\xffb" would be read as one longer hex escape.
    EXPECT_EQ(SocialService::CleanName("a\xff" "b"), "ab");                     // not UTF-8: dropped
    for (const char* name : {"", " \t\n", "\x01\x02"}) {
        // Uses Post directly, since Login expects a 200. These names have nothing left once blanks
        // and control characters are removed.
        auto [status, body] = Post("social/login", {{"name", name}});
        EXPECT_EQ(status, 400) << "name " << json(name).dump();
    }
}

TEST_F(SocialServiceTest, ScoresAndTheFriendsTable) {
    const json me = Login("Robin");
    const std::string token = me["access_token"], id = me["id"];
    // Nothing posted yet: the own score reads as an empty data array.
    auto [s0, own0] = Get("social/graph/" + id + "/scores?access_token=" + token);
    EXPECT_EQ(s0, 200);
    EXPECT_EQ(own0["data"], json::array());

    auto [s1, posted] = Post("social/graph/me/scores", {{"score", "1200"}, {"access_token", token}});
    EXPECT_EQ(s1, 200);
    EXPECT_EQ(posted["success"], true);
    auto [s2, own] = Get("social/graph/" + id + "/scores?access_token=" + token);
    // Stops the test here on a wrong count, so the entry read next is a real one.
    ASSERT_EQ(own["data"].size(), 1u);
    EXPECT_EQ(own["data"][0]["score"], 1200);

    // The seed players are the friends; the table is every score, best first, in the Graph shape.
    auto [s3, friends] = Get("social/graph/me/friends?access_token=" + token);
    EXPECT_EQ(friends["data"].size(), 2u);
    auto [s4, table] = Get("social/graph/app/scores?fields=score,user.limit(30)&access_token=" + token);
    EXPECT_EQ(s4, 200);
    // Two friends plus the player: 18750, 1200, 200 in falling order puts the player's own row in
    // the middle.
    ASSERT_EQ(table["data"].size(), 3u);
    EXPECT_EQ(table["data"][0]["user"]["name"], "Maya Rose Lane");
    EXPECT_EQ(table["data"][0]["score"], 18750);
    EXPECT_EQ(table["data"][1]["user"]["id"], id);
    EXPECT_EQ(table["data"][2]["score"], 200);
    // A friend's picture is served as well.
    auto pic = server->client().Get("/social/graph/" + table["data"][0]["user"]["id"].get<std::string>() + "/picture");
    // This request carries neither a token nor a size, and the picture must come all the same.
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->status, 200);
}

TEST_F(SocialServiceTest, SharesAndInvitationsAreRecorded) {
    const std::string token = Login("Robin")["access_token"];
    auto [s1, shared] = Post("social/share", {{"link", "http://127.0.0.1/Others/ChangeLink.php?index=0"},
                                              {"title", "Brisklark"},
                                              {"description", "d"},
                                              {"picture", "http://127.0.0.1/icon.png"},
                                              {"access_token", token}});
    EXPECT_EQ(s1, 200);
    EXPECT_FALSE(shared["post_id"].get<std::string>().empty());
    auto [s2, feed] = Get("social/graph/me/feed?access_token=" + token);
    ASSERT_EQ(feed["data"].size(), 1u);
    // The id answered to the share is the one the feed lists it under.
    EXPECT_EQ(feed["data"][0]["id"], shared["post_id"]);

    // No recipients chosen: the friends not yet invited; the second time nobody is left.
    const Fields invite{{"message", "Come play this great game!"}, {"title", "INVITE FRIENDS"}, {"to", ""},
                        {"max_recipients", "100"}, {"data", ""}, {"access_token", token}};
    auto [s3, first] = Post("social/apprequests", invite);
    EXPECT_EQ(s3, 200);
    EXPECT_EQ(first["to"], "seed-1,seed-2");
    auto [s4, second] = Post("social/apprequests", invite);
    // The first call has already invited both friends, so the same form now reaches nobody.
    EXPECT_EQ(second["to"], "");
    auto [s5, requests] = Get("social/graph/me/apprequests?access_token=" + token);
    // The call that found nobody left is recorded as well, hence two entries, with the older one
    // first. Recipients are an array here, but a comma-joined string in the answer to the post.
    ASSERT_EQ(requests["data"].size(), 2u);
    EXPECT_EQ(requests["data"][0]["to"], json::array({"seed-1", "seed-2"}));
}

TEST_F(SocialServiceTest, IdsAndTokensNotIssuedAreRefused) {
    const std::string token = Login("Robin")["access_token"];
    const std::string other = Login("Kim")["id"];  // issued, but not a friend
    struct Case {
        const char* what;
        std::string target;
        int status;
    };
    // A missing or unknown token gives 401, an id or path the service does not know gives 404, and
    // a real id the caller may not read gives 403. The picture case has no token and still expects
    // 404, because pictures need none.
    const Case gets[] = {
        {"no token", "social/graph/me", 401},
        {"a made-up token", "social/graph/me?access_token=0123456789abcdef0123456789abcdef01234567", 401},
        {"an id never issued", "social/graph/u0000000000000000/scores?access_token=" + token, 404},
        {"the picture of an id never issued", "social/graph/nobody/picture", 404},
        {"the scores of a stranger", "social/graph/" + other + "/scores?access_token=" + token, 403},
        {"a path the graph does not know", "social/graph/me/secrets?access_token=" + token, 404},
    };
    for (const Case& c : gets) EXPECT_EQ(Get(c.target).first, c.status) << c.what;
    EXPECT_EQ(Post("social/graph/me/scores", {{"score", "5"}}).first, 401);
    // The token is valid but belongs to Robin, so writing Kim's score is refused with 403, not
    // 401.
    EXPECT_EQ(Post("social/graph/" + other + "/scores", {{"score", "5"}, {"access_token", token}}).first, 403);
    EXPECT_EQ(Post("social/graph/me/scores", {{"score", "-5"}, {"access_token", token}}).first, 400);
    EXPECT_EQ(Post("social/share", {{"link", "javascript:alert(1)"}, {"access_token", token}}).first, 400);
    // Kim's id exists, yet she is no friend of Robin, so naming her as recipient makes the request
    // itself invalid.
    EXPECT_EQ(Post("social/apprequests", {{"message", "m"}, {"to", other}, {"access_token", token}}).first, 400);
}

}  // namespace
}  // namespace rl::server::testing
