/*
 * Carries the game from the menu into a run and back, and turns touches and keys into moves of the
 * hero. ResetGame rebuilds the menu, the track and the characters; ClickPlayGame leads to
 * StartMainGame, Update plays the start animation, and FinishStartAnimation hands control to the
 * player. Modules::statusGame moves from menu through start to play along that path, and most
 * entry points test it to refuse calls that come at the wrong time. Awake copies the scene
 * references into Modules, so it has to run before code that reads them there.
 */
#include "frontend/page_main_game.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "ads/ads_controller.h"
#include "core/modules.h"
#include "core/number_text.h"
#include "frontend/key_focus.h"
#include "frontend/main_page_texts.h"
#include "localization/text_case.h"
#include "online/avatar_picture.h"
#include "online/network_manager.h"
#include "online/message_invite_fb.h"
#include "online/message_login_fb.h"
#include "platform/ads/ads_provider.h"
#include "platform/animation/animator.h"
#include "platform/animation/operation_registry.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/debug/inspector.h"
#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/play_area_input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "progression/button_item_buy.h"
#include "runner/camera_controller.h"
#include "runner/hero_controller.h"
#include "track/terrain_controller.h"
#include "track/terrain_information.h"
#include "track/track_hooks.h"

namespace rl {
namespace {

// Swipe and tap distances are given for a screen of 480 by 800 and scaled to the real one.
constexpr float kReferenceWidth = 480.0f;
constexpr float kReferenceHeight = 800.0f;
constexpr float kDoubleTapReference = 10.0f;  // reference pixels between the two taps of a double tap
constexpr float kDoubleTapWindow = 0.25f;     // seconds the first tap is remembered
constexpr float kCounterPeriod = 2.0f;        // the menu counters are checked this often (s)
constexpr float kCounterLabelLife = 0.3f;     // the floating "+N" of a counter lives this long (s)
constexpr float kRateDelay = 1.0f;
constexpr float kHideCarDelay = 5.0f;
constexpr float kChallengePanelTime = 2.0f;
constexpr float kHeroLift = 0.3f;             // the menu runner stands this much above the track
constexpr float kItemButtonStep = 120.0f;     // run-start buttons stack this far apart
// Stands for "no first tap". It lies about 1414 pixels from the screen's corner, far more than
// DoubleTapDistance gives on a real screen, so no touch can pair with it.
const glm::vec2 kNoTap{-1000.0f, -1000.0f};

// The static lives inside the function, so it is built on first use whatever the order of static
// initialisation. Awake fills it and OnDestroy empties it.
Handle<PageMainGame>& Instance() {
    static Handle<PageMainGame> instance;
    return instance;
}

// An empty handle is skipped, so a scene without one of the optional objects still runs.
void Show(const Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}
// Tests the whole chain of parents: a dialog switched on under a hidden container counts as not
// shown.
bool Shown(const Handle<GameObject>& h) {
    const GameObject* g = h.get();
    return g && g->activeInHierarchy();
}
GameObject* ObjectOf(const Handle<Text>& t) { return t ? t->gameObject() : nullptr; }
void SetLabel(const Handle<Text>& t, std::string_view text) {
    if (Text* label = t.get()) label->SetText(std::string(text));
}
void Trigger(GameObject* g, std::string_view name) {
    if (!g) return;
    if (Animator* a = g->GetComponent<Animator>()) a->SetTrigger(name);
}
// Looks for a transition that listens to the trigger. Setting a trigger nobody listens to would
// start no animation, and a run waiting for that animation's event would never begin.
bool ControllerHasTrigger(const Animator* a, std::string_view trigger) {
    if (!a || !a->controller) return false;
    for (const AnimatorTransition& t : a->controller->transitions)
        if (t.trigger == trigger) return true;
    return false;
}
// Names come from the social network in any script; byte-wise upper case would raise only ASCII.
std::string Upper(const std::string& s) { return TextCase::Upper(s); }
std::string_view Tr(std::string_view key) { return MainPageTexts::Get(key, Modules::indexLanguage); }

// Ends exactly on the target instead of overshooting. The small limit keeps the division away from
// a length of almost zero when the step is zero too.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxStep || len <= 1e-6f) return to;
    return from + d / len * maxStep;
}

}  // namespace

// ------------------------------------------------------------------ creation

void PageMainGame::RegisterOperations() {
    // These names are how animation events and other components reach the page, so renaming one
    // here breaks its callers without a compile error.
    OperationRegistry::Register<PageMainGame>("StartMainGame", &PageMainGame::StartMainGame);
    OperationRegistry::Register<PageMainGame>("ResetGame", &PageMainGame::ResetGame);
    OperationRegistry::Register<PageMainGame>("ChangeAllLanguage", &PageMainGame::ChangeAllLanguage);
    OperationRegistry::Register<PageMainGame>("ReCreateButtonItemBuys", &PageMainGame::ReCreateButtonItemBuys);
}

PageMainGame* PageMainGame::Find() { return Instance().get(); }

void PageMainGame::Awake() {
    RegisterOperations();
    // The newest page takes over as the one Find returns.
    Instance() = Handle<PageMainGame>(this);
    // The distances set in the scene are kept before UpdateValueSensitivity changes them, because
    // each later change is worked out from these originals.
    originSwipeDistX = minSwipeDistX;
    originSwipeDistY = minSwipeDistY;
    UpdateValueSensitivity();
    HandOverReferences();
    ChangeAllLanguage();
    BindPlayArea();
    // The source has to exist before Start, whose ResetGame call starts the music through music_.
    AudioSource* music = gameObject()->AddComponent<AudioSource>();
    music->group = AudioGroup::Music;
    music->loop = true;
    music_ = music;
    RegisterInspector();
}

void PageMainGame::Start() {
    // The menu counters start at the stock, so the first pass shows only what changes from here
    // rather than the whole stock rising as if it had just been won.
    oldValueSkis = Modules::totalSkis;
    oldValueKeys = Modules::totalKey;
    SetLabel(textSkis, IntText(oldValueSkis));
    SetLabel(textKey, IntText(oldValueKeys));
    // The first check comes after two seconds. The timer keeps running during a run, where
    // EffectAddSkisKeys returns at once.
    InvokeRepeating("EffectAddSkisKeys", kCounterPeriod, kCounterPeriod, [this] { EffectAddSkisKeys(); });
    ResetGame();
    AdsProvider::Current().Initialize();
    AdsProvider::Current().AddBanner(BannerPosition::Top);
}

void PageMainGame::OnDestroy() {
    // If a newer page has already taken the slot, the old one leaves both the slot and the
    // inspector prefix alone, since they now serve the newer page.
    if (Instance().get() == this) {
        Instance() = nullptr;
        if (inspectorRegistered_) Inspector::UnregisterPrefix("page");
    }
}

