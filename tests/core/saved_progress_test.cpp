// Saved progress: what a launch reads, what each save writes, and the start-up steps.
#include <gtest/gtest.h>

#include <functional>

#include "core/modules.h"
#include "core/save_load_data.h"
#include "localization/all_languages.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

using testing::CoreTest;
using SavedProgressTest = CoreTest;

// Reads through the check, so "" means either that nothing is stored or that the two copies
// disagree under the current key.
std::string Stored(const std::string& key) {
    return SaveLoadData::LoadData(key, true);
}
void Store(const std::string& key, const std::string& value) {
    // The key has to be set first: Store can run before LoadDataSave, and a value enciphered under
    // another key would read as empty at the launch.
    SaveLoadData::SetKeyFromDevice(DeviceIdentifier::Get());
    SaveLoadData::SaveData(key, value, true);
}

TEST_F(SavedProgressTest, AFreshInstallStartsFromTheStoredDefaults) {
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    // The best score starts at 100, not 0, so a first run has to beat 100 before it counts as a
    // new best.
    EXPECT_FLOAT_EQ(Modules::totalScore, 100.0f);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, Modules::StringList{"001"});
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::countryEnemy, 1);
    EXPECT_EQ(Modules::bonusFacebook, "No");
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::autoCheckLang, 1);  // English devices give "US", no language code: asked again next time
    EXPECT_EQ(Modules::fbName, "No name");
    EXPECT_TRUE(Modules::newMissions);  // 2019-03-07 is not the stored 1;1;2000
    // The day is kept as day;month;year without leading zeros, and the launch that found a new day
    // has already written it back.
    EXPECT_EQ(Stored("SaveOldDay"), "7;3;2019");
    EXPECT_EQ(KeyValueStore::GetInt("SaveVersionCode"), 2);
    EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
    EXPECT_EQ(Modules::nameRoomOnline.rfind("Room", 0), 0u);
    EXPECT_FALSE(KeyValueStore::HasKey("NetworkNamePlay"));  // generated names are not saved
}

