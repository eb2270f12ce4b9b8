// The login dialog answers the network's prompt with the typed name, cleaned as the social service
// cleans it, and never with an empty one.
#include <optional>
#include <string>

#include "online/message_login_fb.h"
#include "online_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace rl::testing {
namespace {

class MessageLoginFBTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        Input::Reset();
        World::BuildScope scope;
        GameObject* root = GameObject::Create("LoginFBBox");
        dialog = root->AddComponent<MessageLoginFB>();
        GameObject* frame = GameObject::Create("NameField", root);
        field = frame->AddComponent<InputField>();
        field->textComponent = GameObject::Create("TextName", frame)->AddComponent<Text>();
        dialog->fieldName = field;
        dialog->buttonLogin = GameObject::Create("ButLogin", root)->AddComponent<Button>();
        dialog->SetupField();
    }
    void Ask() {
        dialog->Ask([this](std::optional<std::string> name) {
            answered = true;
            answer = std::move(name);
        });
        answer.reset();  // a new prompt cancels the one still waiting
        answered = false;
    }
    void Type(const std::string& typed) {
        Input::QueueText(typed);
        Input::QueueFrameBreak();
        Input::BeginFrame();
        World::Get().Frame(1.0 / 60.0);
    }

public:
    MessageLoginFB* dialog = nullptr;
    InputField* field = nullptr;
    bool answered = false;
    std::optional<std::string> answer;
};

TEST_F(MessageLoginFBTest, LogsInWithTheTypedNameTrimmedAndNeverWithAnEmptyOne) {
    Modules::namePlayOnline = "Robin";
    Ask();
    EXPECT_EQ(field->text(), "Robin");
    EXPECT_TRUE(dialog->buttonLogin->interactable);

    struct Case {
        const char* typed;
        bool usable;
        std::optional<std::string> sent;
    };
    const Case cases[] = {
        {"   ", false, std::nullopt},              // blanks only: nothing to log in with
        {"  Zoë   Ann ", true, "Zoë Ann"},         // trimmed, inner blanks made one
        {"名前", true, "名前"},
    };
    for (const Case& c : cases) {
        Ask();
        std::string why;
        ASSERT_TRUE(field->ScriptClick(why)) << why;
        field->SetText("");
        Type(c.typed);
        EXPECT_EQ(dialog->buttonLogin->interactable, c.usable) << c.typed;
        dialog->ButtonLoginClick();
        EXPECT_EQ(answered, c.sent.has_value()) << c.typed;
        EXPECT_EQ(answer, c.sent) << c.typed;
    }

    // No saved name: the field starts empty (its placeholder shows) and LOG IN waits for one.
    Modules::namePlayOnline = "";
    Ask();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(dialog->buttonLogin->interactable);
    dialog->ButtonLoginClick();
    EXPECT_FALSE(answered);
    // Enter in the field logs in like the button.
    std::string why;
    ASSERT_TRUE(field->ScriptClick(why)) << why;
    Type("Kai");
    Input::QueueKey(KeyCode::Return, true);
    Input::QueueFrameBreak();
    Input::BeginFrame();
    World::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(answer, std::optional<std::string>("Kai"));
}

}  // namespace
}  // namespace rl::testing
