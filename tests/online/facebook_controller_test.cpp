// The social-network controller and its rewards, against the real score server's social service
// (started in-process) and, where the answers must be set by hand, a stand-in graph on loopback.
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

#include "online/facebook_controller.h"
#include "online/message_invite_fb.h"
#include "online/message_share_fb.h"
#include "online_fixture.h"
#include "platform/social/social_network.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "server/score_server.h"

namespace rl::testing {
namespace {

// A list template like the leaderboards page's: List/Content/Item with Avatar, Name, Score, Index.
GameObject* ListTemplate() {
    GameObject* list = GameObject::Create("ListTempFriend");
    GameObject* content = GameObject::Create("Content", list);
    GameObject* item = GameObject::Create("Item", content);
    item->AddComponent<Image>();
    GameObject::Create("Avatar", item)->AddComponent<Image>();
    for (const char* name : {"Name", "Score", "Index"}) GameObject::Create(name, item)->AddComponent<Text>();
    return list;
}

std::vector<std::string> Rows(GameObject* list, const char* field) {
    std::vector<std::string> out;
    GameObject* content = list ? Modules::FindChildObject(list, "Content") : nullptr;
    for (size_t i = 0; content && i < content->childCount(); ++i)
        if (GameObject* f = Modules::FindChildObject(content->child(i), field))
            out.push_back(f->GetComponent<Text>()->text());
    return out;
}

class FacebookControllerTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        SocialNetwork::Reset();
        dir = ScratchFolder("social");
        config = SeededServerConfig(dir);
        config.keepAliveRequests = 1;  // no idle connection for a stop to wait for (RestartService)
        config.accessLog = [this](std::string_view line) {
            std::lock_guard<std::mutex> lock(logMutex);
            if (line.find("/social/activate") != std::string_view::npos) ++activations;
        };
        scores = std::make_unique<server::ScoreServer>(config);
        scores->Start();
        UseServer(scores->BaseUrl());
        SocialNetwork::loginPrompt = [this](auto answer) {
            ++prompts;
            answer(typedName);
        };
    }
    void TearDown() override {
        SocialNetwork::Reset();
        OnlineTest::TearDown();
        scores.reset();
        std::filesystem::remove_all(dir);
    }
    FacebookController* Controller() {
        auto* c = GameObject::Create("FacebookController")->AddComponent<FacebookController>();
        c->panelListFriend = ListTemplate();
        return c;
    }
    // The service stopped and started again on its address: it has forgotten every login.
    void RestartService() {
        config.port = scores->Port();
        scores.reset();
        scores = std::make_unique<server::ScoreServer>(config);
        scores->Start();
    }
    bool LogIn(FacebookController* c) {
        c->FBlogin();
        return RunUntil([] { return Modules::fbID != "Null" && Modules::fbMyAvatar && Modules::fbName != "Null"; });
    }

    std::filesystem::path dir;
    server::ServerConfig config;
    std::unique_ptr<server::ScoreServer> scores;
    std::optional<std::string> typedName = std::string("Robin\x07 Hood");
    int prompts = 0;
    std::mutex logMutex;
    int activations = 0;  // "activate app" requests the service saw
    int Activations() {
        std::lock_guard<std::mutex> lock(logMutex);
        return activations;
    }
};

TEST_F(FacebookControllerTest, TheAppIsActivatedAtStartAndAgainWhenTheGameComesBack) {
    Controller();
    ASSERT_TRUE(RunUntil([this] { return Activations() == 1; }));
    Time::HoldForLostFocus(true);  // the window lost its focus
    Frames(3);
    EXPECT_EQ(Activations(), 1);
    Time::HoldForLostFocus(false);
    ASSERT_TRUE(RunUntil([this] { return Activations() == 2; }));
}