// The values are all saved before the one Relaunch and read back after it, so a save that wrote
// under another value's key would be caught as well.
TEST_F(SavedProgressTest, EverySaveIsReadBackByTheNextLaunch) {
    using M = Modules;
    struct Case {
        const char* key;
        std::function<void()> set;
        void (*save)();
        // The stored text may lose precision, and readBack expects the loss. The score drops its
        // fraction: 1234.5 is kept as "1234". Track positions are kept in thousandths: -12.3456 is
        // rounded to "-12346" and comes back as -12.346. Names lose their spaces, so "Room 42"
        // gives "Room42".
        std::string stored;
        std::function<bool()> readBack;
    };
    // clang-format off
    const Case cases[] = {
        {"SaveScore", [] { M::totalScore = 1234.5f; }, &M::SaveScore, "1234", [] { return M::totalScore == 1234.0f; }},
        {"SaveCoin", [] { M::totalCoin = 777; }, &M::SaveCoin, "777", [] { return M::totalCoin == 777; }},
        {"SaveKey", [] { M::totalKey = 4; }, &M::SaveKey, "4", [] { return M::totalKey == 4; }},
        {"SaveSkis", [] { M::totalSkis = 0; }, &M::SaveSkis, "0", [] { return M::totalSkis == 0; }},
        {"SaveHeadStart", [] { M::totalHeadStart = 8; }, &M::SaveHeadStart, "8", [] { return M::totalHeadStart == 8; }},
        {"SaveScoreBooster", [] { M::totalScoreBooster = 6; }, &M::SaveScoreBooster, "6",
         [] { return M::totalScoreBooster == 6; }},
        {"SaveBodyHero", [] { M::codeHeroUse = "004"; }, &M::SaveBodyHero, "004", [] { return M::codeHeroUse == "004"; }},
        {"SaveSkisHero", [] { M::codeSkisUse = "009"; }, &M::SaveSkisHero, "009", [] { return M::codeSkisUse == "009"; }},
        {"SaveLevelRocket", [] { M::levelUpgradeRocket = 1; }, &M::SaveLevelRocket, "1",
         [] { return M::levelUpgradeRocket == 1; }},
        {"SaveLevelPower", [] { M::levelUpgradePower = 2; }, &M::SaveLevelPower, "2",
         [] { return M::levelUpgradePower == 2; }},
        {"SaveLevelMagnet", [] { M::levelUpgradeMagnet = 3; }, &M::SaveLevelMagnet, "3",
         [] { return M::levelUpgradeMagnet == 3; }},
        {"SaveLevelXPoint", [] { M::levelUpgradeXPoint = 4; }, &M::SaveLevelXPoint, "4",
         [] { return M::levelUpgradeXPoint == 4; }},
        {"SaveLevelCable", [] { M::levelUpgradeCable = 5; }, &M::SaveLevelCable, "5",
         [] { return M::levelUpgradeCable == 5; }},
        {"SaveLevelSkis", [] { M::levelUpgradeSkis = 10; }, &M::SaveLevelSkis, "10",
         [] { return M::levelUpgradeSkis == 10; }},
        {"SaveHeroUnlock", [] { M::listHeroUnlock = {"001", "003", "002"}; }, &M::SaveListHeroUnlock, "001;003;002",
         [] { return M::listHeroUnlock == M::StringList{"001", "003", "002"}; }},
        {"SaveSkisUnlock", [] { M::listSkisUnlock = {"001", "002"}; }, &M::SaveListSkisUnlock, "001;002",
         [] { return M::listSkisUnlock == M::StringList{"001", "002"}; }},
        {"SaveBonusFacebook", [] { M::bonusFacebook = "Yes"; }, &M::SaveBonusFacebook, "Yes",
         [] { return M::bonusFacebook == "Yes"; }},
        {"SaveRateGame", [] { M::clickRate = 1; }, &M::SaveRateGame, "1", [] { return M::clickRate == 1; }},
        {"SaveGameGuide", [] { M::gameGuide = "NO"; }, &M::SaveGameGuide, "NO", [] { return M::gameGuide == "NO"; }},
        {"SaveDataMissions", [] { M::dataMissionsUse = "3;1;2;10;0;500"; }, &M::SaveDataMissions, "3;1;2;10;0;500",
         [] { return M::dataMissionsUse == "3;1;2;10;0;500"; }},
        {"SaveDataChallenge", [] { M::dataChallengeUse = "7;RUN;1;3"; }, &M::SaveDataChallenge, "7;RUN;1;3",
         [] { return M::dataChallengeUse == "7;RUN;1;3"; }},
        {"SaveDataMissionsOld", [] { M::dataMissionsOld = "2;x"; }, &M::SaveDataMissionsOld, "2;x",
         [] { return M::dataMissionsOld == "2;x"; }},
        {"SaveDataChallengeOld", [] { M::dataChallengeOld = "6;y"; }, &M::SaveDataChallengeOld, "6;y",
         [] { return M::dataChallengeOld == "6;y"; }},
        {"NetworkNamePlay", [] { M::namePlayOnline = "My Name"; }, &M::SaveNetworkNamePlay, "MyName",
         [] { return M::namePlayOnline == "MyName"; }},
        {"NetworkNameRoom", [] { M::nameRoomOnline = "Room 42"; }, &M::SaveNetworkNameRoom, "Room42",
         [] { return M::nameRoomOnline == "Room42"; }},
        {"SaveBonusWinFirst", [] { M::bonusFirst = 1, M::bonusWin = 2, M::totalWin = 37; }, &M::SaveBonusWinFirst,
         "1;2;37", [] { return M::bonusFirst == 1 && M::bonusWin == 2 && M::totalWin == 37; }},
        {"SaveIndexTypeTerrain", [] { M::indexTypeTerrain = 3; }, &M::SaveIndexTypeTerrain, "3",
         [] { return M::indexTypeTerrain == 3; }},
        {"SaveIndexRunTerrain", [] { M::indexRunTerrain = 12; }, &M::SaveIndexRunTerrain, "12",
         [] { return M::indexRunTerrain == 12; }},
        {"SavePointRunTerrain", [] { M::pointRunTerrain = -12.3456f; }, &M::SavePointRunTerrain, "-12346",
         [] { return M::pointRunTerrain == -12.346f; }},
        {"SavePointHeroTerrain", [] { M::pointHeroTerrain = 4.5f; }, &M::SavePointHeroTerrain, "4500",
         [] { return M::pointHeroTerrain == 4.5f; }},
        {"SaveCodeRunTerrain", [] { M::listCodeTerrain = "A1;B2;C3"; }, &M::SaveCodeRunTerrain, "A1;B2;C3",
         [] { return M::listCodeTerrain == "A1;B2;C3"; }},
    };
    // clang-format on
    Modules::LoadDataSave();  // first launch: day and version steps done
    for (const Case& c : cases) {
        c.set();
        c.save();
        // A save must flush by itself: a change still pending would be lost if the game ended at
        // that moment.
        EXPECT_FALSE(KeyValueStore::hasPendingChanges()) << c.key << " was not flushed";
        EXPECT_EQ(Stored(c.key), c.stored) << c.key;
    }
    Relaunch();
    for (const Case& c : cases) EXPECT_TRUE(c.readBack()) << c.key;
}

