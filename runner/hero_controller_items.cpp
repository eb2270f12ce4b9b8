// HeroController: pickups, power-ups, their run families, the hoverboard and its absorbing a crash.
#include <cmath>

#include "core/modules.h"
#include "core/panel_show_use_item.h"
#include "core/run_feedback.h"
#include "frontend/page_main_game.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "runner/camera_controller.h"
#include "runner/hero_controller.h"
#include "runner/hero_hooks.h"
#include "runner/move_to_magnet.h"
#include "track/barrier_controller.h"
#include "track/barrier_information.h"
#include "track/high_items_controller.h"
#include "track/item_information.h"

namespace rl {

namespace {

// Seconds before the multiplier label changes; the effect panel for added points receives the same
// delay.
constexpr float kLabelDelay = 0.3f;
// Seconds until the hoverboard ends when there is no timer bar to close.
constexpr float kSkisEndDelay = 0.3f;
// Share of the rocket's boost that a trampoline flight gets.
constexpr float kJumperFlightFactor = 0.75f;
constexpr float kChallengePanelTime = 2.0f;

// Position of a kind's picture in Modules::listIconItem, so the numbers must follow the order of
// that list. -1 stands for a kind without a picture.
int IconOf(TypeItems kind) {
    switch (kind) {
        case TypeItems::hoverboard: return 0;
        case TypeItems::sneaker: return 1;
        case TypeItems::magnet: return 2;
        case TypeItems::jetpack: return 3;
        case TypeItems::xpoint: return 4;
        case TypeItems::hoverbike: return 5;
        default: return -1;
    }
}

void OpenBar(TypeItems kind) {
    const int icon = IconOf(kind);
    TexturePtr tex;
    // A kind without a picture, or a list that is too short, still opens the bar, only with an
    // empty texture.
    if (icon >= 0 && static_cast<size_t>(icon) < Modules::listIconItem.size())
        tex = Modules::listIconItem[static_cast<size_t>(icon)];
    RunFeedback::SetPanelShowItem(kind, tex);
}

void SetLabel(const Handle<GameObject>& label, const std::string& value) {
    if (GameObject* go = label.get())
        if (auto* text = go->GetComponent<Text>()) text->SetText(value);
}

void PlayParticles(const Handle<GameObject>& obj, bool play) {
    if (GameObject* go = obj.get())
        if (auto* p = go->GetComponent<ParticleSystem>()) play ? p->Play() : p->Stop();
}

}  // namespace

// ---------------------------------------------------------------- timer bars

void HeroController::RemoveProgress(TypeItems codeItem) {
    GameObject* container = Modules::containMesItems.get();
    if (!container) return;
    // Goes through all children, so it also closes a duplicate bar of the same kind. Children that
    // are not bars are passed over.
    for (size_t i = 0; i < container->childCount(); ++i)
        if (auto* bar = container->child(i)->GetComponent<PanelShowUseItem>())
            if (bar->codeItemNow == codeItem) bar->RemovePanel(true);
}

// Says whether a kind has a bar that is really running. A bar that is closing, being destroyed or
// out of time counts as none, so EndSkisByBar does not rely on it.
bool HeroController::HasProgress(TypeItems codeItem) {
    GameObject* container = Modules::containMesItems.get();
    if (!container) return false;
    for (size_t i = 0; i < container->childCount(); ++i) {
        GameObject* go = container->child(i);
        auto* bar = go->GetComponent<PanelShowUseItem>();
        if (bar && !go->isDestroying() && bar->codeItemNow == codeItem && !bar->closing() &&
            bar->runTimeCool < bar->totalTime)
            return true;
    }
    return false;
}

// Makes these methods callable by name. The strings are the lookup keys, so renaming a method must
// not change them unless their users change too. The static flag lets only the first call
// register.
void HeroController::RegisterOperations() {
    static bool done = false;
    if (done) return;
    done = true;
    OperationRegistry::Register<HeroController>("RemovePowerItem", &HeroController::RemovePowerItem);
    OperationRegistry::Register<HeroController>("RemoveXPointItem", &HeroController::RemoveXPointItem);
    OperationRegistry::Register<HeroController>("ResetItemUse", &HeroController::ResetItemUse);
    OperationRegistry::Register<HeroController>("SetStopGame", &HeroController::SetStopGame);
    OperationRegistry::Register<HeroController>("RebornSkis", &HeroController::RebornSkis);
    // These two take a bool, so a small function fills it in. true makes the run clip change when
    // the power-up ends.
    OperationRegistry::Register<HeroController>("RemoveMagnetItem",
                                                std::function<void(HeroController&)>([](HeroController& h) { h.RemoveMagnetItem(true); }));
    OperationRegistry::Register<HeroController>("RemoveSkisItem",
                                                std::function<void(HeroController&)>([](HeroController& h) { h.RemoveSkisItem(true); }));
}

// ---------------------------------------------------------------- touching a pickup

void HeroController::OnTriggerEnter(Collider* other) {
    // Pickups count only during play. Balloon, gate and tunnel kinds finish inside the switch; the
    // others go on to the shared end, which shows the effect, resets and hides the item, and calls
    // RunFunctionItem.
    if (onlyShowMenu > 0 || Modules::statusGame != StatusGame::play || !other) return;
    GameObject* item = other->gameObject();
    ItemInformation* info = item ? item->GetComponent<ItemInformation>() : nullptr;
    if (!info) return;
    const TypeItems kind = info->typeItem;
    // Read before the item is reset or hidden, since the effect and the lane both need the place
    // where it was touched.
    const glm::vec3 at = item->transform().position();
    HighItemsController* high = HighItemsController::Find();
    switch (kind) {
        case TypeItems::balloon: {
            SetPosition(glm::vec3(at.x, Position().y, 0.0f));
            // A balloon from an earlier flight may still be waiting on the ground for its timer;
            // the handle holds only one, so the old one goes first.
            DestroyBalloon();
            // The runner flies with a copy, while the track's own item is reset and hidden below.
            // DestroyBalloon can then destroy the copy without taking an item from the track.
            GameObject* copy = Instantiate(item, nullptr);
            copy->SetParent(gameObject(), true);
            // With its collider on, the copy travelling with the runner could be touched as a
            // pickup again.
            if (auto* c = copy->GetComponent<Collider>()) c->SetEnabled(false);
            myHotAirBalloon = copy;
            info->ResetItem();
            item->SetActive(false);
            RunFunctionItem(TypeItems::balloon, at.x);
            return;
        }
        case TypeItems::nextGate:
            // With a point to follow, the camera looks at it for 2 seconds, then
            // SetBackObjectFollow returns it to the runner and destroys the gate. Without one,
            // RunFunctionItem has no effect for this kind.
            if (GameObject* follow = info->pointFllow.get()) {
                itemCamera = item;
                // Taken off its parent so the gate does not go away with it while the camera is
                // following.
                item->SetParent(nullptr, true);
                if (CameraController* cam = CameraController::Main()) {
                    cam->SetObjectFollow(follow);
                    cam->timeFollow = 0.5f;
                }
                Invoke("SetBackObjectFollow", 2.0f, [this] { SetBackObjectFollow(); });
            } else {
                RunFunctionItem(kind, at.x);
            }
            return;
        // The hoverbike is blocked from the start of a tunnel until its end item is touched.
        case TypeItems::startTunner: HeroHooks::SetAllowHoverbike(false); return;
        case TypeItems::endTunner: HeroHooks::SetAllowHoverbike(true); return;
        case TypeItems::challenge:
            // RunFunctionItem receives only the kind and x, so the word and the letter's index are
            // kept in fields for its challenge case.
            valueChallenge = info->valueText;
            indexChallenge = info->indexText;
            break;
        case TypeItems::trampoline:
        // Puts the runner on the item's x at once, so the jump starts from the middle of it.
        case TypeItems::roadBonus: SetPosition(glm::vec3(at.x, Position().y, 0.0f)); break;
        default: break;
    }
    if (kind == TypeItems::coin) {
        // A coin on its way to a magnet is counted when it arrives.
        if (MoveToMagnet::IsPulled(item) || !info->IsRevealed()) return;
        if (high) high->PlayEffectEatCoins(at);
    } else if (high) {
        high->PlayEffectEatItems(at);
    }
    info->ResetItem();
    // A trampoline and the bonus road's entrance stay visible under the runner while he jumps off
    // them.
    if (kind != TypeItems::trampoline && kind != TypeItems::roadBonus) item->SetActive(false);
    // false marks a pickup from the track, which matters for the hoverbike and the score booster.
    RunFunctionItem(kind, at.x, false);
}

// ---------------------------------------------------------------- effects

void HeroController::SetLaneFollowItem(float x) {
    // Rounds x to a lane: 1.4 becomes 1 and gives the middle lane, 1.5 becomes 2 and gives the
    // right one, -2.6 becomes -3 and gives the left one. The runner is then placed at that lane's
    // own x, not at the item's.
    const int r = static_cast<int>(std::lround(x));
    const int lane = r <= -2 ? -1 : (r >= 2 ? 1 : 0);
    numberLaneOld = numberLaneNew = lane;
    const glm::vec3 p(static_cast<float>(lane) * moveLeftRight, Position().y, 0.0f);
    SetPosition(p);
    // A later push-back returns to this point, so it has to move with the lane.
    oldPointBefore = p;
}

// Boost, particles and a wider collider for a flight. The width is worked out from originScaleX
// and not from the current scale, so going from one flight straight into another does not double
// it twice.
void HeroController::CreateEffectItemFly(float factor) {
    Modules::speedAddMoreUse = Modules::speedAddUseRocket * factor;
    PlayParticles(Modules::parSpeedFly, true);
    if (GameObject* c = myCollider.get()) c->transform().localScale.x = originScaleX * 2.0f;
}

// Undoes CreateEffectItemFly. The boost goes back to the neutral factor 1, whichever flight had
// set it.
void HeroController::RemoveEffectItemFly() {
    Modules::speedAddMoreUse = 1.0f;
    PlayParticles(Modules::parSpeedFly, false);
    if (GameObject* c = myCollider.get()) c->transform().localScale.x = originScaleX;
}

// The hoverboard is only hidden: useSkis stays true and skisHide remembers the model, so the
// flight does not use it up.
void HeroController::HideSkisForFlight() {
    if (GameObject* s = skisNow.get()) {
        s->SetActive(false);
        skisHide = s;
    }
}

// Picks the ground run family from the hoverboard and magnet flags. It plays no clip, so callers
// start one themselves.
void HeroController::SetAniAfterFall() {
    if (Modules::useSkis && Modules::useMagnet)
        typeAniRun = TypeAniRun::runSkisMagnet;
    else if (Modules::useSkis)
        typeAniRun = TypeAniRun::runSkis;
    else if (Modules::useMagnet)
        typeAniRun = TypeAniRun::runMagnet;
    else
        typeAniRun = TypeAniRun::runNormal;
}

void HeroController::FlightEndClip() {
    // The fall clip depends on the flight family still in typeAniRun, so SetAniAfterFall must come
    // last. The other way round, no case would match and no fall clip would play.
    switch (typeAniRun) {
        case TypeAniRun::runRocket:
        case TypeAniRun::runRocketMagnet: CallAniNew(aniFallRocket, TypeAniRun::fallRocket, false); break;
        case TypeAniRun::runJumper: CallAniNew(aniFallJumper, TypeAniRun::fallJumper, false); break;
        case TypeAniRun::runCable:
        case TypeAniRun::runCableMagnet: CallAniNew(aniFallCable, TypeAniRun::fallCable, false); break;
        default: break;
    }
    SetAniAfterFall();
}

// Moves the run family across one row of the table: with start, runSkis becomes runSkisMagnet;
// without it, the way back. Flag changes are left to the caller.
void HeroController::ChangeFamilyMagnet(bool start) {
    struct Pair {
        TypeAniRun plain, magnet;
    };
    static constexpr Pair kPairs[] = {{TypeAniRun::runNormal, TypeAniRun::runMagnet},
                                      {TypeAniRun::runSkis, TypeAniRun::runSkisMagnet},
                                      {TypeAniRun::runRocket, TypeAniRun::runRocketMagnet},
                                      {TypeAniRun::runCable, TypeAniRun::runCableMagnet}};
    // A family without a row, such as runJumper, is kept as it is; its clip is the same with and
    // without the magnet.
    for (const Pair& p : kPairs)
        if (typeAniRun == (start ? p.plain : p.magnet)) {
            typeAniRun = start ? p.magnet : p.plain;
            PlayRunClip();
            break;
        }
    ResetDown(false, !start);
}

void HeroController::UpdateXPointLabel() { SetLabel(Modules::textXPointPlay, "x" + std::to_string(Modules::xPointPlayer)); }

void HeroController::RefreshCoinLabel() { SetLabel(Modules::textCoinPlay, std::to_string(Modules::coinPlayer)); }

// Applies the effect of one item, picked up or bought. A timed power-up puts on its model if it is
// not worn yet, sets its flag and opens its bar; a flight also picks a lane, closes rival flights
// and changes the run family. pointXItems is used only by kinds that choose a lane.
void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    GameObject* root = gameObject();
    switch (codeItem) {
        case TypeItems::coin:
            Modules::coinPlayer += 1;
            RefreshCoinLabel();
            break;
        case TypeItems::key: Modules::AddStockItem(TypeItems::key); break;
        case TypeItems::sneaker:
            // A second pair picked up while the first is active only opens the bar again, without
            // adding the models twice.
            if (!Modules::usePower) {
                Modules::SetModelUseItem(root, codeBody, Modules::itemShoeLeft.get(), "ShoeLeft");
                Modules::SetModelUseItem(root, codeBody, Modules::itemShoeRight.get(), "ShoeRight");
            }
            Modules::usePower = true;
            OpenBar(codeItem);
            break;
        case TypeItems::magnet: {
            // Remembered before the flag is set: the model and the change of run family belong
            // only to the start, while a repeat just opens the bar again.
            const bool was = Modules::useMagnet;
            if (!was) Modules::SetModelUseItem(root, codeBody, Modules::itemMagnet.get(), "Magnet");
            Modules::useMagnet = true;
            OpenBar(codeItem);
            if (!was) ChangeFamilyMagnet(true);
            break;
        }
        case TypeItems::jetpack:
            if (!Modules::useRocket) Modules::SetModelUseItem(root, codeBody, Modules::itemRocket.get(), "Rocket");
            SetLaneFollowItem(pointXItems);
            // Flights, the balloon and the bonus road restore the full lead, so two stumbles are
            // needed again before a catch.
            Modules::distanceEnemy = 2;
            // One flight at a time: the jetpack takes over from a hoverbike or a trampoline.
            RemoveProgress(TypeItems::hoverbike);
            HideSkisForFlight();
            // Flag and model of the other flight are dropped directly, without RemoveCableItem, so
            // no fall clip comes between the two flights.
            if (Modules::useCable) {
                Modules::useCable = false;
                Modules::RemoveModelUseItem(root, "Cable");
            }
            Modules::useJumper = false;
            Modules::useRocket = true;
            OpenBar(codeItem);
            CreateEffectItemFly(1.0f);
            // The flight has its own magnet family, so an active magnet keeps its pose in the air.
            typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
            PlayRunClip();
            JumpHero();
            break;
        case TypeItems::hoverbike:
            if (!Modules::useCable) Modules::SetModelUseItem(root, codeBody, Modules::itemCable.get(), "Cable");
            // A bought hoverbike has no item on the track, so the lane comes from the runner's own
            // x.
            SetLaneFollowItem(useBuy ? Position().x : pointXItems);
            Modules::distanceEnemy = 2;
            RemoveProgress(TypeItems::jetpack);
            HideSkisForFlight();
            if (Modules::useRocket) {
                Modules::useRocket = false;
                Modules::RemoveModelUseItem(root, "Rocket");
            }
            Modules::useJumper = false;
            Modules::useCable = true;
            OpenBar(codeItem);
            CreateEffectItemFly(1.0f);
            typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
            PlayRunClip();
            JumpHero();
            break;
        case TypeItems::trampoline:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            RemoveProgress(TypeItems::jetpack);
            RemoveProgress(TypeItems::hoverbike);
            HideSkisForFlight();
            // false leaves out the fall clip, as the trampoline's own clip follows. Both removals
            // end in RemoveEffectItemFly, so CreateEffectItemFly has to come after them or its
            // boost would be lost.
            if (Modules::useCable) RemoveCableItem(false);
            if (Modules::useRocket) RemoveRocketItem(false);
            // The trampoline opens no timer bar, unlike the jetpack and the hoverbike.
            Modules::useJumper = true;
            CreateEffectItemFly(kJumperFlightFactor);
            typeAniRun = TypeAniRun::runJumper;
            CallAniNew(aniRunJumper, TypeAniRun::runJumper, false);
            ResetDown(false, false);
            JumpHero();
            break;
        case TypeItems::xpoint:
            if (!Modules::useXPoint) {
                // Doubles the multiplier and remembers the added part: 5 stores 5 and becomes 10.
                // If a bought booster then makes it 11, RemoveXPointItem takes off 5 and 6
                // remains, so the booster is kept. A repeat while active does not double again.
                Modules::numberXpoint = Modules::xPointPlayer;
                Modules::xPointPlayer += Modules::numberXpoint;
                RunFeedback::ShowPanelEffectAddPoint(Modules::numberXpoint, glm::vec3(0.0f),
                                                     Modules::containEffectAddPoint.get(), kLabelDelay);
                Invoke("UpdateXPoint", kLabelDelay, [this] { UpdateXPointLabel(); });
            }
            Modules::useXPoint = true;
            OpenBar(codeItem);
            break;
        case TypeItems::hoverboard: Modules::AddStockItem(TypeItems::hoverboard); break;
        case TypeItems::scoreBooster:
            // A bought booster works at once and raises the multiplier by 1; one found on the
            // track goes into stock.
            if (useBuy) {
                Modules::xPointPlayer += 1;
                RunFeedback::ShowPanelEffectAddPoint(1, glm::vec3(0.0f), Modules::containEffectAddPoint.get(), kLabelDelay);
                Invoke("UpdateXPoint", kLabelDelay, [this] { UpdateXPointLabel(); });
            } else {
                Modules::AddStockItem(TypeItems::scoreBooster);
            }
            break;
        case TypeItems::headStart: Modules::AddStockItem(TypeItems::headStart); break;
        case TypeItems::mysteryBox: Modules::totalMysteryBox += 1; break;
        case TypeItems::balloon: {
            SetLaneFollowItem(pointXItems);
            // Ends the boost of a flight that was still running, since the balloon has its own
            // speed.
            RemoveEffectItemFly();
            // UpdateBalloon now moves the runner, so lane move, jump and push-back are all marked
            // as finished; one left open would resume after the landing.
            mesStartMove = false;
            doneMoveLeftRight = true;
            mesStartJump = false;
            doneJumpHero = true;
            mesStartBack = false;
            doneBackHero = true;
            Modules::distanceEnemy = 2;
            Modules::statusGame = StatusGame::flyScene;
            RemoveProgress(TypeItems::jetpack);
            RemoveProgress(TypeItems::hoverbike);
            HideSkisForFlight();
            if (Modules::useCable) {
                Modules::useCable = false;
                Modules::RemoveModelUseItem(root, "Cable");
            }
            if (Modules::useRocket) {
                Modules::useRocket = false;
                Modules::RemoveModelUseItem(root, "Rocket");
            }
            Modules::useJumper = false;
            // typeAniRun may still hold a flight family, so it is set to the matching ground
            // family before the balloon clip starts.
            SetAniAfterFall();
            CallAniNew(aniMoveUp, TypeAniRun::balloonUp, false);
            if (CameraController* cam = CameraController::Main()) cam->UpdateDeltaPoint(glm::vec3(0.0f, 3.0f, 0.0f));
            if (HighItemsController* high = HighItemsController::Find()) high->ResetAllItems();
            break;
        }
        case TypeItems::roadBonus:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            // First the bars are closed, then each active power-up is removed directly, so the
            // bonus road starts without any of them.
            for (TypeItems k : {TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet, TypeItems::xpoint,
                                TypeItems::jetpack, TypeItems::hoverbike})
                RemoveProgress(k);
            // false here and below skips the change of run clip, because runNormal and the bonus
            // clip are set just after.
            if (Modules::useSkis) RemoveSkisItem(false);
            if (Modules::usePower) RemovePowerItem();
            if (Modules::useMagnet) RemoveMagnetItem(false);
            // Also takes the doubled part off the multiplier.
            if (Modules::useXPoint) RemoveXPointItem();
            if (Modules::useCable) RemoveCableItem(false);
            if (Modules::useRocket) RemoveRocketItem(false);
            Modules::useBonus = true;
            HeroHooks::SetAllowHoverbike(false);
            // Under this status pickups are ignored and SetDoneBackHero leaves the runner's
            // position alone until UpdateBonusTop sets play again.
            Modules::statusGame = StatusGame::bonusEffect;
            Modules::runAffterDownBonus = false;
            typeAniRun = TypeAniRun::runNormal;
            CallAniNew(aniRunBonus, TypeAniRun::runBonus, false);
            JumpHero();
            break;
        case TypeItems::boxBonus: {
            // The box counts once: SetDownBonusRoad below starts the way down from the bonus road.
            if (!Modules::useBonus) break;
            HeroHooks::PlayAudioClipFree(Modules::audioEatBonusBox);
            static constexpr int kAmounts[] = {15, 15, 10, 7};
            // Reward kinds 1 to 4: keys, hoverboards, head starts, score boosters.
            const int r = Random::RangeInt(1, 5);
            // r runs from 1 to 4 because the upper bound is exclusive, so r - 1 stays inside the
            // table. For example, r = 3 reads index 2 and gives 10 head starts.
            Modules::BonusMissionsChallenge(r, "", kAmounts[r - 1], glm::vec3(0.0f));
            SetDownBonusRoad(2);
            break;
        }
        case TypeItems::missions: Modules::CountItemMissions(); break;
        case TypeItems::challenge:
            // The word panel gets a hide timer only when the letter was counted.
            if (Modules::CountTextChallenge(valueChallenge, indexChallenge)) {
                // Each letter shows the word for its own 2 s.
                CancelInvoke("AudoHideChallenge");
                Invoke("AudoHideChallenge", kChallengePanelTime, [] {
                    if (GameObject* panel = Modules::panelChallenge.get()) panel->SetActive(false);
                });
            }
            break;
        default: break;  // gates and tunnels are handled at the touch
    }
}

