// The life of a run as the hub runs it: the reset before a run, revivals, the end of a run with
// its choice of the next page, the first-crash bonus, the head-start lock and the adverts between
// runs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules.h"
#include "frontend/page_main_game.h"
#include "platform/ads/ads_provider.h"
#include "platform/animation/animator.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/hero_controller.h"
#include "track/barrier_controller.h"
#include "track/barrier_information.h"
#include "track/high_items_controller.h"
#include "track/item_information.h"
#include "track/track_hooks.h"

namespace rl {
namespace {

// While a result page is not in the scene yet, the run goes back to the menu after this pause, so
// the player sees how the run ended and the loop never dead-ends.
constexpr float kReturnToMenuDelay = 1.0f;

void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

void SetLabel(GameObject* object, std::string text) {
    if (!object) return;
    if (Text* t = object->GetComponent<Text>()) t->SetText(std::move(text));
}

void DestroyChildren(const Handle<GameObject>& parent) {
    GameObject* p = parent.get();
    if (!p) return;
    for (size_t i = 0; i < p->childCount(); ++i) Destroy(p->child(i));
}

HeroController* Runner() {
    GameObject* runner = Modules::mainCharacter.get();
    return runner ? runner->GetComponent<HeroController>() : nullptr;
}

// Shows a result page in place of the main page and starts its component (on the page's child
// "MainCamera"). False when that page is not in the scene.
bool OpenResultPage(const Handle<GameObject>& container) {
    if (!OperationRegistry::Has(Modules::FindChildObject(container.get(), "MainCamera"), "CallStart")) return false;
    SetActive(Modules::containMainGame, false);
    return Modules::OpenPage(container);
}

void ReturnToMenuLater() {
    PageMainGame* page = PageMainGame::Find();
    if (!page) return;
    page->Invoke("ReturnToMenu", kReturnToMenuDelay, [page] {
        // A page may have taken over meanwhile (a revival, another route to the menu).
        if (Modules::statusGame == StatusGame::over) page->ResetGame();
    });
}

}  // namespace

HeroController* Modules::FindHeroTemplate(std::string_view code) {
    for (const Handle<GameObject>& h : listHeroUse)
        if (GameObject* t = h.get())
            if (HeroController* hero = t->GetComponent<HeroController>(); hero && hero->idHero == code) return hero;
    return nullptr;
}

void Modules::ResetGame() {
    // 1. The run's own values.
    statusGame = StatusGame::menu;
    startBonusRoad = false;
    speedGame = 0.78f;
    speedAddMoreUse = 1.0f;
    timePlayer = 0;
    coinPlayer = 0;
    scorePlayer = 0.0f;
    xPointPlayer = 1;
    numberXpoint = 1;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
    allowUseHoverbike = true;
    distanceEnemy = 1;
    timeSaveMe = 0;
    totalMysteryBox = 0;
    pitchCoin = 0.95f;
    oldTime = 0.0f;
    showScorePlay = runGameOverEffect = getPointFirst = false;

    // 2.–3. The mission's counters and the challenge's letters from their records; the mission
    // count starts from 0 even without a record, so nothing of an earlier run is carried over.
    ResetMissions();
    runItemMissions = 0;
    ResetChallenge();

    // 4.–6. The cracked glass, the opponents for this run, the run's panels.
    SetActive(panelCrackGlass, false);
    OperationRegistry::Invoke(listResources.get(), "CallStart");
    for (const Handle<GameObject>* panel : {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
                                            &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline})
        SetActive(*panel, false);

    // 7. The tutorial from its first step.
    if (gameGuide == "YES") {
        stepGuide = 0;
        if (GameObject* guide = panelGameGuide.get()) {
            for (size_t i = 0; i < guide->childCount(); ++i) guide->child(i)->SetActive(true);
            SetLabel(FindChildObject(guide, "TextGuide"), "Swipe left");
            if (GameObject* arrow = FindChildObject(guide, "ArrowGuide"))
                arrow->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
            if (GameObject* icon = FindChildObject(guide, "IconItemBuy"))
                if (Image* image = icon->GetComponent<Image>()) image->SetEnabled(false);
        }
    }

    // 8.–10. The run-start buttons and timer bars go, the multiplier label, the air pickups.
    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);
    SetLabel(textXPointPlay.get(), "x" + std::to_string(xPointPlayer));
    if (HighItemsController* high = HighItemsController::Find()) high->ResetAllItems();
}

