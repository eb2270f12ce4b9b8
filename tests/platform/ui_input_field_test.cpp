// The text field: focus by tap or script, typed UTF-8 through the input queue, a caret moved and
// edited around by whole code points, limits in code points and bytes, the input method's
// composition, Enter and Escape, and the keys it keeps from the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"
#include "tests/support/ui_frames.h"

namespace rl {
namespace {

// Game code reading keys the ordinary way, as the runner and the pages do.
struct KeyProbe : Behaviour<KeyProbe> {
    std::string seen;
    void Update() override {
        if (Input::GetKeyDown(KeyCode::LeftArrow)) seen += "L";
        if (Input::GetKeyDown(KeyCode::Space)) seen += "S";
        if (Input::GetKeyDown(KeyCode::Escape)) seen += "E";
        if (Input::GetKeyDown(KeyCode::Return)) seen += "R";
    }
};

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Input::Reset();
        UiSystem::Get().eventSystem().Reset();
        changes.clear();
        submitted.clear();
        Screen::SetSize(480, 800);  // one canvas unit per pixel, the field centred at (240, 400)
        Canvas* canvas = Canvas::Create("Canvas");
        World::BuildScope scope;
        probeBefore = GameObject::Create("ProbeBefore")->AddComponent<KeyProbe>();
        Image* frame =
            UiBuilder::AddPanel("Field", canvas->gameObject(), {300.0f, 56.0f}, glm::vec4(0.2f, 0.2f, 0.4f, 1.0f));
        text = UiBuilder::AddLabel("Text", frame->gameObject(), "", 26.0f, {280.0f, 50.0f}, glm::vec4(1.0f));
        text->rectTransform()->Stretch(10.0f, 0.0f, 10.0f, 0.0f);
        text->alignH = TextAlignH::Left;
        hint = UiBuilder::AddLabel("Hint", frame->gameObject(), "Name", 24.0f, {280.0f, 50.0f}, glm::vec4(0.6f));
        field = frame->gameObject()->AddComponent<InputField>();
        field->textComponent = text;
        field->placeholder = hint;
        field->normalColor = glm::vec4(0.2f, 0.2f, 0.4f, 1.0f);
        field->focusedColor = glm::vec4(0.3f, 0.4f, 0.8f, 1.0f);
        field->onValueChanged.AddListener([this](const std::string& v) { changes += v + "|"; });
        field->onSubmit.AddListener([this](const std::string& v) { submitted += v + "|"; });
        probeAfter = GameObject::Create("ProbeAfter")->AddComponent<KeyProbe>();
    }
    void TearDown() override {
        Screen::SetSize(540, 960);
        World::Reset();
        Input::Reset();
    }

    static void Frame(int n = 1) { rl::testing::UiFrames(n); }
    static void Tap(glm::vec2 p) { rl::testing::UiTap(p); }
    static void Type(const std::string& s) {
        Input::QueueText(s);
        Input::QueueFrameBreak();
        Frame();
    }
    static void Press(KeyCode k) {
        Input::QueueKey(k, true);
        Input::QueueFrameBreak();
        Input::QueueKey(k, false);
        Input::QueueFrameBreak();
        Frame(2);
    }
    static void Compose(const std::string& s, int cursor) {
        Input::QueueComposition(s, cursor);
        Input::QueueFrameBreak();
        Frame();
    }
    GameObject* caret() const { return text->gameObject()->FindChildPath("Caret"); }
    float caretX() const { return caret()->GetComponent<RectTransform>()->anchoredPosition.x; }
    // The caret's and the underline's left edges in canvas units.
    float CanvasX(const char* child) const {
        return text->gameObject()->FindChildPath(child)->GetComponent<RectTransform>()->canvasRect().x;
    }
    void Focused(const std::string& start) {
        field->SetText(start);
        Frame();
        std::string why;
        ASSERT_TRUE(field->ScriptClick(why)) << why;
        Frame();
    }

public:
    InputField* field = nullptr;
    Text* text = nullptr;
    Text* hint = nullptr;
    KeyProbe* probeBefore = nullptr;
    KeyProbe* probeAfter = nullptr;
    std::string changes, submitted;
};