// ---------------------------------------------------------------- ending power-ups

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    Modules::RemoveModelUseItem(gameObject(), "ShoeLeft");
    Modules::RemoveModelUseItem(gameObject(), "ShoeRight");
}

void HeroController::RemoveMagnetItem(bool setAni) {
    // Kept before the flag is cleared, so removing a magnet that is not active leaves the run
    // family alone. Callers that start a clip of their own pass false.
    const bool was = Modules::useMagnet;
    Modules::useMagnet = false;
    Modules::RemoveModelUseItem(gameObject(), "Magnet");
    if (setAni && was) ChangeFamilyMagnet(false);
}

void HeroController::RemoveSkisItem(bool setAni) {
    const bool was = Modules::useSkis;
    Modules::useSkis = false;
    Modules::RemoveModelUseItem(gameObject(), "Skis");
    // The model is gone, so both handles are cleared; skisHide would otherwise still name a
    // hoverboard to show after a flight.
    skisNow = nullptr;
    skisHide = nullptr;
    if (!setAni || !was) return;
    // Only the two hoverboard families change. In flight typeAniRun holds a flight family, which
    // stays until the flight ends and SetAniAfterFall reads the cleared flag.
    if (typeAniRun == TypeAniRun::runSkisMagnet) {
        typeAniRun = TypeAniRun::runMagnet;
        PlayRunClip();
    } else if (typeAniRun == TypeAniRun::runSkis) {
        typeAniRun = TypeAniRun::runNormal;
        PlayRunClip();
    }
    ResetDown(false, true);
}