TEST_F(FacebookControllerTest, LoginPaysTheGiftOnceAndTakesNameAndPicture) {
    FacebookController* c = Controller();
    EXPECT_EQ(Modules::facebookController.get(), c);
    ASSERT_TRUE(LogIn(c));
    EXPECT_EQ(Modules::totalCoin, 10000);
    EXPECT_EQ(Modules::bonusFacebook, "Yes");
    EXPECT_EQ(Modules::fbName, "Robin");  // the control character is gone; the first name only
    EXPECT_EQ(Modules::fbID, SocialNetwork::CurrentAccessToken()->userId);
    EXPECT_EQ(Modules::fbLinkAvatar, scores->BaseUrl() + "social/graph/" + Modules::fbID + "/picture?g&width=128&height=128");
    EXPECT_EQ(Modules::fbMyAvatar->width(), 128);

    // A second login, and a login with the saved "Yes" after a fresh start, pay nothing.
    c->FBlogin();
    ASSERT_TRUE(RunUntil([&] { return prompts == 2 && SocialNetwork::pendingCount() == 0; }));
    EXPECT_EQ(Modules::totalCoin, 10000);
    Modules::bonusFacebook = "Yes";
    Modules::totalCoin = 5;
    c->FBlogin();
    ASSERT_TRUE(RunUntil([&] { return prompts == 3 && SocialNetwork::pendingCount() == 0; }));
    EXPECT_EQ(Modules::totalCoin, 5);

    // A cancelled login changes nothing.
    SocialNetwork::Reset();
    typedName.reset();
    SocialNetwork::loginPrompt = [this](auto answer) { answer(typedName); };
    FacebookController::ConfigureFromScoreServer();
    c->FBlogin();
    Frames(3);
    EXPECT_FALSE(SocialNetwork::IsLoggedIn());
}

TEST_F(FacebookControllerTest, FriendsListAndOpponentsFromTheService) {
    FacebookController* c = Controller();
    ASSERT_TRUE(LogIn(c));
    Modules::totalScore = 9000.0f;
    Modules::countryEnemy = 0;  // friends as opponents
    c->getEnemy = true;
    c->PostScore(true);
    ASSERT_TRUE(RunUntil([&] { return c->isPostDone; }));
    c->GetScores();
    ASSERT_TRUE(RunUntil([&] { return c->isGetDone; }));
    EXPECT_FALSE(c->getEnemy);

    // The service answers the 26 seed friends and the player's posted 9000 (11th). The player is
    // the page's pinned row, with that place; the list holds the friends only, at their places.
    const std::vector<std::string> names = Rows(c->panelGetInfo.get(), "Name");
    ASSERT_EQ(names.size(), 26u);
    EXPECT_EQ(names.front(), "Avery");
    EXPECT_EQ(std::find(names.begin(), names.end(), "Robin"), names.end());
    EXPECT_EQ(Rows(c->panelGetInfo.get(), "Score").front(), "20000");
    const std::vector<std::string> places = Rows(c->panelGetInfo.get(), "Index");
    EXPECT_EQ(places[9], "10");
    EXPECT_EQ(places[10], "12");
    EXPECT_EQ(places.back(), "27");
    EXPECT_EQ(c->ownRank, 11);

    // Opponents: every friend at or above the best score, in answer order, with its picture
    // address; never the player's own score.
    ASSERT_EQ(Modules::fbNameEnemy.size(), 10u);
    EXPECT_EQ(Modules::fbNameEnemy.front(), "Avery");
    EXPECT_EQ(Modules::fbNameEnemy.back(), "Riley");
    EXPECT_EQ(Modules::fbHighScore.back(), 9100.0f);
    EXPECT_EQ(Modules::fbNameEnemy.size(), Modules::fbAvatarEnemy.size());
    EXPECT_TRUE(Modules::fbAvatarEnemy.front().ends_with("/picture?g&width=128&height=128"));
    for (const std::string& a : Modules::fbAvatarEnemy) EXPECT_EQ(a.find("/" + Modules::fbID + "/"), std::string::npos);

    // A player whose only score on the list is their own (no friend has posted one): the list is
    // empty, not the player a second time under the pinned row.
    SocialNetwork::Result own;
    own.rawResult = R"({"data":[{"score":9000,"user":{"id":")" + Modules::fbID + R"(","name":"Robin Hood"}}]})";
    c->getEnemy = true;
    c->OnGetScore(own);
    GameObject* item = Modules::FindChildObject(Modules::FindChildObject(c->panelGetInfo.get(), "Content"), "Item");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->activeSelf());  // the template row only, hidden
    EXPECT_EQ(item->parent()->childCount(), 1u);
    EXPECT_EQ(c->ownRank, 1);
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
}

