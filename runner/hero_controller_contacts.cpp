// HeroController: reactions to solid contacts, the push-back, stumbles, crashes and the freeze at
// the end of an online race.
#include <cmath>

#include "core/modules.h"
#include "frontend/message_save_me.h"
#include "platform/animation/animator.h"
#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "pursuit/enemy_controller.h"
#include "runner/camera_controller.h"
#include "runner/hero_controller.h"
#include "runner/hero_hooks.h"
#include "track/barrier_information.h"
#include "track/change_height_fog.h"
#include "track/terrain_controller.h"

namespace rl {

namespace {

constexpr float kAroundRadius = 15.0f;  // obstacles collected when a push-back starts
// Value put into the camera's timeFollow for a backScene crash. ShowPanelCrack calls
// ResetTimeFollow once the fall clip is over.
constexpr float kBackSceneFollow = 0.01f;
// Seconds the landed balloon stays on the ground before DestroyBalloon removes it.
constexpr float kBalloonLife = 3.0f;

// The balloon is not counted here: it runs under StatusGame::flyScene, so code that must also
// respect the balloon has to test that status as well, as SetDoneBackHero does.
bool Flying() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// What one cause of a crash leads to. saveMeDelay is the time in seconds from the crash to
// ShowBoxSaveMe, so the fall can be seen before the box covers it.
struct CrashKind {
    StatusHero status;
    TypeAniRun clip;
    float saveMeDelay;
};

CrashKind CrashOf(TypeFalling typeDie) {
    switch (typeDie) {
        case TypeFalling::backScene: return {StatusHero::fallB, TypeAniRun::dieBackScene, 2.0f};
        case TypeFalling::back: return {StatusHero::fallA, TypeAniRun::dieBack, 1.0f};
        case TypeFalling::front: return {StatusHero::fallA, TypeAniRun::dieFront, 1.0f};
        case TypeFalling::policeCatch: return {StatusHero::fallC, TypeAniRun::dieCatch, 3.0f};
    }
    // Reached by a value outside the four cases; it gives the same result as TypeFalling::back.
    return {StatusHero::fallA, TypeAniRun::dieBack, 1.0f};
}

// The fog component sits on the camera's own object. The result is null when there is no camera or
// no such component, so callers test it first.
ChangeHeightFog* CameraFog() {
    CameraController* cam = CameraController::Main();
    return cam ? cam->gameObject()->GetComponent<ChangeHeightFog>() : nullptr;
}

void PlaySparks(GameObject* skis, bool left) {
    if (!skis) return;
    if (GameObject* s = skis->FindDescendant(left ? "SparksLeft" : "SparksRight"))
        if (auto* p = s->GetComponent<ParticleSystem>()) p->Play();
}

}  // namespace

// Turns one solid contact into its consequence. A first side hit costs lead and starts a
// push-back, a second one during the push-back is a crash, a front hit is a crash at once, and a
// slower contact only costs lead. With the hoverboard on, the crashes become RebornSkis instead.
// info is looked up on the touched object itself and may be null.
void HeroController::ReactContact(TypeCollider type, const Collision& collision) {
    GameObject* other = collision.gameObject;
    const BarrierInformation* info = other ? other->GetComponent<BarrierInformation>() : nullptr;
    switch (type) {
        case TypeCollider::left:
        case TypeCollider::right: {
            const bool left = type == TypeCollider::left;
            if (doneBackHero) {
                // Non-zero means a wall jump is already running, 1 for left and 2 for right. The
                // wall keeps touching the runner, so further side contacts are ignored until
                // SetDoneBackHero puts it back to 0.
                if (handleJumpSkisWall != 0) return;
                if (info && info->supportSkis && Modules::useSkis) {
                    JumpHero();
                    handleJumpSkisWall = left ? 1 : 2;
                    const bool magnet = Modules::useMagnet;
                    if (left)
                        CallAniNew(magnet ? aniLeftSkisWallMagnet : aniLeftSkisWall,
                                   magnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis, false);
                    else
                        CallAniNew(magnet ? aniRightSkisWallMagnet : aniRightSkisWall,
                                   magnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis, false);
                    PlaySparks(skisNow.get(), left);
                    // The same two flags HandleBackHero sets, but without calling BackHero: the
                    // lane move ends and no push-back starts.
                    doneMoveLeftRight = true;
                    stopMoveLeftRight = true;
                    return;
                }
                // This call may itself end in a policeCatch crash, which already starts the
                // push-back. HandleBackHero below then finds doneBackHero false and does not start
                // it a second time.
                ColliderObjectSlowSpeed();
                GetCollWhenBack();
                HandleBackHero(1.0f);
                return;
            }
            // A second side hit while pushed back.
            if (Modules::useSkis)
                RebornSkis();
            else
                ColliderWithBarrier(TypeFalling::backScene);
            return;
        }
        case TypeCollider::front:
            // Tested before info, so the hoverboard also absorbs a front hit on an object without
            // BarrierInformation. Without the hoverboard such an object is ignored, because the
            // kind of fall comes from its typeFalling.
            if (Modules::useSkis) {
                RebornSkis();
                return;
            }
            if (!info) return;
            HeroHooks::PlayAudioClipFree(Modules::audioColliderDie);
            ColliderWithBarrier(info->typeFalling);
            return;
        case TypeCollider::slower: ColliderObjectSlowSpeed(); return;
        default: return;
    }
}

// One stumble costs one point of lead. From distanceEnemy 2, the first hit leaves 1 and slows the
// run; a second hit before the lead recovers leaves 0, which is a policeCatch crash, or the end of
// the hoverboard if one is in use. Stumbles during the guide cost nothing.
void HeroController::ColliderObjectSlowSpeed() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES") return;
    Modules::distanceEnemy -= 1;
    if (Modules::distanceEnemy <= 0) {
        if (Modules::useSkis) {
            EndSkisByBar();
            // The hoverboard pays for this catch, so the lead goes back to 2 and the run
            // continues.
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        } else {
            Modules::distanceEnemy = 0;
            ColliderWithBarrier(TypeFalling::policeCatch);
        }
    } else if (!Flying()) {
        // In flight this branch is skipped, because speedAddMoreUse then holds the flight's boost
        // from CreateEffectItemFly and would be overwritten.
        Modules::speedAddMoreUse = Modules::speedSlowCollider;
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    }
    HeroHooks::PlayAudioClipFree(Modules::audioCollider);
}

