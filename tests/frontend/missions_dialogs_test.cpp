// The missions and challenge dialogs against a stand-in score server: what is offered, what is
// taken without a click, what dropping and finishing do, across restarts and days.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "core/modules.h"
#include "core/save_load_data.h"
#include "frontend/challenge_controller.h"
#include "frontend/dialog_texts.h"
#include "frontend/missions_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "tests/core/core_fixture.h"
#include "tests/online/online_fixture.h"

namespace rl {
namespace {

const glm::vec4 kApply{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kCancel{1.0f, 0.0f, 0.0f, 1.0f};

// What differs between the two dialogs; the tests below run once for each.
struct Kind {
    const char* name;
    const char* script;      // the server script that answers
    const char* saveKey;     // where the record in use is saved
    const char* wrongShape;  // the other dialog's record shape
    std::string record;
    std::string* use;
    std::string* fresh;  // the record last offered
    bool* autoGet;
    // Completes the record in use the way a run does (every item or letter picked up).
    std::function<void()> finish;
};

void PrintTo(const Kind& kind, std::ostream* os) {
    *os << kind.name;
}

const Kind kKinds[] = {
    {"Missions", "GetMissions.php", "SaveDataMissions", "7;20190307;BOOK;1;2,4", "4;20190307;1;3;0;500",
     &Modules::dataMissionsUse, &Modules::dataMissionsNew, &Modules::autoGetMissions,
     [] {
         for (int i = 0; i < Modules::totalItemMissions; ++i) Modules::CountItemMissions();
     }},
    {"Challenge", "GetChallenge.php", "SaveDataChallenge", "4;20190307;1;3;0;500", "7;20190307;RUN;1;2,4",
     &Modules::dataChallengeUse, &Modules::dataChallengeNew, &Modules::autoGetChallenge,
     [] {
         const Modules::StringList word = Modules::listTextRequire;
         for (size_t i = 0; i < word.size(); ++i) Modules::CountTextChallenge(word[i], static_cast<int>(i));
     }},
};

class MissionsDialogsTest : public testing::CoreTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        UseServer();
        server.Answer(K().script, K().record);
        // The canvas stays active and runs the requests; the dialog itself is hidden.
        Canvas* canvas = Canvas::Create("Canvas");
        box = UiBuilder::AddElement("Box", canvas->gameObject())->gameObject();
        content = UiBuilder::AddElement("Content", box)->gameObject();
        Text* none = UiBuilder::AddLabel("TextNoContent", box, "", 20.0f);
        Text* label = UiBuilder::AddLabel("Text", box, "", 20.0f);
        Image* button = UiBuilder::AddImage("ButApplyCancel", box, {100.0f, 40.0f}, glm::vec4(1.0f));
        if (K().use == &Modules::dataMissionsUse) {
            auto* c = box->AddComponent<MissionsController>();
            Wire(*c, none, label, button);
            c->iconRequire = UiBuilder::AddImage("IconRequire", content, {40.0f, 40.0f}, glm::vec4(1.0f));
            c->iconResult = UiBuilder::AddImage("IconResult", content, {40.0f, 40.0f}, glm::vec4(1.0f));
            c->numRequire = UiBuilder::AddLabel("NumRequire", content, "", 20.0f);
            c->numResult = UiBuilder::AddLabel("NumResult", content, "", 20.0f);
            start = [c] { c->StartShowMessage(false); };
            click = [c] { c->ButtonApplyCancelClick(); };
            dialog = c;
        } else {
            auto* c = box->AddComponent<ChallengeController>();
            Wire(*c, none, label, button);
            c->textValueText = UiBuilder::AddLabel("TextValue", content, "", 20.0f);
            start = [c] { c->StartShowMessage(false); };
            click = [c] { c->ButtonApplyCancelClick(); };
            dialog = c;
        }
        buttonText = label;
        buttonImage = button;
        noContent = none;
        box->SetActive(false);
    }

    static const Kind& K() { return GetParam(); }

    template <class C>
    void Wire(C& c, Text* none, Text* label, Image* button) {
        c.messageBox = box;
        c.parentContent = content;
        c.textNoContent = none;
        c.textApplyCancel = label;
        c.imageButApplyCancel = button;
        c.butApplyCancel = button->gameObject()->AddComponent<Button>();
        c.colorApply = kApply;
        c.colorCancel = kCancel;
    }

    void UseServer() {
        Modules::linkGetMissions = server.Base() + "GetMissions.php";
        Modules::linkGetChallenge = server.Base() + "GetChallenge.php";
        // The mission item icons and the reward icons the dialog shows.
        Modules::listMissions.assign(
            2, ListMissionsClass(std::make_shared<Texture>(2, 2, Texture::Format::RGBA8), nullptr));
        Modules::listIconBonus.assign(5, std::make_shared<Texture>(2, 2, Texture::Format::RGBA8));
    }
    // A later start-up of the game: the hub back to its static values, the saved values kept.
    void Restart() {
        Modules::Reset();
        Modules::LoadDataSave();
        UseServer();
    }
    // The menu again (the dialog prepares itself) and the server's answer taken in.
    void BackToMenu() {
        start();
        ASSERT_TRUE(RunUntil([] { return World::Get().routineCount() == 0; }));
    }