TEST(InputFieldText, AppendingAndBackspaceWorkOnWholeCodePoints) {
    struct Case {
        const char* name;
        std::string text, typed;
        int characterLimit, byteLimit;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", "", "Zoë", 0, 0, "Zoë"},
        {"appends at the end", "Zo", "ë 名前", 0, 0, "Zoë 名前"},
        {"limit in code points, not bytes", "", "ありがとう", 3, 0, "ありが"},
        {"limit counts what is there", "Zoë", "abc", 4, 0, "Zoëa"},
        {"byte limit never splits a character", "", "ありがとう", 0, 7, "あり"},
        {"both limits: the tighter wins", "ab", "éé", 10, 5, "abé"},
        {"controls and line breaks dropped", "", "a\nb\tc\x7f\r\xc2\x85" "d\xe2\x80\xa8", 0, 0, "abcd"},
        {"broken UTF-8 dropped, the rest kept", "", "a\xff" "b\xc0\xaf" "c\xe3\x81" "d\xed\xa0\x80" "e", 0, 0,
         "abcde"},
        {"four-byte characters", "", "go😀!", 3, 0, "go😀"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputField::Appended(c.text, c.typed, c.characterLimit, c.byteLimit), c.expected) << c.name;

    const struct {
        std::string text, expected;
    } backs[] = {{"Zoë", "Zo"}, {"名前", "名"}, {"a😀", "a"}, {"x", ""}, {"", ""}};
    for (const auto& b : backs) EXPECT_EQ(InputField::WithoutLastCharacter(b.text), b.expected) << b.text;
    EXPECT_EQ(InputField::CodePointCount("Zoë名😀"), 5);
}

TEST_F(InputFieldTest, ATapFocusesThenTypingAndBackspaceEditTheText) {
    Frame();
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->gameObject()->activeSelf());

    Tap({240.0f, 400.0f});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(Input::textInputWanted());
    EXPECT_EQ(field->gameObject()->GetComponent<Image>()->color, field->focusedColor);
    EXPECT_TRUE(caret() && caret()->activeSelf());
    const float caretAtStart = caret()->GetComponent<RectTransform>()->anchoredPosition.x;

    Type("Zoë");
    EXPECT_EQ(text->text(), "Zoë");
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    EXPECT_GT(caret()->GetComponent<RectTransform>()->anchoredPosition.x, caretAtStart + 20.0f);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Zo");
    Type("名");
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Zo");
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);  // nothing left to remove: no change reported
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    EXPECT_EQ(changes, "Zoë|Zo|Zo名|Zo|Z||");

    // The caret blinks: off for the second half of each period.
    Frame(static_cast<int>(field->caretBlinkRate * 60.0f) + 2);
    EXPECT_FALSE(caret()->activeSelf());
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCodePoints) {
    field->characterLimit = 4;
    std::string why;
    ASSERT_TRUE(field->ScriptClick(why)) << why;
    Type("ありがとう");
    EXPECT_EQ(field->text(), "ありがと");
    Type("x");
    EXPECT_EQ(field->text(), "ありがと");
    // Set from code the text is cut the same way.
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(InputFieldTest, EnterSubmitsEscapeAndATapElsewhereUnfocus) {
    struct Case {
        const char* name;
        std::function<void(InputFieldTest&)> leave;
        std::string submitted;
    };
    const Case cases[] = {
        {"enter", [](InputFieldTest&) { Press(KeyCode::Return); }, "Robin|"},
        {"escape", [](InputFieldTest&) { Press(KeyCode::Escape); }, ""},
        {"tap elsewhere", [](InputFieldTest&) { Tap({240.0f, 100.0f}); }, ""},
        {"field hidden", [](InputFieldTest& t) { t.field->gameObject()->SetActive(false); }, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        Frame();
        std::string why;
        ASSERT_TRUE(field->ScriptClick(why)) << why;
        Type("Robin");
        Tap({300.0f, 410.0f});  // a tap on the field itself keeps it focused
        ASSERT_TRUE(field->isFocused()) << c.name;
        c.leave(*this);
        EXPECT_FALSE(field->isFocused()) << c.name;
        EXPECT_EQ(InputField::focused(), nullptr) << c.name;
        EXPECT_FALSE(Input::textInputWanted()) << c.name;
        EXPECT_FALSE(Input::keysCaptured()) << c.name;
        EXPECT_EQ(submitted, c.submitted) << c.name;
        EXPECT_EQ(field->text(), "Robin") << c.name;
        // The key that ended the typing never reaches the game, whichever runs first.
        EXPECT_EQ(probeBefore->seen, "") << c.name;
        EXPECT_EQ(probeAfter->seen, "") << c.name;
        TearDown();
    }
}

TEST_F(InputFieldTest, AFocusedFieldKeepsTheKeysFromTheGame) {
    Frame();
    std::string why;
    ASSERT_TRUE(field->ScriptClick(why)) << why;
    Press(KeyCode::LeftArrow);
    Input::QueueKey(KeyCode::Space, true);  // a space types a space; the key is the field's
    Input::QueueText(" ");
    Input::QueueFrameBreak();
    Input::QueueKey(KeyCode::Space, false);
    Frame(2);
    EXPECT_EQ(field->text(), " ");
    EXPECT_EQ(probeBefore->seen, "");
    EXPECT_EQ(probeAfter->seen, "");
    Press(KeyCode::Escape);
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Escape);  // the second Escape is the game's again
    EXPECT_EQ(probeBefore->seen, "LE");
    EXPECT_EQ(probeAfter->seen, "LE");

    // Not interactable or hidden: a scripted click says why and changes nothing.
    field->interactable = false;
    EXPECT_FALSE(field->ScriptClick(why));
    EXPECT_EQ(why, "is not interactable");
    field->interactable = true;
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->ScriptClick(why));
    EXPECT_EQ(why, "is not active");
    EXPECT_FALSE(Input::keysCaptured());
}

