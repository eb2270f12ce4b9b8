// Pause and its resume countdown: the clock stops while the dialog is up, and the countdown, which
// runs on real time, lets it run again on its third number.
#include <gtest/gtest.h>

#include <memory>

#include "core/modules.h"
#include "frontend/in_run_dialog_operations.h"
#include "frontend/message_pause_game.h"
#include "frontend/message_time_count.h"
#include "frontend/page_main_game.h"
#include "frontend/update_count_time.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

// A dialog over the pause dialog that closes at once on the back key, as the settings may.
class CloseOnBack : public Behaviour<CloseOnBack> {
public:
    void Update() override {
        // Hides itself within the frame of the press. A pause dialog that updates later in that
        // frame finds the settings already closed and must still not act on the same key.
        if (Input::GetKeyDown(KeyCode::Escape)) gameObject()->SetActive(false);
    }
};

class PauseTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        InRunDialogOperations::Register();
        Canvas* canvas = Canvas::Create("Canvas");
        GameObject* box = UiBuilder::AddElement("Pause", canvas->gameObject())->gameObject();
        pause = box->AddComponent<MessagePauseGame>();
        count = UiBuilder::AddElement("Count", canvas->gameObject())->gameObject();
        count->AddComponent<MessageTimeCount>();
        count->SetActive(false);
        // The number: a label whose one-second looping animation counts at the end of each lap.
        Text* number = UiBuilder::AddLabel("Number", canvas->gameObject(), "", 40.0f);
        number->gameObject()->AddComponent<UpdateCountTime>();
        auto c = std::make_shared<AnimatorController>();
        AnimatorState& s = c->AddState("Count");
        s.length = 1.0f;
        s.loop = true;
        // The method is called by name, so this text has to match the one in UpdateCountTime, or
        // the number would not move.
        s.Event(1.0f, "UpdateValueCount");
        auto* a = number->gameObject()->AddComponent<Animator>();
        // The clock is stopped during the countdown. On scaled time this animation would stand
        // still, the number would not change and nothing would start the clock again.
        a->updateMode = Animator::UpdateMode::UnscaledTime;
        a->SetController(c);
        // Stays hidden under the canvas. The number on show is a child of count, which is where
        // Shown looks.
        number->gameObject()->SetActive(false);
        pause->countTimeResume = count;
        pause->effectCount = number->gameObject();
        Modules::statusGame = StatusGame::play;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Input::BeginFrame();
            World::Get().Frame(0.1);
        }
    }
    // Press and release fall in the first two frames, and the third runs with no new key.
    static void Back() {
        Input::QueueKey(KeyCode::Escape, true);
        Input::QueueFrameBreak();
        Input::QueueKey(KeyCode::Escape, false);
        Input::QueueFrameBreak();
        Frames(3);
    }
    // Gives null while count holds no label, as after the end of a countdown, so check it before
    // reading the text.
    Text* Shown() const {
        return count->childCount() > 0 ? count->child(0)->GetComponent<Text>() : nullptr;
    }
    MessagePauseGame* pause = nullptr;
    GameObject* count = nullptr;
};

TEST_F(PauseTest, TheCountdownRunsOnRealTimeAndStartsTheClockOnItsThirdNumber) {
    Frames(1);
    pause->ShowMessageBox();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    // Two seconds of real time pass with the dialog up, and the clock must not come back by
    // itself.
    Frames(20);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    pause->ButtonCloseClick();
    ASSERT_TRUE(count->activeSelf());
    // Looking 0.2 s into the first lap keeps the later looks clear of the lap ends: 3 at 0.2 s, 2
    // at 1.2 s, 1 at 2.2 s, and the clock running by 3.2 s.
    Frames(2);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->text(), "3");
    Frames(10);
    EXPECT_EQ(Shown()->text(), "2");
    Frames(10);
    EXPECT_EQ(Shown()->text(), "1");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frames(10);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(count->activeSelf());
    Frames(1);
    EXPECT_EQ(count->childCount(), 0u);
}

TEST_F(PauseTest, TheBackKeyClosesTheSettingsOnTopBeforeItResumes) {
    GameObject* settings = GameObject::Create("MesSetting");
    settings->AddComponent<CloseOnBack>();
    GameObject* cam = GameObject::Create("MainCamera");
    {
        World::BuildScope scope;
        // The page's mesSetting is the one link made here between the pause dialog's surroundings
        // and the settings; it is set before the first frame runs.
        cam->AddComponent<PageMainGame>()->mesSetting = settings;
    }
    Frames(1);
    pause->ShowMessageBox();
    Frames(1);
    Back();
    ASSERT_TRUE(pause->gameObject()->activeSelf());
    EXPECT_FALSE(count->activeSelf()) << "the settings on top took the key";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // CloseOnBack hides the settings too; doing it outright makes sure that the second press meets
    // the pause dialog alone.
    settings->SetActive(false);
    Frames(1);
    Back();
    EXPECT_TRUE(count->activeSelf());
}

TEST_F(PauseTest, ARunWhoseWindowLosesFocusPausesAndStaysPausedWhenFocusReturns) {
    // SetUp leaves the dialog showing, so it has to be hidden before its opening can prove
    // anything.
    pause->gameObject()->SetActive(false);
    GameObject* cam = GameObject::Create("MainCamera");
    {
        World::BuildScope scope;
        cam->AddComponent<PageMainGame>()->mesPauseGame = pause->gameObject();
    }
    Frames(1);
    Modules::statusGame = StatusGame::play;  // the page's start set up the menu
    // The clock reads 0 before any frame has run; the pause dialog follows one frame later.
    Time::HoldForLostFocus(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frames(1);
    EXPECT_TRUE(pause->gameObject()->activeSelf());
    // Two things stop the clock here, the hold and the pause. Lifting the hold leaves the pause in
    // force.
    Time::HoldForLostFocus(false);
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the pause keeps the clock stopped";

    // Away from a run, the clock just waits and then goes on at the rate it had.
    pause->gameObject()->SetActive(false);
    Modules::statusGame = StatusGame::menu;
    // Hiding the dialog with SetActive is no resume and leaves the clock at 0, so the rate is put
    // back by hand.
    Time::SetTimeScale(1.0f);
    Time::HoldForLostFocus(true);
    Frames(2);
    EXPECT_FALSE(pause->gameObject()->activeSelf());
    Time::HoldForLostFocus(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace rl