TEST_F(SavedProgressTest, SettingsAreSavedTogetherInTheirOwnForms) {
    Modules::indexLanguage = 7;
    Modules::volumeBackground = 0;
    Modules::volumeAction = 0;
    Modules::reducedEffect = 1;
    Modules::skyEffect = 2;
    Modules::valueSensitivity = 85;
    Modules::countryEnemy = 0;
    Modules::curvedWorld = 0;
    Modules::SaveSettingValue();
    // The language is stored as a short code, not as its index: 7 becomes "JP", and the launch
    // turns the code back into 7.
    EXPECT_EQ(Stored("SaveSetLanguage"), "JP");
    EXPECT_EQ(Stored("SaveSkyEffect"), "2");
    // The "0" marks the language as settled, so the launch takes the saved one and leaves the
    // device's language out of it.
    Store("SaveCheckLanguage", "0");
    Relaunch();
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Modules::reducedEffect, 1);
    EXPECT_EQ(Modules::skyEffect, 0);  // not read: starts at 0 every launch
    EXPECT_EQ(Modules::valueSensitivity, 85);
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(Modules::curvedWorld, 0);
}

TEST_F(SavedProgressTest, HandEditedOrForeignProgressFallsBackToDefaults) {
    Modules::totalCoin = 5000;
    Modules::SaveCoin();
    Modules::totalKey = 30;
    Modules::SaveKey();
    // Only the plain copy changes. The enciphered one still stands for 5000, so the two disagree
    // and the coins fall to 0. The keys are a separate pair and keep their 30.
    KeyValueStore::SetString("SaveCoin", "999999");  // edited by hand
    KeyValueStore::Save();
    Relaunch();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 30);

    DeviceIdentifier::SetOverride(testing::kDeviceB);  // the same file on another device
    // The launch takes the cipher key from device B, under which the untouched copies no longer
    // match each other.
    Relaunch();
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalSkis, 5);
}

TEST_F(SavedProgressTest, ANewDayRenewsMissionsAndInvitationsOnceADay) {
    Modules::LoadDataSave();
    Modules::coinMaxInvite = 1200;
    Modules::SaveCheckInviteFB();

    Relaunch();  // same day, later
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 1200);

    // One second after midnight and some twelve hours after the first launch at noon: the calendar
    // date counts, not the hours passed.
    DeviceClock::Set(*LocalDateTime::Parse("2019-03-08 00:00:01"));
    Relaunch();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    // The renewed amount is saved along with the new day, so a later launch on the same date loads
    // it and does not renew it again.
    EXPECT_EQ(Stored("SaveCheckInviteFB"), "5000");
    EXPECT_EQ(Stored("SaveOldDay"), "8;3;2019");

    DeviceClock::Set(*LocalDateTime::Parse("2020-03-08 09:00:00"));  // same day and month, another year
    Relaunch();
    EXPECT_TRUE(Modules::newMissions);
}

