#pragma once
// The main page, on the main scene's camera: the menu between runs, the switch into a run with its
// short start animation, the HUD, the touch and keyboard input that steers the runner, and the
// buttons that open the other pages and dialogs. It hands its scene objects to Modules when it is
// created, resets the world for every run and turns swipes into MoveLeft/MoveRight/MoveUp/MoveDown
// and double taps into UseSkis of the runner. Pages and dialogs that are not built yet are empty
// references: their buttons then only play the button sound.
// While it exists, scripted runs can read "page.FIELD" (minSwipeDistX, oldSwipe, mesAniStart, …).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace rl {

class AudioSource;
class Button;
class HeroController;
class PlayAreaInput;
class Text;
struct PointerEventData;

class PageMainGame : public Behaviour<PageMainGame> {
public:
    // ---- Pages (each page's component sits on its child "MainCamera" and is started by CallStart)
    Handle<GameObject> containMainGame, containHeroConstruct, containAchievement, containShopItem,
        containHighScore, containOpenBox;
    // ---- Layers: the menu and the in-run HUD
    Handle<GameObject> containUIMenu, containUIPlay;
    Handle<GameObject> butPlay;  // the play button (hidden with the menu layer)
    // ---- Menu labels
    Handle<Text> textTotalSkis, textTotalKeys;
    // ---- HUD labels (handed to Modules)
    Handle<Text> textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
    // ---- HUD panels and containers (handed to Modules)
    Handle<GameObject> panelShowEatItemsLeft, panelShowEatItemsRight, panelEffectAddPoint, panelHighScoreNow,
        panelViewEnemy, panelGameGuide, panelMissions, panelChallenge, panelBonus, panelCrackGlass,
        panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose, panelFakeCity, parentResultOnline;
    Handle<GameObject> containMesItems, containButtonBuy, containEffectAddPoint;
    Handle<GameObject> panelShowBuyItems;  // template of a run-start item button ("Icon", "Number", "IconLock")
    // ---- Item models attached to the runner (templates, handed to Modules)
    Handle<GameObject> itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
    // ---- Dialogs (empty until their issue builds them)
    Handle<GameObject> mesSaveMeBox, mesPauseGame, mesCountTime, mesNotEnoughKey, mesSetting, getSkisBox,
        getKeysBox, missionsBox, challengeBox, listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox,
        roomBox, bonusFirstBox, findOpponentsBox, resultOnlineBox;
    // ---- Particles
    Handle<GameObject> parSpeedFly, parReborn, parSkisCollider;
    // ---- Characters
    Handle<GameObject> parentCam;             // the camera rig, lifted to the track height at a reset
    Handle<GameObject> policeCar;             // template of the chasing car (may be empty)
    glm::vec3 pointPoliceCar{0.0f, 0.0f, -14.0f};  // where the car stands on the first piece
    Handle<GameObject> enemyLeft;             // template of the pursuer
    glm::vec3 pointStartEnemyLeft{-2.5f, 0.0f, -9.0f};  // where the pursuer waits in the menu
    // Where the pursuer runs to during the start animation (x, z; y stays its height).
    float enemyPointX = 0.0f;
    float enemyPointZNear = -7.0f;
    // ---- Menu counters of hoverboards and keys
    Handle<GameObject> parentSkis, parentKey;
    Handle<Text> textSkis, textKey;
    // ---- Buy-keys dialog texts
    Handle<Text> textNeedKeys, textTotalKeySave;
    Handle<Button> butShareVideo, buttonPause;
    // ---- Localised labels
    Handle<Text> textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero, textButShop,
        textButOnline, textButApply, textButCancel, textButUpVideo, textFindOpponents, textTitleBonusFirst,
        textContentBonusFirst, textButtonBonusFirst, textNoteGetFree;
    // ---- Touch input
    Handle<PlayAreaInput> playArea;  // the play area whose presses steer (one is added when empty)

