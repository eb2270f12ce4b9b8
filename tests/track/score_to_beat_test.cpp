// The score-to-beat panel: passing opponents, the avatar effect and the opponent's picture.
#include <chrono>
#include <thread>

#include "loopback_server.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "track_fixture.h"

namespace rl::testing {
namespace {

class ScoreToBeatTest : public TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        Build({{"A0", 90}, {"B0", 90}, {"C0", 90}, {"D0", 90}, {"E0", 90}},
              {{"A0", "B0", "C0", "D0", "E0"}, {"E0", "D0", "C0", "B0", "A0"}});
        panel = GameObject::Create("PanelHighScore");
        avatar = GameObject::Create("Avatar", panel)->AddComponent<Image>();
        name = GameObject::Create("TextHighScore", panel)->AddComponent<Text>();
        GameObject* missing = GameObject::Create("Missing");
        missing->AddComponent<Text>();
        Modules::panelHighScoreNow = panel;
        Modules::textHighScore = missing;
        Modules::iconAvatarNull = std::make_shared<Texture>(4, 4, Texture::Format::RGBA8);
        GameObject* tmpl = GameObject::Create("EffectAvatar");
        GameObject::Create("Avatar", tmpl)->AddComponent<Image>();
        GameObject::Create("TextHighScore", tmpl)->AddComponent<Text>();
        tmpl->SetActive(false);
        tc->effectAvatar = tmpl;
        tc->containEffectAvatar = GameObject::Create("Effects");
        tc->ResetTerrain();
        Modules::statusGame = StatusGame::play;
        tc->numEditSpeed = 10.0f;
        Modules::totalScoreNow = 1e6f;  // set when the run starts
        Frames(20);  // past the first 0.2 s of the clock
        Modules::speedGame = 0.0f;  // from here the tests set the score themselves
    }
    std::string Missing() const { return Modules::textHighScore->GetComponent<Text>()->text(); }
    // Runs frames until the picture download in flight has ended (up to some 5 s under load).
    bool PictureArrived() {
        for (int i = 0; i < 2500 && tc->avatarRequest(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        return tc->avatarRequest() == nullptr;
    }
    // Avatar effects on show now.
    size_t Effects() const {
        size_t n = 0;
        for (size_t i = 0; i < tc->containEffectAvatar->childCount(); ++i)
            n += tc->containEffectAvatar->child(i)->activeSelf() ? 1 : 0;
        return n;
    }

    GameObject* panel = nullptr;
    Image* avatar = nullptr;
    Text* name = nullptr;
};

TEST_F(ScoreToBeatTest, WithoutOpponentsTheBestScoreIsBeatenOnce) {
    Modules::totalScoreNow = 100.0f;
    Modules::scorePlayer = 20.6f;
    Frames(1);
    EXPECT_EQ(Missing(), "79");
    Modules::scorePlayer = 100.0f;
    Frames(1);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_EQ(Effects(), 1u);
    EXPECT_EQ(tc->containEffectAvatar->child(0)->FindDescendant("TextHighScore")->GetComponent<Text>()->text(),
              "HIGH SCORE");
    Frames(51);  // the effect lives one second
    EXPECT_EQ(Effects(), 0u);
}

TEST_F(ScoreToBeatTest, OpponentsPassedInQuickSuccessionDropOneEntryEach) {
    // The last entry is the opponent shown now.
    Modules::fbHighScore = {300.0f, 200.0f, 100.0f};
    Modules::fbNameEnemy = {"cara", "bob", "ann"};
    Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
    Modules::totalScoreNow = 100.0f;
    name->SetText("ANN");
    Modules::scorePlayer = 250.0f;  // past ann and bob at once
    Frames(1);
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{300.0f, 200.0f}));
    EXPECT_EQ(name->text(), "BOB");
    EXPECT_EQ(Modules::totalScoreNow, 200.0f);
    EXPECT_EQ(avatar->sprite.texture, Modules::iconAvatarNull);
    Frames(1);
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{300.0f}));
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"cara"}));
    EXPECT_EQ(name->text(), "CARA");
    EXPECT_EQ(Effects(), 1u);  // the second pass came within 0.2 s
    Frames(10);
    EXPECT_EQ(Missing(), "50");
    Frames(50);  // the first effect has had its second
    EXPECT_EQ(Effects(), 0u);
    Modules::scorePlayer = 301.0f;
    Frames(1);
    EXPECT_EQ(Effects(), 1u);
    EXPECT_EQ(tc->containEffectAvatar->childCount(), 1u);  // the same effect, shown again
    EXPECT_EQ(tc->containEffectAvatar->child(0)->FindDescendant("TextHighScore")->GetComponent<Text>()->text(),
              "CARA");
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ScoreToBeatTest, TextsFollowTheLanguageAndTheNamesScript) {
    Modules::indexLanguage = 1;
    Modules::fbHighScore = {300.0f, 100.0f};
    Modules::fbNameEnemy = {"đức", "ann"};
    Modules::fbAvatarEnemy = {"Null", "Null"};
    Modules::totalScoreNow = 100.0f;
    Modules::scorePlayer = 150.0f;
    Frames(1);
    EXPECT_EQ(name->text(), "ĐỨC");
    Frames(55);  // the first pass's effect is over
    Modules::scorePlayer = 400.0f;
    Frames(1);
    ASSERT_EQ(Effects(), 1u);
    EXPECT_EQ(tc->containEffectAvatar->child(0)->FindDescendant("TextHighScore")->GetComponent<Text>()->text(), "ĐỨC");
    // Past every opponent and then the best score: the word is the player's language's.
    Modules::fbHighScore.clear();
    Modules::totalScoreNow = 450.0f;
    panel->SetActive(true);
    Frames(60);
    Modules::scorePlayer = 500.0f;
    Frames(1);
    EXPECT_EQ(tc->containEffectAvatar->child(0)->FindDescendant("TextHighScore")->GetComponent<Text>()->text(),
              "РЕКОРД");
}

