#pragma once
// The hub of shared game state: every field is static, read and written directly
// (`Modules::totalCoin += 5`), listed once in core/modules_fields.inc with its static value.
// Modules::Reset() puts every field back to that value, so each test starts from a fresh hub.
// Game thread only. Scene references are weak handles: the hub never owns scene objects.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_challenge_class.h"
#include "core/list_missions_class.h"
#include "core/status_game.h"
#include "core/type_items.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/device/local_date_time.h"
#include "platform/render/texture.h"
#include "platform/social/social_network.h"

namespace rl {

class HeroController;
class Text;

class Modules {
public:
    using StringList = std::vector<std::string>;
    using FloatList = std::vector<float>;
    using HandleList = std::vector<Handle<GameObject>>;
    using SourceList = std::vector<Handle<AudioSource>>;
    using TextureList = std::vector<TexturePtr>;
    using MissionsList = std::vector<ListMissionsClass>;
    using ChallengeList = std::vector<ListChallengeClass>;
    using AudioClipPtr = std::shared_ptr<const AudioClip>;

#define MODULES_FIELD(type, name, init) static inline type name = init;
#include "core/modules_fields.inc"

    // Every field back to its static value, and the saved-value key back to its initial text.
    static void Reset();
    // Makes every field readable by scripted runs (`print statusGame coinPlayer`), by its own name.
    static void RegisterInspector();

    // ---- Helpers ----
    // A power-up's duration range with its upgrades: both ends + level × timeAddPerLevel.
    static glm::vec2 GetTimeItemUse(TypeItems codeItem);
    // Fixed physics steps covering `seconds` (rounded up).
    static int SecondsToTimePerFrame(int seconds);
    // value × 10 + (digit) over every character, unchecked: "" is 0, "007" is 7, a "-" or any
    // other non-digit gives a wrong number (never undefined behaviour).
    static int IntParseFast(std::string_view value);
    // Depth-first search of parent's descendants in child order; null when none or parent is null.
    static GameObject* FindChildObject(GameObject* parent, std::string_view name);
    // The label on that descendant (null when none), and setting its text when there is one.
    static Text* FindChildText(GameObject* parent, std::string_view name);
    static void SetChildText(GameObject* parent, std::string_view name, std::string_view text);
    // The catalogue's hero (a template in listHeroUse) with this code; null when there is none.
    static HeroController* FindHeroTemplate(std::string_view code);
    // Shows a page container and starts its component (on the child "MainCamera") with "CallStart".
    // False, and nothing shown, when that page is not in the scene.
    static bool OpenPage(const Handle<GameObject>& container);
    // Attaches a copy of `itemTemplate` (carrying ItemAddHero) named nameItem to the bone its
    // fitting for codeBody names; null when there is no such fitting or bone.
    static GameObject* SetModelUseItem(GameObject* parent, std::string_view codeBody, GameObject* itemTemplate,
                                       std::string_view nameItem, bool autoScale = true);
    // Destroys the descendant named nameItem (at the end of the frame), if any.
    static void RemoveModelUseItem(GameObject* parent, std::string_view nameItem);
    // Deactivates the descendant named nameItem and returns it (null if absent).
    static GameObject* HideModelUseItem(GameObject* parent, std::string_view nameItem);
    // Shows or hides the renderers of parent and below, not descending into children named in nameStop.
    static void SetAllRenderer(GameObject* parent, const std::vector<std::string>& nameStop, bool status);
    // Puts obj (and, with includeChildren, every descendant) on the named layer.
    static void SetLayer(GameObject* obj, std::string_view layerName, bool includeChildren = true);

    // ---- Saved progress (each save writes its key and flushes the store) ----
    // Reads all saved progress; once per launch, after CountLaunch.
    static void LoadDataSave();
    // Launch bookkeeping before LoadDataSave: "SaveTotalUseGame" + 1 (at most 1000) into
    // totalUseGame; the first launch stamps "GetSkis" and "GetKey".
    static void CountLaunch();
    // The time stamp under prefix + "Year" … "Second"; a missing part is the current time's.
    static LocalDateTime LoadOldDateTime(std::string_view prefix);
    static void SaveNewDateTime(std::string_view prefix);

    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveBonusFacebook();
    static void SaveCheckLanguage();
    static void SaveRateGame();
    static void SaveCheckInviteFB();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();

