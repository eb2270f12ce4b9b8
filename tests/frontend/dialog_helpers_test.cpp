// The small dialog behaviours: a button's disabled look, and the random animation trigger that only
// fires while the main page is shown but keeps rescheduling.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/modules.h"
#include "frontend/dialog_keys.h"
#include "frontend/button_status.h"
#include "frontend/call_ani_random.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

using DialogHelpersTest = testing::CoreTest;

TEST_F(DialogHelpersTest, ButtonStatusSwitchesReactionAndLookAndSkipsAMissingLabelAndIcon) {
    Canvas* canvas = Canvas::Create("Canvas");
    Button* plain = UiBuilder::AddButton("Plain", canvas->gameObject(), "", {100.0f, 40.0f}, glm::vec4(1.0f));
    auto* status = plain->gameObject()->AddComponent<ButtonStatus>();
    status->myBackground = plain->gameObject()->GetComponent<Image>();
    // The button is built white, so this grey cannot be mistaken for the colour it already had.
    status->disableColorBackground = {0.5f, 0.5f, 0.5f, 1.0f};
    status->Disable();
    EXPECT_FALSE(plain->IsInteractable());
    EXPECT_EQ(status->myBackground->color, status->disableColorBackground);
    status->Enable();
    EXPECT_TRUE(plain->IsInteractable());
    EXPECT_EQ(status->myBackground->color, status->enableColorBackground);

    Button* full = UiBuilder::AddButton("Full", canvas->gameObject(), "Go", {100.0f, 40.0f}, glm::vec4(1.0f));
    auto* s2 = full->gameObject()->AddComponent<ButtonStatus>();
    s2->myText = full->gameObject()->FindChildPath("Text")->GetComponent<Text>();
    s2->myIcon = UiBuilder::AddImage("Icon", full->gameObject(), {10.0f, 10.0f}, glm::vec4(1.0f));
    s2->Disable();
    EXPECT_EQ(s2->myText->color, s2->disableColorText);
    // The icon has no disabled colour of its own: it takes the label's.
    EXPECT_EQ(s2->myIcon->color, s2->disableColorText);
}

TEST_F(DialogHelpersTest, RandomTriggerWaitsForTheMainPageButKeepsRescheduling) {
    GameObject* mainPage = GameObject::Create("ContainMainGame");
    Modules::containMainGame = mainPage;
    mainPage->SetActive(false);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* self = GameObject::Create("Random", holder);
    // One state and no transitions: nothing uses up TriPlay, so once set it stays set and
    // GetTrigger can still see it frames later.
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    auto* animator = self->AddComponent<Animator>();
    animator->SetController(c);
    auto* random = self->AddComponent<CallAniRandom>();
    random->myAnimator = animator;
    // Both ends of the range are equal, which takes chance out of the wait: 0.5 s each time.
    random->timeRandom = {0.5f, 0.5f};
    for (int i = 0; i < 60; ++i) World::Get().Frame(0.05);  // three chances
    EXPECT_FALSE(animator->GetTrigger("TriPlay"));
    // The call goes on rescheduling itself while the page is hidden. If it gave up then, the
    // animation would not start again once the page came back.
    EXPECT_TRUE(random->IsInvoking("CallAniRandom"));
    mainPage->SetActive(true);
    // 11 frames make 0.55 s, just over one wait, so a call falls within them wherever the last one
    // stood.
    for (int i = 0; i < 11; ++i) World::Get().Frame(0.05);
    EXPECT_TRUE(animator->GetTrigger("TriPlay"));
}

TEST_F(DialogHelpersTest, TheDialogKeyssOnlyTheDialogOnTop) {
    // Input is global: keys queued by an earlier test would reach these dialogs. The Reset at the
    // end does the same for the next test.
    Input::Reset();
    Canvas* canvas = Canvas::Create("Canvas");
    std::string pressed;
    // Builds a hidden dialog whose two buttons add "name:button " to pressed and then close it.
    // The string therefore records the clicks in order, and a click on the top dialog uncovers the
    // one below.
    const auto dialog = [&](const char* name) {
        GameObject* root = GameObject::Create(name, canvas->gameObject());
        auto* keys = root->AddComponent<DialogKeys>();
        for (const char* button : {"Close", "Go"}) {
            Button* b = UiBuilder::AddButton(button, root, "", {40.0f, 40.0f}, glm::vec4(1.0f));
            // root and button are copied because they go out of scope before a click comes.
            // pressed is held by reference and must outlive the clicks.
            b->onClick.AddListener([&pressed, root, button] {
                pressed += root->name + ":" + button + " ";
                root->SetActive(false);
            });
            (std::string(button) == "Close" ? keys->closeButton : keys->confirmButton) = b;
        }
        root->SetActive(false);
        return root;
    };
    // Plays one key press over two frames. The break after each event puts press and release in
    // different frames, and BeginFrame has to run before the world's frame so that the components
    // see that frame's key.
    const auto frameWith = [](KeyCode key) {
        Input::QueueKey(key, true);
        Input::QueueFrameBreak();
        Input::QueueKey(key, false);
        Input::QueueFrameBreak();
        for (int i = 0; i < 2; ++i) {
            Input::BeginFrame();
            World::Get().Frame(1.0 / 60.0);
        }
    };
    const auto frameWithBack = [&] { frameWith(KeyCode::Escape); };
    GameObject* missions = dialog("Missions");
    GameObject* login = dialog("Login");
    missions->SetActive(true);
    World::Get().Frame(1.0 / 60.0);
    login->SetActive(true);  // over the missions
    World::Get().Frame(1.0 / 60.0);
    EXPECT_TRUE(DialogKeys::AnyOpen());
    frameWithBack();
    EXPECT_EQ(pressed, "Login:Close ");  // one press, one dialog: the one on top
    // Login hid itself on the last press, so Missions is on top now, and Enter reaches its Go
    // button, not its Close.
    frameWith(KeyCode::Return);
    EXPECT_EQ(pressed, "Login:Close Missions:Go ");  // Enter (a gamepad's A) is its main button
    frameWithBack();
    EXPECT_EQ(pressed, "Login:Close Missions:Go ");  // nothing left
    EXPECT_FALSE(DialogKeys::AnyOpen());
    Input::Reset();
}

}  // namespace
}  // namespace rl