// Takes a snapshot of the barriers around the point of contact, trigger colliders included.
// UpdateBackHero tests only this list, so it needs no new physics query on each step.
void HeroController::GetCollWhenBack() {
    static const int barrier = Layers::NameToLayer("ZQR-Barrier");
    listCollCheck.clear();
    // Stored as handles because a barrier may be destroyed before the push-back ends;
    // UpdateBackHero skips those that come back null.
    for (Collider* c : Physics::OverlapSphere(Position(), kAroundRadius, Physics::kAllLayers, QueryTriggerInteraction::Collide))
        if (c && c->gameObject()->layer() == barrier) listCollCheck.emplace_back(c);
}

// Sets up the way back to oldPointBefore; UpdateBackHero does the moving. The lane change is
// cancelled by making the new lane the old one again.
void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    numberLaneNew = numberLaneOld;
    // The direction of travel along x. A runner at 1.2 who left a lane at 0 gets -1, and
    // UpdateBackHero uses the sign to tell when he has arrived.
    sightCheckBack = oldPointBefore.x < Position().x ? -1 : 1;
    doneBackHero = false;
    if (Rigidbody* rb = gameObject()->GetComponent<Rigidbody>()) {
        rb->isKinematic = false;
        // Without gravity the runner keeps his height while UpdateBackHero sets his position.
        rb->useGravity = false;
        rb->interpolation = RigidbodyInterpolation::Interpolate;
    }
    mesStartBack = true;
    mesStartMove = false;
}

void HeroController::HandleBackHero(float timeMore) {
    // Only the first call starts a push-back. While one is running, its speed and direction are
    // kept and only the lane move is stopped.
    if (doneBackHero) BackHero(timeMore);
    doneMoveLeftRight = true;
    stopMoveLeftRight = true;
}