    // ---- Own state
    float minSwipeDistY = 50.0f, minSwipeDistX = 50.0f;        // thresholds in reference pixels, sensitivity applied
    float originSwipeDistY = 50.0f, originSwipeDistX = 50.0f;  // before the sensitivity
    glm::vec2 startPos{0.0f};
    glm::vec2 oldTap{-1000.0f, -1000.0f};  // previous tap; (-1000, -1000): none
    bool firstSwipe = false;               // the current press may still swipe
    std::string oldSwipe;                  // last swipe since the release: "left", "right", "up", "down" or empty
    int oldValueSkis = 0, oldValueKeys = 0;
    int maxTime = 5;   // retries while waiting for the scores to beat
    int Runtime = 0;   // retries done
    bool mesAniStart = false;
    float timeAniStart = 1.0f;
    float runTimeAniStart = 0.0f;
    Handle<GameObject> createEnemyLeft;  // the pursuer instance
    Handle<GameObject> carPolice;        // the chasing car instance
    glm::vec3 pointHeroTarget{0.0f}, pointEnemyLeftTarget{0.0f};
    float speedAniStart = 7.5f;  // units per second runner and pursuer walk during the start animation

    // What a swipe or tap asks of the runner.
    enum class Move { left, right, up, down, skis };
    // Receives the runner commands instead of the runner when set (tests watch the input with it).
    std::function<void(Move move, bool checkMoreMove)> commandSink;

    // ---- Sounds (taken from Modules when empty)
    std::shared_ptr<const AudioClip> audioMusic;

    // ---- Entry points
    // Touch: press, every frame while held (also the frame it lifts), release.
    void InputButtonDown(glm::vec2 pointer);
    void InputButtonStay(glm::vec2 pointer);
    void InputButtonUp();
    // The play button; playAudio false when another page starts the run.
    void ClickPlayGame(bool playAudio = true);
    // Called by the camera's "TriPlay" animation event (at once when the camera has no animator).
    void StartMainGame();
    // Back to the menu for a new run (after launch and whenever a page returns to the main page).
    void ResetGame();
    // Starts a run at once when another page asked for it, or offers the rate dialog from the third launch.
    void CheckTapNow();
    void ReCreateButtonItemBuys();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    void ShowMissionsChallenge();
    void ChangeAllLanguage();
    // Thresholds from the sensitivity setting: origin + round(2 × (50 − valueSensitivity) / 10).
    void UpdateValueSensitivity();
    // Whether one of the page's dialogs is shown.
    bool AnyDialogOpen() const;
    // In a run, with the pause button taking presses (a race result holds it shut).
    bool MayPause() const;
    // Enter's use of a run-start item in a run (the keys' and pads' stand-in for its button).
    void UseRunStartItemByKey();

    // ---- Buttons (each plays the button sound first)
    void ButtonPauseGameClick();
    void ButtonSettingClick();
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonOnlineClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonRateClick();
    void ButtonShareFacebook();
    void ButtonInviteFacebook();

    // ---- Delayed operations (by name)
    void EffectAddSkisKeys();
    void ShowRateBox();
    void ResetDoubleTap();
    void CheckAvatarEnemy();
    void AudoHideChallenge();
    void HideCarPolice();

    // Screen pixel thresholds of the current screen (for the HUD and tests).
    float SwipeThresholdX() const;
    float SwipeThresholdY() const;
    float DoubleTapDistance() const;

    // The live page, or null.
    static PageMainGame* Find();
    // Registers "StartMainGame" and the other named operations for animation events; repeatable.
    static void RegisterOperations();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override;

private:
    HeroController* Hero() const;
    void Command(Move move, bool checkMoreMove);
    void HandOverReferences();
    void CreateCharacters();
    void CreateButtonItemBuys();
    void FinishStartAnimation();
    void UpdateAvatarEnemy();
    void RaceAvatar();
    void OpenDialog(GameObject* box, const char* prepare);
    void OpenPage(const Handle<GameObject>& page);
    void PlayButtonSound() const;
    void PlaySound(const std::shared_ptr<const AudioClip>& clip) const;
    void PlayMusic();
    void BindPlayArea();
    void HandleKeys();
    void RegisterInspector();

    Handle<AudioSource> music_;
    bool inspectorRegistered_ = false;
};

}  // namespace rl