// A higher sensitivity shortens the swipe. A setting of 50 adds nothing, 0 adds 10 and 70 gives 2
// * (50 - 70) / 10 = -4. The sum starts from the stored originals, so calling this repeatedly does
// not add up.
void PageMainGame::UpdateValueSensitivity() {
    const int v = RoundToInt(2.0f * static_cast<float>(50 - Modules::valueSensitivity) / 10.0f);
    minSwipeDistX = originSwipeDistX + static_cast<float>(v);
    minSwipeDistY = originSwipeDistY + static_cast<float>(v);
}

// Shares the page's scene objects with code that knows only Modules. These are copies made once
// from Awake, so a handle changed here later has to be handed over again.
void PageMainGame::HandOverReferences() {
    Modules::containMainGame = containMainGame;
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::containAchievement = containAchievement;
    Modules::containShopItem = containShopItem;
    Modules::containHighScore = containHighScore;
    Modules::containOpenBox = containOpenBox;
    // The labels go over as their game objects, not as Text components; a missing label becomes
    // null.
    Modules::textCoinPlay = ObjectOf(textCoinPlay);
    Modules::textScorePlay = ObjectOf(textScorePlay);
    Modules::textXPointPlay = ObjectOf(textXPointPlay);
    Modules::textHighScore = ObjectOf(textHighScore);
    Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
    Modules::panelShowEatItemsRight = panelShowEatItemsRight;
    Modules::panelEffectAddPoint = panelEffectAddPoint;
    Modules::panelHighScoreNow = panelHighScoreNow;
    Modules::panelViewEnemy = panelViewEnemy;
    Modules::panelGameGuide = panelGameGuide;
    Modules::panelMissions = panelMissions;
    Modules::panelChallenge = panelChallenge;
    Modules::panelBonus = panelBonus;
    Modules::panelCrackGlass = panelCrackGlass;
    Modules::panelBGEffectBonus = panelBGEffectBonus;
    Modules::panelTextEffectBonus = panelTextEffectBonus;
    Modules::panelTextEffectWinLose = panelTextEffectWinLose;
    Modules::panelFakeCity = panelFakeCity;
    Modules::parentResultOnline = parentResultOnline;
    Modules::containMesItems = containMesItems;
    Modules::containButtonBuy = containButtonBuy;
    Modules::containEffectAddPoint = containEffectAddPoint;
    Modules::mesSaveMeBox = mesSaveMeBox;
    Modules::mesNotEnoughKey = mesNotEnoughKey;
    Modules::bonusFirstBox = bonusFirstBox;
    Modules::resultOnlineBox = resultOnlineBox;
    Modules::itemShoeLeft = itemShoeLeft;
    Modules::itemShoeRight = itemShoeRight;
    Modules::itemMagnet = itemMagnet;
    Modules::itemRocket = itemRocket;
    Modules::itemCable = itemCable;
    Modules::parReborn = parReborn;
    Modules::parSkisCollider = parSkisCollider;
    Modules::parSpeedFly = parSpeedFly;
}

void PageMainGame::BindPlayArea() {
    // The area set in the scene is preferred, then one on this object, and a new one is added
    // last, so that touches have a receiver in any scene.
    if (!playArea) playArea = gameObject()->GetComponent<PlayAreaInput>();
    if (!playArea) playArea = gameObject()->AddComponent<PlayAreaInput>();
    PlayAreaInput* area = playArea.get();
    // Old listeners go first. Bound twice, one press would call InputButtonDown twice at the same
    // point, which reads as a double tap and uses a hoverboard.
    area->onPress.RemoveListeners(this);
    area->onHold.RemoveListeners(this);
    area->onRelease.RemoveListeners(this);
    area->onPress.AddListener(this, [](PageMainGame* p, const PointerEventData& e) { p->InputButtonDown(e.position); });
    area->onHold.AddListener(this, [](PageMainGame* p, const PointerEventData& e) { p->InputButtonStay(e.position); });
    // The position of the release is not needed, because a swipe is recognised while the finger is
    // still down.
    area->onRelease.AddListener(this, [](PageMainGame* p, const PointerEventData&) { p->InputButtonUp(); });
}

void PageMainGame::ChangeAllLanguage() {
    struct Entry {
        Handle<Text>* label;
        const char* key;
        FontRole font;
    };
    const Entry entries[] = {
        {&textTapToPlay, "menuTapToPlay", FontRole::A},      {&textButMission, "menuMissions", FontRole::A},
        {&textButChallenge, "menuChallenge", FontRole::A},   {&textButUpVideo, "menuUpVideo", FontRole::A},
        {&textButTopRun, "menuTopRun", FontRole::A},         {&textButHero, "menuHero", FontRole::A},
        {&textButShop, "menuShop", FontRole::A},             {&textButOnline, "menuOnline", FontRole::A},
        {&textButApply, "menuApply", FontRole::A},           {&textButCancel, "menuCancel", FontRole::A},
        {&textFindOpponents, "menuFindOpponents", FontRole::A},
        {&textTitleBonusFirst, "playBonusTitle", FontRole::B},
        {&textContentBonusFirst, "playBonusContent", FontRole::A},
        {&textButtonBonusFirst, "playBonusButton", FontRole::B}, {&textNoteGetFree, "menuGetFree", FontRole::A},
    };
    // Labels missing from the scene are skipped, so a row may stay in the table even if a layout
    // does without it.
    for (const Entry& e : entries)
        if (Text* t = e.label->get()) {
            t->font = e.font;
            t->SetText(std::string(Tr(e.key)));
        }
    // These two labels get only their font here. Their words depend on the moment: UpdateNeedKeys
    // adds a number, and the guide text is written when the guide begins.
    if (Text* t = textNeedKeys.get()) t->font = FontRole::A;
    if (GameObject* guide = Modules::FindChildObject(panelGameGuide.get(), "TextGuide"))
        if (Text* t = guide->GetComponent<Text>()) t->font = FontRole::A;
}

// ------------------------------------------------------------------ reset