TEST_F(FacebookControllerTest, InvitationPaysPerFriendWithinTheDailyAllowance) {
    struct Case {
        std::string answer;
        int allowance, paid;
    };
    const Case cases[] = {
        {R"({"request":"r","to":"a,b,c"})", 5000, 900},
        {R"({"request":"r","to":"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"})", 5000, 5000},
        {R"({"request":"r","to":"a,b"})", 100, 100},
        {R"({"request":"r","to":""})", 5000, 0},
        {R"(["to"])", 5000, 0},
        {"not json", 5000, 0},
    };
    for (const Case& k : cases) {
        Modules::totalCoin = 0;
        Modules::coinMaxInvite = k.allowance;
        SocialNetwork::Result r;
        r.rawResult = k.answer;
        MessageInviteFB::RewardInviteFB(r);
        EXPECT_EQ(Modules::totalCoin, k.paid) << k.answer;
        EXPECT_EQ(Modules::coinMaxInvite, k.allowance - k.paid) << k.answer;
    }

    // Through the service: the first invitation names all 26 friends and pays the allowance only;
    // the next names nobody new and pays nothing.
    FacebookController* c = Controller();
    ASSERT_TRUE(LogIn(c));
    Modules::totalCoin = 0;
    Modules::coinMaxInvite = 5000;
    MessageInviteFB::SendInvite(true);
    ASSERT_TRUE(RunUntil([] { return Modules::totalCoin > 0; }));
    EXPECT_EQ(Modules::totalCoin, 5000);
    EXPECT_EQ(Modules::coinMaxInvite, 0);
}

TEST_F(FacebookControllerTest, SharingUnlocksTheRewardHeroOnce) {
    Controller();
    Modules::linkChange = scores->BaseUrl() + "Others/ChangeLink.php";
    Modules::linkIconGame = scores->BaseUrl() + "Others/Icons/IconBrisklark.png";
    ASSERT_FALSE(Modules::CheckReceivedFB());
    // Not logged in yet: the share logs in first, then shares.
    Modules::ClickShareFB();
    ASSERT_TRUE(RunUntil([] { return Modules::CheckReceivedFB(); }));
    EXPECT_EQ(prompts, 1);
    Modules::ClickShareFB();
    ASSERT_TRUE(RunUntil([] { return SocialNetwork::pendingCount() == 0; }));
    EXPECT_EQ(std::count(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), "002"), 1);
    EXPECT_EQ(prompts, 1);
}

TEST_F(FacebookControllerTest, ATokenTheRestartedServiceRefusesEndsTheLoginButKeepsWhatWasPaid) {
    Modules::linkChange = scores->BaseUrl() + "Others/ChangeLink.php";
    Modules::linkIconGame = scores->BaseUrl() + "Others/Icons/IconBrisklark.png";
    Modules::coinMaxInvite = 5000;
    FacebookController* c = Controller();
    ASSERT_TRUE(LogIn(c));
    ASSERT_EQ(Modules::totalCoin, 10000);
    struct Action {
        const char* name;
        std::function<void()> run;
        std::function<bool()> paid;  // its own reward
    };
    const Action actions[] = {
        {"share", [] { Modules::ClickShareFB(); }, [] { return Modules::CheckReceivedFB(); }},
        {"invite", [] { MessageInviteFB::SendInvite(true); }, [] { return Modules::totalCoin > 10000; }},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.name);
        RestartService();
        const int asked = prompts;
        a.run();  // sent with the token the service no longer knows: HTTP 401
        ASSERT_TRUE(RunUntil([] { return !SocialNetwork::IsLoggedIn() && SocialNetwork::pendingCount() == 0; }));
        EXPECT_EQ(prompts, asked);
        EXPECT_EQ(Modules::fbID, "Null");  // the leaderboards offer the login again
        EXPECT_EQ(Modules::fbLinkAvatar, "Null");
        EXPECT_FALSE(Modules::fbMyAvatar);
        EXPECT_FALSE(a.paid());  // a refused share or invitation pays nothing
        EXPECT_EQ(Modules::bonusFacebook, "Yes");  // the login gift stays paid
        EXPECT_EQ(SaveLoadData::LoadData("SaveBonusFacebook", true), "Yes");

        // The next try asks for the login, pays no second gift, and goes through.
        a.run();
        ASSERT_TRUE(RunUntil([&] { return a.paid() && Modules::fbMyAvatar && SocialNetwork::pendingCount() == 0; }));
        EXPECT_EQ(prompts, asked + 1);
        EXPECT_EQ(Modules::fbID, SocialNetwork::CurrentAccessToken()->userId);
        if (std::string(a.name) == "share") {
            EXPECT_EQ(Modules::totalCoin, 10000);
        }
    }
    EXPECT_EQ(Modules::totalCoin, 15000);  // the gift once, then one invitation's allowance
}