TEST_F(SavedProgressTest, ANewDataVersionForgetsTheTrackPositionButKeepsTheHeight) {
    Modules::LoadDataSave();
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 9;
    Modules::pointRunTerrain = 31.5f;
    Modules::pointHeroTerrain = -2.25f;
    Modules::listCodeTerrain = "A;B";
    for (auto save : {&Modules::SaveIndexTypeTerrain, &Modules::SaveIndexRunTerrain, &Modules::SavePointRunTerrain,
                      &Modules::SavePointHeroTerrain, &Modules::SaveCodeRunTerrain})
        save();
    // The stored version is current here, so the position survives. Without this step the zeros
    // below could come from values that were never saved.
    Relaunch();
    EXPECT_EQ(Modules::indexRunTerrain, 9);

    // The version is a plain integer with no enciphered copy, so SetInt alone can turn it back.
    KeyValueStore::SetInt("SaveVersionCode", 1);  // written by an older version
    KeyValueStore::Save();
    Relaunch();
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    // The height is the one terrain value left in place: -2.25 is stored as "-2250" and reads back
    // exactly.
    EXPECT_EQ(Modules::pointHeroTerrain, -2.25f);
    // The position is removed from the store, both copies of it, and not only set to 0 in memory.
    EXPECT_FALSE(KeyValueStore::HasKey("SaveIndexRunTerrainmh"));
    // The current version is written back, so the next launch does not clear the position again.
    EXPECT_EQ(KeyValueStore::GetInt("SaveVersionCode"), 2);
}

TEST_F(SavedProgressTest, NetworkNamesLoseTheirSpacesOrAreMadeUp) {
    KeyValueStore::SetString("NetworkNamePlay", "My Name");  // a space cannot be enciphered: reads as absent
    // Both copies are written by hand, because SaveNetworkNamePlay would strip the space first.
    // The enciphered text has six characters to the plain copy's seven, so they cannot agree.
    KeyValueStore::SetString("NetworkNamePlaymh", SaveLoadData::MaHoaVigenere("My Name", "a1b2c"));
    Store("NetworkNameRoom", "Lobby");
    World::Get().random.Seed(4);
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
    // Skips the four letters of "Play" and reads the rest, which must be a number from 0 to 999.
    // If no digit follows, stoi throws and the test fails as well.
    const int n = std::stoi(Modules::namePlayOnline.substr(4));
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 1000);
    EXPECT_EQ(Modules::nameRoomOnline, "Lobby");
}

TEST_F(SavedProgressTest, LaunchesAreCountedUpToAThousandAndTheFirstStampsTheRewardTimers) {
    Modules::CountLaunch();
    EXPECT_EQ(Modules::totalUseGame, 1);
    EXPECT_EQ(KeyValueStore::GetInt("SaveTotalUseGame"), 1);
    // A time stamp is a set of plain integers, each under the stamp's name plus the name of the
    // part. LoadOldDateTime puts them together again.
    EXPECT_EQ(KeyValueStore::GetInt("GetKeyYear"), 2019);
    EXPECT_EQ(KeyValueStore::GetInt("GetSkisDay"), 7);
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis").ToString(), "2019-03-07 12:00:00");

    DeviceClock::Set(*LocalDateTime::Parse("2019-04-01 08:30:00"));
    Modules::CountLaunch();  // not the first: the stamps stay
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey").ToString(), "2019-03-07 12:00:00");

    // CountLaunch starts from the stored count, not from the field left by the launches above: 999
    // + 1 gives 1000, and 1000 stays at 1000.
    for (int stored : {999, 1000}) {
        KeyValueStore::SetInt("SaveTotalUseGame", stored);
        Modules::CountLaunch();
        EXPECT_EQ(Modules::totalUseGame, 1000);
        EXPECT_EQ(KeyValueStore::GetInt("SaveTotalUseGame"), 1000);
    }
}

TEST_F(SavedProgressTest, TimeStampsRoundTripAndMissingPartsAreNow) {
    DeviceClock::Set(*LocalDateTime::Parse("2024-02-29 23:59:58"));
    Modules::SaveNewDateTime("GetKey");
    EXPECT_FALSE(KeyValueStore::hasPendingChanges());
    DeviceClock::Set(*LocalDateTime::Parse("2025-06-15 10:20:30"));
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey").ToString(), "2024-02-29 23:59:58");
    // Year and second now come from the clock, 2025 and 30, while month, day, hour and minute
    // still come from the store. Before the clamp that makes 29 February 2025, 23:59:30.
    KeyValueStore::DeleteKey("GetKeyYear");
    KeyValueStore::DeleteKey("GetKeySecond");
    // 2025 has no 29 February: the day is clamped rather than making an impossible date.
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey").ToString(), "2025-02-28 23:59:30");
    // A name without any stored part gives the present moment, so a caller cannot tell "never
    // stamped" from "stamped just now".
    EXPECT_EQ(Modules::LoadOldDateTime("Nothing").ToString(), "2025-06-15 10:20:30");
}

