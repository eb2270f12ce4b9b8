// The language in use: chosen at start-up it reaches the text engine; switched later it reaches the
// screens that are already built.
#include <gtest/gtest.h>

#include "core/modules.h"
#include "frontend/dialog_texts.h"
#include "frontend/message_pause_game.h"
#include "localization/all_languages.h"
#include "localization/language_switch.h"
#include "localization/localized_text.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

class LanguageSwitchTest : public testing::CoreTest {
protected:
    void TearDown() override {
        Text::SetCurrentLanguage(0);
        CoreTest::TearDown();
    }
    static void Store(const std::string& key, const std::string& value) {
        SaveLoadData::SetKeyFromDevice(DeviceIdentifier::Get());
        SaveLoadData::SaveData(key, value, true);
    }
};

TEST_F(LanguageSwitchTest, TheLanguageChosenAtStartUpIsTheTextEnginesCurrentLanguage) {
    struct Case {
        const char* device;
        const char* saved;  // "SaveSetLanguage", nullptr: none
        int expected;
    };
    const Case cases[] = {
        {"ja-JP", nullptr, 7},  // from the device on a first start
        {"ar", "RU", 6},        // the device wins while the automatic check is still due
        {"en-US", "RU", 1},     // English devices fall back to the saved choice
        {"en-US", "XX", 0},
    };
    for (const Case& c : cases) {
        KeyValueStore::UseMemory();
        Modules::Reset();
        Text::SetCurrentLanguage(3);  // whatever the last run left
        DeviceLocale::SetOverride(c.device);
        if (c.saved) Store("SaveSetLanguage", c.saved);
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::indexLanguage, c.expected) << c.device;
        EXPECT_EQ(Text::currentLanguage(), c.expected) << c.device;
    }
}

TEST_F(LanguageSwitchTest, DialogTextsFollowTheCurrentLanguage) {
    Modules::indexLanguage = 1;
    EXPECT_EQ(DialogTexts::Get("playSaveMe"), AllLanguages::Text("playSaveMe", 1));
    EXPECT_EQ(DialogTexts::Get("playSaveMe", 0), "SAVE ME!");
    EXPECT_EQ(DialogTexts::Get("menuNoSuchText"), "menuNoSuchText");
}

TEST_F(LanguageSwitchTest, ApplyRelabelsBuiltScreensShownOrNot) {
    GameObject* pause = GameObject::Create("MesPauseGame");
    GameObject* setting = GameObject::Create("TextSetting", pause);
    Text* settingLabel = setting->AddComponent<Text>();
    auto* dialog = pause->AddComponent<MessagePauseGame>();
    dialog->textSetting = settingLabel;
    MessagePauseGame::RegisterOperations();
    pause->SetActive(false);  // a closed dialog is relabelled too, ready for its next opening

    GameObject* caption = GameObject::Create("Caption");
    Text* captionLabel = caption->AddComponent<Text>();
    captionLabel->SetText("SHARE");
    caption->AddComponent<LocalizedText>()->key = "menuShare";

    Modules::indexLanguage = 7;
    LanguageSwitch::Apply();
    EXPECT_EQ(Text::currentLanguage(), 7);
    EXPECT_EQ(settingLabel->text(), AllLanguages::Text("playSetting", 7));
    EXPECT_EQ(captionLabel->text(), AllLanguages::Text("menuShare", 7));
}

}  // namespace
}  // namespace rl