// One step of the push-back: test the collected barriers, move towards the old lane, then check
// for arrival.
void HeroController::UpdateBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack) return;
    const glm::vec3 p = Position();
    for (const Handle<Collider>& h : listCollCheck) {
        Collider* c = h.get();
        if (!c || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
        // The test uses the runner's position as a single point, so he must be inside the
        // barrier's bounds; brushing against it with his side does not count.
        if (!c->bounds().Contains(p)) continue;
        if (Modules::useSkis) {
            // RebornSkis clears the barriers around the runner, so one hit is enough: the loop
            // ends and the push-back goes on below.
            RebornSkis();
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
            // Stops the push-back where the runner hit, as later calls then return early.
            mesStartBack = false;
            return;
        }
        break;
    }
    const glm::vec3 target(oldPointBefore.x, p.y, 0.0f);
    const glm::vec3 d = target - p;
    const float len = glm::length(d), step = speedBack * Time::deltaTime();
    // The last step lands exactly on the target: with 0.3 left and a step of 0.5 the runner is put
    // there and does not overshoot. The 1e-6 test avoids dividing by a tiny length when the step
    // is zero.
    const glm::vec3 next = len <= step || len <= 1e-6f ? target : p + d / len * step;
    gameObject()->transform().SetPosition(next);
    // Only x decides arrival. With target 0 and direction -1, x 0.1 gives 0.1 and the push-back
    // goes on; x 0 gives 0 and ends it.
    if ((target.x - next.x) * static_cast<float>(sightCheckBack) <= 0.0f) SetDoneBackHero();
}

// Ends a push-back or a wall jump. The flags are always cleared, but position, body and clip are
// left alone during a flight, the balloon or the bonus jump, which control the runner themselves.
void HeroController::SetDoneBackHero() {
    ClearSlowDown();
    mesStartBack = false;
    doneBackHero = true;
    handleJumpSkisWall = 0;
    const StatusGame st = Modules::statusGame;
    if (st == StatusGame::flyScene || st == StatusGame::bonusEffect || Flying()) return;
    gameObject()->transform().SetPosition(glm::vec3(oldPointBefore.x, Position().y, 0.0f));
    SetRigibodyNormal();
    if (st == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
        // The upper bound is exclusive, so this picks 0 or 1: a glance to the left or to the right
        // with equal chance.
        if (Random::RangeInt(0, 2) == 0)
            CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false);
        else
            CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false);
    }
    AddForceHero(7.0f);
}

// The single way into a crash. It ends the jump, gives the camera back to the runner, pushes him
// towards his old lane, plays the fall and sets StatusGame::over, with the save-me box following
// after the delay from CrashOf.
void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop) return;
    // On the bonus road a crash does not end the run; it only sends the runner down from that
    // road.
    if (Modules::useBonus) {
        SetDownBonusRoad(1);
        return;
    }
    mesStartJump = false;
    doneJumpHero = true;
    SetBackObjectFollow();
    HandleBackHero(1.0f);
    // Drops the timers still waiting, such as UpdateFarEnemy. It must come before the Invoke of
    // ShowBoxSaveMe below, or the box would never open.
    CancelInvoke();
    const CrashKind kind = CrashOf(typeDie);
    statusHero = kind.status;
    CallAniNew(GetClipOfKind(kind.clip), kind.clip, false);
    if (typeDie == TypeFalling::backScene) {
        if (CameraController* cam = CameraController::Main()) cam->timeFollow = kBackSceneFollow;
    } else if (typeDie == TypeFalling::policeCatch) {
        // Also needed when the catch does not come from ColliderObjectSlowSpeed, which has already
        // set 0.
        Modules::distanceEnemy = 0;
        if (EnemyController* enemy = EnemyController::Find()) enemy->SetNearFarPoint(false);
    }
    if (GameObject* panel = Modules::panelChallenge.get()) panel->SetActive(false);
    Modules::statusGame = StatusGame::over;
    Invoke("ShowBoxSaveMe", kind.saveMeDelay, [this] { ShowBoxSaveMe(); });
}