void PageMainGame::ResetGame() {
    // 1. An interstitial kept ready; the flying particles stop, the share-video button waits.
    if (ADSController* ads = ADSController::Instance.get()) ads->RequestInterstitial(false);
    if (GameObject* par = parSpeedFly.get())
        if (ParticleSystem* ps = par->GetComponent<ParticleSystem>()) ps->Stop();
    // Visible but not yet pressable; this reset does not enable it.
    if (Button* b = butShareVideo.get()) {
        b->gameObject()->SetActive(true);
        b->SetInteractable(false);
    }
    Show(rateBox, false);
    // 2. The menu layer.
    Show(containUIMenu, true);
    Show(butPlay, true);
    Show(containUIPlay, false);
    SetLabel(textCoinPlay, "0");
    // 3. Music.
    PlayMusic();
    // 4. The camera back to its menu view.
    if (Animator* a = gameObject()->GetComponent<Animator>()) {
        // Enabled before the trigger is set, since a switched-off animator would not act on it.
        a->SetEnabled(true);
        a->SetTrigger("TriReset");
    }
    // 5. The main page in front.
    Show(containMainGame, true);
    // A reset can be asked for from one of these pages, as the new-best page does, so each of them
    // is put away.
    Show(containHeroConstruct, false);
    Show(containAchievement, false);
    Show(containShopItem, false);
    Show(containHighScore, false);
    Show(containOpenBox, false);
    // 6. Missions and challenges prepare their dialogs.
    OperationRegistry::Invoke(missionsBox.get(), "StartShowMessage");
    // Both dialogs are prepared while still hidden. Their menu buttons later ask just for
    // "UpdateLanguages", which relies on this preparation.
    OperationRegistry::Invoke(challengeBox.get(), "StartShowMessage");
    // 7. Menu counters.
    SetLabel(textTotalSkis, IntText(Modules::totalSkis));
    SetLabel(textTotalKeys, IntText(Modules::totalKey));
    // 8. The shared run state, the track, the camera; a race is chosen anew in the online rooms.
    // A race left from the pause dialog must not reach into the next run: until its opponent
    // check, an early end there would count as that race's loss.
    NetworkManager::ClearRace();
    Modules::startViewOnline = false;
    // A check still waiting from the last run would otherwise fire in the menu and bring up the
    // panel with the score to beat.
    CancelInvoke("CheckAvatarEnemy");
    // The shared state is reset before the track and the camera, and all three before
    // CreateCharacters, which reads the ground height and the first track piece.
    Modules::ResetGame();
    if (TerrainController* tc = TerrainController::Find()) tc->ResetTerrain();
    if (CameraController* cam = gameObject()->GetComponent<CameraController>()) cam->CallStart();
    OperationRegistry::Invoke(gameObject(), "ResetValue");  // the fog and the city after a balloon flight
    // Stops a start animation that was cut short. Left on, Update would carry it to its end and
    // switch the fresh menu to play.
    mesAniStart = false;
    Runtime = 0;
    InputButtonUp();
    // 9. Characters, then an automatic start or the rate offer.
    CreateCharacters();
    // Comes last because it may start a run at once, and StartMainGame moves the runner and the
    // enemy created just above.
    CheckTapNow();
}

void PageMainGame::CreateCharacters() {
    const float ground = Modules::pointHeroTerrain;
    if (GameObject* rig = parentCam.get()) rig->transform().SetPosition({0.0f, ground, 0.0f});

    if (GameObject* old = Modules::mainCharacter.get()) {
        // The runner takes its shadow away while it still exists, as its component can no longer
        // be asked after Destroy.
        OperationRegistry::Invoke(old, "RemoveShadow");
        Destroy(old);
        // Cleared at once, so that if no template is found below, Hero returns null rather than
        // the runner being destroyed.
        Modules::mainCharacter = nullptr;
    }
    HeroController* saved = Modules::FindHeroTemplate(Modules::codeHeroUse);
    GameObject* heroTemplate = saved ? saved->gameObject() : nullptr;
    // A saved hero the catalogue no longer has (an old or damaged save) runs as the first one
    // rather than leaving the game without a runner.
    if (!heroTemplate)
        for (const Handle<GameObject>& h : Modules::listHeroUse)
            if (GameObject* t = h.get(); t && t->GetComponent<HeroController>()) {
                heroTemplate = t;
                // The code is written back so that later lookups, such as the one on the new-best
                // page, find the same hero.
                Modules::codeHeroUse = t->GetComponent<HeroController>()->idHero;
                break;
            }
    HeroController* hero = nullptr;
    if (heroTemplate) {
        GameObject* runner = Instantiate(heroTemplate, containMainGame.get());
        runner->SetActive(true);
        // StartMainGame later reads this position back as the place where the run begins.
        runner->transform().SetPosition({0.0f, ground + kHeroLift, 0.0f});
        Modules::mainCharacter = runner;
        hero = runner->GetComponent<HeroController>();
        if (hero) hero->CallAniMenu(hero->aniActionMenu, 1.0f, true);
    }

    // The hoverboard in use: its object carries its code as the name.
    GameObject* skis = nullptr;
    for (const Handle<GameObject>& h : Modules::listSkisUse)
        if (GameObject* t = h.get(); t && t->name == Modules::codeSkisUse) {
            skis = t;
            break;
        }
    // A code that matches no board falls back to the first in the list; unlike the hero's, the
    // saved code stays as it is.
    if (!skis && !Modules::listSkisUse.empty()) skis = Modules::listSkisUse.front().get();
    if (hero) hero->mySkis = skis;

    // A hide timer from the last start must not reach the new car: after a reset three seconds
    // into a start, it would hide that car two seconds later.
    CancelInvoke("HideCarPolice");
    if (GameObject* carTemplate = policeCar.get()) {
        if (GameObject* old = carPolice.get()) Destroy(old);
        // The car becomes a child of the first track piece and so goes where that piece goes. With
        // no track it is created without a parent.
        GameObject* parent = nullptr;
        if (TerrainController* tc = TerrainController::Find(); tc && !tc->listShowTerrain.empty())
            if (auto* first = tc->listShowTerrain.front().get()) parent = first->gameObject();
        GameObject* car = Instantiate(carTemplate, parent);
        car->SetActive(true);
        // Set as a world position after the parent is known, so the place of the track piece does
        // not shift it.
        car->transform().SetPosition(pointPoliceCar + glm::vec3(0.0f, ground, 0.0f));
        carPolice = car;
    }
    // Puts the board on the menu runner's body; StartMainGame takes it off again before the run.
    if (hero && skis) Modules::SetModelUseItem(hero->gameObject(), hero->codeBody, skis, "Skis");

    if (GameObject* old = createEnemyLeft.get()) Destroy(old);
    // Emptied even if no new enemy follows, so the start animation does not move the old one.
    createEnemyLeft = nullptr;
    if (GameObject* enemyTemplate = enemyLeft.get()) {
        GameObject* enemy = Instantiate(enemyTemplate, containMainGame.get());
        enemy->SetActive(true);
        enemy->transform().SetPosition(pointStartEnemyLeft + glm::vec3(0.0f, ground, 0.0f));
        // Called after the enemy is active and in place, so that its idle animation starts on a
        // live object.
        OperationRegistry::Invoke(enemy, "CallAniStartIdle");
        createEnemyLeft = enemy;
    }
}

void PageMainGame::CheckTapNow() {
    if (Modules::autoTapPlay) {
        // Cleared before the start, so the request counts for one run; otherwise each later reset
        // would skip the menu.
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
        return;
    }
    // The offer needs at least three uses and no answer so far. It waits a second, so ShowRateBox
    // has to check the situation again.
    if (Modules::totalUseGame >= 3 && Modules::clickRate == 0) Invoke("ShowRateBox", kRateDelay, [this] { ShowRateBox(); });
}

