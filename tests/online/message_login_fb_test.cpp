// The login dialog answers the network's prompt with the typed name, cleaned as the social service
// cleans it, and never with an empty one.
#include <optional>
#include <string>

#include "online/message_login_fb.h"
#include "online_fixture.h"
#include "platform/input/input.h"
#include "platform/social/social_network.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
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

// One dialog per canvas a login can be asked from: the login opens the one on screen, and no login
// is ever left waiting behind a hidden page.
TEST_F(OnlineTest, TheLoginOpensOnTheScreenThePlayerIsOnAndNeverWaitsHidden) {
    auto dialogOn = [](Canvas* canvas) {
        GameObject* root = GameObject::Create("LoginFBBox", canvas->gameObject());
        auto* d = root->AddComponent<MessageLoginFB>();
        d->buttonLogin = GameObject::Create("ButLogin", root)->AddComponent<Button>();
        root->SetActive(false);
        d->Install();
        return d;
    };
    Canvas* menu = Canvas::Create("CanvasMain");
    Canvas* board = Canvas::Create("CanvasAchievement");
    board->sortingOrder = 10;  // pages draw over the menu
    board->gameObject()->SetActive(false);
    MessageLoginFB* onMenu = dialogOn(menu);
    MessageLoginFB* onBoard = dialogOn(board);
    std::vector<std::optional<std::string>> answers;
    const auto ask = [&answers] {
        SocialNetwork::loginPrompt([&answers](std::optional<std::string> a) { answers.push_back(std::move(a)); });
    };
    const auto shown = [](MessageLoginFB* d) { return d->gameObject()->activeInHierarchy(); };

    // From the menu (the page hidden): over the menu, and LOG IN answers with the name.
    Modules::namePlayOnline = "Robin";
    ask();
    EXPECT_TRUE(shown(onMenu));
    EXPECT_FALSE(onBoard->gameObject()->activeSelf());
    EXPECT_TRUE(MessageLoginFB::AnyShown());
    onMenu->ButtonLoginClick();
    ASSERT_EQ(answers, (std::vector<std::optional<std::string>>{"Robin"}));
    onMenu->gameObject()->SetActive(false);  // what the dialog's closing animation ends with

    // The page over the menu: the page's dialog, drawn last. Hidden while it waits, the login ends
    // then, and the dialog does not come back with the page.
    board->gameObject()->SetActive(true);
    ask();
    EXPECT_TRUE(shown(onBoard));
    EXPECT_FALSE(shown(onMenu));
    board->gameObject()->SetActive(false);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]);
    board->gameObject()->SetActive(true);
    EXPECT_FALSE(shown(onBoard));

    // A login asked while another waits elsewhere: the older one is cancelled and its dialog shut.
    board->gameObject()->SetActive(false);
    ask();  // over the menu
    board->gameObject()->SetActive(true);
    ask();  // over the page, drawn over the menu
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[2]);
    EXPECT_FALSE(onMenu->gameObject()->activeSelf());
    EXPECT_TRUE(shown(onBoard));
    onBoard->ButtonCloseClick();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[3]);
    onBoard->gameObject()->SetActive(false);

    // Nothing on screen: the login is cancelled at once and no dialog opens to show up later.
    board->gameObject()->SetActive(false);
    menu->gameObject()->SetActive(false);
    ask();
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_FALSE(answers[4]);
    EXPECT_FALSE(onMenu->gameObject()->activeSelf());
    EXPECT_FALSE(onBoard->gameObject()->activeSelf());
}

}  // namespace
}  // namespace rl::testing
