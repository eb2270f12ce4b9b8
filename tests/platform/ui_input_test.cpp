// Routing of touches: the top-most raycast target under a press takes it, everything else goes to
// the play area, a press keeps its receiver until it lifts, and buttons click only when they can.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "tests/support/ui_frames.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/play_area_input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"

namespace rl {
namespace {

// Each instance keeps its own count, so a test can tell which copy of the component a listener
// really reached.
struct Counter : Behaviour<Counter> {
    int hits = 0;
    void Hit() { ++hits; }
};

class UiInputTest : public ::testing::Test {
protected:
    // Tests with a case table call this again for each case, after the test framework's own call,
    // so it has to rebuild everything from nothing: world, input queue, event system, log and hold
    // count. Pointers kept from an earlier call are replaced here.
    void SetUp() override {
        World::Reset();
        Input::Reset();
        log.clear();
        holds = 0;
        UiSystem::Get().eventSystem().Reset();
        Screen::SetSize(480, 800);  // one canvas unit per pixel
        canvas = Canvas::Create("Canvas");
        GameObject* pa = GameObject::Create("PlayArea");
        play = pa->AddComponent<PlayAreaInput>();
        play->onPress.AddListener([this](const PointerEventData&) { log += "press "; });
        // Holds are counted apart from the log because their number depends on how many frames
        // ran, which would make exact log comparisons brittle.
        play->onHold.AddListener([this](const PointerEventData&) { holds++; });
        play->onRelease.AddListener([this](const PointerEventData&) { log += "release "; });
        // Order matters: Back is made first and Front second under the same canvas, so Front is
        // drawn over it. Both are centred at (240, 400): Back covers x 140 to 340 and y 300 to
        // 500, Front x 190 to 290 and y 350 to 450.
        back = MakeButton("Back", {200, 200});
        front = MakeButton("Front", {100, 100});
        Frame();
    }
    void TearDown() override {
        // The screen size is shared state that outlives the fixture, so the 480 by 800 set for
        // these tests is undone here.
        Screen::SetSize(540, 960);
        World::Reset();  // no scene objects left for the exit
    }

