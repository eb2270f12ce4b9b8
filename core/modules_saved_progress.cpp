// Modules: the saved progress. Every key goes through SaveLoadData (plain and enciphered copies)
// except the plain integers "SaveVersionCode", "SaveTotalUseGame" and the time stamps.
#include <algorithm>
#include <string>
#include <vector>

#include "core/modules.h"
#include "core/save_load_data.h"
#include "localization/all_languages.h"
#include "online/country_code.h"
#include "platform/core/random.h"
#include "platform/device/device_clock.h"
#include "platform/device/device_identifier.h"
#include "platform/device/device_locale.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/text.h"

namespace rl {
namespace {

// CountLaunch stops the counter here, so the stored number can neither overflow nor drop back to
// the 0 that marks a first launch.
constexpr int kMaxUseGame = 1000;
// LoadDataSave puts this amount into coinMaxInvite whenever the stored day differs from today.
constexpr int kInviteCoinsPerDay = 5000;

void Put(const std::string& key, const std::string& text) {
    SaveLoadData::SaveData(key, text, true);
}
void PutInt(const std::string& key, int value) {
    Put(key, std::to_string(value));
}

// An empty stored text counts as absent, so a value saved as "" comes back as the fallback. Give a
// key a non-empty fallback only if an empty value has no meaning of its own.
std::string Get(const std::string& key, const std::string& fallback = {}) {
    std::string s = SaveLoadData::LoadData(key, true);
    return s.empty() ? fallback : s;
}
// The fallback is text because it goes through the same parser as a stored value.
int GetInt(const std::string& key, const std::string& fallback) {
    return Modules::IntParseFast(Get(key, fallback));
}

// Keeps empty pieces, so positions stay fixed: "1;;2" gives "1", "" and "2". An empty text gives
// one empty piece, not an empty list.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // The loop runs one step past the last character so that the final piece, which has no
    // separator after it, is pushed too. The size test comes first and keeps s[i] from being
    // compared at that step.
    for (size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// Split undoes this only if no part contains the separator. An empty list and a list holding one
// empty string both give "".
std::string Join(const std::vector<std::string>& parts, char sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out.push_back(sep);
        out += parts[i];
    }
    return out;
}

std::string WithoutSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Track offsets are signed but the number parser reads digits only: the sign travels apart.
void PutThousandths(const std::string& key, float value) {
    // Rounding to thousandths keeps three decimals: -12.3456 is stored as "-12346". Multiplying as
    // a double avoids a second rounding to float, and the result has to fit an int.
    PutInt(key, RoundToInt(static_cast<double>(value) * 1000.0));
}
// Reverses PutThousandths: "-12346" loses its minus, parses as 12346 and is negated and divided to
// -12.346. An absent key gives 0.
float GetThousandths(const std::string& key) {
    std::string text = Get(key, "0");
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    const int n = Modules::IntParseFast(text);
    return static_cast<float>(negative ? -n : n) / 1000.0f;
}

// Gives names such as "Play37". The number is drawn at random and checked against nothing, so two
// players can get the same name.
std::string GeneratedName(const char* prefix) {
    return prefix + std::to_string(Random::RangeInt(0, 1000));
}

}  // namespace

void Modules::SaveScore() {
    // The score is a float in memory but a whole number in storage, so its fraction is gone after
    // the next load.
    PutInt("SaveScore", RoundToInt(totalScore));
}
void Modules::SaveCoin() {
    PutInt("SaveCoin", totalCoin);
}
void Modules::SaveKey() {
    PutInt("SaveKey", totalKey);
}
void Modules::SaveSkis() {
    PutInt("SaveSkis", totalSkis);
}
void Modules::SaveHeadStart() {
    PutInt("SaveHeadStart", totalHeadStart);
}
void Modules::SaveScoreBooster() {
    PutInt("SaveScoreBooster", totalScoreBooster);
}
void Modules::SaveBodyHero() {
    Put("SaveBodyHero", codeHeroUse);
}
void Modules::SaveSkisHero() {
    Put("SaveSkisHero", codeSkisUse);
}
void Modules::SaveLevelRocket() {
    PutInt("SaveLevelRocket", levelUpgradeRocket);
}
void Modules::SaveLevelPower() {
    PutInt("SaveLevelPower", levelUpgradePower);
}
void Modules::SaveLevelMagnet() {
    PutInt("SaveLevelMagnet", levelUpgradeMagnet);
}
void Modules::SaveLevelXPoint() {
    PutInt("SaveLevelXPoint", levelUpgradeXPoint);
}
void Modules::SaveLevelCable() {
    PutInt("SaveLevelCable", levelUpgradeCable);
}
void Modules::SaveLevelSkis() {
    PutInt("SaveLevelSkis", levelUpgradeSkis);
}
void Modules::SaveListHeroUnlock() {
    // Codes are stored as "001;004", so a code must not contain ';'. An empty list is stored as
    // empty text, which LoadDataSave reads back as the single code "001".
    Put("SaveHeroUnlock", Join(listHeroUnlock, ';'));
}
void Modules::SaveListSkisUnlock() {
    Put("SaveSkisUnlock", Join(listSkisUnlock, ';'));
}
void Modules::SaveBonusFacebook() {
    Put("SaveBonusFacebook", bonusFacebook);
}
void Modules::SaveCheckLanguage() {
    PutInt("SaveCheckLanguage", autoCheckLang);
}
void Modules::SaveRateGame() {
    PutInt("SaveRateGame", clickRate);
}
void Modules::SaveCheckInviteFB() {
    PutInt("SaveCheckInviteFB", coinMaxInvite);
}
void Modules::SaveGameGuide() {
    Put("SaveGameGuide", gameGuide);
}
void Modules::SaveDataMissions() {
    Put("SaveDataMissions", dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    Put("SaveDataChallenge", dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    Put("SaveDataMissionsOld", dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    Put("SaveDataChallengeOld", dataChallengeOld);
}
// Network names are stored without spaces: a space cannot be enciphered and would read as absent.
void Modules::SaveNetworkNamePlay() {
    // Only the stored copy loses its spaces; namePlayOnline keeps them until the next load. A name
    // made of spaces alone is stored empty, and the next load then generates one.
    Put("NetworkNamePlay", WithoutSpaces(namePlayOnline));
}
void Modules::SaveNetworkNameRoom() {
    Put("NetworkNameRoom", WithoutSpaces(nameRoomOnline));
}
void Modules::SaveBonusWinFirst() {
    // The order is fixed by LoadDataSave, which reads the pieces by position: bonusFirst,
    // bonusWin, totalWin. A new value belongs at the end, where older saves simply lack it and
    // read as 0.
    Put("SaveBonusWinFirst",
        std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}
void Modules::SaveIndexTypeTerrain() {
    PutInt("SaveIndexTypeTerrain", indexTypeTerrain);
}
void Modules::SaveIndexRunTerrain() {
    PutInt("SaveIndexRunTerrain", indexRunTerrain);
}
void Modules::SavePointRunTerrain() {
    PutThousandths("SavePointRunTerrain", pointRunTerrain);
}
void Modules::SavePointHeroTerrain() {
    PutThousandths("SavePointHeroTerrain", pointHeroTerrain);
}
void Modules::SaveCodeRunTerrain() {
    Put("SaveCodeRunTerrain", listCodeTerrain);
}

// Writes the whole group from memory, so the fields must have been loaded first; otherwise their
// current values replace the stored ones.
void Modules::SaveSettingValue() {
    // The language is stored as its short code, not as its index, so the saved choice does not
    // depend on the order of the language table.
    Put("SaveSetLanguage", std::string(AllLanguages::ShortAt(indexLanguage)));
    PutInt("SaveSetVolumeBG", volumeBackground);
    PutInt("SaveSetVolumeAT", volumeAction);
    PutInt("SaveReducedEffect", reducedEffect);
    PutInt("SaveSkyEffect", skyEffect);
    PutInt("SaveSensitivity", valueSensitivity);
    PutInt("SaveCountryEnemy", countryEnemy);
    PutInt("SaveCurvedWorld", curvedWorld);
}

// The prefix selects the stamp: "GetKey" reads "GetKeyYear", "GetKeyMonth" and so on. Each missing
// part is taken from the present time, so a stamp that was never saved reads as now and shows no
// time elapsed.
LocalDateTime Modules::LoadOldDateTime(std::string_view prefix) {
    const LocalDateTime now = DeviceClock::Now();
    const std::string p(prefix);
    return LocalDateTime::Make(
        KeyValueStore::GetInt(p + "Year", now.year), KeyValueStore::GetInt(p + "Month", now.month),
        KeyValueStore::GetInt(p + "Day", now.day), KeyValueStore::GetInt(p + "Hour", now.hour),
        KeyValueStore::GetInt(p + "Minute", now.minute), KeyValueStore::GetInt(p + "Second", now.second));
}

void Modules::SaveNewDateTime(std::string_view prefix) {
    // One reading of the clock serves all six parts. Separate readings could straddle a minute or
    // midnight and store a moment that never was.
    const LocalDateTime now = DeviceClock::Now();
    const std::string p(prefix);
    KeyValueStore::SetInt(p + "Year", now.year);
    KeyValueStore::SetInt(p + "Month", now.month);
    KeyValueStore::SetInt(p + "Day", now.day);
    KeyValueStore::SetInt(p + "Hour", now.hour);
    KeyValueStore::SetInt(p + "Minute", now.minute);
    KeyValueStore::SetInt(p + "Second", now.second);
    // One flush after the six parts, rather than one for each.
    KeyValueStore::Save();
}

void Modules::CountLaunch() {
    totalUseGame = KeyValueStore::GetInt("SaveTotalUseGame", 0);
    // Zero occurs only before the first count has been stored. The count is at least 1 after that,
    // so later launches leave these two stamps alone.
    if (totalUseGame == 0) {
        // The free rewards on a timer count from the first launch.
        SaveNewDateTime("GetSkis");
        SaveNewDateTime("GetKey");
    }
    // Goes 0 to 1 on the first launch, and at 1000 the minimum of 1001 and 1000 keeps it at 1000.
    totalUseGame = std::min(totalUseGame + 1, kMaxUseGame);
    KeyValueStore::SetInt("SaveTotalUseGame", totalUseGame);
    KeyValueStore::Save();
}

// Replaces the fields in memory with the stored values or their defaults, so unsaved changes are
// lost if it runs again. The order of the steps matters: the language is chosen before texts that
// depend on it, settings are loaded before they are written back, and the version check comes
// before the track position is read.
void Modules::LoadDataSave() {
    // 1. Every read below depends on the device's key.
    SaveLoadData::SetKeyFromDevice(DeviceIdentifier::Get());

    // 2. Wallet.
    totalScore = static_cast<float>(GetInt("SaveScore", "100"));
    totalCoin = GetInt("SaveCoin", "0");
    totalKey = GetInt("SaveKey", "0");
    // A new player starts with these defaults: 5 here and 3 head starts below. They are not
    // written back here, so changing one also changes it for players who have no stored value yet.
    totalSkis = GetInt("SaveSkis", "5");
    totalHeadStart = GetInt("SaveHeadStart", "3");
    totalScoreBooster = GetInt("SaveScoreBooster", "0");

    // 3. Hero, hoverboard and upgrade levels.
    codeHeroUse = Get("SaveBodyHero", "001");
    codeSkisUse = Get("SaveSkisHero", "001");
    levelUpgradeRocket = GetInt("SaveLevelRocket", "0");
    levelUpgradePower = GetInt("SaveLevelPower", "0");
    levelUpgradeMagnet = GetInt("SaveLevelMagnet", "0");
    levelUpgradeXPoint = GetInt("SaveLevelXPoint", "0");
    levelUpgradeCable = GetInt("SaveLevelCable", "0");
    levelUpgradeSkis = GetInt("SaveLevelSkis", "0");

    // 4. Unlock lists.
    listHeroUnlock = Split(Get("SaveHeroUnlock", "001"), ';');
    // With nothing stored, each list holds "001", the same code that is the default for the hero
    // and the hoverboard in use.
    listSkisUnlock = Split(Get("SaveSkisUnlock", "001"), ';');

    // 5.
    bonusFacebook = Get("SaveBonusFacebook", "No");

    // 6. Language: the device's, while no device language has been usable yet; else the saved one.
    autoCheckLang = GetInt("SaveCheckLanguage", "1");
    bool languageFromDevice = false;
    // 1 means the language is still undecided, which is also the default. If the device's language
    // is not supported the flag stays 1, and the next launch asks the device again.
    if (autoCheckLang == 1) {
        const int index = AllLanguages::IndexOfShort(CountryCode::ToCountryCode(DeviceLocale::Language()));
        if (AllLanguages::IsSupported(index)) {
            indexLanguage = index;
            // Saved at once, so that later launches use the stored language even if the device's
            // language changes.
            autoCheckLang = 0;
            SaveCheckLanguage();
            languageFromDevice = true;
        }
    }
    if (!languageFromDevice) {
        int index = AllLanguages::IndexOfShort(Get("SaveSetLanguage", "EN"));
        // An unknown code falls back to index 0. If the resulting index is not supported,
        // indexLanguage keeps the value it already had, and the check below raises a negative one
        // to 0.
        if (index < 0) index = 0;
        if (AllLanguages::IsSupported(index)) indexLanguage = index;
    }
    if (indexLanguage < 0) indexLanguage = 0;
    Text::SetCurrentLanguage(indexLanguage);  // fonts and shaping of every label that follows the UI language

    // 7.
    if (fbName == "Null") fbName = AllLanguages::topNoNameText(indexLanguage);

    // 8. Settings. The sky effect is not read: it starts at 0 every launch.
    volumeBackground = GetInt("SaveSetVolumeBG", "1");
    volumeAction = GetInt("SaveSetVolumeAT", "1");
    reducedEffect = GetInt("SaveReducedEffect", "0");
    valueSensitivity = GetInt("SaveSensitivity", "60");
    countryEnemy = GetInt("SaveCountryEnemy", "1");
    curvedWorld = GetInt("SaveCurvedWorld", "1");
    clickRate = GetInt("SaveRateGame", "0");
    // Same amount as kInviteCoinsPerDay. On a first launch step 12 sets it again anyway, since the
    // default day never matches today.
    coinMaxInvite = GetInt("SaveCheckInviteFB", "5000");
    // Only now, so the other stored settings are kept and only the language changes.
    if (languageFromDevice) SaveSettingValue();

    // 9. A new data version forgets the track position (but not the height under the runner).
    if (KeyValueStore::GetInt("SaveVersionCode", 0) != versionCode) {
        // Recording the new version makes this block run once per version, not on every launch.
        // With nothing stored the version reads as 0, so a new install normally passes through
        // here too.
        KeyValueStore::SetInt("SaveVersionCode", versionCode);
        KeyValueStore::Save();
        // These deletions have to precede step 10, whose reads then give 0 and an empty terrain
        // list.
        SaveLoadData::DeleteVar("SaveIndexTypeTerrain");
        SaveLoadData::DeleteVar("SaveIndexRunTerrain");
        SaveLoadData::DeleteVar("SavePointRunTerrain");
        SaveLoadData::DeleteVar("SaveCodeRunTerrain");
    }

    // 10. Track position.
    indexTypeTerrain = GetInt("SaveIndexTypeTerrain", "0");
    indexRunTerrain = GetInt("SaveIndexRunTerrain", "0");
    pointRunTerrain = GetThousandths("SavePointRunTerrain");
    pointHeroTerrain = GetThousandths("SavePointHeroTerrain");
    listCodeTerrain = Get("SaveCodeRunTerrain");

    // 11.
    gameGuide = Get("SaveGameGuide", "YES");

    // 12. New day.
    const std::vector<std::string> oldDay = Split(Get("SaveOldDay", "1;1;2000"), ';');
    // A missing piece reads as 0, which is no valid day, month or year. A damaged text such as
    // "5;3" therefore counts as a new day instead of reading out of bounds.
    auto part = [&](size_t i) { return i < oldDay.size() ? IntParseFast(oldDay[i]) : 0; };
    const LocalDateTime today = DeviceClock::Now();
    // The stored order is day, month, year, so the year is piece 2. The test is for any
    // difference, not for a later date.
    if (today.year != part(2) || today.day != part(0) || today.month != part(1)) {
        newMissions = true;
        newChallenge = true;
        Put("SaveOldDay",
            std::to_string(today.day) + ";" + std::to_string(today.month) + ";" + std::to_string(today.year));
        // Replaces the amount loaded in step 8, so nothing left from the previous day is carried
        // over.
        coinMaxInvite = kInviteCoinsPerDay;
        SaveCheckInviteFB();
    } else {
        // Both flags live in memory only. As the new day is stored above, a second load on the
        // same day ends here and clears them.
        newMissions = false;
        newChallenge = false;
    }

    // 13. Missions and challenges.
    dataMissionsUse = Get("SaveDataMissions");
    dataChallengeUse = Get("SaveDataChallenge");
    dataMissionsOld = Get("SaveDataMissionsOld");
    dataChallengeOld = Get("SaveDataChallengeOld");

    // 14. Network names; a generated name is not saved here.
    namePlayOnline = WithoutSpaces(Get("NetworkNamePlay"));
    // Until a save stores a name, each load draws a new one.
    if (namePlayOnline.empty()) namePlayOnline = GeneratedName("Play");
    nameRoomOnline = WithoutSpaces(Get("NetworkNameRoom"));
    if (nameRoomOnline.empty()) nameRoomOnline = GeneratedName("Room");

    // 15. First-crash bonus and race wins.
    const std::vector<std::string> win = Split(Get("SaveBonusWinFirst", "0;0;0"), ';');
    // Pieces that are missing count as 0, so "2;1" gives bonusFirst 2, bonusWin 1 and totalWin 0.
    auto winPart = [&](size_t i) { return i < win.size() ? IntParseFast(win[i]) : 0; };
    bonusFirst = winPart(0);
    bonusWin = winPart(1);
    totalWin = winPart(2);
}

}  // namespace rl