bool Modules::HandleReborn() {
    // 1, 2, 4, 8 … keys; past 2^30 no wallet can pay.
    if (timeSaveMe < 0 || timeSaveMe > 30) return false;
    const int cost = 1 << timeSaveMe;
    if (totalKey < cost) return false;
    totalKey -= cost;
    SaveKey();

    GameObject* runnerObject = mainCharacter.get();
    HeroController* runner = Runner();
    OperationRegistry::Invoke(runnerObject, "ResetItemUse");
    RebornGame();
    if (runner) runner->ReStart();

    if (GameObject* par = parReborn.get()) {
        par->SetActive(true);
        if (ParticleSystem* ps = par->GetComponent<ParticleSystem>()) ps->Play();
    }
    TrackHooks::PlayAudioClipFree(audioParReborn);

    // Clear the way ahead: ordinary obstacles and pickups within reach go; tunnel markers and
    // gates stay, and so does anything that never goes (walls, train roofs the track relies on).
    if (runnerObject) {
        std::vector<Collider*> found;
        Physics::OverlapSphere(runnerObject->transform().position(), rangeReborn * speedGame, Physics::kAllLayers,
                               found, QueryTriggerInteraction::Collide);
        std::vector<Handle<GameObject>> near;
        near.reserve(found.size());
        for (Collider* c : found) near.emplace_back(c->gameObject());
        for (const Handle<GameObject>& h : near) {
            GameObject* obj = h.get();
            if (!obj) continue;
            if (BarrierInformation* info = obj->GetComponent<BarrierInformation>()) {
                GameObject* obstacle = info->GetParentBarrier();
                if (obstacle && !info->neverDestroy) {
                    if (BarrierController* barrier = obstacle->GetComponent<BarrierController>())
                        barrier->ResetBarrier();
                    obstacle->SetActive(false);
                }
            } else if (ItemInformation* item = obj->GetComponent<ItemInformation>()) {
                const TypeItems kind = item->typeItem;
                if (kind != TypeItems::nextGate && kind != TypeItems::startTunner && kind != TypeItems::endTunner) {
                    item->ResetItem();
                    obj->SetActive(false);
                }
            }
        }
    }

    // The pursuer starts again, far behind (distanceEnemy is 2 now).
    if (PageMainGame* page = PageMainGame::Find()) OperationRegistry::Invoke(page->createEnemyLeft.get(), "ReStart");
    if (runner) runner->statusHero = StatusHero::run;
    return true;
}

void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1.0f;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus = false;
    distanceEnemy = 2;
    timeSaveMe += 1;
    SetActive(panelCrackGlass, false);
    runGameOverEffect = false;
    getPointFirst = false;
}

void Modules::HandleGameOver() {
    // A race ends in its own result box, whose button banks the run as below.
    if (startViewOnline && OperationRegistry::Invoke(panelViewEnemy.get(), "LoseRace") > 0) return;
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    totalCoin += coinPlayer;
    SaveCoin();

    bool opened = false;
    // Equal to the best is not a new best.
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        opened = OpenResultPage(containHighScore);
    } else if (totalMysteryBox >= 1) {
        nextPageOpenBox = "ShowAchievement";
        opened = OpenResultPage(containOpenBox);
    }
    // The leaderboards come last, and in place of a result page the scene does not have.
    if (!opened) opened = OpenResultPage(containAchievement);
    if (!opened) ReturnToMenuLater();
}

void Modules::ShowBonusFirst() {
    totalCoin += 5000;
    SaveCoin();
    bool found = false;
    for (const std::string& code : listSkisUnlock) found = found || code == codeSkisReward;
    if (!found) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    GameObject* box = bonusFirstBox.get();
    if (!box) {
        // Closing the dialog ends the run; without the dialog the run ends now.
        HandleGameOver();
        return;
    }
    box->SetActive(true);
    if (Animator* animator = box->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
}

void Modules::SetAllowHoverbike(bool valueSet) {
    if (allowUseHoverbike == valueSet) return;
    allowUseHoverbike = valueSet;
    GameObject* container = containButtonBuy.get();
    if (!container) return;
    // The run-start buttons are named after their item code.
    for (size_t i = 0; i < container->childCount(); ++i) {
        GameObject* button = container->child(i);
        if (button->name != "headStart") continue;
        GameObject* lock = FindChildObject(button, "IconLock");
        if (!lock) continue;
        if (Image* image = lock->GetComponent<Image>()) image->SetEnabled(!valueSet);
        for (size_t c = 0; c < lock->childCount(); ++c) lock->child(c)->SetActive(!valueSet);
    }
}

void Modules::CheckShowAds() {
    hideBanner();
    if (runTimeShowInterstitial < timeShowInterstitial - 1) {
        runTimeShowInterstitial += 1;
        return;
    }
    showInterstitial();
    runTimeShowInterstitial = 0;
}

void Modules::showInterstitial() {
    AdsProvider& ads = AdsProvider::Current();
    ads.ShowInterstitial();
    ads.LoadInterstitial();
}

void Modules::hideBanner() {
    AdsProvider::Current().RemoveBanner(BannerPosition::Top);
}

void Modules::HandleExitRun() {
    // A race left from the pause dialog is neither won nor lost: the score server hears of it as
    // failed with the next post.
    if (startViewOnline) failNow += 1;
    CheckShowAds();
    Time::SetTimeScale(1.0f);
    UpdateIndexRunTerrain();
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
    }
    totalCoin += coinPlayer;
    SaveCoin();
    autoTapPlay = false;
    if (PageMainGame* page = PageMainGame::Find()) {
        SetActive(page->mesPauseGame, false);
        page->ResetGame();
    }
}

}  // namespace rl