TEST_F(SavedProgressTest, TheLanguageComesFromTheDeviceUntilOneWasUsable) {
    struct Case {
        const char* what;
        const char* device;
        const char* savedCheck;  // nullptr: absent
        const char* savedLanguage;
        int expectedIndex;
        int expectedCheck;
    };
    // While the check is absent or "1", a listed device language wins over the saved one, is saved
    // itself, and turns the check to "0". From then on the saved language counts. If the device
    // gives no usable language, the saved one is taken, or index 0 when its code is unknown, and
    // the check stays 1 for the next launch.
    const Case cases[] = {
        {"first start in Vietnamese", "vi-VN", nullptr, nullptr, 10, 0},
        {"German device while still checking", "de-DE", "1", "RU", 3, 0},
        {"English device: no language code", "en-US", nullptr, "RU", 1, 1},
        {"unknown saved code gives English", "en-US", "1", "XX", 0, 1},
        {"unlisted device language", "hi-IN", nullptr, "FR", 2, 1},
        {"checked once already: the device is ignored", "vi-VN", "0", "FR", 2, 0},
        {"Chinese, traditional script", "zh-Hant-TW", nullptr, nullptr, 9, 0},
        {"Portuguese with region", "pt_BR", nullptr, nullptr, 5, 0},
    };
    for (const Case& c : cases) {
        // Each case begins with an empty store and fresh fields. Otherwise a "0" left by one case
        // would switch off the device's language in the next.
        KeyValueStore::UseMemory();
        Modules::Reset();
        ASSERT_TRUE(DeviceLocale::SetOverride(c.device)) << c.device;
        if (c.savedCheck) Store("SaveCheckLanguage", c.savedCheck);
        if (c.savedLanguage) Store("SaveSetLanguage", c.savedLanguage);
        // 80 is not the default of 60. If the launch saved the chosen language before it had
        // loaded the other settings, 60 would be written over this value.
        Store("SaveSensitivity", "80");
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::indexLanguage, c.expectedIndex) << c.what;
        EXPECT_EQ(Modules::autoCheckLang, c.expectedCheck) << c.what;
        // Picks the cases in which this launch took the device's language: Vietnamese on the first
        // start, German, Chinese and Portuguese. The case that starts from "0" is left out,
        // because nothing was chosen there.
        if (c.expectedCheck == 0 && !(c.savedCheck && std::string(c.savedCheck) == "0")) {
            // Chosen from the device: remembered, with only the language changed among the settings.
            EXPECT_EQ(Stored("SaveCheckLanguage"), "0") << c.what;
            EXPECT_EQ(Stored("SaveSetLanguage"), AllLanguages::listLangShort[c.expectedIndex]) << c.what;
            EXPECT_EQ(Stored("SaveSensitivity"), "80") << c.what;
        }
    }
}

TEST_F(SavedProgressTest, APlayerWithoutANameGetsTheUnnamedText) {
    Modules::fbName = "Ann";
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::fbName, "Ann");
    // The function is a global shared with other tests, so the old one is kept here and put back
    // before the last check.
    auto saved = AllLanguages::topNoNameText;
    // The text carries the index passed in. Since "ja" gives 7, "name-7" proves that the language
    // had been chosen before the name was filled in.
    AllLanguages::topNoNameText = [](int i) { return "name-" + std::to_string(i); };
    DeviceLocale::SetOverride("ja");
    Relaunch();
    AllLanguages::topNoNameText = saved;
    EXPECT_EQ(Modules::fbName, "name-7");
}

TEST_F(SavedProgressTest, DamagedThreePartValuesTakeTheirDefaults) {
    Store("SaveBonusWinFirst", "1;2");  // short but valid to the cipher
    // Today is 7;3;2019, so day and month match, and the lack of a year alone makes this a new
    // day.
    Store("SaveOldDay", "7;3");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::bonusWin, 2);
    EXPECT_EQ(Modules::totalWin, 0);
    EXPECT_TRUE(Modules::newMissions);
    // The whole value is refused, not just the changed parts. Trusting the plain copy would give 1
    // for bonusFirst, so the expected 0 tells the two apart.
    KeyValueStore::SetString("SaveBonusWinFirst", "1;1;1");  // copies disagree
    Relaunch();
    EXPECT_EQ(Modules::bonusFirst, 0);
}

}  // namespace
}  // namespace rl