TEST_F(InputFieldTest, ALongTextScrollsSoTheCaretStaysInView) {
    Frame();
    std::string why;
    ASSERT_TRUE(field->ScriptClick(why)) << why;
    Type("Maximilian Alexander Wolfgang");
    const UiRect inner{240.0f - 140.0f, 0.0f, 280.0f, 0.0f};  // the field less its insets, canvas units
    const UiRect shown = text->rectTransform()->canvasRect();
    EXPECT_GT(shown.width, inner.width);
    EXPECT_NEAR(shown.x + shown.width, inner.x + inner.width, 0.5f);
    // The view follows the caret, not the end: home shows the beginning, a step right keeps it,
    // and a step left from the end slides back only as far as the caret needs.
    Press(KeyCode::Home);
    EXPECT_NEAR(text->rectTransform()->canvasRect().x, inner.x, 0.5f);
    EXPECT_NEAR(CanvasX("Caret"), inner.x, 0.5f);
    Press(KeyCode::RightArrow);
    EXPECT_NEAR(text->rectTransform()->canvasRect().x, inner.x, 0.5f);
    Press(KeyCode::End);
    EXPECT_NEAR(text->rectTransform()->canvasRect().x, shown.x, 0.5f);
    Press(KeyCode::LeftArrow);
    EXPECT_NEAR(text->rectTransform()->canvasRect().x, shown.x, 0.5f);
    const float caretIn = CanvasX("Caret");
    EXPECT_GT(caretIn, inner.x);
    EXPECT_LT(caretIn, inner.x + inner.width);
    Press(KeyCode::Return);
    Frame();
    const UiRect rest = text->rectTransform()->canvasRect();
    EXPECT_NEAR(rest.x, inner.x, 0.5f);
    field->SetText("Max");
    Frame();
    EXPECT_NEAR(text->rectTransform()->canvasRect().width, inner.width, 0.5f);
}