TEST_F(ScoreToBeatTest, ARaceEndsItsPassingWithTheLastRival) {
    // During a race the race panel stands in for the hidden score-to-beat panel.
    GameObject* race = GameObject::Create("PanelViewEnemy");
    Modules::panelViewEnemy = race;
    Modules::startViewOnline = true;
    panel->SetActive(false);
    Modules::fbHighScore = {100.0f};
    Modules::fbNameEnemy = {"sam"};
    Modules::fbAvatarEnemy = {"Null"};
    Modules::totalScoreNow = 100.0f;
    name->SetText("SAM");
    Modules::scorePlayer = 150.0f;
    Frames(1);
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_EQ(Effects(), 1u);
    Frames(75);  // the race shows its result for a while, the track still running
    EXPECT_EQ(Effects(), 0u);
    EXPECT_EQ(tc->containEffectAvatar->childCount(), 1u);
}

TEST_F(ScoreToBeatTest, NextOpponentsPictureIsDownloadedIntoTheAvatar) {
    LoopbackServer server;
    Modules::fbHighScore = {300.0f, 100.0f};
    Modules::fbNameEnemy = {"bob", "ann"};
    Modules::fbAvatarEnemy = {server.Url("/pic"), "Null"};
    Modules::totalScoreNow = 100.0f;
    Modules::scorePlayer = 150.0f;
    Frames(1);
    EXPECT_EQ(avatar->sprite.texture, Modules::iconAvatarNull);  // until the picture is there
    for (int i = 0; i < 500 && avatar->sprite.texture == Modules::iconAvatarNull; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frames(1);
    }
    ASSERT_NE(avatar->sprite.texture, Modules::iconAvatarNull);
    // The lower-left 128 × 128 of the 200 × 150 picture (rectangles count rows from the top).
    EXPECT_EQ(avatar->sprite.rect, glm::vec4(0, 22, 128, 128));
    EXPECT_EQ(tc->avatarRequest(), nullptr);  // released
}

TEST_F(ScoreToBeatTest, APictureThatArrivesAfterItsOpponentWasPassedStaysOut) {
    LoopbackServer server;
    Modules::fbHighScore = {300.0f, 200.0f, 100.0f};
    Modules::fbNameEnemy = {"cara", "bob", "ann"};
    Modules::fbAvatarEnemy = {"Null", server.Url("/slowpic"), "Null"};
    Modules::totalScoreNow = 100.0f;
    Modules::scorePlayer = 150.0f;
    Frames(1);  // bob's picture is on its way
    Frames(15);
    Modules::scorePlayer = 250.0f;
    Frames(1);
    ASSERT_EQ(name->text(), "CARA");
    ASSERT_TRUE(PictureArrived());
    EXPECT_EQ(avatar->sprite.texture, Modules::iconAvatarNull);
}

TEST_F(ScoreToBeatTest, TheFirstOpponentsLatePictureStaysOffTheNextOne) {
    // The main page asks for the first opponent's picture at the run's start, through the track.
    LoopbackServer server;
    Modules::fbHighScore = {300.0f, 200.0f};
    Modules::fbNameEnemy = {"cara", "bob"};
    Modules::fbAvatarEnemy = {"Null", server.Url("/slowpic")};
    Modules::totalScoreNow = 200.0f;
    Modules::scorePlayer = 150.0f;
    tc->LoadImageNow(server.Url("/slowpic"));
    Frames(15);
    Modules::scorePlayer = 250.0f;  // bob passed before his picture came
    Frames(1);
    ASSERT_EQ(name->text(), "CARA");
    ASSERT_TRUE(PictureArrived());
    EXPECT_EQ(avatar->sprite.texture, Modules::iconAvatarNull);
}

}  // namespace
}  // namespace rl::testing
