// The text field: focus by tap or script, typed UTF-8 through the input queue, Backspace by whole
// code points, limits in code points and bytes, Enter and Escape, and the keys it keeps from the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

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
    GameObject* caret() const { return text->gameObject()->FindChildPath("Caret"); }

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

TEST_F(InputFieldTest, ALongTextScrollsSoItsEndShowsWhileTyping) {
    Frame();
    std::string why;
    ASSERT_TRUE(field->ScriptClick(why)) << why;
    Type("Maximilian Alexander Wolfgang");
    const UiRect inner{240.0f - 140.0f, 0.0f, 280.0f, 0.0f};  // the field less its insets, canvas units
    const UiRect shown = text->rectTransform()->canvasRect();
    EXPECT_GT(shown.width, inner.width);
    EXPECT_NEAR(shown.x + shown.width, inner.x + inner.width, 0.5f);
    Press(KeyCode::Return);
    Frame();
    const UiRect rest = text->rectTransform()->canvasRect();
    EXPECT_NEAR(rest.x, inner.x, 0.5f);
    field->SetText("Max");
    Frame();
    EXPECT_NEAR(text->rectTransform()->canvasRect().width, inner.width, 0.5f);
}

}  // namespace
}  // namespace rl