TEST_F(InputFieldTest, TheCaretMovesAndEditsByWholeCodePointsWithinTheLimits) {
    // A step is a key pressed or a text typed.
    struct Step {
        KeyCode key = KeyCode::None;
        std::string typed;
    };
    const KeyCode L = KeyCode::LeftArrow, R = KeyCode::RightArrow, Home = KeyCode::Home, End = KeyCode::End,
                  Back = KeyCode::Backspace, Del = KeyCode::Delete;
    struct Case {
        const char* name;
        std::string start;
        std::vector<Step> steps;
        std::string text;
        int caret;
        int characterLimit = 0, byteLimit = 0;
    };
    const Case cases[] = {
        {"left over a four-byte emoji, then typed there", "a😀b", {{L}, {L}, {{}, "名"}}, "a名😀b", 2},
        {"backspace takes the whole emoji before the caret", "a😀b", {{L}, {Back}}, "ab", 1},
        {"delete takes the CJK character after the caret", "名前です", {{Home}, {R}, {Del}}, "名です", 1},
        {"right stops at the end, backspace there", "ë名", {{Home}, {R}, {R}, {R}, {Back}}, "ë", 1},
        {"nothing before the start or after the end", "名前", {{Home}, {L}, {Back}, {End}, {R}, {Del}}, "名前", 2},
        {"several characters typed mid-text", "Zoë", {{L}, {{}, "😀x\n"}}, "Zo😀xë", 4},
        {"end after editing the middle", "Robin", {{Home}, {R}, {R}, {Del}, {{}, "ü"}, {End}}, "Roüin", 5},
        {"character limit with the caret in the middle", "abcd", {{Home}, {R}, {R}, {{}, "XYZ"}}, "abXcd", 3, 5},
        {"byte limit with the caret in the middle", "ab", {{L}, {{}, "ありがとう"}}, "aあb", 2, 0, 7},
        {"full: typing in the middle changes nothing", "名前", {{Home}, {{}, "x"}, {R}}, "名前", 1, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        field->characterLimit = c.characterLimit;
        field->byteLimit = c.byteLimit;
        Focused(c.start);
        for (const Step& step : c.steps) step.typed.empty() ? Press(step.key) : Type(step.typed);
        EXPECT_EQ(field->text(), c.text) << c.name;
        EXPECT_EQ(text->text(), c.text) << c.name;
        EXPECT_EQ(field->caretPosition(), c.caret) << c.name;
        TearDown();
    }
}

TEST_F(InputFieldTest, TheCaretStandsAtTheShapedAdvancesAndATapPutsItAtTheNearestBoundary) {
    Focused("iiWW A");
    std::vector<CaretStop> stops;
    text->CaretStops(stops);
    ASSERT_EQ(stops.size(), 7u);
    std::vector<float> xs;
    Press(KeyCode::Home);
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(field->caretPosition(), i);
        xs.push_back(caretX());
        EXPECT_NEAR(xs.back(), stops[static_cast<size_t>(i)].x, 0.01f) << i;
        Press(KeyCode::RightArrow);
    }
    // Not one width for every character: a W is wider than an i, and a space moves the caret too.
    EXPECT_GT(xs[3] - xs[2], 2.0f * (xs[1] - xs[0]));
    EXPECT_GT(xs[5] - xs[4], 1.0f);

    // Canvas units are screen pixels here. A tap a little right of a boundary, and one past the end.
    const float left = text->rectTransform()->canvasRect().x;
    Tap({left + stops[3].x + 1.0f, 400.0f});
    EXPECT_EQ(field->caretPosition(), 3);
    Tap({left + stops[1].x - 1.0f, 400.0f});
    EXPECT_EQ(field->caretPosition(), 1);
    Tap({385.0f, 400.0f});
    EXPECT_EQ(field->caretPosition(), 6);
    EXPECT_TRUE(field->isFocused());

    // A tap that focuses places the caret too.
    Press(KeyCode::Escape);
    ASSERT_FALSE(field->isFocused());
    Tap({left + stops[2].x, 400.0f});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_EQ(field->text(), "iiWW A");
}