void PageMainGame::ShowRateBox() {
    // In the second of waiting the player may have started a run, opened another page or opened a
    // dialog; in each case the offer is dropped, not delayed.
    if (Modules::statusGame != StatusGame::menu) return;
    // A scene without a main container is let through; an existing but hidden one means another
    // page is in front.
    if (!Shown(containMainGame) && containMainGame) return;
    if (!Shown(containUIMenu) || AnyDialogOpen()) return;
    OpenDialog(rateBox.get(), "StartShowMessage");
}

// ------------------------------------------------------------------ starting a run

void PageMainGame::ClickPlayGame(bool playAudio) {
    if (Modules::statusGame != StatusGame::menu) return;
    if (playAudio) PlaySound(Modules::audioTapPlay);
    PlaySound(Modules::audioPoStart);
    Show(rateBox, false);
    Show(containUIMenu, false);
    // The hidden button also blocks the keyboard. The state stays at menu until StartMainGame
    // runs, so without this a second key press during the camera animation would start the
    // sequence again.
    Show(butPlay, false);
    Animator* a = gameObject()->GetComponent<Animator>();
    // Without the camera's play animation there is no event to wait for.
    if (a && a->isActiveAndEnabled() && ControllerHasTrigger(a, "TriPlay"))
        a->SetTrigger("TriPlay");
    else
        StartMainGame();
}

void PageMainGame::StartMainGame() {
    // Lets the first call through and drops a repeated one, for example a second animation event.
    if (Modules::statusGame != StatusGame::menu) return;
    Modules::statusGame = StatusGame::start;
    PlaySound(Modules::audioSurprise);
    // Stays zero when there is no hero to animate, and the next Update then finishes the start at
    // once.
    timeAniStart = 0.0f;
    if (GameObject* runner = Modules::mainCharacter.get()) {
        Modules::RemoveModelUseItem(runner, "Skis");
        // Remembered before the runner is moved away. Update walks it back to this point during
        // the animation.
        pointHeroTarget = runner->transform().position();
        HeroController* hero = runner->GetComponent<HeroController>();
        glm::vec3 show = pointHeroTarget;
        // The runner jumps to the hero's own show point if it has one. Only x and z are taken from
        // it; the height is that of the track.
        if (hero && hero->pointShowHero) show = hero->pointShowHero->transform().position();
        runner->transform().SetPosition({show.x, Modules::pointHeroTerrain, show.z});
        if (hero) {
            // Objects the hero carries for the menu are put away before the run.
            for (const Handle<GameObject>& h : hero->listObjectHide)
                if (GameObject* g = h.get()) g->SetActive(false);
            // The value returned by the call sets how long the start animation lasts, as Update
            // compares its own clock with it.
            timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1.0f, false);
        }
    }
    runTimeAniStart = 0.0f;
    mesAniStart = true;
    if (GameObject* enemy = createEnemyLeft.get()) {
        OperationRegistry::Invoke(enemy, "CallAniRun");
        // The enemy keeps its present height and moves only across and along the track.
        pointEnemyLeftTarget = {enemyPointX, enemy->transform().position().y, enemyPointZNear};
    }
    // Counted from the start of the animation, not from the moment the player gets control.
    Invoke("HideCarPolice", kHideCarDelay, [this] { HideCarPolice(); });
}