    // ---- Missions and challenges in a run (missions/missions_run.cpp) ----
    // The mission counters from dataMissionsUse (id;date;item;count;reward kind;reward amount):
    // indexItemMissions … totalBonusMissions and runItemMissions = 0. No record: nothing changes.
    static void ResetMissions();
    // panelMissions shows the item's icon ("IconMissions") and runItemMissions/totalItemMissions
    // (the text under "TextMissions"/"TextMissions").
    static void UpdateValueMissions();
    // One mission item collected: the panel moves on, or at the count the mission is finished
    // (moved to dataMissionsOld, both saved), its panel hidden and its reward paid.
    static void CountItemMissions();
    // The challenge from dataChallengeUse (id;date;WORD;reward kind;low,high): the word's letters
    // into listTextRequire, listTextColect emptied, the reward drawn from [low, high) (low when
    // equal). No record: nothing changes.
    static void ResetChallenge();
    // panelChallenge's "Content" shows one copy of its "Text" per letter of the word: collected
    // ones yellow, the rest dark blue.
    static void UpdateValueChallenge();
    // A letter picked up that stood for position `index` of the word. A stale or repeated letter
    // (index not the next position) changes nothing. True when the word panel was shown and its
    // caller should hide it 2 s later; the last letter finishes the challenge and pays its reward.
    static bool CountTextChallenge(std::string_view letter, int index);
    // Pays reward kind indexBonus (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters)
    // within its ceiling, saves it and shows it on panelBonus with `title` ("" hides the title).
    // Coins are at least 100 and taken to the nearest hundred, halves to the even one. Another
    // kind pays nothing and shows nothing. pointShow is not used.
    static void BonusMissionsChallenge(int indexBonus, std::string_view title, int valueBonus, glm::vec3 pointShow);
    static void SaveNetworkNamePlay();
    static void SaveNetworkNameRoom();
    static void SaveBonusWinFirst();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    // Saves the live TerrainController's GetPointRunTerrain() as the track position (all five keys);
    // nothing when there is no controller or the position is negative. Lives in track/.
    static void UpdateIndexRunTerrain();
    // The eight settings: language, music, sound, reduced effect, sky effect, sensitivity,
    // country, curved world.
    static void SaveSettingValue();

    // A stock item gained in play (key, hoverboard, score booster, head start): adds `amount`
    // within its ceiling and saves that count at once, so closing the game cannot lose it.
    // False (nothing changes) for any other kind.
    static bool AddStockItem(TypeItems item, int amount = 1);
    // Coins credited outside the end of a run (rewards): added and saved at once.
    static void AddCoin(int amount);
    // The free reward of a watched video, named by itemBonusViewAds: "Key" pays keys, "Skis"
    // hoverboards (within maxHoverboard), each a whole number drawn from [round x, round y) of
    // numberKeyBonus / numberSkisBonus, saved at once. Any other marker pays nothing. In progression/.
    static void RewardKeysSkis();
    // Shares the game's store link on the social network (logging in first when needed), with the
    // best score in the description; the answer, whatever it is, goes to RewardShareFB. In online/.
    static void ClickShareFB();
    // Whether listHeroUnlock already holds codeHeroReward (the share reward was received).
    static bool CheckReceivedFB();
    // The share has answered: when it went through, codeHeroReward joins listHeroUnlock (saved)
    // unless it is there; a failed share pays nothing.
    static void RewardShareFB(const SocialNetwork::Result& result);

    // ---- Run lifecycle (core/modules_lifecycle.cpp) ----
    // The run state back to its start values before a run (menu, speed 0.78, no power-ups, the
    // mission and challenge counters from their records, the HUD's run panels hidden).
    static void ResetGame();
    // Pays 2^timeSaveMe keys and revives the runner on a cleared stretch; false (nothing changes)
    // when the keys do not suffice.
    static bool HandleReborn();
    // The state part of a revival: back to play, power-ups off, the pursuer far, timeSaveMe + 1.
    static void RebornGame();
    // Ends the run: adverts, the track position, the coins banked, then the next page (new best,
    // mystery boxes or leaderboards; the menu when none of them is in the scene).
    static void HandleGameOver();
    // The one-time first-crash bonus: 5000 coins and hoverboard codeSkisReward, its dialog opened.
    static void ShowBonusFirst();
    // Allows or forbids the head start and shows the lock on its run-start button.
    static void SetAllowHoverbike(bool valueSet);
    // Counts a finished run and shows a full-screen advert every timeShowInterstitial runs.
    static void CheckShowAds();
    static void showInterstitial();
    static void hideBanner();
    // Leaves a paused run for the menu (the pause dialog's home button): the clock runs again, the
    // track position, best score and coins are saved, and the main page is reset. No result page.
    static void HandleExitRun();

private:
    Modules() = default;
#define MODULES_PRIVATE_FIELD(type, name, init) static inline type name = init;
#include "core/modules_fields.inc"
};

}  // namespace rl