    Button* MakeButton(const char* name, glm::vec2 size) {
        Button* b = UiBuilder::AddButton(name, canvas->gameObject(), "", size, glm::vec4(1.0f));
        // The lambda keeps the bare pointer, not a copy of the characters, so name must outlive
        // the button; the callers pass string literals.
        b->onClick.AddListener([this, name] { log += std::string(name) + " "; });
        return b;
    }
    static void Frame(int n = 1) { rl::testing::UiFrames(n); }
    static void Tap(glm::vec2 p) { rl::testing::UiTap(p); }

public:
    // Public because the lambdas in the case tables reach these through a UiInputTest reference,
    // which a derived test class may not do with protected members.
    Canvas* canvas = nullptr;
    PlayAreaInput* play = nullptr;
    Button* back = nullptr;
    Button* front = nullptr;
    // Every receiver appends its name and a space, so one string comparison checks who was called,
    // in what order, and that nobody else was.
    std::string log;
    int holds = 0;
};

TEST_F(UiInputTest, TopMostTargetTakesThePressAndTheRestGoesToThePlayArea) {
    struct Case {
        const char* name;
        // Changes the fresh scene for one case. It gets the fixture as an argument since the
        // pointers it needs are set anew by each SetUp.
        std::function<void(UiInputTest&)> setup;
        glm::vec2 at;
        std::string expected;
    };
    const glm::vec2 centre(240, 400);
    // The point 80 to the right of the centre is x 320, past Front's edge at 290 but within Back's
    // at 340. The last case expects an empty log: a disabled button takes the press without
    // clicking, and neither Back nor the play area gets it.
    const Case cases[] = {
        {"front is drawn last", [](UiInputTest&) {}, centre, "Front "},
        {"inactive front is skipped", [](UiInputTest& t) { t.front->gameObject()->SetActive(false); }, centre, "Back "},
        {"non-raycast front is skipped",
         [](UiInputTest& t) { t.front->gameObject()->GetComponent<Image>()->raycastTarget = false; }, centre, "Back "},
        {"group that does not block",
         [](UiInputTest& t) { t.front->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, centre,
         "Back "},
        {"outside the front only", [](UiInputTest&) {}, centre + glm::vec2(80, 0), "Back "},
        {"outside every element", [](UiInputTest&) {}, glm::vec2(40, 40), "press release "},
        {"inactive canvas", [](UiInputTest& t) { t.canvas->gameObject()->SetActive(false); }, centre, "press release "},
        {"a non-interactable front still blocks",
         [](UiInputTest& t) { t.front->interactable = false; }, centre, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        c.setup(*this);
        Frame();
        Tap(c.at);
        EXPECT_EQ(log, c.expected) << c.name;
        TearDown();
    }
}

TEST_F(UiInputTest, APressBegunInThePlayAreaKeepsItsSwipeOverButtons) {
    // Starts at y 200, below Back's lower edge at 300, so the press belongs to the play area.
    Input::QueuePointerDown(0, {240, 200});
    Input::QueueFrameBreak();
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUi(0));
    Input::QueuePointerMove(0, {240, 400});  // over both buttons
    Input::QueueFrameBreak();
    Frame();
    // Being over UI and being captured by it are separate answers: the first follows the pointer's
    // present place, the second who took the press.
    EXPECT_TRUE(EventSystem::IsPointerOverUi(0));
    EXPECT_FALSE(EventSystem::IsPointerCapturedByUi(0));
    EXPECT_TRUE(play->isHeld());
    EXPECT_EQ(play->position(), glm::vec2(240, 400));
    Input::QueuePointerUp(0, {240, 400});
    Input::QueueFrameBreak();
    Frame(2);
    EXPECT_EQ(log, "press release ");
    EXPECT_GE(holds, 2);
    EXPECT_FALSE(play->isHeld());
}

TEST_F(UiInputTest, ButtonClicksOnlyWhenReleasedOverItAndWhileInteractable) {
    // Pressed, then slid off before lifting: no click, and the play area never hears of it.
    Input::QueuePointerDown(0, {240, 400});
    Input::QueueFrameBreak();
    Frame();
    EXPECT_TRUE(front->isPressed());
    EXPECT_TRUE(EventSystem::IsPointerCapturedByUi(0));
    // This point lies outside both buttons, where a new press would go to the play area.
    Input::QueuePointerMove(0, {440, 760});
    Input::QueueFrameBreak();
    Input::QueuePointerUp(0, {440, 760});
    Input::QueueFrameBreak();
    // Each frame break ends one frame's worth of input, so the move and the lift need two frames;
    // the third is to spare.
    Frame(3);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(front->isPressed());

    std::string why;
    EXPECT_TRUE(front->ScriptClick(why));
    EXPECT_EQ(log, "Front ");

    // The group sits on the canvas object, so this checks that a button obeys a group above it,
    // for scripted clicks and taps alike.
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(front->ScriptClick(why));
    EXPECT_EQ(why, "is not interactable");
    Tap({240, 400});
    EXPECT_EQ(log, "Front ");

    front->gameObject()->SetActive(false);
    EXPECT_FALSE(front->ScriptClick(why));
    // The group above is still not interactable, so this also fixes which reason wins when both
    // apply: being inactive.
    EXPECT_EQ(why, "is not active");
}

TEST_F(UiInputTest, CopiedButtonCallsTheCopiedTargetAndSharesOutsideOnes) {
    GameObject* row = UiBuilder::AddElement("Row", canvas->gameObject())->gameObject();
    auto* own = row->AddComponent<Counter>();
    Button* b = UiBuilder::AddButton("Buy", row, "", {80, 40}, glm::vec4(1.0f));
    auto* outside = GameObject::Create("Page")->AddComponent<Counter>();
    // The target is handed over apart from the method, which lets a copy of the row aim the
    // listener at its own Counter. The one on Page lies outside the copied row, so original and
    // copy share it.
    b->onClick.AddListener(own, &Counter::Hit);
    b->onClick.AddListener(outside, [](Counter* c) { c->Hit(); });

    GameObject* copy = Instantiate(row, canvas->gameObject());
    std::string why;
    ASSERT_TRUE(copy->FindChildPath("Buy")->GetComponent<Button>()->ScriptClick(why));
    EXPECT_EQ(own->hits, 0);
    EXPECT_EQ(copy->GetComponent<Counter>()->hits, 1);
    EXPECT_EQ(outside->hits, 1);

    // A destroyed target is skipped, not called.
    Destroy(copy->GetComponent<Counter>());
    Frame();
    // The click still succeeds with one target gone, and the remaining listener runs, taking the
    // outside count from 1 to 2.
    ASSERT_TRUE(copy->FindChildPath("Buy")->GetComponent<Button>()->ScriptClick(why));
    EXPECT_EQ(outside->hits, 2);
}

TEST_F(UiInputTest, DraggingAButtonInsideAScrollViewScrollsInsteadOfClicking) {
    front->gameObject()->SetActive(false);
    back->gameObject()->SetActive(false);
    RectTransform* view = UiBuilder::AddElement("View", canvas->gameObject(), {300, 300});
    view->gameObject()->AddComponent<Image>()->color = glm::vec4(0.2f);
    RectTransform* content = UiBuilder::AddElement("Content", view->gameObject(), {300, 900});
    // With anchor and pivot at the top centre, a y of 0 lines up the two top edges and larger
    // values move the content up. The furthest is 900 - 300 = 600.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content stops where the finger left it, so the offset can be compared
    // exactly.
    scroll->inertia = false;
    Button* item = UiBuilder::AddButton("Item", content->gameObject(), "", {280, 80}, glm::vec4(1.0f));
    item->onClick.AddListener([this] { log += "Item "; });
    item->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, 390};  // near the view's top
    Frame();

    // The view spans y 250 to 550 and Item 450 to 530, so the press lands on the button. The
    // finger then travels 700 - 500 = 200.
    Input::QueuePointerDown(0, {240, 500});
    Input::QueueFrameBreak();
    for (int y = 520; y <= 700; y += 30) {
        Input::QueuePointerMove(0, {240, static_cast<float>(y)});
        Input::QueueFrameBreak();
    }
    Input::QueuePointerUp(0, {240, 700});
    Input::QueueFrameBreak();
    Frame(10);
    EXPECT_EQ(log, "");
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 200.0f);  // moved with the finger
    // Clamped: content cannot leave the view's top edge.
    Input::QueuePointerDown(0, {240, 500});
    Input::QueueFrameBreak();
    Input::QueuePointerMove(0, {240, 100});
    Input::QueueFrameBreak();
    Input::QueuePointerUp(0, {240, 100});
    Input::QueueFrameBreak();
    Frame(4);
    // The finger moved down by 400 from an offset of 200, which would give -200; clamping stops it
    // at 0, where the normalized position is 1.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
}

}  // namespace
TEST_F(UiInputTest, ShowChildScrollsTheLeastThatBringsARowIntoTheView) {
    front->gameObject()->SetActive(false);
    back->gameObject()->SetActive(false);
    RectTransform* view = UiBuilder::AddElement("View", canvas->gameObject(), {300, 300});
    RectTransform* content = UiBuilder::AddElement("Content", view->gameObject(), {300, 900});
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Rows 80 tall, placed by their centre from the content's middle; the view first shows its top
    // 300 (content heights 150 to 450).
    struct Case {
        float rowY, contentY;
        const char* what;
    };
    // The cases run in order on one scroll view, each starting from the offset the last one left.
    // The row at -300 has its bottom edge 450 + 340 = 790 below the content's top, so 790 - 300 =
    // 490. The row at 390 has its top edge 450 - 430 = 20 below it. At offset 20 the view shows 20
    // to 320, which holds the third row's 110 to 190.
    const Case cases[] = {
        {-300.0f, 490.0f, "a row below comes up to the view's bottom edge"},
        {390.0f, 20.0f, "a row above comes down to the view's top edge"},
        {300.0f, 20.0f, "a row already in view moves nothing"},
        {-410.0f, 600.0f, "the last row stops the content at its end"},
    };
    for (const Case& c : cases) {
        RectTransform* row = UiBuilder::AddElement("Row", content->gameObject(), {280, 80});
        row->anchoredPosition = {0.0f, c.rowY};
        // No frame runs between placing the row and this call, so the result must be right at once
        // from the positions just set.
        scroll->ShowChild(*row);
        EXPECT_FLOAT_EQ(content->anchoredPosition.y, c.contentY) << c.what;
    }
}

}  // namespace rl