TEST_F(InputFieldTest, TheCompositionShowsAtTheCaretButIsNeitherTextNorCountedUntilCommitted) {
    field->characterLimit = 4;
    Focused("Zoë");
    Press(KeyCode::LeftArrow);
    changes.clear();
    const float caretBefore = CanvasX("Caret");
    Compose("にほん", 1);
    EXPECT_EQ(field->text(), "Zoë");
    EXPECT_EQ(field->composition(), "にほん");
    EXPECT_EQ(text->text(), "Zoにほんë");  // shown whole, though the limit leaves room for one more
    EXPECT_EQ(changes, "");
    GameObject* underline = text->gameObject()->FindChildPath("Composition");
    ASSERT_TRUE(underline && underline->activeSelf());
    const UiRect line = underline->GetComponent<RectTransform>()->canvasRect();
    EXPECT_NEAR(line.x, caretBefore, 0.5f);  // from where the caret stood...
    EXPECT_GT(line.width, 3.0f * 20.0f);     // ...under all three characters
    // The input method's cursor stands after its first character.
    EXPECT_GT(CanvasX("Caret"), line.x + 10.0f);
    EXPECT_LT(CanvasX("Caret"), line.x + line.width * 0.5f);

    // Its keys are its own: nothing is removed, moved, submitted or closed.
    Press(KeyCode::Backspace);
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Delete);
    Compose("にほ", 2);
    Press(KeyCode::Return);
    EXPECT_EQ(field->text(), "Zoë");
    EXPECT_EQ(field->caretPosition(), 2);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(submitted, "");

    // Committed, it is typed at the caret and the limits apply; the Return that committed it in the
    // same frame does not submit.
    Input::QueueKey(KeyCode::Return, true);
    Input::QueueText("日本");
    Input::QueueFrameBreak();
    Input::QueueKey(KeyCode::Return, false);
    Input::QueueFrameBreak();
    Frame(2);
    EXPECT_EQ(field->text(), "Zo日ë");
    EXPECT_EQ(field->composition(), "");
    EXPECT_EQ(text->text(), "Zo日ë");
    EXPECT_FALSE(underline->activeSelf());
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(changes, "Zo日ë|");
    Press(KeyCode::Backspace);  // the field's keys again
    EXPECT_EQ(field->text(), "Zoë");

    // A composition left standing goes with the focus.
    Compose("か", 1);
    Tap({240.0f, 100.0f});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Input::compositionString(), "");
    EXPECT_EQ(text->text(), "Zoë");
    EXPECT_FALSE(underline->activeSelf());
}

TEST_F(InputFieldTest, HeldArrowsRepeatLikeBackspace) {
    // Frames of 1/60 s on the game's clock: one step at the press, more only after the delay.
    Focused("abcdefghij");
    Press(KeyCode::Home);
    Input::QueueKey(KeyCode::RightArrow, true);
    Input::QueueFrameBreak();
    Frame(20);
    EXPECT_EQ(field->caretPosition(), 1);
    Frame(25);
    const int moved = field->caretPosition();
    EXPECT_GE(moved, 3);
    EXPECT_LT(moved, 10);
    Input::QueueKey(KeyCode::RightArrow, false);
    Input::QueueFrameBreak();
    Frame(30);
    EXPECT_EQ(field->caretPosition(), moved);  // released: it stops

    Input::QueueKey(KeyCode::Backspace, true);
    Input::QueueFrameBreak();
    Frame(90);
    Input::QueueKey(KeyCode::Backspace, false);
    Input::QueueFrameBreak();
    Frame();
    EXPECT_EQ(field->text(), std::string("abcdefghij").substr(static_cast<size_t>(moved)));
    EXPECT_EQ(field->caretPosition(), 0);
}

}  // namespace
}  // namespace rl