void HeroController::RemoveXPointItem() {
    // The flag guards the subtraction, so a second call does not lower the multiplier again.
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        UpdateXPointLabel();
    }
    Modules::useXPoint = false;
}

void HeroController::RemoveRocketItem(bool setAni) {
    const bool was = Modules::useRocket;
    Modules::useRocket = false;
    Modules::RemoveModelUseItem(gameObject(), "Rocket");
    // Runs while typeAniRun still names the flight, which FlightEndClip needs to choose the fall
    // clip. The boost and the collider's width are reset even when setAni is false.
    if (setAni && was) FlightEndClip();
    RemoveEffectItemFly();
}

void HeroController::RemoveCableItem(bool setAni) {
    const bool was = Modules::useCable;
    Modules::useCable = false;
    Modules::RemoveModelUseItem(gameObject(), "Cable");
    if (setAni && was) FlightEndClip();
    RemoveEffectItemFly();
}

// Like the other two flights, but with no model to take off, since the trampoline adds none.
void HeroController::RemoveJumperItem(bool setAni) {
    const bool was = Modules::useJumper;
    Modules::useJumper = false;
    if (setAni && was) FlightEndClip();
    RemoveEffectItemFly();
}

// Strips the models and takes off the doubled part of the multiplier. The use flags in Modules are
// not changed here.
void HeroController::ResetItemUse() {
    for (const char* name : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"})
        Modules::RemoveModelUseItem(gameObject(), name);
    skisNow = nullptr;
    skisHide = nullptr;
    if (Modules::useXPoint) {
        Modules::xPointPlayer -= Modules::numberXpoint;
        UpdateXPointLabel();
    }
}

// ---------------------------------------------------------------- hoverboard

void HeroController::EndSkisByBar() {
    // Closing a running bar is what ends the hoverboard, so nothing else is done here. useSkis is
    // not cleared in this method; that happens in RemoveSkisItem.
    if (HasProgress(TypeItems::hoverboard)) {
        RemoveProgress(TypeItems::hoverboard);
        return;
    }
    // No bar to close (a HUD without bars): the hoverboard still ends as a closing bar would end it.
    if (!IsInvoking("RemoveSkisItem")) Invoke("RemoveSkisItem", kSkisEndDelay, [this] { RemoveSkisItem(true); });
}

void HeroController::UseSkis() {
    // An installed hook replaces the whole method, including the checks and the stock count.
    if (HeroHooks::useSkis) {
        HeroHooks::useSkis(*this);
        return;
    }
    // One hoverboard at a time, not in flight or on the bonus road, and only with at least one in
    // stock.
    if (Modules::statusGame != StatusGame::play || Modules::useBonus || Modules::useSkis || FlightActive() ||
        Modules::totalSkis < 1)
        return;
    // Step 4 of the guide waits for the hoverboard. Using it moves on to step 5, which explains
    // the head start, or ends the guide if the player has none.
    if (Modules::gameGuide == "YES" && Modules::stepGuide == 4) {
        Modules::stepGuide = 5;
        GameObject* panel = Modules::panelGameGuide.get();
        Text* label = nullptr;
        if (panel)
            if (GameObject* l = panel->FindDescendant("TextGuide")) label = l->GetComponent<Text>();
        if (Modules::totalHeadStart < 1) {
            if (label) label->SetText(HeroHooks::LanguageText("playBeginMove"));
            // The end of the guide is saved at once; only the panel stays for another second so
            // its last text can be read.
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
            Invoke("RemoveGuide", 1.0f, [] {
                if (GameObject* p = Modules::panelGameGuide.get()) p->SetActive(false);
                // The guide stood where the mission and challenge panels go; they come back as
                // the main page shows them (only those with data).
                if (PageMainGame* page = PageMainGame::Find()) page->ShowMissionsChallenge();
            });
        } else {
            HeroHooks::SetAllowHoverbike(true);
            if (label) label->SetText(HeroHooks::LanguageText("playUseHoverbike"));
            if (panel)
                if (GameObject* icon = panel->FindDescendant("IconItemBuy")) {
                    // The guide's picture of the head-start button; the button switches it off again.
                    icon->SetActive(true);
                    if (Image* img = icon->GetComponent<Image>()) img->SetEnabled(true);
                }
        }
    }
    // Inside the guide only step 5 gets through. A use at step 4 has just been raised to 5 above,
    // so it passes, while earlier steps are held back.
    if (Modules::gameGuide == "YES" && Modules::stepGuide != 5) return;
    HeroHooks::PlayAudioClipFree(Modules::audioUpSkis);
    OpenBar(TypeItems::hoverboard);
    Modules::useSkis = true;
    // Taken from stock and saved at the start, so ending the run early does not give it back.
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    skisNow = Modules::SetModelUseItem(gameObject(), codeBody, mySkis.get(), "Skis");
    // Only a ground run changes to a hoverboard family, and the magnet is carried over: runMagnet
    // becomes runSkisMagnet.
    const bool fromMagnet = typeAniRun == TypeAniRun::runMagnet, fromNormal = typeAniRun == TypeAniRun::runNormal;
    if (fromMagnet || fromNormal) {
        typeAniRun = fromMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
        if (aniCallSkis) {
            CallAniNew(aniCallSkis, TypeAniRun::callSkis, false);
        } else {
            // Without a clip for calling the hoverboard, the run clip of the new family starts
            // directly.
            ClearSlowDown();
            if (const AnimationClipPtr* clip = RunClipField(typeAniRun)) CallAniNew(*clip, typeAniRun, false);
        }
    }
    ResetDown(false, false);
}

// The hoverboard takes a crash: the track around the runner is cleared, the hoverboard ends, and
// the lead and running state are restored so the run goes on.
void HeroController::RebornSkis() {
    PlayParticles(Modules::parSkisCollider, true);
    HeroHooks::PlayAudioClipFree(Modules::audioParColSkis);
    // The cleared area grows with the speed, since a faster runner reaches the next barrier
    // sooner. A rangeReborn of 10 at speed 2 clears 20 around him.
    const float radius = Modules::rangeReborn * Modules::speedGame;
    for (Collider* c : Physics::OverlapSphere(Position(), radius, Physics::kAllLayers, QueryTriggerInteraction::Collide)) {
        GameObject* go = c ? c->gameObject() : nullptr;
        if (!go) continue;
        if (auto* info = go->GetComponent<BarrierInformation>()) {
            // Barriers marked neverDestroy stay, and so do those without a parent to switch off.
            if (info->neverDestroy || !info->parentBarrier.get()) continue;
            GameObject* parent = info->parentBarrier.get();
            // Stops the barrier's controller from running on, then hides the whole barrier and not
            // just the collider that was found.
            if (auto* ctrl = parent->GetComponentInParent<BarrierController>()) ctrl->startNow = false;
            parent->SetActive(false);
        } else if (auto* item = go->GetComponent<ItemInformation>()) {
            const TypeItems k = item->typeItem;
            // Gates and tunnel marks must survive: without the end mark, for example, the
            // hoverbike would stay blocked after the tunnel.
            if (k == TypeItems::nextGate || k == TypeItems::startTunner || k == TypeItems::endTunner) continue;
            // Other items in the area are reset and hidden without being collected, so the player
            // gets nothing for them.
            item->ResetItem();
            go->SetActive(false);
        }
    }
    EndSkisByBar();
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
}

}  // namespace rl