void PageMainGame::FinishStartAnimation() {
    // Cleared first, so that Update calls this method once per start.
    mesAniStart = false;
    HeroController* hero = Hero();
    // The walk has a fixed speed and the animation a fixed length, so the runner may not have
    // arrived yet; it is put exactly on its starting point.
    if (GameObject* runner = Modules::mainCharacter.get()) runner->transform().SetPosition(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    Show(containUIPlay, true);
    // MayPause also looks at this flag, so the back key and a lost focus can pause again from here
    // on.
    if (Button* b = buttonPause.get()) b->SetInteractable(true);
    CreateButtonItemBuys();
    if (hero) {
        // The hero leaves its menu setup before ReStart prepares it for running.
        hero->SetupShowMenu(0);
        hero->ReStart();
    }
    OperationRegistry::Invoke(createEnemyLeft.get(), "ReStart");
    // Gives the scores a second to arrive; CheckAvatarEnemy then repeats itself if they have not.
    Invoke("CheckAvatarEnemy", 1.0f, [this] { CheckAvatarEnemy(); });
    // Both panels may still be up from the last run. ShowMissionsChallenge brings back those that
    // have something to show.
    Show(panelMissions, false);
    Show(panelChallenge, false);
    // Any value other than "YES" means a normal run. With the guide on, the mission panels stay
    // away and the first hint is shown instead.
    if (Modules::gameGuide != "YES") {
        ShowMissionsChallenge();
    } else {
        Modules::SetAllowHoverbike(false);
        Show(panelGameGuide, true);
        Modules::SetChildText(panelGameGuide.get(), "TextGuide", Tr("playSwipeLeft"));
        Modules::distanceEnemy = 2;
    }
}

void PageMainGame::HideCarPolice() { Show(carPolice, false); }

void PageMainGame::CreateButtonItemBuys() {
    GameObject* container = containButtonBuy.get();
    GameObject* tmpl = panelShowBuyItems.get();
    if (container && tmpl) {
        struct Item {
            const char* code;
            int count;
            TexturePtr icon;
        };
        const Item items[] = {{"headStart", Modules::totalHeadStart, Modules::iconHeadStart},
                              {"scoreBooster", Modules::totalScoreBooster, Modules::iconScoreBooster}};
        // Counts the buttons really made, so an item out of stock leaves no gap. With both in
        // stock they stand at 0 and 120; with just the score booster it stands at 0.
        int slot = 0;
        for (const Item& item : items) {
            if (item.count <= 0) continue;
            GameObject* button = Instantiate(tmpl, container);
            // The name tells the two buttons apart when the lock is set below, while codeItem
            // tells the button itself what to use.
            button->name = item.code;
            if (ButtonItemBuy* use = button->GetComponent<ButtonItemBuy>()) use->codeItem = item.code;
            button->SetActive(true);
            if (RectTransform* rt = button->GetComponent<RectTransform>())
                rt->anchoredPosition = {0.0f, kItemButtonStep * static_cast<float>(slot)};
            if (item.icon)
                if (GameObject* icon = Modules::FindChildObject(button, "Icon"))
                    if (Image* img = icon->GetComponent<Image>()) img->SetSprite(Sprite::FromTexture(item.icon));
            Modules::SetChildText(button, "Number", IntText(item.count));
            // A button made while the head start is already forbidden shows its lock at once.
            if (button->name == "headStart")
                if (GameObject* lock = Modules::FindChildObject(button, "IconLock")) {
                    // The lock's image and its children follow the same flag, so the lock appears
                    // or disappears as a whole.
                    if (Image* img = lock->GetComponent<Image>()) img->SetEnabled(!Modules::allowUseHoverbike);
                    for (size_t c = 0; c < lock->childCount(); ++c) lock->child(c)->SetActive(!Modules::allowUseHoverbike);
                }
            Trigger(button, "TriOpen");
            ++slot;
        }
    }
    // Stands outside the check above, so the head start is forbidden here even when no button
    // could be made. It follows the loop, whose lock shows the value from before this call.
    Modules::SetAllowHoverbike(false);
}

// Needed when the stock changes during a run. The loop goes by index, so it counts on Destroy
// leaving the child list unchanged meanwhile. New places come from the stock and not from the
// child count, so old buttons do not push them up.
void PageMainGame::ReCreateButtonItemBuys() {
    if (GameObject* container = containButtonBuy.get())
        for (size_t i = 0; i < container->childCount(); ++i) Destroy(container->child(i));
    CreateButtonItemBuys();
}

void PageMainGame::ShowMissionsChallenge() {
    // An empty list leaves its panel hidden. The values are brought up to date before the panel is
    // shown.
    if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        Show(panelMissions, true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        Show(panelChallenge, true);
        // Only the challenge panel gets a timer here; the missions panel is not hidden by it.
        Invoke("AudoHideChallenge", kChallengePanelTime, [this] { AudoHideChallenge(); });
    }
}

void PageMainGame::AudoHideChallenge() { Show(panelChallenge, false); }

// ------------------------------------------------------------------ scores to beat

void PageMainGame::CheckAvatarEnemy() {
    // Waits for the scores one second at a time. Runtime counts the waits: with maxTime at 5, the
    // sixth call goes on even if the list is still empty.
    if (Modules::fbHighScore.empty() && Runtime < maxTime) {
        ++Runtime;
        Invoke("CheckAvatarEnemy", 1.0f, [this] { CheckAvatarEnemy(); });
        return;
    }
    // After a wait the panel comes only over the running track: a crash meanwhile leaves the
    // screen to the save-me dialog, and a revived run brings the panel.
    if (Runtime > 0 && Modules::statusGame != StatusGame::play) {
        // These repeats are not counted, so the check lasts as long as the interruption does;
        // ResetGame ends it.
        Invoke("CheckAvatarEnemy", 1.0f, [this] { CheckAvatarEnemy(); });
        return;
    }
    // The next run counts its waits from zero again.
    Runtime = 0;
    // Nobody to beat came (no server, or nobody ahead): the player's own best is the target only
    // while it is still ahead; otherwise the panel stays hidden rather than show 0 to go.
    if (Modules::fbHighScore.empty() && RoundToInt(Modules::totalScore - Modules::scorePlayer) <= 0) {
        Modules::startViewOnline = NetworkManager::TrimToRival();
        return;
    }
    UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
    // A run started from an online room is a race against the rival chosen there, which the
    // trimmed list holds as its last entry; the race panel then replaces the score-to-beat panel
    // until the race's result is closed. Other runs just pass the opponents one by one.
    Modules::startViewOnline = NetworkManager::TrimToRival();
    GameObject* panel = panelHighScoreNow.get();
    // A race in a scene without a race panel falls through to the ordinary panel, so the player
    // still sees a target.
    if (Modules::startViewOnline && panelViewEnemy) {
        panelViewEnemy->SetActive(true);
        OperationRegistry::Invoke(panelViewEnemy.get(), "ResetView");
        RaceAvatar();
    } else if (panel) {
        panel->SetActive(true);
    }
    // The player's own best is the target unless an opponent's score replaces it at the end of the
    // block below.
    Modules::totalScoreNow = Modules::totalScore;
    // The score-to-beat panel keeps the opponent's picture and name even while the race panel is
    // shown: the track controller moves it on from there, and closing the race brings it back.
    Image* avatar = nullptr;
    if (GameObject* a = Modules::FindChildObject(panel, "Avatar")) avatar = a->GetComponent<Image>();
    // With no opponents the panel shows the player: picture and name if the picture has been
    // loaded, otherwise the neutral icon and a general title.
    if (Modules::fbHighScore.empty()) {
        if (Modules::fbMyAvatar) {
            if (avatar) avatar->SetSprite(Sprite::FromTexture(Modules::fbMyAvatar));
            Modules::SetChildText(panel, "TextHighScore", Upper(Modules::fbName));
        } else {
            if (avatar && Modules::iconAvatarNull) avatar->SetSprite(Sprite::FromTexture(Modules::iconAvatarNull));
            Modules::SetChildText(panel, "TextHighScore", Tr("playHighScore"));
        }
    } else {
        if (!Modules::fbNameEnemy.empty())
            Modules::SetChildText(panel, "TextHighScore", Upper(Modules::fbNameEnemy.back()));
        // Straight away, without the track's 0.2 s guard on its own downloads, but through the
        // track, so a picture that comes in after this opponent was passed stays off the next one.
        if (avatar && !Modules::fbAvatarEnemy.empty()) {
            // The track loads the picture when there is one; the direct download serves a scene
            // without a track.
            if (TerrainController* tc = TerrainController::Find())
                tc->LoadImageNow(Modules::fbAvatarEnemy.back());
            else
                StartCoroutine(AvatarPicture::Load(Modules::fbAvatarEnemy.back(), Handle<Image>(avatar)));
        }
        // The last entry of the score, name and picture lists is the opponent now faced, so these
        // lists have to stay in step.
        Modules::totalScoreNow = Modules::fbHighScore.back();
    }
    const float missing = Modules::totalScoreNow - Modules::scorePlayer;
    // A target that has been passed shows 0 and not a negative number: 1500 to beat at 1620 points
    // would otherwise read -120.
    SetLabel(textHighScore, IntText(std::max(0, RoundToInt(missing))));
}

// ------------------------------------------------------------------ menu counters and texts

// The rival's picture on the race panel: the one the room downloaded, else a fresh download.
void PageMainGame::RaceAvatar() {
    // No download is needed if the room already has the picture, and none is possible without an
    // entry to load from.
    if (Modules::fbEnemyAvatar || Modules::fbAvatarEnemy.empty()) return;
    GameObject* a = Modules::FindChildObject(panelViewEnemy.get(), "Avatar");
    if (Image* avatar = a ? a->GetComponent<Image>() : nullptr)
        StartCoroutine(AvatarPicture::Load(Modules::fbAvatarEnemy.back(), Handle<Image>(avatar)));
}

void PageMainGame::EffectAddSkisKeys() {
    // Changes made during a run are not lost: the old values stay as they are, and the first check
    // back in the menu shows the whole difference.
    if (Modules::statusGame != StatusGame::menu) return;
    // One routine serves both counters. The old value and the label come in by reference, since
    // the old value is changed here and the label is written later by a timer.
    auto counter = [this](int total, int& old, const Handle<GameObject>& parent, Handle<Text>& label,
                          const char* name) {
        if (total == old) return;
        // Going from 5 to 8 floats a "+3", and the counter itself changes to 8 when that label
        // disappears 0.3 seconds later.
        const int diff = total - old;
        if (GameObject* tmpl = panelEffectAddPoint.get(); tmpl && parent) {
            GameObject* effect = Instantiate(tmpl, parent.get());
            effect->SetActive(true);
            if (RectTransform* rt = effect->GetComponent<RectTransform>()) rt->anchoredPosition = {0.0f, 0.0f};
            // A loss reads as one ("-1"), a gain with its plus sign.
            Modules::SetChildText(effect, "TextXPoint", (diff > 0 ? "+" : "") + IntText(diff));
            Destroy(effect, kCounterLabelLife);
        }
        // Updated at once, so the next check does not show the same change again even though the
        // label is still to be written.
        old = total;
        // The label is a member of this page, so the reference outlives this call; the total is
        // copied, because the parameter does not.
        Invoke(name, kCounterLabelLife, [&label, total] { SetLabel(label, IntText(total)); });
    };
    // Each counter has a timer name of its own, so both can change in the same check without
    // sharing one timer.
    counter(Modules::totalSkis, oldValueSkis, parentSkis, textSkis, "UpdateNewTotalSkis");
    counter(Modules::totalKey, oldValueKeys, parentKey, textKey, "UpdateNewTotalKey");
}

void PageMainGame::UpdateKeys() { SetLabel(textTotalKeySave, IntText(Modules::totalKey)); }

void PageMainGame::UpdateNeedKeys(int total) {
    SetLabel(textNeedKeys, std::string(Tr("playKeyNeed")) + " " + IntText(total));
}

// ------------------------------------------------------------------ touch and keys

float PageMainGame::SwipeThresholdX() const {
    // Scaled by width so that a swipe covers the same share of any screen: 20 reference pixels
    // become 45 on a screen 1080 wide.
    return minSwipeDistX * static_cast<float>(Screen::width()) / kReferenceWidth;
}
float PageMainGame::SwipeThresholdY() const {
    // Vertical swipes scale by height, so on a tall screen the two thresholds grow by different
    // factors.
    return minSwipeDistY * static_cast<float>(Screen::height()) / kReferenceHeight;
}
float PageMainGame::DoubleTapDistance() const {
    // Uses the width for both directions, so the area around the first tap is a circle: 22.5
    // pixels on a screen 1080 wide.
    return static_cast<float>(Screen::width()) / kReferenceWidth * kDoubleTapReference;
}

void PageMainGame::Command(Move move, bool checkMoreMove) {
    // A sink that has been set takes the command instead of the hero, who then does not move.
    if (commandSink) {
        commandSink(move, checkMoreMove);
        return;
    }
    HeroController* hero = Hero();
    if (!hero) return;
    switch (move) {
        case Move::left: hero->MoveLeft(checkMoreMove); break;
        case Move::right: hero->MoveRight(checkMoreMove); break;
        case Move::up: hero->MoveUp(checkMoreMove); break;
        case Move::down: hero->MoveDown(checkMoreMove); break;
        case Move::skis: hero->UseSkis(); break;
    }
}

void PageMainGame::InputButtonDown(glm::vec2 pointer) {
    // Touches during a pause are ignored, so a tap on the pause dialog does not count as the first
    // half of a double tap.
    if (Time::timeScale() == 0.0f) return;
    // Decided on the second press, not on its release, so the board comes without delay.
    if (glm::distance(oldTap, pointer) <= DoubleTapDistance()) {
        Command(Move::skis, false);
        // Forgotten after use, so a quick third tap starts a new pair instead of using another
        // board.
        oldTap = kNoTap;
        CancelInvoke("ResetDoubleTap");
    } else {
        oldTap = pointer;
        // The old timer has to go before the new one starts. With taps at 0 and 0.2 seconds in
        // different places, it would end the second tap's window at 0.25, after a mere 0.05
        // seconds.
        CancelInvoke("ResetDoubleTap");
        Invoke("ResetDoubleTap", kDoubleTapWindow, [this] { ResetDoubleTap(); });
    }
    startPos = pointer;
    // Set after a double tap too, so the second press can still turn into a swipe.
    firstSwipe = true;
}

void PageMainGame::ResetDoubleTap() { oldTap = kNoTap; }

void PageMainGame::InputButtonStay(glm::vec2 pointer) {
    if (Time::timeScale() == 0.0f) {
        // A press that reaches into a pause is given up. The finger has to come down again before
        // it can steer.
        InputButtonUp();
        return;
    }
    // One press gives one swipe: the flag is cleared when a swipe is recognised and set again by
    // the next press.
    if (!firstSwipe) return;
    const float dx = std::abs(pointer.x - startPos.x);
    const float dy = std::abs(pointer.y - startPos.y);
    Move move;
    const char* name;
    // The longer direction decides, and a tie counts as vertical. If that direction is still below
    // its threshold the method waits, without trying the other one.
    if (dx <= dy) {
        if (dy <= SwipeThresholdY()) return;
        const float sign = pointer.y - startPos.y;
        if (sign == 0.0f) return;
        // Pointer y grows upwards, so a positive difference is a swipe up.
        move = sign > 0.0f ? Move::up : Move::down;
        name = sign > 0.0f ? "up" : "down";
    } else {
        if (dx <= SwipeThresholdX()) return;
        const float sign = pointer.x - startPos.x;
        move = sign > 0.0f ? Move::right : Move::left;
        name = sign > 0.0f ? "right" : "left";
    }
    // True unless an earlier swipe has not been released yet, as InputButtonDown does not clear
    // oldSwipe. The hero's move receives it as checkMoreMove.
    const bool fresh = oldSwipe.empty();
    oldSwipe = name;
    firstSwipe = false;
    // A press that became a swipe was no tap: a quick swipe and a touch at the same spot must not
    // add up to the double tap that spends a hoverboard.
    oldTap = kNoTap;
    CancelInvoke("ResetDoubleTap");
    Command(move, fresh);
}

// Leaves oldTap alone, because the release of the first tap lies between the two presses of a
// double tap. Pausing and resetting also use this to drop an unfinished swipe.
void PageMainGame::InputButtonUp() {
    oldSwipe.clear();
    firstSwipe = false;
}

void PageMainGame::HandleKeys() {
    // Desktop play: each arrow is one whole swipe, space the double tap, Escape the back key. The
    // keys belong to a dialog while one is up (its own keys: frontend/dialog_keys.h).
    const bool moveKey = Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::RightArrow) ||
                         Input::GetKeyDown(KeyCode::UpArrow) || Input::GetKeyDown(KeyCode::DownArrow) ||
                         Input::GetKeyDown(KeyCode::Space);
    // The dialogs are searched only after a key was pressed, which spares the walk through them in
    // other frames.
    if (moveKey && !AnyDialogOpen()) {
        // Separate tests, so two arrows pressed in the same frame both act. A key has no earlier
        // swipe to continue, hence the true.
        if (Input::GetKeyDown(KeyCode::LeftArrow)) Command(Move::left, true);
        if (Input::GetKeyDown(KeyCode::RightArrow)) Command(Move::right, true);
        if (Input::GetKeyDown(KeyCode::UpArrow)) Command(Move::up, true);
        if (Input::GetKeyDown(KeyCode::DownArrow)) Command(Move::down, true);
        if (Input::GetKeyDown(KeyCode::Space)) Command(Move::skis, false);
    }
    // Without a pointer (keyboard, game controller) space or Enter is the tap on play.
    // A menu button chosen with the arrows takes them instead (frontend/key_focus.h).
    if (Input::GetConfirmKeyDown() &&
        Modules::statusGame == StatusGame::menu && Shown(butPlay) && Shown(containUIMenu) && !AnyDialogOpen() &&
        !FocusScope::Focused() && !FocusScope::TookConfirmThisFrame())
        ClickPlayGame(true);
    // Enter (a pad's X) in a run uses a run-start item: the head start first, else the score booster.
    if (Input::GetKeyDown(KeyCode::Return) && Modules::statusGame == StatusGame::play && !AnyDialogOpen())
        UseRunStartItemByKey();
    // The back key pauses a run or opens the settings from the menu. During the start animation
    // neither case applies and it does nothing.
    if (Input::GetKeyDown(KeyCode::Escape) && !AnyDialogOpen()) {
        if (MayPause()) ButtonPauseGameClick();
        else if (Modules::statusGame == StatusGame::menu && mesSetting && Shown(containUIMenu)) ButtonSettingClick();
    }
}