TEST_F(FacebookControllerTest, ShareAndInviteButtonsAreGreyedUntilTheSocialServiceCanBeReached) {
    Modules::linkPost.clear();  // started without a score server
    Controller();
    GameObject* dialogs = GameObject::Create("Dialogs");
    auto* share = dialogs->AddComponent<MessageShareFB>();
    share->buttonShare = GameObject::Create("ButShare", dialogs)->AddComponent<Button>();
    auto* invite = dialogs->AddComponent<MessageInviteFB>();
    invite->buttonInvite = GameObject::Create("ButInvite", dialogs)->AddComponent<Button>();
    share->StartShowMessage();
    invite->StartShowMessage();
    EXPECT_FALSE(share->buttonShare->interactable);
    EXPECT_FALSE(invite->buttonInvite->interactable);
    std::string why;
    EXPECT_FALSE(share->buttonShare->ScriptClick(why));
    Frames(2);
    EXPECT_FALSE(share->buttonShare->interactable);

    UseServer(scores->BaseUrl());  // the server came late: the dialogs on show come alive
    Frames(1);
    EXPECT_TRUE(share->buttonShare->interactable);
    EXPECT_TRUE(invite->buttonInvite->interactable);
    EXPECT_EQ(prompts, 0);
}

// A graph whose own-score answer the test sets; it records the posted scores.
class StandInGraph {
public:
    StandInGraph() {
        server_.Post("/social/login", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"id":"u1","access_token":"t1","first_name":"Kim"})", "application/json");
        });
        server_.Get(R"(/social/graph/u1/scores)", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            res.set_content(own_, "application/json");
        });
        server_.Post("/social/graph/me/scores", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            posted_.push_back(req.get_param_value("score"));
            res.set_content(R"({"success":true})", "application/json");
        });
        server_.set_keep_alive_max_count(1);  // stopping then waits for no idle connection
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StandInGraph() {
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/social/"; }
    void Own(std::string answer) {
        std::lock_guard lock(mutex_);
        own_ = std::move(answer);
    }
    std::vector<std::string> Posted() {
        std::lock_guard lock(mutex_);
        return posted_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::string own_;
    std::vector<std::string> posted_;
};

TEST_F(FacebookControllerTest, TheStoredScoreNeverGoesDownAndRowsShowFirstNames) {
    StandInGraph graph;
    SocialNetwork::Configure({graph.Base() + "login", graph.Base() + "graph", "", "", ""});
    FacebookController* c = Controller();
    c->FBlogin();
    ASSERT_TRUE(RunUntil([] { return SocialNetwork::IsLoggedIn(); }));
    // A friend's row as well, to show rows take the first name (the player's own row is not listed).
    graph.Own(R"({"data":[{"score":700,"user":{"id":"u2","name":"Ann Marie Lee"}},)"
              R"({"score":1200,"user":{"id":"u1","name":"Kim Lee"}}]})");
    for (float best : {900.0f, 1500.0f}) {
        Modules::totalScore = best;
        c->isPostDone = false;
        c->PostScore(true);
        ASSERT_TRUE(RunUntil([&] { return c->isPostDone; }));
        EXPECT_EQ(Rows(c->panelGetInfo.get(), "Name"), std::vector<std::string>{"Ann"});
    }
    EXPECT_EQ(graph.Posted(), (std::vector<std::string>{"1200", "1500"}));
    EXPECT_EQ(c->oldScore, 1200);
}

TEST(FacebookControllerStatics, PictureAddressAndScoresAnswer) {
    EXPECT_EQ(FacebookController::GetPictureURL("42"), "/42/picture");
    EXPECT_EQ(FacebookController::GetPictureURL("42", 128, 128), "/42/picture?g&width=128&height=128");
    EXPECT_EQ(FacebookController::GetPictureURL("42", 0, 64, "square"), "/42/picture?g&height=64&type=square");
    EXPECT_EQ(FacebookController::DeserializeScores(R"({"data":[{"score":1}]})").size(), 1u);
    for (const char* bad : {"", "[]", R"({"data":{}})", R"({"other":[]})", "{"})
        EXPECT_TRUE(FacebookController::DeserializeScores(bad).empty()) << bad;
}

}  // namespace
}  // namespace rl::testing