    // Frames until `done` holds, with real time for the transfer; false after `seconds`.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            World::Get().Frame(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    bool Offered() const { return content->activeSelf() && !noContent->gameObject()->activeSelf(); }
    bool DropState() const { return buttonText->text() == DialogTexts::Get("menuCancel"); }
    bool ButtonLive() const { return dialog->butApplyCancel->interactable; }
    static std::string Saved(const char* key) { return SaveLoadData::LoadData(key, true); }

    testing::StandInServer server;
    GameObject* box = nullptr;
    GameObject* content = nullptr;
    Text* noContent = nullptr;
    Text* buttonText = nullptr;
    Image* buttonImage = nullptr;
    std::function<void()> start, click;
    DailyRecordDialog* dialog = nullptr;
};

TEST_P(MissionsDialogsTest, TheFirstRecordAfterStartUpIsTakenWithoutAClick) {
    Modules::LoadDataSave();
    BackToMenu();
    EXPECT_EQ(*K().use, K().record);
    EXPECT_EQ(Saved(K().saveKey), K().record);
    EXPECT_FALSE(*K().autoGet);
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(DropState());
    EXPECT_EQ(buttonImage->color, kCancel);
    EXPECT_TRUE(ButtonLive());
    if (K().use == &Modules::dataMissionsUse) {
        EXPECT_EQ(Modules::totalItemMissions, 3);
        EXPECT_EQ(Modules::indexBonusMissions, 0);
    } else {
        EXPECT_EQ(Modules::listTextRequire, (Modules::StringList{"R", "U", "N"}));
    }

    // The next start-up finds it in use: shown with "Cancel" and nothing asked of the server.
    Restart();
    const size_t asked = server.Forms(K().script).size();
    BackToMenu();
    EXPECT_EQ(server.Forms(K().script).size(), asked);
    EXPECT_EQ(*K().use, K().record);
    EXPECT_TRUE(DropState());
    EXPECT_FALSE(*K().autoGet);
}

TEST_P(MissionsDialogsTest, AFinishedRecordIsNotOfferedAgainUntilAStartUpOnAnotherDay) {
    Modules::LoadDataSave();  // a fresh install: a new day
    BackToMenu();
    ASSERT_EQ(*K().use, K().record);
    K().finish();
    ASSERT_EQ(*K().use, "");

    // The server keeps sending the finished record: nothing is offered, and the button is greyed
    // (a press that gets through only closes).
    BackToMenu();
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(DropState());
    EXPECT_EQ(buttonImage->color, kApply);
    EXPECT_FALSE(ButtonLive());
    box->SetActive(true);
    click();
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(*K().use, "");

    Restart();  // later the same day
    BackToMenu();
    EXPECT_FALSE(Offered());
    EXPECT_EQ(*K().use, "");

    DeviceClock::Set(*LocalDateTime::Parse("2019-03-08 08:00:00"));
    Restart();
    BackToMenu();
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(ButtonLive());
    EXPECT_EQ(*K().use, K().record);  // the first offer of the start-up, taken at once
}

TEST_P(MissionsDialogsTest, ADroppedRecordIsOfferedAgainAndWaitsForTheClick) {
    Modules::LoadDataSave();
    Modules::indexLanguage = 7;  // the button's state is read from its text in any language
    BackToMenu();
    ASSERT_TRUE(DropState());

    click();  // drop
    EXPECT_EQ(*K().use, "");
    EXPECT_EQ(Saved(K().saveKey), "");
    EXPECT_EQ(buttonText->text(), DialogTexts::Get("menuApply"));
    ASSERT_TRUE(RunUntil([] { return World::Get().routineCount() == 0; }));
    EXPECT_TRUE(Offered());
    EXPECT_EQ(*K().fresh, K().record);
    EXPECT_EQ(*K().use, "");  // not taken by itself any more
    EXPECT_EQ(buttonText->text(), DialogTexts::Get("menuApply"));
    EXPECT_EQ(buttonImage->color, kApply);
    EXPECT_TRUE(ButtonLive());

    click();  // apply
    EXPECT_EQ(*K().use, K().record);
    EXPECT_EQ(Saved(K().saveKey), K().record);
    EXPECT_TRUE(DropState());

    // After a restart, dropped and applied again before the server answers: the dropped record is
    // the one taken back, and the choice stands when the answer comes.
    Restart();
    BackToMenu();
    ASSERT_TRUE(DropState());
    click();
    click();
    EXPECT_EQ(*K().use, K().record);
    RunUntil([] { return false; }, 0.3);  // time for a late answer to land
    EXPECT_EQ(*K().use, K().record);
    EXPECT_TRUE(DropState());
}

TEST_P(MissionsDialogsTest, NoUsableAnswerShowsNothingAndGreysTheButton) {
    const std::string answers[] = {"null", "", "1;2;3", K().wrongShape, "unreachable"};
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer);
        Modules::dataMissionsUse = Modules::dataChallengeUse = "";
        if (answer == "unreachable") {
            Modules::linkGetMissions = "http://127.0.0.1:1/GetMissions.php";
            Modules::linkGetChallenge = "http://127.0.0.1:1/GetChallenge.php";
        } else {
            server.Answer(K().script, answer);
        }
        BackToMenu();
        EXPECT_FALSE(Offered());
        EXPECT_TRUE(noContent->gameObject()->activeSelf());
        EXPECT_FALSE(DropState());
        EXPECT_FALSE(ButtonLive());
        EXPECT_TRUE(*K().autoGet);  // still waiting for a first record
        box->SetActive(true);
        click();
        EXPECT_FALSE(box->activeSelf());
        EXPECT_EQ(*K().use, "");
    }
}

