// The dialog convention: "TriOpen" pops the dialog open and "TriClose" closes it, ending with the
// "DeactiveBox" event that switches it off — all on real time, so it works while the clock is stopped.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/dialog_animator.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/image.h"

namespace rl {
namespace {

// Stands in for the game's dialog helper, which offers its own DeactiveBox and PlayAudioShow.
struct MessageBox : Behaviour<MessageBox> {
    int shows = 0, closes = 0;
    void PlayAudioShow() { ++shows; }
    void DeactiveBox() {
        ++closes;
        gameObject()->SetActive(false);
    }
};

class AnimDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Input::Reset();
        canvas = Canvas::Create("Canvas");
        dialog = UiBuilder::AddPanel("MesPauseGame", canvas->gameObject(), {300, 200}, glm::vec4(1.0f))->gameObject();
        dialog->SetActive(false);
        Time::SetTimeScale(0.0f);  // paused: dialogs must still animate
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        World::Reset();
    }
    static void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 1.0f / 60.0f) World::Get().Frame(1.0 / 60.0);
    }
    float scale() const { return dialog->transform().localScale.x; }
    float alpha() const { return dialog->GetComponent<CanvasGroup>()->alpha; }
    Canvas* canvas = nullptr;
    GameObject* dialog = nullptr;
};

TEST_F(AnimDialogTest, OpensWithAPopAndClosesIntoDeactivationWhilePaused) {
    Animator* anim = DialogAnimator::Make(dialog);
    ASSERT_EQ(anim->updateMode, Animator::UpdateMode::UnscaledTime);

    dialog->SetActive(true);
    anim->SetTrigger("TriOpen");
    // The first drawn frame already shows the start of the pop, never the dialog at rest.
    EXPECT_TRUE(anim->IsName("Open"));
    EXPECT_FLOAT_EQ(scale(), 0.8f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);

    float peak = 0.0f;
    for (int i = 0; i < 15; ++i) {
        World::Get().Frame(1.0 / 60.0);
        peak = std::max(peak, scale());
    }
    EXPECT_GT(peak, 1.03f);  // a little overshoot
    EXPECT_LT(peak, 1.08f);
    EXPECT_TRUE(anim->IsName("Idle"));
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    anim->SetTrigger("TriClose");
    EXPECT_TRUE(anim->IsName("Close"));
    Run(0.05f);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_LT(alpha(), 1.0f);
    Run(0.1f);  // the close is faster than the open
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(Time::time(), 0.0f);  // the game clock never moved

    // Opened again later: it starts from the default state, pops again, and a trigger set while it
    // was switched off does not linger.
    anim->SetTrigger("TriClose");
    dialog->SetActive(true);
    EXPECT_TRUE(anim->IsName("Idle"));
    anim->SetTrigger("TriOpen");
    Run(0.3f);
    EXPECT_TRUE(anim->IsName("Idle"));
    EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(AnimDialogTest, AClosingDialogWhosePageIsHiddenStaysClosedWhenThePageReturns) {
    // A result page replaces the main page in the same frame as the dialog's close button: the
    // close is cut short, and the dialog must not be back, open, when the main page returns.
    Animator* anim = DialogAnimator::Make(dialog);
    GameObject* page = canvas->gameObject();
    dialog->SetActive(true);
    anim->SetTrigger("TriOpen");
    Run(0.3f);
    anim->SetTrigger("TriClose");
    Run(0.05f);
    page->SetActive(false);
    Run(0.5f);
    page->SetActive(true);
    Run(0.2f);
    EXPECT_FALSE(dialog->activeSelf());

    // Cut short while opening, it comes back open and at rest.
    dialog->SetActive(true);
    anim->SetTrigger("TriOpen");
    Run(0.05f);
    page->SetActive(false);
    page->SetActive(true);
    Run(0.3f);
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_TRUE(anim->IsName("Idle"));
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(AnimDialogTest, TheDialogsOwnComponentReceivesTheEvents) {
    OperationRegistry::Register<MessageBox>("DeactiveBox", &MessageBox::DeactiveBox);
    OperationRegistry::Register<MessageBox>("PlayAudioShow", &MessageBox::PlayAudioShow);
    auto* box = dialog->AddComponent<MessageBox>();
    Animator* anim = DialogAnimator::Make(dialog);
    EXPECT_EQ(dialog->componentCount(), 5u);  // rect, image, box, group, animator: no second DeactiveBox
    dialog->SetActive(true);
    anim->SetTrigger("TriOpen");
    EXPECT_EQ(box->shows, 1);
    Run(0.3f);
    anim->SetTrigger("TriClose");
    Run(0.2f);
    EXPECT_EQ(box->closes, 1);
    EXPECT_FALSE(dialog->activeSelf());

    // A copy of the dialog animates on its own.
    GameObject* copy = Instantiate(dialog, canvas->gameObject());
    copy->SetActive(true);
    copy->GetComponent<Animator>()->SetTrigger("TriOpen");
    EXPECT_TRUE(copy->GetComponent<Animator>()->IsName("Open"));
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FLOAT_EQ(copy->transform().localScale.x, 0.8f);
}

}  // namespace
}  // namespace rl