void HeroController::ShowBoxSaveMe() {
    // The game may have been stopped during the delay, and then no second chance is offered.
    if (Modules::statusGame == StatusGame::stop) return;
    GameObject* box = Modules::mesSaveMeBox.get();
    if (!box) return;
    box->SetActive(true);
    if (auto* a = box->GetComponent<Animator>()) a->SetTrigger("TriOpen");
    if (auto* message = box->GetComponent<MessageSaveMe>()) message->StartShowMessage();
}

// Used both by the timer of a passed gate and by a crash that comes before it. The camera leaves
// the gate's point before the gate is destroyed, and clearing itemCamera makes a second call find
// nothing to destroy.
void HeroController::SetBackObjectFollow() {
    if (CameraController* cam = CameraController::Main()) {
        cam->ResetTimeFollow();
        cam->SetObjectFollow(Modules::mainCharacter.get());
    }
    if (GameObject* gate = itemCamera.get()) Destroy(gate);
    itemCamera = nullptr;
}

void HeroController::CheckCrackGlass() {
    // SetStopGame also sets fallB, so the test for StatusGame::over is what limits the cracked
    // glass to a real crash.
    if (Modules::statusGame != StatusGame::over || statusHero != StatusHero::fallB || !ClipFinished()) return;
    ShowPanelCrack();
}

void HeroController::ShowPanelCrack() {
    GameObject* panel = Modules::panelCrackGlass.get();
    // An open panel ends the call here, so the sound plays once although CheckCrackGlass may ask
    // again.
    if (!panel || panel->activeSelf()) return;
    panel->SetActive(true);
    HeroHooks::PlayAudioClipFree(Modules::audioBrokenGlass);
    if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
}

void HeroController::DestroyBalloon() {
    if (GameObject* b = myHotAirBalloon.get()) Destroy(b);
    myHotAirBalloon = nullptr;
}

// Freezes the runner in the menu's idle pose. StatusGame::stop makes later calls of
// ColliderWithBarrier and ShowBoxSaveMe return at once, and CancelInvoke drops a box that was
// already on its way.
void HeroController::SetStopGame() {
    SetRigibodyNormal();
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0.0f, 1.0f);
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    CancelInvoke();
}

// The top of the bonus-road jump: hidden behind the flash the runner moves to the bonus scene, and
// drops onto it once the track says it is ready.
void HeroController::UpdateBonusTop() {
    if (!Modules::startBonusRoad) {
        GameObject* flash = Modules::panelBGEffectBonus.get();
        Animator* animator = flash ? flash->GetComponent<Animator>() : nullptr;
        // The swap happens once, when the flash has reached its showing state and covers the
        // screen. Without a panel or animator there is nothing to wait for, so it happens on the
        // first call.
        if (!hideMeshBonus && (!animator || animator->IsName("BGEffectBonusRoadShow"))) {
            hideMeshBonus = true;
            for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->SetActive(false);
            // The runner comes down in the middle lane. Lane numbers and oldPointBefore change
            // together, otherwise a push-back would aim at the lane he jumped from.
            numberLaneOld = numberLaneNew = 0;
            oldPointBefore = glm::vec3(0.0f, Position().y, 0.0f);
            if (EnemyController* enemy = EnemyController::Find()) enemy->HideMesh();
            if (TerrainController* track = TerrainController::Find()) track->SetBonusScene();
            if (CameraController* cam = CameraController::Main()) {
                cam->SetPointAngle(glm::vec3(0.0f, 19.5f, -5.5f), glm::vec3(25.0f, 0.0f, 0.0f),
                                   static_cast<float>(Modules::timeShowChest), 1.0f);
                HeroHooks::PlayAudioClipLoop(Modules::audioRoadBonus, cam->gameObject());
            }
            if (animator) animator->SetTrigger("TriClose");
        }
        const glm::vec3 p = Position();
        // Holds the runner at the top until startBonusRoad is set. He keeps his own x until the
        // swap and moves to the middle only when he is hidden.
        gameObject()->transform().SetPosition(glm::vec3(hideMeshBonus ? 0.0f : p.x, jumpBonusHeight, 0.0f));
        return;
    }
    Modules::statusGame = StatusGame::play;
    Modules::startBonusRoad = false;
    // Lane moves and push-backs begun before the jump are marked as finished, so none of them
    // resumes on the bonus road.
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartBack = false;
    doneBackHero = true;
    hideMeshBonus = false;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) gameObject()->child(i)->SetActive(true);
    SetAniFalling();
    if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
}

}  // namespace rl