TEST_P(MissionsDialogsTest, ARecordMissedAtStartUpComesWhenTheDialogOpens) {
    Modules::LoadDataSave();
    dialog->retryTime = 60.0f;
    Modules::linkGetMissions = "http://127.0.0.1:1/GetMissions.php";
    Modules::linkGetChallenge = "http://127.0.0.1:1/GetChallenge.php";
    BackToMenu();
    ASSERT_FALSE(Offered());
    ASSERT_TRUE(*K().autoGet);
    EXPECT_FALSE(ButtonLive());

    UseServer();  // the server is back
    box->SetActive(true);
    ASSERT_TRUE(RunUntil([] { return *K().use == K().record; }, 3.0));
    EXPECT_TRUE(Offered());
    EXPECT_TRUE(ButtonLive());
    EXPECT_TRUE(DropState());  // still the start-up's first record: taken without a click
    EXPECT_EQ(Saved(K().saveKey), K().record);
    EXPECT_EQ(server.Forms(K().script).size(), 1u);
    // With a record in use a new opening asks nothing.
    box->SetActive(false);
    box->SetActive(true);
    RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(server.Forms(K().script).size(), 1u);
    EXPECT_FALSE(dialog->IsInvoking("RetryRecord"));
}

TEST_P(MissionsDialogsTest, ARecordMissedAtStartUpComesByACalmTimerWhileTheDialogIsClosed) {
    Modules::LoadDataSave();
    dialog->retryTime = 1.0f;
    server.Answer(K().script, "null");  // reachable, but nothing today yet
    BackToMenu();
    ASSERT_FALSE(Offered());
    // One ask a second, never two at once.
    for (int i = 0; i < 150; ++i) {
        World::Get().Frame(0.02);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // time for each answer
    }
    ASSERT_TRUE(RunUntil([] { return World::Get().routineCount() == 0; }));
    const size_t asked = server.Forms(K().script).size();
    EXPECT_GE(asked, 3u);
    EXPECT_LE(asked, 5u);
    EXPECT_FALSE(Offered());

    server.Answer(K().script, K().record);
    ASSERT_TRUE(RunUntil([] { return *K().use == K().record; }, 3.0));
    EXPECT_EQ(Saved(K().saveKey), K().record);
    // Taken: the timer stops.
    for (int i = 0; i < 150; ++i) World::Get().Frame(0.02);
    EXPECT_FALSE(dialog->IsInvoking("RetryRecord"));
    EXPECT_FALSE(box->activeSelf());
}

TEST_P(MissionsDialogsTest, OpeningWhileARequestIsOnItsWayAsksNothingMore) {
    Modules::LoadDataSave();
    server.Answer(K().script, "null");
    BackToMenu();
    ASSERT_FALSE(Offered());
    const size_t asked = server.Forms(K().script).size();

    start();  // the menu's request, on its way
    ASSERT_TRUE(dialog->RequestInFlight());
    box->SetActive(true);  // opened meanwhile: that request is awaited, not doubled
    ASSERT_TRUE(RunUntil([this] { return !dialog->RequestInFlight(); }));
    RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(server.Forms(K().script).size(), asked + 1);

    // Closed with the dialog's own request on its way: it ends with the dialog, and the next
    // opening asks again.
    box->SetActive(false);
    box->SetActive(true);
    ASSERT_TRUE(dialog->RequestInFlight());
    box->SetActive(false);
    EXPECT_FALSE(dialog->RequestInFlight());
    server.Answer(K().script, K().record);
    box->SetActive(true);
    ASSERT_TRUE(RunUntil([] { return *K().use == K().record; }));
}

INSTANTIATE_TEST_SUITE_P(BothDialogs, MissionsDialogsTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rl