void PageMainGame::Update() {
    // A run whose window loses focus pauses, so the player comes back to the countdown rather
    // than to full speed (not while a dialog is up).
    if (Time::heldForLostFocus() && MayPause() && !AnyDialogOpen()) ButtonPauseGameClick();
    // While time stands still no keys are read and the start animation does not advance; a swipe
    // in progress is dropped.
    if (Time::timeScale() == 0.0f) {
        InputButtonUp();
        return;
    }
    HandleKeys();
    if (!mesAniStart) return;
    // The clock alone ends the animation, whether or not the figures have arrived. With a length
    // of zero the first pass goes straight to the end.
    if (runTimeAniStart < timeAniStart) {
        const float dt = Time::deltaTime();
        // The runner and the enemy share one speed, so whichever has the shorter way gets there
        // first and waits.
        const float step = speedAniStart * dt;
        if (GameObject* runner = Modules::mainCharacter.get())
            runner->transform().SetPosition(MoveTowards(runner->transform().position(), pointHeroTarget, step));
        if (GameObject* enemy = createEnemyLeft.get())
            enemy->transform().SetPosition(MoveTowards(enemy->transform().position(), pointEnemyLeftTarget, step));
        runTimeAniStart += dt;
    } else {
        FinishStartAnimation();
    }
}