namespace rl {

// ---------------------------------------------------------------- the balloon flight

void HeroController::UpdateBalloon() {
    // Runs the flight in order: the balloonUp clip, the climb, timeFlying seconds at the top, the
    // fall, and the balloonDown clip that LandBalloon starts. When that last clip ends, the normal
    // run returns.
    if (Modules::statusGame != StatusGame::flyScene) return;
    if (mesAniRunNow == TypeAniRun::balloonUp && !mesFlyBalloon && ClipFinished()) {
        CallAniNew(aniDriver, TypeAniRun::balloonDriver, true);
        FlyBalloon();
    } else if (mesAniRunNow == TypeAniRun::balloonDown && ClipFinished()) {
        Modules::statusGame = StatusGame::play;
        SetReturnRunBasic(false);
        return;
    }
    if (!mesFlyBalloon) return;
    const glm::vec3 p = Position();
    const glm::vec3 target(p.x, balloonHeight, 0.0f);
    const float step = speedFlying * Time::deltaTime();
    // The final step is set exactly to balloonHeight, so the comparison below reliably turns false
    // at the top.
    const glm::vec3 next = balloonHeight - p.y <= step ? target : p + glm::vec3(0.0f, step, 0.0f);
    gameObject()->transform().SetPosition(next);
    if (next.y < balloonHeight) {
        // During the climb the camera levels out by 70 a second and stops at 0; from a pitch of 35
        // this takes half a second.
        if (CameraController* cam = CameraController::Main())
            cam->SetPitch(std::max(0.0f, cam->Pitch() - 70.0f * Time::deltaTime()));
        return;
    }
    // isFlying makes the scene change happen once per flight, on reaching the top.
    if (!isFlying) {
        if (TerrainController* track = TerrainController::Find()) track->SetNewScene(-1);
        isFlying = true;
    }
    // Counted only at the top, so the length of the climb does not shorten the flight.
    runTimeFlying += Time::deltaTime();
    if (runTimeFlying >= timeFlying) SetFallBalloon();
}

void HeroController::FlyBalloon() {
    checkFalling = false;
    if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    if (Rigidbody* rb = gameObject()->GetComponent<Rigidbody>()) {
        // UpdateBalloon sets the height itself, so the body must not be moved by physics at the
        // same time.
        rb->isKinematic = true;
        rb->useGravity = false;
        rb->interpolation = RigidbodyInterpolation::None;
    }
    mesFlyBalloon = true;
    if (ChangeHeightFog* fog = CameraFog()) fog->SetEnabled(true);
    runTimeFlying = 0.0f;
}

// Hands the runner back to physics for the fall. The status stays flyScene until the balloonDown
// clip has ended.
void HeroController::SetFallBalloon() {
    ClearSlowDown();
    checkFalling = true;
    isFlying = false;
    mesFlyBalloon = false;
    SetRigibodyNormal();
    if (CameraController* cam = CameraController::Main()) cam->ResetDeltaPoint();
}

void HeroController::LandBalloon(GameObject* ground) {
    HandleOnTerrain();
    CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false);
    // Landed (maybe on a roof): the fog must not stay where the height left it.
    if (ChangeHeightFog* fog = CameraFog()) {
        fog->ResetValue();
        fog->SetEnabled(false);
    }
    if (GameObject* balloon = myHotAirBalloon.get()) {
        // The balloon now belongs to the ground and stays behind with it, instead of moving on
        // with the runner.
        balloon->SetParent(ground, true);
        Invoke("DestroyBalloon", kBalloonLife, [this] { DestroyBalloon(); });
    }
}

}  // namespace rl
