// The end of a run: the new-best page opens for a new best only, counts the best up, and a tap
// goes back to the menu while the later result pages are not in the scene.
#include <gtest/gtest.h>

#include "core/effect_up_score.h"
#include "core/modules.h"
#include "frontend/in_run_dialog_operations.h"
#include "frontend/page_high_score.h"
#include "frontend/text_loading.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

// The result page lives under root and main stands for the running game, so activeSelf of these
// two tells which page shows. PageHighScore sits on the camera below root and is hidden with it.
class HighScoreTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        InRunDialogOperations::Register();
        main = GameObject::Create("ContainMainGame");
        Modules::containMainGame = main;
        root = GameObject::Create("ContainHighScore");
        GameObject* cam = GameObject::Create("MainCamera", root);
        page = cam->AddComponent<PageHighScore>();
        Canvas* canvas = Canvas::Create("Canvas", root);
        Text* score = UiBuilder::AddLabel("Score", canvas->gameObject(), "", 30.0f);
        score->gameObject()->AddComponent<EffectUpScore>();
        page->textHighScore = score;
        // Hidden only once the label is linked. The frame below runs with root hidden, so no frame
        // has passed with the page showing before HandleGameOver opens it.
        root->SetActive(false);
        Modules::containHighScore = root;
        World::Get().Frame(0.02);
    }
    GameObject* main = nullptr;
    GameObject* root = nullptr;
    PageHighScore* page = nullptr;
};

TEST_F(HighScoreTest, OnlyANewBestOpensThePageWhichCountsUpAndTapsBackToTheMenu) {
    Modules::totalScore = 500.0f;
    Modules::scorePlayer = 500.0f;  // equal is not a new best
    Modules::HandleGameOver();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(main->activeSelf());

    Modules::scorePlayer = 812.0f;
    Modules::HandleGameOver();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(main->activeSelf());
    // 12 frames of 0.02 s give the count 0.24 s, enough to end on 812.
    for (int i = 0; i < 12; ++i) World::Get().Frame(0.02);
    EXPECT_EQ(page->textHighScore->text(), "812");

    page->TapToContinue();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(main->activeSelf());
}

TEST_F(HighScoreTest, TheLoadingLabelAddsADotEverySecondAndStartsAgainAfterThree) {
    Canvas* canvas = Canvas::Create("Loading");
    Text* label = UiBuilder::AddLabel("Label", canvas->gameObject(), "", 20.0f);
    auto* loading = canvas->gameObject()->AddComponent<TextLoading>();
    loading->textLoading = label;
    World::Get().Frame(0.02);
    loading->CallStart();
    // Four texts take turns: after three dots comes the bare word, which lasts a second like the
    // others, and the fifth entry is the first text again.
    const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    // The first look comes at 0.3 s and the others at 1.3, 2.3, 3.3 and 4.3 s, away from the
    // moments when the text changes, so small errors in adding up frame times cannot shift a
    // result.
    World::Get().Frame(0.3);
    for (const char* text : expected) {
        EXPECT_EQ(label->text(), text);
        for (int i = 0; i < 10; ++i) World::Get().Frame(0.1);
    }
}

}  // namespace
}  // namespace rl