// ------------------------------------------------------------------ buttons

// The back key and a lost focus pause only while the pause button would (not while a race
// result shows).
bool PageMainGame::MayPause() const {
    // A scene without a pause button may still pause, but without a pause dialog it may not, as
    // nothing could be opened.
    return Modules::statusGame == StatusGame::play && mesPauseGame && (!buttonPause || buttonPause->interactable);
}

void PageMainGame::UseRunStartItemByKey() {
    GameObject* buttons = containButtonBuy.get();
    if (!buttons) return;
    ButtonItemBuy* chosen = nullptr;
    // Goes through the buttons in order, skipping hidden ones. A head start ends the search at
    // once, while any other item is only kept as a fallback, so the order of creation does not
    // matter.
    for (size_t i = 0; i < buttons->childCount(); ++i) {
        GameObject* b = buttons->child(i);
        ButtonItemBuy* item = b && b->activeInHierarchy() ? b->GetComponent<ButtonItemBuy>() : nullptr;
        if (!item) continue;
        if (item->codeItem == "headStart") {
            chosen = item;
            break;
        }
        if (!chosen) chosen = item;
    }
    // Uses the button's own click, so key and touch have the same effect.
    if (chosen) chosen->ClickButton();
}

bool PageMainGame::AnyDialogOpen() const {
    // A new dialog has to be added to this list. Otherwise arrows would steer the hero behind it,
    // and the back key would open the pause or settings dialog on top.
    const Handle<GameObject>* boxes[] = {&mesSetting,   &mesPauseGame,    &mesSaveMeBox, &mesNotEnoughKey,
                                         &getSkisBox,   &getKeysBox,      &missionsBox,  &challengeBox,
                                         &listLanguageBox, &mesCountTime, &rateBox,      &shareFBBox,
                                         &inviteFBBox,  &networkBox,      &roomBox,      &bonusFirstBox,
                                         &findOpponentsBox, &resultOnlineBox};
    for (const Handle<GameObject>* b : boxes)
        if (Shown(*b)) return true;
    return MessageLoginFB::AnyShown();  // the social login, asked from share or invite
}

void PageMainGame::OpenDialog(GameObject* box, const char* prepare) {
    if (!box) return;
    // Runs before the box is shown, so its texts are ready in the first frame; the opening trigger
    // follows once the box is active. A null name skips the preparation.
    if (prepare) OperationRegistry::Invoke(box, prepare);
    box->SetActive(true);
    Trigger(box, "TriOpen");
}

void PageMainGame::OpenPage(const Handle<GameObject>& page) {
    GameObject* target = page.get();
    // Leaves before anything is hidden, so a page missing from the scene does not end in an empty
    // screen.
    if (!target) return;
    Show(containMainGame, false);
    target->SetActive(true);
    // The page's script sits on its "MainCamera" child and is started after its container is
    // shown, which page scripts such as the achievement page expect.
    OperationRegistry::Invoke(target->FindChildPath("MainCamera"), "CallStart");
}

void PageMainGame::ButtonPauseGameClick() {
    PlayButtonSound();
    if (GameObject* box = mesPauseGame.get()) {
        box->SetActive(true);
        Trigger(box, "TriOpen");
        // The pause box is called after it has been shown and triggered, the reverse of
        // OpenDialog's order, so it does not go through that method.
        OperationRegistry::Invoke(box, "ShowMessageBox");
    }
}
void PageMainGame::ButtonSettingClick() {
    PlayButtonSound();
    OpenDialog(mesSetting.get(), "StartShowMessage");
}
void PageMainGame::ButtonRankingClick() {
    PlayButtonSound();
    OpenPage(containAchievement);
}
void PageMainGame::ButtonHeroClick() {
    PlayButtonSound();
    OpenPage(containHeroConstruct);
}
void PageMainGame::ButtonShopClick() {
    PlayButtonSound();
    OpenPage(containShopItem);
}
void PageMainGame::ButtonOnlineClick() {
    PlayButtonSound();
    OpenDialog(networkBox.get(), "StartShowMessage");
}
void PageMainGame::ButtonSkisMenuClick() {
    PlayButtonSound();
    OpenDialog(getSkisBox.get(), "StartShowMessage");
}
void PageMainGame::ButtonKeyMenuClick() {
    PlayButtonSound();
    OpenDialog(getKeysBox.get(), "StartShowMessage");
}
void PageMainGame::ButtonMissionsClick() {
    PlayButtonSound();
    OpenDialog(missionsBox.get(), "UpdateLanguages");
}
void PageMainGame::ButtonChallengeClick() {
    PlayButtonSound();
    OpenDialog(challengeBox.get(), "UpdateLanguages");
}
void PageMainGame::ButtonRateClick() {
    PlayButtonSound();
    OpenDialog(rateBox.get(), "StartShowMessage");
}
void PageMainGame::ButtonShareFacebook() {
    PlayButtonSound();
    if (Modules::CheckReceivedFB()) return Modules::ClickShareFB();  // the reward is had: share at once
    OpenDialog(shareFBBox.get(), "StartShowMessage");
}
void PageMainGame::ButtonInviteFacebook() {
    PlayButtonSound();
    if (Modules::coinMaxInvite < 1) return MessageInviteFB::SendInvite(false);  // nothing left to pay today
    OpenDialog(inviteFBBox.get(), "StartShowMessage");
}

// ------------------------------------------------------------------ sound

void PageMainGame::PlaySound(const std::shared_ptr<const AudioClip>& clip) const {
    if (!clip) return;
    // The shared player takes over completely once it is installed, including the decision whether
    // sound is switched on.
    if (TrackHooks::playAudioClipFree) {
        TrackHooks::playAudioClipFree(clip, false);
        return;
    }
    // Until the shared sound pool is installed: the first idle player of the same pool.
    if (Modules::volumeAction < 1) return;
    // If all players are busy the sound is left out; nothing already playing is cut off.
    for (const Handle<AudioSource>& h : Modules::audioSource) {
        AudioSource* player = h.get();
        if (!player || player->isPlaying()) continue;
        player->clip = clip;
        // Pitch and loop are set anew, because the player may still carry the settings of the
        // sound it played before.
        player->pitch = 1.0f;
        player->loop = false;
        player->Play();
        return;
    }
}
void PageMainGame::PlayButtonSound() const { PlaySound(Modules::audioButton); }

void PageMainGame::PlayMusic() {
    AudioSource* music = music_.get();
    // The page's own music is preferred to the shared clip.
    const auto& clip = audioMusic ? audioMusic : Modules::audioBackgrond;
    if (!music || !clip) return;
    // Set before the check below, so a changed volume takes effect at the next reset even though
    // the music is not restarted.
    music->volume = static_cast<float>(Modules::volumeBackground);
    if (music->clip == clip && music->isPlaying()) return;
    music->clip = clip;
    music->Play();
}

// ------------------------------------------------------------------ helpers

HeroController* PageMainGame::Hero() const {
    // Looked up on each call, not stored, because each reset replaces the runner.
    GameObject* runner = Modules::mainCharacter.get();
    return runner ? runner->GetComponent<HeroController>() : nullptr;
}

void PageMainGame::RegisterInspector() {
    // The inspector keeps a handle instead of a bare pointer, so a question asked after the page
    // is gone gets no value rather than reading freed memory.
    Handle<PageMainGame> self(this);
    Inspector::RegisterPrefix("page", [self](std::string_view f) -> std::optional<nlohmann::json> {
        const PageMainGame* p = self.get();
        if (!p) return std::nullopt;
        if (f == "minSwipeDistX") return p->minSwipeDistX;
        if (f == "minSwipeDistY") return p->minSwipeDistY;
        if (f == "oldSwipe") return p->oldSwipe;
        if (f == "firstSwipe") return p->firstSwipe;
        if (f == "mesAniStart") return p->mesAniStart;
        if (f == "timeAniStart") return p->timeAniStart;
        if (f == "runTimeAniStart") return p->runTimeAniStart;
        if (f == "oldValueSkis") return p->oldValueSkis;
        if (f == "oldValueKeys") return p->oldValueKeys;
        if (f == "menuShown") return Shown(p->containUIMenu);
        if (f == "hudShown") return Shown(p->containUIPlay);
        if (f == "dialogOpen") return p->AnyDialogOpen();
        if (f == "focus") {
            const GameObject* o = FocusScope::FocusedObject();
            return o ? o->name : std::string();
        }
        if (f == "carShown") return Shown(p->carPolice);
        // Counts all children of the container, shown or hidden.
        if (f == "itemButtons") {
            const GameObject* c = p->containButtonBuy.get();
            return c ? static_cast<int>(c->childCount()) : 0;
        }
        return std::nullopt;
    });
    // Tells OnDestroy that there is a prefix to remove.
    inspectorRegistered_ = true;
}

// Passes the scene references to the remapper one by one. A new handle to a scene object has to be
// added here, or the remapper will not see it; music_ is absent because Awake creates its source.
void PageMainGame::RemapRefs(const RefRemapper& r) {
    r(containMainGame), r(containHeroConstruct), r(containAchievement), r(containShopItem), r(containHighScore);
    r(containOpenBox), r(containUIMenu), r(containUIPlay), r(butPlay);
    r(textTotalSkis), r(textTotalKeys), r(textCoinPlay), r(textScorePlay), r(textXPointPlay), r(textHighScore);
    r(panelShowEatItemsLeft), r(panelShowEatItemsRight), r(panelEffectAddPoint), r(panelHighScoreNow);
    r(panelViewEnemy), r(panelGameGuide), r(panelMissions), r(panelChallenge), r(panelBonus), r(panelCrackGlass);
    r(panelBGEffectBonus), r(panelTextEffectBonus), r(panelTextEffectWinLose), r(panelFakeCity);
    r(parentResultOnline), r(containMesItems), r(containButtonBuy), r(containEffectAddPoint), r(panelShowBuyItems);
    r(itemShoeLeft), r(itemShoeRight), r(itemMagnet), r(itemRocket), r(itemCable);
    r(mesSaveMeBox), r(mesPauseGame), r(mesCountTime), r(mesNotEnoughKey), r(mesSetting), r(getSkisBox);
    r(getKeysBox), r(missionsBox), r(challengeBox), r(listLanguageBox), r(rateBox), r(shareFBBox);
    r(inviteFBBox), r(networkBox), r(roomBox), r(bonusFirstBox), r(findOpponentsBox), r(resultOnlineBox);
    r(parSpeedFly), r(parReborn), r(parSkisCollider), r(parentCam), r(policeCar), r(enemyLeft);
    r(parentSkis), r(parentKey), r(textSkis), r(textKey), r(textNeedKeys), r(textTotalKeySave);
    r(butShareVideo), r(buttonPause);
    r(textTapToPlay), r(textButMission), r(textButChallenge), r(textButTopRun), r(textButHero), r(textButShop);
    r(textButOnline), r(textButApply), r(textButCancel), r(textButUpVideo), r(textFindOpponents);
    r(textTitleBonusFirst), r(textContentBonusFirst), r(textButtonBonusFirst), r(textNoteGetFree);
    r(playArea), r(createEnemyLeft), r(carPolice);
}

}  // namespace rl
