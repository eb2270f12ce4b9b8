/*
 * Moves the runner and picks its clips: lane changes, jumps, rolls, flights, falls and landings. A
 * move method sets up targets and flags, Update carries the move on frame by frame, and the
 * collision callbacks end it. A jump, for example, goes from MoveUp through JumpHero, UpdateJump
 * and SetFallJumpHero to OnCollisionEnter and HandleOnTerrain. The mesStart flags mean a movement
 * is being driven now, while the done flags say whether a new one may begin. A swipe that comes
 * too early is kept in addMoreMove and replayed by AutoControlLast. Power-ups, game status and
 * tutorial state are shared through Modules.
 */
#include "runner/hero_controller.h"

#include <algorithm>
#include <cmath>

#include "core/modules.h"
#include "platform/animation/animator.h"
#include "platform/core/layers.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/debug/inspector.h"
#include "platform/physics/bounds.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"
#include "platform/ui/text.h"
#include "runner/camera_controller.h"
#include "runner/hero_hooks.h"
#include "runner/move_to_magnet.h"
#include "track/barrier_information.h"
#include "track/bonus_road_down.h"
#include "track/terrain_controller.h"
#include "track/track_hooks.h"

namespace rl {

namespace {

constexpr float kFallCheckReach = 5.5f;       // ground closer than this below the ray point: no fall
constexpr float kCeilingMargin = 3.6f;        // room the sneakers jump needs above its rise
constexpr float kRiseDampingStep = 0.01f;     // per frame
constexpr float kRiseDampingMax = 1.5f;
constexpr float kFlightPitchDrop = 70.0f;     // degrees per second while a flight climbs
constexpr float kFloorThreshold = -0.4f;      // contact below this (collider-local y) is ground
constexpr float kFloorThresholdRolling = -0.1f;
// Measured along the collider's local x. A contact closer to the middle than this counts as
// neither left nor right.
constexpr float kSideThreshold = 0.05f;
constexpr float kSameLaneReach = 1.5f;
constexpr float kFaceDepth = 1.5f;            // a landing this far under an obstacle's top hit its face
// GetGroundNear casts at most this many rays, so it can look through up to five stacked obstacles
// before it gives up.
constexpr int kGroundRays = 6;
constexpr float kGroundRayStep = 0.1f;
constexpr float kOutOfWorldDepth = -50.0f;
constexpr float kOutOfWorldSide = 10.0f;
constexpr float kBonusRoadDepth = -5.0f;
constexpr float kRoofCheckPeriod = 0.5f;
constexpr float kLandingSkin = 0.05f;         // rays start this far inside the collider's sole
constexpr float kWallRideBackFactor = 0.5f;   // the push-back off a wall ride runs at half speed

// Every layer a ray may hit except the runner's own (its collider still sits where the last
// physics step left it, which a moved ray point can be above or below).
unsigned RayMask() {
    static const int hero = Layers::NameToLayer("ZQR-Hero");
    unsigned mask = Physics::kDefaultRaycastLayers;
    if (hero >= 0) mask &= ~(1u << hero);
    return mask;
}

// Returns the target itself once it is within one step, so callers can compare for arrival without
// overshoot. The tiny-length test keeps the division below away from a zero vector.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxStep || len <= 1e-6f) return to;
    return from + d / len * maxStep;
}

// The bonus road and the sneakers do not count as flights: both have their own branches in
// JumpHero and SetFallJumpHero.
bool IsFlightActive() { return Modules::useJumper || Modules::useRocket || Modules::useCable; }

// Looks the runner up on every call, so the result follows a change of main character. It is null
// when there is no main character or it lacks this component.
HeroController* MainHero() {
    GameObject* go = Modules::mainCharacter.get();
    return go ? go->GetComponent<HeroController>() : nullptr;
}

void TriggerAnimator(GameObject* go, std::string_view trigger) {
    if (!go) return;
    if (auto* a = go->GetComponent<Animator>()) a->SetTrigger(trigger);
}

}  // namespace

// ---------------------------------------------------------------- engine hooks

void HeroController::Awake() {
    RegisterInspector();
    RegisterOperations();
    // Installed only while the hook is empty, so a hook set earlier stays in place. The lambda
    // asks MainHero at call time instead of capturing this, so it does not depend on the instance
    // that installed it.
    if (!TrackHooks::getGroundNear)
        TrackHooks::getGroundNear = [] {
            HeroController* h = MainHero();
            return h ? h->GetGroundNear() : 0.0f;
        };
    if (!TrackHooks::isPulledByMagnet)
        TrackHooks::isPulledByMagnet = [](const GameObject* coin) { return MoveToMagnet::IsPulled(coin); };
}

void HeroController::Start() {
    // These are the standing values that ResetDown and ReStart restore and that MoveDown halves.
    // They have to be read before the first roll, or the halved height would become the normal
    // one.
    if (GameObject* c = myCollider.get()) {
        originScaleY = c->transform().localScale.y;
        originScaleX = c->transform().localScale.x;
        originPointY = c->transform().localPosition.y;
    }
}

// A fall covers up to a unit and more per physics step: left alone the body would sink deep into
// what it lands on (or through a thin roof) before the contact is seen, and a contact that deep
// no longer reads as ground. So a step that would pass the surface below ends on it instead.
void HeroController::FixedUpdate() {
    if (onlyShowMenu > 0) return;
    Rigidbody* rb = Body();
    GameObject* colObj = myCollider.get();
    if (!rb || rb->isKinematic || !colObj) return;
    const glm::vec3 v = rb->velocity();
    const float dt = Time::fixedDeltaTime();
    const float travel = -v.y * dt;
    // Leaves rising, resting and slowly falling bodies alone. With a 0.02 s step, a fall of 2
    // units per second covers 0.04 and is skipped, while one of 30 covers 0.6 and is checked.
    if (travel <= kLandingSkin) return;
    const Collider* col = colObj->GetComponent<Collider>();
    if (!col) return;
    const Bounds b = col->bounds();
    float nearest = travel;
    bool found = false;
    // Three rays, at the middle and at 80% of the half-width on each side, so an edge that lies
    // under only one side of the collider is found too. The nearest hit wins.
    for (const float dx : {-0.8f, 0.0f, 0.8f}) {
        const glm::vec3 from(b.center.x + dx * b.extents.x, b.min().y + kLandingSkin, b.center.z);
        RaycastHit hit;
        // The ray starts a little above the sole, so a surface already touched is still in front
        // of it, and the same margin comes off the distance again. For a travel of 0.6 the ray is
        // 0.65 long, and a hit at 0.35 means a gap of 0.3.
        if (Physics::Raycast(from, glm::vec3(0, -1, 0), travel + kLandingSkin, RayMask(), hit,
                             QueryTriggerInteraction::Ignore) &&
            hit.distance - kLandingSkin < nearest) {
            // A surface inside the starting margin would give a negative gap, and with it an
            // upward velocity; zero just stops the fall.
            nearest = std::max(0.0f, hit.distance - kLandingSkin);
            found = true;
        }
    }
    // Chooses the speed that covers exactly the gap in one step: 0.3 in 0.02 s gives 15 units per
    // second downward in place of 30. The sideways and forward parts are kept.
    if (found) rb->SetVelocity(glm::vec3(v.x, -nearest / dt, v.z));
}

void HeroController::Update() {
    // Display copies and a stopped game skip every per-frame step, so a move under way keeps its
    // flags and goes on from there when the status changes back.
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop) return;
    CheckReturnRun();
    CheckCrackGlass();
    // The lane step keeps the current height and the jump step keeps the current x. Each reads the
    // position again after the one before has written it, so a lane change and a jump add up
    // within one frame.
    UpdateMoveLeftRight();
    UpdateBackHero();
    UpdateBalloon();
    UpdateJump();
    // A sleeping body would ignore gravity and the pushes that follow.
    if (Rigidbody* rb = Body(); rb && rb->IsSleeping()) rb->WakeUp();
    // Runs last so that it judges the position this frame's moves have produced.
    CheckOutOfWorld();
}

// A handle field added to the class has to be listed here as well, otherwise the remapper does not
// get to see it.
void HeroController::RemapRefs(const RefRemapper& r) {
    r(listObjectHide);
    r(modelIdelStun);
    r(modelIdelWin);
    r(modelIdelLose);
    r(aniHero);
    r(pointCheckRay);
    r(pointShowHero);
    r(mySkis);
    r(myCollider);
    r(myShadow);
    r(checkEnterExitCol);
    r(listCollCheck);
    r(itemCamera);
    r(skisHide);
    r(skisNow);
    r(myHotAirBalloon);
}

// ---------------------------------------------------------------- per-frame steps

void HeroController::CheckReturnRun() {
    // Covers one-shot clips that have run out, such as a side step or a roll. Jump and fall clips
    // are held back inside SetReturnRunBasic until a contact has cleared mesAniRunNow.
    if (Modules::statusGame == StatusGame::play && !IsRunKind(mesAniRunNow) && ClipFinished()) SetReturnRunBasic(true);
}

void HeroController::UpdateMoveLeftRight() {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect) {
        mesStartMove = false;
        return;
    }
    if (!mesStartMove || stopMoveLeftRight) return;
    const glm::vec3 p = Position();
    // Takes the runner's own height as the target height, so the sideways step does not disturb a
    // jump or fall in progress. It also pulls z back to 0.
    const glm::vec3 target(static_cast<float>(numberLaneNew) * moveLeftRight, p.y, 0.0f);
    const glm::vec3 next = MoveTowards(p, target, speedMove * Time::deltaTime());
    SetPosition(next);
    // The remaining distance times the direction is positive until the lane is reached. Going left
    // to x = -3, at -2.4 the product is -0.6 * -1 = 0.6 and the move goes on; at -3 it is 0 and
    // the move ends.
    if ((target.x - next.x) * static_cast<float>(sightCheckMove) <= 0.0f) SetDoneMoveLeftRight();
}

void HeroController::UpdateJump() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump) return;
    // The divisor starts at 1.0 in JumpHero and grows by 0.01 a frame up to 1.5, so after 50
    // frames the rise runs at two thirds of speedJump. It counts frames, not seconds.
    timeBeginJump = std::min(timeBeginJump + kRiseDampingStep, kRiseDampingMax);
    const glm::vec3 p = Position();
    const glm::vec3 next = MoveTowards(p, glm::vec3(p.x, maxHeightJump, 0.0f), Time::deltaTime() * speedJump / timeBeginJump);
    SetPosition(next);
    // mesStartJump stays set at the top, so this call comes again every frame there.
    // SetFallJumpHero uses that to count the hover time before it lets the runner drop.
    if (maxHeightJump - next.y <= 0.0f) SetFallJumpHero();
    const float y = next.y;
    const bool climbing = (Modules::useJumper && y < jumpJumperHeight) || (Modules::useRocket && y < jumpRocketHeight) ||
                          (Modules::useCable && y < jumpCableHeight);
    if (climbing)
        if (CameraController* cam = CameraController::Main()) {
            // The smoothing time grows with height: a factor of 0.02 gives 0.2 s at height 10. The
            // pitch levels out at the same time, so 35 degrees takes half a second to reach 0.
            cam->timeFollow = timeLerpJump * y;
            cam->SetPitch(std::max(0.0f, cam->Pitch() - kFlightPitchDrop * Time::deltaTime()));
        }
}

void HeroController::CheckOutOfWorld() {
    if (Modules::statusGame != StatusGame::play) return;
    const glm::vec3 p = Position();
    // Falling off the bonus road leads back to the normal track instead of ending the run. Its
    // limit of -5 is tested before the -50 below, so depth alone cannot end a bonus run.
    if (Modules::useBonus && p.y < kBonusRoadDepth) {
        SetDownBonusRoad(0);
        return;
    }
    if (p.y < kOutOfWorldDepth || p.x > kOutOfWorldSide || p.x < -kOutOfWorldSide) {
        Modules::startViewOnline = false;
        // The status changes before the hook runs, so the handler already sees the game as over,
        // and the status test above keeps this from firing again on the next frame.
        Modules::statusGame = StatusGame::over;
        HeroHooks::HandleGameOver();
    }
}

// ---------------------------------------------------------------- body and clips

Rigidbody* HeroController::Body() const { return gameObject()->GetComponent<Rigidbody>(); }

glm::vec3 HeroController::Position() const { return gameObject()->transform().position(); }

void HeroController::SetPosition(const glm::vec3& p) { gameObject()->transform().SetPosition(p); }

// The start point of the ground and ceiling rays. Without a pointCheckRay object it falls back to
// the collider's standing height from Start, which a roll does not lower.
glm::vec3 HeroController::RayPoint() const {
    if (GameObject* point = pointCheckRay.get()) return point->transform().position();
    return Position() + glm::vec3(0.0f, originPointY, 0.0f);
}

// A positive value pushes down. Old velocity is cleared first, so repeated pushes replace each
// other instead of adding up. The push ignores mass and grows with the game speed: a value of 7 at
// speedGame 1.5 and numSpeedAct 1 gives 10.5 units per second.
void HeroController::AddForceHero(float value) {
    Rigidbody* rb = Body();
    if (!rb) return;
    rb->SetVelocity(glm::vec3(0.0f));
    rb->SetAngularVelocity(glm::vec3(0.0f));
    rb->AddForce(glm::vec3(0.0f, -value * Modules::speedGame * numSpeedAct, 0.0f), ForceMode::VelocityChange);
    rb->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    Rigidbody* rb = Body();
    if (!rb) return;
    rb->SetVelocity(glm::vec3(0.0f));
    rb->SetAngularVelocity(glm::vec3(0.0f));
    // The rest is short: Update wakes a sleeping body on its next pass, and so does AddForceHero.
    if (sleep) rb->Sleep();
}

// The drawn pose is the simulated one: the runner reads and moves its own transform every frame,
// and an interpolated transform trailing the body would hand those moves a stale height.
void HeroController::SetRigibodyNormal() {
    Rigidbody* rb = Body();
    if (!rb) return;
    // Undoes what JumpHero set up: kinematic for flights, gravity off for every jump. It has to
    // come before AddForceHero, because a kinematic body does not react to forces.
    rb->isKinematic = false;
    rb->useGravity = true;
    rb->interpolation = RigidbodyInterpolation::None;
}

void HeroController::CallAniNew(const AnimationClipPtr& clip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    ClipPlayer* player = aniHero.get();
    // Without a player or a clip nothing changes, mesAniRunNow included, so it keeps naming the
    // clip kind that was last started.
    if (!player || !clip) return;
    mesAniRunNow = typeAni;
    float speed = numSpeedAni * speedMore + speedAdd;
    // A maxSpeed of -1 means no cap. With numSpeedAni 1, speedMore 1, speedAdd 0.4 and a cap of
    // 1.3, the clip plays at 1.3 instead of 1.4.
    if (maxSpeed != -1.0f && speed > maxSpeed) speed = maxSpeed;
    player->Play(clip, speed, loopAni ? ClipPlayer::WrapMode::Loop : ClipPlayer::WrapMode::Once, timeBlendAni);
}

void HeroController::CallAniNew(const ClipList& clips, TypeAniRun typeAni, bool loopAni, float speedMore, float speedAdd,
                                float maxSpeed) {
    if (clips.empty()) return;
    // The upper bound is taken as exclusive, so every index it yields is valid. A null entry that
    // gets picked is ignored by the overload above.
    const int pick = clips.size() == 1 ? 0 : Random::RangeInt(0, static_cast<int>(clips.size()));
    CallAniNew(clips[static_cast<size_t>(pick)], typeAni, loopAni, speedMore, speedAdd, maxSpeed);
}

// Returns how long the clip will last in seconds, for example 4 for a 2 s clip at speed 0.5. The
// result is 0 if nothing was played or the speed is not positive. Unlike CallAniNew, it leaves
// mesAniRunNow and numSpeedAni out of it.
float HeroController::CallAniMenu(const AnimationClipPtr& clip, float speedAni, bool loopAni) {
    ClipPlayer* player = aniHero.get();
    if (!player || !clip) return 0.0f;
    player->Play(clip, speedAni, loopAni ? ClipPlayer::WrapMode::Loop : ClipPlayer::WrapMode::Once, timeBlendAni);
    return speedAni > 0.0f ? clip->length() / speedAni : 0.0f;
}

bool HeroController::ClipFinished() const {
    const ClipPlayer* player = aniHero.get();
    // A runner without a clip player reports false, so CheckReturnRun does not try to restart the
    // run clip on every frame.
    return player && !player->isPlaying();
}

// Returns the address of the field, so null means "not one of these run families", while a family
// whose clip is unset gives a valid pointer to an empty clip.
const AnimationClipPtr* HeroController::RunClipField(TypeAniRun family) const {
    switch (family) {
        case TypeAniRun::runNormal: return &aniRunNormal;
        case TypeAniRun::runMagnet: return &aniRunMagnet;
        case TypeAniRun::runSkis: return &aniRunSkis;
        case TypeAniRun::runSkisMagnet: return &aniRunSkisMagnet;
        case TypeAniRun::runRocket: return &aniRunRocket;
        case TypeAniRun::runRocketMagnet: return &aniRunRocketMagnet;
        case TypeAniRun::runCable: return &aniRunCable;
        case TypeAniRun::runCableMagnet: return &aniRunCableMagnet;
        case TypeAniRun::runJumper: return &aniRunJumper;
        default: return nullptr;
    }
}

void HeroController::PlayRunClip() {
    // The run clip speeds up by Modules::moreSpeedAni and is capped at Modules::maxSpeedAni. If
    // typeAniRun is not a run family, the current clip simply goes on.
    if (const AnimationClipPtr* clip = RunClipField(typeAniRun))
        CallAniNew(*clip, typeAniRun, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

// For kinds that hold a list this gives the first clip only, which may differ from the one
// CallAniNew picks at random. An empty list gives null, and the run families are resolved in the
// default branch.
AnimationClipPtr HeroController::GetClipOfKind(TypeAniRun kind) const {
    const auto first = [](const ClipList& l) { return l.empty() ? nullptr : l.front(); };
    switch (kind) {
        case TypeAniRun::none: return nullptr;
        case TypeAniRun::idleMenu: return aniIdleMenu;
        case TypeAniRun::runBonus: return aniRunBonus;
        case TypeAniRun::jumpNormal: return first(aniJumpNormal);
        case TypeAniRun::jumpPower: return first(aniJumpPower);
        case TypeAniRun::jumpMagnet: return first(aniJumpMagnet);
        case TypeAniRun::jumpMagnetPower: return first(aniJumpMagnetPower);
        case TypeAniRun::jumpSkis: return first(aniJumpSkis);
        case TypeAniRun::jumpSkisPower: return first(aniJumpSkisPower);
        case TypeAniRun::jumpSkisMagnet: return first(aniJumpSkisMagnet);
        case TypeAniRun::jumpSkisMagnetPower: return first(aniJumpSkisMagnetPower);
        case TypeAniRun::fallNormal: return aniFallNormal;
        case TypeAniRun::fallMagnet: return aniFallMagnet;
        case TypeAniRun::fallSkis: return aniFallSkis;
        case TypeAniRun::fallSkisMagnet: return aniFallSkisMagnet;
        case TypeAniRun::fallRocket: return aniFallRocket;
        case TypeAniRun::fallCable: return aniFallCable;
        case TypeAniRun::fallJumper: return aniFallJumper;
        case TypeAniRun::moveNormalLeft: return aniLeftNormal;
        case TypeAniRun::moveMagnetLeft: return aniLeftMagnet;
        case TypeAniRun::moveSkisLeft: return aniLeftSkis;
        case TypeAniRun::moveSkisMagnetLeft: return aniLeftSkisMagnet;
        case TypeAniRun::moveRocketLeft: return aniLeftRocket;
        case TypeAniRun::moveRocketMagnetLeft: return aniLeftRocketMagnet;
        case TypeAniRun::moveCableLeft: return first(aniLeftCable);
        case TypeAniRun::moveCableMagnetLeft: return first(aniLeftCableMagnet);
        case TypeAniRun::moveNormalRight: return aniRightNormal;
        case TypeAniRun::moveMagnetRight: return aniRightMagnet;
        case TypeAniRun::moveSkisRight: return aniRightSkis;
        case TypeAniRun::moveSkisMagnetRight: return aniRightSkisMagnet;
        case TypeAniRun::moveRocketRight: return aniRightRocket;
        case TypeAniRun::moveRocketMagnetRight: return aniRightRocketMagnet;
        case TypeAniRun::moveCableRight: return first(aniRightCable);
        case TypeAniRun::moveCableMagnetRight: return first(aniRightCableMagnet);
        case TypeAniRun::downNormal: return first(aniDownNormal);
        case TypeAniRun::downMagnet: return first(aniDownMagnet);
        case TypeAniRun::downSkis: return first(aniDownSkis);
        case TypeAniRun::downSkisMagnet: return first(aniDownSkisMagnet);
        case TypeAniRun::callSkis: return aniCallSkis;
        case TypeAniRun::balloonUp: return aniMoveUp;
        case TypeAniRun::balloonDown: return aniMoveDown;
        case TypeAniRun::balloonDriver: return aniDriver;
        case TypeAniRun::seeSideLeft: return aniSideLeft;
        case TypeAniRun::seeSideRight: return aniSideRight;
        case TypeAniRun::wallLeftSkis: return aniLeftSkisWall;
        case TypeAniRun::wallRightSkis: return aniRightSkisWall;
        case TypeAniRun::wallLeftSkisMagnet: return aniLeftSkisWallMagnet;
        case TypeAniRun::wallRightSkisMagnet: return aniRightSkisWallMagnet;
        case TypeAniRun::dieFront: return aniDieFront;
        case TypeAniRun::dieBack: return aniDieBack;
        case TypeAniRun::dieBackScene: return aniDieBackScene;
        case TypeAniRun::dieCatch: return aniDieCatch;
        default: {
            const AnimationClipPtr* run = RunClipField(kind);
            return run ? *run : nullptr;
        }
    }
}

size_t HeroController::CountClipsOfKind(TypeAniRun kind) const {
    const ClipList* list = nullptr;
    switch (kind) {
        case TypeAniRun::jumpNormal: list = &aniJumpNormal; break;
        case TypeAniRun::jumpPower: list = &aniJumpPower; break;
        case TypeAniRun::jumpMagnet: list = &aniJumpMagnet; break;
        case TypeAniRun::jumpMagnetPower: list = &aniJumpMagnetPower; break;
        case TypeAniRun::jumpSkis: list = &aniJumpSkis; break;
        case TypeAniRun::jumpSkisPower: list = &aniJumpSkisPower; break;
        case TypeAniRun::jumpSkisMagnet: list = &aniJumpSkisMagnet; break;
        case TypeAniRun::jumpSkisMagnetPower: list = &aniJumpSkisMagnetPower; break;
        case TypeAniRun::moveCableLeft: list = &aniLeftCable; break;
        case TypeAniRun::moveCableMagnetLeft: list = &aniLeftCableMagnet; break;
        case TypeAniRun::moveCableRight: list = &aniRightCable; break;
        case TypeAniRun::moveCableMagnetRight: list = &aniRightCableMagnet; break;
        case TypeAniRun::downNormal: list = &aniDownNormal; break;
        case TypeAniRun::downMagnet: list = &aniDownMagnet; break;
        case TypeAniRun::downSkis: list = &aniDownSkis; break;
        case TypeAniRun::downSkisMagnet: list = &aniDownSkisMagnet; break;
        default: break;
    }
    // Null entries are left out, so a list of three with one unset clip counts as 2. Kinds with a
    // single clip count as 1 or 0.
    if (list) return static_cast<size_t>(std::count_if(list->begin(), list->end(), [](const auto& c) { return c != nullptr; }));
    return GetClipOfKind(kind) ? 1 : 0;
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // A roll has to end first. If standing up shows that there is no ground near, ResetDown has
    // already started the fall clip and returns true, and a run clip here would overwrite it.
    if (ResetDown(true, true) || overBonusRoad) return;
    // A jump or fall clip that merely runs out in the air must not turn into running. Landing
    // passes false and so gets past this test.
    if (autoReturn && IsJumpOrFallKind(mesAniRunNow)) return;
    // After the callSkis clip, running resumes only for the two skis families, and a buffered
    // swipe is not replayed on this path.
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkisMagnet || typeAniRun == TypeAniRun::runSkis) PlayRunClip();
        ClearSlowDown();
        statusHero = StatusHero::run;
        return;
    }
    PlayRunClip();
    if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet)
        if (GameObject* skis = skisHide.get()) skis->SetActive(true);
    statusHero = StatusHero::run;
    AutoControlLast();
}

void HeroController::ClearSlowDown() {
    // Lifts a slow-down only: a factor of 0.6 becomes 1, while 1.3 is left as it is.
    if (Modules::speedAddMoreUse < 1.0f) Modules::speedAddMoreUse = 1.0f;
}

void HeroController::ResetCameraFollow() {
    if (CameraController* cam = CameraController::Main()) cam->ResetTimeFollow();
}

bool HeroController::FlightActive() const { return IsFlightActive(); }

// ---------------------------------------------------------------- lanes

void HeroController::MoveLeft(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    if (!doneBackHero || !doneMoveLeftRight) {
        // addMoreMove holds one swipe: 1 left, 2 right, 3 up, 4 down. A later swipe overwrites an
        // earlier one, and AutoControlLast replays it once the blocking move is over.
        if (checkMoreMove) addMoreMove = 1;
        return;
    }
    // From the outermost lane the move runs into the side of the track, except where that is
    // not allowed to cost anything.
    if (numberLaneOld < 0 && (Modules::gameGuide == "YES" || Modules::useBonus || IsFlightActive())) return;
    StepGuide(GuideMove::left);
    HeroHooks::PlayAudioClipFree(Modules::audioSwipeMove);
    MoveHero(true);
    PlaySideClip(true);
}

void HeroController::MoveRight(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove) addMoreMove = 2;
        return;
    }
    // Mirror of the rule in MoveLeft: from the rightmost lane the swipe is dropped in the
    // tutorial, on the bonus road and in flights, and otherwise runs into the side.
    if (numberLaneOld > 0 && (Modules::gameGuide == "YES" || Modules::useBonus || IsFlightActive())) return;
    StepGuide(GuideMove::right);
    HeroHooks::PlayAudioClipFree(Modules::audioSwipeMove);
    MoveHero(false);
    PlaySideClip(false);
}

void HeroController::PlaySideClip(bool moveLeft) {
    // In the air the jump or fall clip goes on during a lane change. Flights are let through
    // because they hold the runner up with doneJumpHero still false and have side clips of their
    // own.
    if (!doneJumpHero && !IsFlightActive()) return;
    if (checkFalling) return;
    constexpr float kSideSpeed = 0.75f;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            moveLeft ? CallAniNew(aniLeftNormal, TypeAniRun::moveNormalLeft, false, kSideSpeed)
                     : CallAniNew(aniRightNormal, TypeAniRun::moveNormalRight, false, kSideSpeed);
            break;
        case TypeAniRun::runMagnet:
            moveLeft ? CallAniNew(aniLeftMagnet, TypeAniRun::moveMagnetLeft, false, kSideSpeed)
                     : CallAniNew(aniRightMagnet, TypeAniRun::moveMagnetRight, false, kSideSpeed);
            break;
        case TypeAniRun::runSkis:
            moveLeft ? CallAniNew(aniLeftSkis, TypeAniRun::moveSkisLeft, false, kSideSpeed)
                     : CallAniNew(aniRightSkis, TypeAniRun::moveSkisRight, false, kSideSpeed);
            break;
        case TypeAniRun::runSkisMagnet:
            moveLeft ? CallAniNew(aniLeftSkisMagnet, TypeAniRun::moveSkisMagnetLeft, false, kSideSpeed)
                     : CallAniNew(aniRightSkisMagnet, TypeAniRun::moveSkisMagnetRight, false, kSideSpeed);
            break;
        case TypeAniRun::runRocket:
            moveLeft ? CallAniNew(aniLeftRocket, TypeAniRun::moveRocketLeft, false, kSideSpeed)
                     : CallAniNew(aniRightRocket, TypeAniRun::moveRocketRight, false, kSideSpeed);
            break;
        case TypeAniRun::runRocketMagnet:
            moveLeft ? CallAniNew(aniLeftRocketMagnet, TypeAniRun::moveRocketMagnetLeft, false, kSideSpeed)
                     : CallAniNew(aniRightRocketMagnet, TypeAniRun::moveRocketMagnetRight, false, kSideSpeed);
            break;
        case TypeAniRun::runCable:
            // The cable families hold lists, so these calls go to the overload that picks a random
            // clip.
            moveLeft ? CallAniNew(aniLeftCable, TypeAniRun::moveCableLeft, false, kSideSpeed)
                     : CallAniNew(aniRightCable, TypeAniRun::moveCableRight, false, kSideSpeed);
            break;
        case TypeAniRun::runCableMagnet:
            moveLeft ? CallAniNew(aniLeftCableMagnet, TypeAniRun::moveCableMagnetLeft, false, kSideSpeed)
                     : CallAniNew(aniRightCableMagnet, TypeAniRun::moveCableMagnetRight, false, kSideSpeed);
            break;
        default: break;  // the trampoline flight has no side clips
    }
}

void HeroController::MoveHero(bool moveLeft) {
    // A wall ride still belongs to the lane it came from, so the target lane is put back first.
    // Value 1 ignores a swipe to the left and 2 one to the right. A swipe the other way becomes an
    // ordinary move: from lane -1 riding on the left, it leads to lane 0.
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2)) return;
    }
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    ResetCameraFollow();
    const glm::vec3 p = Position();
    // Remembers the lane the move started from. ClassifyContact compares obstacles with this x,
    // not with the runner's current one, to tell a side hit from a head-on one.
    oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, p.y, 0.0f);
    doneMoveLeftRight = false;
    // The lane is not clamped: a left move from lane -1 aims at -2, which is how the runner comes
    // to hit the side of the track.
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    stopMoveLeftRight = false;
    mesStartMove = true;
    addMoreMove = 0;
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    ClearSlowDown();
    mesStartMove = false;
    doneMoveLeftRight = true;
    const glm::vec3 p(static_cast<float>(numberLaneNew) * moveLeftRight, Position().y, 0.0f);
    // Puts the runner exactly on the lane, so small remainders do not build up from move to move.
    SetPosition(p);
    numberLaneOld = numberLaneNew;
    oldPointBefore = p;
    // The new lane may have no ground near, for example after stepping off a roof; this pushes the
    // runner down and starts the fall clip if so. doneMoveLeftRight and numberLaneOld are already
    // updated, as the replay after it needs both.
    SetFallingAfterAction(true, true);
    AutoControlLast();
}

// The buffer is not cleared here; a move that really starts does that. A move still blocked stores
// itself again, since true is passed on. A buffered swipe beyond the outermost lane is not
// replayed, so only a direct swipe can run into the side.
void HeroController::AutoControlLast() {
    if (Modules::statusGame != StatusGame::play) return;
    switch (addMoreMove) {
        case 1:
            if (numberLaneOld != -1) MoveLeft(true);
            break;
        case 2:
            if (numberLaneOld != 1) MoveRight(true);
            break;
        case 3: MoveUp(true); break;
        case 4: MoveDown(true); break;
        default: break;
    }
}

// ---------------------------------------------------------------- jump

void HeroController::MoveUp(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // A jump stays blocked until a contact sets doneJumpHero and clears the jump kind. A swipe up
    // during the fall is therefore buffered and carried out on landing. A roll does not block it,
    // because MoveDown sets doneJumpHero.
    if (!doneBackHero || !doneJumpHero || IsJumpKind(mesAniRunNow) || IsFlightActive()) {
        if (checkMoreMove) addMoreMove = 3;
        return;
    }
    StepGuide(GuideMove::up);
    HeroHooks::PlayAudioClipFree(Modules::audioSwipeUp);
    JumpHero();
    constexpr float kJumpSpeed = 1.75f, kPowerJumpSpeed = 2.0f;
    const bool power = Modules::usePower;
    switch (typeAniRun) {
        case TypeAniRun::runNormal:
            // The sneakers clips on foot loop, so they keep moving while SetFallJumpHero holds the
            // runner at the top; the normal ones play once.
            power ? CallAniNew(aniJumpPower, TypeAniRun::jumpPower, true, kPowerJumpSpeed)
                  : CallAniNew(aniJumpNormal, TypeAniRun::jumpNormal, false, kJumpSpeed);
            break;
        case TypeAniRun::runMagnet:
            power ? CallAniNew(aniJumpMagnetPower, TypeAniRun::jumpMagnetPower, true, kPowerJumpSpeed)
                  : CallAniNew(aniJumpMagnet, TypeAniRun::jumpMagnet, false, kJumpSpeed);
            break;
        case TypeAniRun::runSkis:
            power ? CallAniNew(aniJumpSkisPower, TypeAniRun::jumpSkisPower, false, kJumpSpeed)
                  : CallAniNew(aniJumpSkis, TypeAniRun::jumpSkis, false, kJumpSpeed);
            break;
        case TypeAniRun::runSkisMagnet:
            power ? CallAniNew(aniJumpSkisMagnetPower, TypeAniRun::jumpSkisMagnetPower, false, kJumpSpeed)
                  : CallAniNew(aniJumpSkisMagnet, TypeAniRun::jumpSkisMagnet, false, kJumpSpeed);
            break;
        default: break;
    }
    statusHero = StatusHero::jump;
}

// Starts every kind of rise, flights and the launch to the bonus road included. The kind is read
// from the game status and the use flags, so those must be set before the call. The tests run in
// order: bonus, trampoline, rocket, cable, sneakers.
void HeroController::JumpHero() {
    // Clears the velocity left from a fall or push, so that the rise comes from UpdateJump alone.
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    const glm::vec3 p = Position();
    // In the middle of a lane change the remembered point must stay on the starting lane, so it is
    // renewed only when the runner is settled.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, p.y, 0.0f);
    Rigidbody* rb = Body();
    if (rb) rb->isKinematic = false;
    countTimeFallNormal = 0.0f;
    speedJump = numSpeedAct * speedJumpNormal;
    timeLerpJump = 1.0f;
    // A normal jump is relative to where it starts: from a roof at 3 with a height of 4 it peaks
    // at 7. The bonus launch and the flights below replace this with a fixed world height.
    maxHeightJump = p.y + jumpNormalHeight;
    bool flight = false;
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        speedJump = numSpeedAct * speedJumpBonus;
        maxHeightJump = jumpBonusHeight;
        // While kinematic, the body is not moved by gravity or contacts, and only UpdateJump sets
        // its height. SetFallJumpHero turns this off again before the drop.
        if (rb) rb->isKinematic = true;
        timeLerpJump = 0.02f;
        Modules::startBonusRoad = false;
        if (GameObject* flash = Modules::panelBGEffectBonus.get()) {
            flash->SetActive(true);
            TriggerAnimator(flash, "TriOpen");
        }
    } else if (Modules::useJumper) {
        speedJump = numSpeedAct * speedJumpJumper;
        maxHeightJump = jumpJumperHeight;
        if (rb) rb->isKinematic = true;
        timeLerpJump = 0.03f;
        countTimeFallJumper = 0.0f;
        HeroHooks::PlayAudioClipFree(Modules::audioTrapoline);
        flight = true;
    } else if (Modules::useRocket) {
        speedJump = numSpeedAct * speedJumpRocket;
        maxHeightJump = jumpRocketHeight;
        if (rb) rb->isKinematic = true;
        timeLerpJump = 0.02f;
        HeroHooks::PlayAudioClipFree(Modules::audioRocket);
        flight = true;
    } else if (Modules::useCable) {
        speedJump = numSpeedAct * speedJumpCable;
        maxHeightJump = jumpCableHeight;
        if (rb) rb->isKinematic = true;
        timeLerpJump = 0.02f;
        HeroHooks::PlayAudioClipFree(Modules::audioCable);
        flight = true;
    } else if (Modules::usePower) {
        // The sneakers jump needs its full rise plus head room; under a lower ceiling it stays normal.
        RaycastHit hit;
        const glm::vec3 from = RayPoint();
        const bool roof = Physics::Raycast(from, glm::vec3(0, 1, 0), Physics::kInfinity, RayMask(), hit,
                                           QueryTriggerInteraction::Ignore);
        // Starting at height 0 with a jumpPowerHeight of 8, the ceiling has to be higher than
        // 11.6. Otherwise the normal height and speed set above remain in force.
        if (!roof || hit.point.y > p.y + jumpPowerHeight + kCeilingMargin) {
            speedJump = numSpeedAct * speedJumpPower;
            maxHeightJump = p.y + jumpPowerHeight;
        }
        // The hover time starts over even when a low ceiling has cut the jump down to the normal
        // height.
        countTimeFallPower = 0.0f;
    }
    // doneJumpHero stays false until the runner touches something or rolls, while mesStartJump
    // covers only the rise and the hover. The time between the two is the fall.
    doneJumpHero = false;
    if (rb) {
        rb->useGravity = false;
        rb->interpolation = RigidbodyInterpolation::None;
    }
    mesStartJump = true;
    addMoreMove = 0;
    timeBeginJump = 1.0f;
    // A flight scales the smoothing with height, as UpdateJump does while climbing. Other jumps on
    // the track use 1 s, so the camera trails the hop until landing or a lane change resets it.
    if (CameraController* cam = CameraController::Main()) cam->timeFollow = flight ? timeLerpJump * p.y : timeLerpJump;
}

// Called every frame at the top of a rise. Each early return that leaves mesStartJump set keeps
// the runner up for another frame; only the last part really starts the fall.
void HeroController::SetFallJumpHero() {
    // A wall ride ends at the top of its jump, eased back into the lane it came from; whatever
    // stands in that lane by then is found on the way.
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        HandleBackHero(kWallRideBackFactor);
        return;
    }
    ClearSlowDown();
    const float dt = Time::deltaTime();
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        UpdateBonusTop();
        return;
    }
    // The jetpack and the hoverbike hold the runner up while their bar is shown.
    if ((Modules::useRocket && HasProgress(TypeItems::jetpack)) || (Modules::useCable && HasProgress(TypeItems::hoverbike)))
        return;
    // The trampoline and sneakers times run out first, and timeFallNormal is counted after them.
    // With 2 s and 0.1 s the runner hangs for about 2.1 s.
    if (Modules::useJumper) {
        if (countTimeFallJumper < timeFallJumper) {
            countTimeFallJumper += dt;
            return;
        }
    } else if (Modules::usePower) {
        if (countTimeFallPower < timeFallPower) {
            countTimeFallPower += dt;
            return;
        }
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }
    mesStartJump = false;
    checkFalling = true;
    // The flags are copied before the items are removed, so the camera reset at the end does not
    // depend on what the removal leaves in them.
    const bool rocket = Modules::useRocket, cable = Modules::useCable, jumper = Modules::useJumper;
    // The body must be dynamic again before the push, or the push would have no effect.
    SetRigibodyNormal();
    oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, Position().y, 0.0f);
    AddForceHero(7.0f);
    if (rocket) RemoveRocketItem(true);
    if (cable) RemoveCableItem(true);
    if (jumper) RemoveJumperItem(true);
    if (rocket || cable || jumper) ResetCameraFollow();
}

// ---------------------------------------------------------------- roll and falling

void HeroController::MoveDown(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play) return;
    // Jumps and lane changes do not block a roll, so in mid-air it works as a quick drop.
    if (!doneBackHero || isDown || IsFlightActive()) {
        if (checkMoreMove) addMoreMove = 4;
        return;
    }
    StepGuide(GuideMove::down);
    HeroHooks::PlayAudioClipFree(Modules::audioSwipeDown);
    SetRigibodyNormal();
    // Nearly three times the push of an ordinary fall, which uses 7.
    AddForceHero(20.0f);
    switch (typeAniRun) {
        case TypeAniRun::runNormal: CallAniNew(aniDownNormal, TypeAniRun::downNormal, false); break;
        case TypeAniRun::runMagnet: CallAniNew(aniDownMagnet, TypeAniRun::downMagnet, false); break;
        case TypeAniRun::runSkis: CallAniNew(aniDownSkis, TypeAniRun::downSkis, false); break;
        case TypeAniRun::runSkisMagnet: CallAniNew(aniDownSkisMagnet, TypeAniRun::downSkisMagnet, false); break;
        default: break;
    }
    if (GameObject* c = myCollider.get()) {
        // Scale and height are halved together so that the sole stays where it is. A unit collider
        // scaled to 1.8 with its centre at 0.9 reaches down to 0; scaled to 0.9 with its centre at
        // 0.45, it still does.
        c->transform().localScale.y = originScaleY * 0.5f;
        c->transform().localPosition.y = originPointY * 0.5f;
    }
    isDown = true;
    // Ends a rise under way, so UpdateJump cannot pull the runner back up against the push. With
    // doneJumpHero set, a swipe up can leave the roll at once.
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = 0;
    // Rolling off a wall ride drops the runner back into the lane it came from, not between lanes.
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        HandleBackHero(1.0f);
    }
}

// True means only that standing up has turned into a fall, so the caller must not start another
// clip. A runner that was not rolling gives false and nothing changes.
bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown) return false;
    handleJumpSkisWall = 0;
    ClearSlowDown();
    isDown = false;
    if (GameObject* c = myCollider.get()) {
        c->transform().localScale.y = originScaleY;
        c->transform().localPosition.y = originPointY;
    }
    return SetFallingAfterAction(addFore, checkDown);
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    if (Modules::statusGame == StatusGame::flyScene || Modules::statusGame == StatusGame::bonusEffect) return false;
    // Flights and jumps look after their own height, and switching gravity on here would end them
    // early.
    if (IsFlightActive() || !doneJumpHero) return false;
    SetRigibodyNormal();
    if (addFore) AddForceHero(7.0f);
    // With no ground near, checkFalling makes the next ground contact count as a landing. A roll
    // keeps its clip and is left out.
    if (checkDown && !CheckNearGround(kFallCheckReach) && !isDown) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

void HeroController::SetAniFalling() {
    switch (typeAniRun) {
        case TypeAniRun::runNormal: CallAniNew(aniFallNormal, TypeAniRun::fallNormal, false); break;
        case TypeAniRun::runMagnet: CallAniNew(aniFallMagnet, TypeAniRun::fallMagnet, false); break;
        case TypeAniRun::runSkis: CallAniNew(aniFallSkis, TypeAniRun::fallSkis, false); break;
        case TypeAniRun::runSkisMagnet: CallAniNew(aniFallSkisMagnet, TypeAniRun::fallSkisMagnet, false); break;
        default: break;
    }
    // The status changes to fall even for the run families that have no fall clip above.
    statusHero = StatusHero::fall;
}

bool HeroController::CheckNearGround(float heightCheck) {
    const glm::vec3 from = RayPoint();
    RaycastHit hit;
    // With nothing at all below the ray point, the ground is reported as near, so no fall clip is
    // started.
    if (!Physics::Raycast(from, glm::vec3(0, -1, 0), Physics::kInfinity, RayMask(), hit, QueryTriggerInteraction::Ignore))
        return true;
    GameObject* other = hit.gameObject();
    BonusRoadDown* section = other ? other->GetComponentInParent<BonusRoadDown>() : nullptr;
    // With the ray point at height 6 and a reach of 5.5, ground at 1 is near (5) and ground at 0
    // is not (6).
    if (!section) return from.y - hit.point.y <= heightCheck;
    // On a bonus road section the distance does not count; its trap status alone decides whether
    // there is ground.
    return !section->GetStatusTrap();
}

// Looks for the track's own height, not for whatever the runner stands on. The rays go down at x =
// 0 and z = 0 from the height of the ray point, whichever lane the runner is in. If no ground is
// found, the answer is 0.
float HeroController::GetGroundNear() {
    static const int terrain = Layers::NameToLayer("ZQR-Terrain");
    glm::vec3 from(0.0f, RayPoint().y, 0.0f);
    for (int i = 0; i < kGroundRays; ++i) {
        RaycastHit hit;
        if (!Physics::Raycast(from, glm::vec3(0, -1, 0), Physics::kInfinity, RayMask(), hit,
                              QueryTriggerInteraction::Ignore))
            return 0.0f;
        GameObject* other = hit.gameObject();
        const BarrierInformation* info = other ? other->GetComponent<BarrierInformation>() : nullptr;
        // Terrain counts only if it carries no BarrierInformation; an object that does counts when
        // it is marked neverDestroy.
        if (other && other->layer() == terrain && !info) return hit.point.y;
        if (info && info->neverDestroy) return hit.point.y;
        // Starts the next ray just below the surface that was hit, to get past the obstacle to
        // what lies under it.
        from = hit.point - glm::vec3(0.0f, kGroundRayStep, 0.0f);
    }
    return 0.0f;
}

// ---------------------------------------------------------------- contacts

TypeCollider HeroController::ClassifyContact(const Collision& collision) {
    GameObject* other = collision.gameObject;
    TypeCollider type = TypeCollider::front;
    if (!other) return type;
    const BarrierInformation* info = other->GetComponent<BarrierInformation>();
    const glm::vec3 otherPos = other->transform().position();
    // With lanes 3 apart, a runner moving from x = 0 to 3 sees an obstacle at 3 as another lane's
    // (3 > 1.5), so a touch from the side stays a side hit. One at x = 0 is in its own lane.
    const bool nearLane = std::fabs(otherPos.x - oldPointBefore.x) <= kSameLaneReach;
    if (!collision.contacts.empty()) {
        // Only the last contact point is used, turned into the collider's local space so that the
        // thresholds apply to its own shape.
        const glm::vec3 point = collision.contacts.back().point;
        GameObject* frame = myCollider.get() ? myCollider.get() : gameObject();
        const glm::vec3 local = frame->transform().InverseTransformPoint(point);
        const float floor = isDown ? kFloorThresholdRolling : kFloorThreshold;
        if (local.y < floor) {
            // For an obstacle centred at height 2 with a vertical scale of 4, the top is taken as
            // 4 and the limit is 2.5: a contact at 3 is standing on it, one at 1 is a head-on hit.
            type = TypeCollider::bottom;
            // Touching an obstacle well below its top is running into its face, not onto it.
            if (info && info->typeBarrier != TypeBarrier::neverFall &&
                point.y < otherPos.y + other->transform().localScale.y * 0.5f - kFaceDepth)
                type = TypeCollider::front;
        } else if (local.x < -kSideThreshold || local.x > kSideThreshold) {
            type = local.x < -kSideThreshold ? TypeCollider::left : TypeCollider::right;
            // A side contact with something in the runner's own lane counts as head-on, since the
            // runner was not moving into it from another lane.
            if (nearLane) type = TypeCollider::front;
        } else {
            type = TypeCollider::front;
            // A contact near the collider's middle counts as ground if the object's position is at
            // a smaller z than the runner's, or if it is a neverFall object in the same lane.
            if (otherPos.z < Position().z)
                type = TypeCollider::bottom;
            else if (info && info->typeBarrier == TypeBarrier::neverFall && nearLane)
                type = TypeCollider::bottom;
        }
    }
    // Reads info without a check, so it may be called only after the null test below. The wall
    // flags win over the measured side. Otherwise a ground contact is remembered, so that
    // OnCollisionExit can tell when the runner leaves it.
    const auto wallRule = [&] {
        if (info->isWallLeft)
            type = TypeCollider::left;
        else if (info->isWallRight)
            type = TypeCollider::right;
        else if (type == TypeCollider::bottom)
            checkEnterExitCol = other;
    };
    if (!info) {
        if (type == TypeCollider::bottom) checkEnterExitCol = other;
        return type;
    }
    switch (info->typeBarrier) {
        case TypeBarrier::slowSpeed: type = TypeCollider::slower; break;
        // Whatever side was touched, this kind counts as a head-on hit unless it is marked as a
        // left or right wall.
        case TypeBarrier::alwaysFall:
            type = TypeCollider::front;
            wallRule();
            break;
        default:
            // A measured left or right hit is kept as it is; only ground and head-on contacts can
            // be turned into a wall.
            if (type == TypeCollider::bottom || type == TypeCollider::front) wallRule();
            break;
    }
    return type;
}

void HeroController::OnCollisionEnter(const Collision& collision) {
    if (onlyShowMenu > 0) return;
    const StatusGame status = Modules::statusGame;
    if (status != StatusGame::play && status != StatusGame::flyScene) {
        // Outside play and the fly scene a contact has no effect on the run; the object is only
        // remembered as the one touched.
        checkEnterExitCol = collision.gameObject;
        return;
    }
    doneJumpHero = true;
    // A contact lets the next one-shot clip to finish return to running, and allows a new jump.
    if (status != StatusGame::flyScene && handleJumpSkisWall == 0) mesAniRunNow = TypeAniRun::none;
    typeCollider = ClassifyContact(collision);
    // In a flight the contact is classified and stored, but it causes neither a landing nor a
    // crash.
    if (IsFlightActive()) return;
    if (typeCollider == TypeCollider::bottom) {
        // Passing from one piece of ground to the next while running also gives ground contacts;
        // without a fall before them they need no landing.
        if (!checkFalling) return;
        if (status == StatusGame::flyScene) {
            // This test works because the clip kind was not cleared above for the fly scene.
            if (mesAniRunNow == TypeAniRun::balloonDriver) LandBalloon(collision.gameObject);
            return;
        }
        HandleOnTerrain();
        if (!isDown) SetReturnRunBasic(false);
        // SetReturnRunBasic may have replayed the swipe already. A move that started has cleared
        // the buffer, so this second call then does nothing; it matters for a landing in a roll,
        // where the call above is skipped.
        AutoControlLast();
        return;
    }
    if (HeroHooks::reactContact)
        HeroHooks::reactContact(*this, typeCollider, collision);
    else
        ReactContact(typeCollider, collision);
}

void HeroController::OnCollisionExit(const Collision& collision) {
    if (onlyShowMenu > 0 || Modules::statusGame != StatusGame::play) return;
    GameObject* other = collision.gameObject;
    // Only the object last remembered as ground matters; losing contact with anything else is no
    // reason to fall.
    if (!other || other != checkEnterExitCol.get()) return;
    // Jumps, lane changes and push-backs leave the ground on purpose and check for a fall
    // themselves when they end.
    if (mesStartMove || mesStartJump || mesStartBack) return;
    // Ran off the end of what it stood on: a roof, a ramp, a piece that ends over a gap.
    SetRigibodyNormal();
    AddForceHero(7.0f);
    if (!isDown && !CheckNearGround(kFallCheckReach)) {
        checkFalling = true;
        SetAniFalling();
        ResetCameraFollow();
    }
}

void HeroController::HandleOnTerrain() {
    oldPointBefore = glm::vec3(static_cast<float>(numberLaneOld) * moveLeftRight, Position().y, 0.0f);
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    // Takes back the slow follow that JumpHero set for the jump.
    ResetCameraFollow();
    statusHero = StatusHero::run;
}

// ---------------------------------------------------------------- run start, timers, bonus road

void HeroController::ReStart() {
    if (onlyShowMenu > 0) return;
    ResetCameraFollow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartJump = false;
    doneJumpHero = true;
    mesStartBack = false;
    doneBackHero = true;
    ResetDown(false, false);
    numberLaneOld = numberLaneNew = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    // The height is kept and only the lane and z are reset; the push further down brings the
    // runner to the ground.
    const glm::vec3 p(0.0f, Position().y, 0.0f);
    SetPosition(p);
    oldPointBefore = p;
    overBonusRoad = false;
    checkFalling = false;
    // Nothing of a flight or a crash outlives a revival.
    mesFlyBalloon = false;
    isFlying = false;
    listCollCheck.clear();
    if (GameObject* c = myCollider.get()) c->transform().localScale.x = originScaleX;
    AddForceHero(7.0f);
    statusHero = StatusHero::run;
    typeAniRun = TypeAniRun::runNormal;
    PlayRunClip();
    // Drops the timers of the previous run first. Otherwise the repeating roof check would be
    // running twice after a restart.
    CancelInvoke();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    InvokeRepeating("CheckCeintBlock", kRoofCheckPeriod, kRoofCheckPeriod, [this] { CheckCeintBlock(); });
}

// Casts a ray straight up twice a second and switches the hoverbike on under open sky and off
// under a roof. A hit on the Default layer leaves the last answer as it was.
void HeroController::CheckCeintBlock() {
    if (Modules::statusGame != StatusGame::play || Modules::gameGuide == "YES" || Modules::useBonus) return;
    RaycastHit hit;
    if (!Physics::Raycast(RayPoint(), glm::vec3(0, 1, 0), Physics::kInfinity, RayMask(), hit,
                          QueryTriggerInteraction::Ignore)) {
        HeroHooks::SetAllowHoverbike(true);
        return;
    }
    GameObject* other = hit.gameObject();
    if (other && other->layer() == 0) return;  // "Default": scenery that is no roof
    HeroHooks::SetAllowHoverbike(false);
}

void HeroController::UpdateFarEnemy() {
    Modules::distanceEnemy += 1;
    // The distance goes 0, 1, 2 and then stays at 2, because a step to 3 is set back.
    if (Modules::distanceEnemy >= 3) Modules::distanceEnemy = 2;
}


void HeroController::SetDownBonusRoad(int typeAni) {
    // The runner may keep falling while the flash opens; this test lets the return start only
    // once.
    if (Modules::statusGame == StatusGame::bonusEffect) return;
    // Entering and leaving the bonus road share the status bonusEffect. This flag tells them apart
    // in JumpHero and SetFallJumpHero, and keeps SetReturnRunBasic from replacing the clip chosen
    // below.
    overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    switch (typeAni) {
        case 0: SetAniFalling(); break;
        case 1: CallAniNew(aniDieBack, TypeAniRun::dieBack, false); break;
        default: CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1.0f, 0.0f, 1.0f); break;
    }
    if (GameObject* flash = Modules::panelBGEffectBonus.get()) {
        flash->SetActive(true);
        TriggerAnimator(flash, "TriOpen");
    }
    Invoke("CheckEffectBonusDone", 0.1f, [this] { CheckEffectBonusDone(); });
}

void HeroController::CheckEffectBonusDone() {
    // The switch back happens while the flash covers the screen.
    if (GameObject* flash = Modules::panelBGEffectBonus.get()) {
        auto* animator = flash->GetComponent<Animator>();
        // Asks again every 0.1 s until the flash animator is in its show state. Without a flash,
        // without an animator or with the flash inactive, the switch goes ahead at once, so the
        // wait cannot hang on a missing effect.
        if (animator && flash->activeInHierarchy() && !animator->IsName("BGEffectBonusRoadShow")) {
            Invoke("CheckEffectBonusDone", 0.1f, [this] { CheckEffectBonusDone(); });
            return;
        }
    }
    ClearSlowDown();
    Modules::useBonus = false;
    HeroHooks::SetAllowHoverbike(true);
    numberLaneOld = numberLaneNew = 0;
    // The runner comes back over the middle lane at the cable flight's height and drops onto the
    // track from there.
    const glm::vec3 p(0.0f, jumpCableHeight, 0.0f);
    SetPosition(p);
    oldPointBefore = p;
    mesStartMove = false;
    doneMoveLeftRight = true;
    mesStartJump = false;
    mesStartBack = false;
    doneBackHero = true;
    // Marks the runner as being in the air: no jump can start yet, and the first ground contact is
    // handled as a landing.
    doneJumpHero = false;
    checkFalling = true;
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(7.0f);
    // An enemy closer than 2 is shown again, and one delayed step moves it further away.
    if (Modules::distanceEnemy < 2) {
        if (HeroHooks::showEnemy) HeroHooks::showEnemy();
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy), [this] { UpdateFarEnemy(); });
    }
    ResetCameraFollow();
    if (TerrainController* track = TerrainController::Find()) track->SetNewScene(-1);
    Modules::runAffterDownBonus = true;
    if (CameraController* cam = CameraController::Main())
        HeroHooks::PlayAudioClipLoop(Modules::audioBackgrond, cam->gameObject());
    TriggerAnimator(Modules::panelBGEffectBonus.get(), "TriClose");
    Modules::statusGame = StatusGame::play;
    // Cleared so that the next entry to the bonus road takes the launch branch in JumpHero again.
    overBonusRoad = false;
}

// ---------------------------------------------------------------- tutorial and display copies

void HeroController::StepGuide(GuideMove move) {
    if (Modules::gameGuide != "YES") return;
    struct Step {
        int before;
        const char* text;
        float arrowZ;  // < 0: the arrow is hidden
    };
    // Rows are indexed by GuideMove, so their order must match the enum. Each row holds the step
    // at which its move counts and the hint for the move after it: done at step 0, the first row
    // raises the step to 1 and shows "playSwipeRight" with the arrow at 180 degrees.
    static constexpr Step kSteps[] = {{0, "playSwipeRight", 180.0f},
                                      {1, "playSwipeUp", 270.0f},
                                      {2, "playSwipeDown", 90.0f},
                                      {3, "playUseHoverboard", -1.0f}};
    const Step& s = kSteps[static_cast<int>(move)];
    // A move out of turn leaves the tutorial where it is, though the runner still makes the move.
    // The step goes up even when there is no panel to update.
    if (Modules::stepGuide != s.before) return;
    Modules::stepGuide = s.before + 1;
    GameObject* panel = Modules::panelGameGuide.get();
    if (!panel) return;
    if (GameObject* label = panel->FindDescendant("TextGuide"))
        if (auto* text = label->GetComponent<Text>()) text->SetText(HeroHooks::LanguageText(s.text));
    if (GameObject* arrow = panel->FindDescendant("ArrowGuide")) {
        if (s.arrowZ < 0.0f) {
            arrow->SetActive(false);
        } else {
            glm::vec3 e = arrow->transform().localEulerAngles();
            // Only the z angle is replaced, so a tilt of the arrow around the other axes is kept.
            e.z = s.arrowZ;
            arrow->transform().SetLocalEulerAngles(e);
        }
    }
}

// A positive value turns this runner into a display copy without body and collider; Update,
// FixedUpdate and the collision callbacks check the same value and return. From 2 upwards the
// shadow goes as well. With 0 or less the runner stays playable.
void HeroController::SetupShowMenu(int indexValue) {
    onlyShowMenu = indexValue;
    if (onlyShowMenu <= 0) return;
    if (Rigidbody* rb = Body()) Destroy(rb);
    if (GameObject* c = myCollider.get()) Destroy(c);
    if (onlyShowMenu >= 2)
        if (BlobShadow* shadow = myShadow.get()) Destroy(shadow->gameObject());
}

// ---------------------------------------------------------------- scripted-run names

void HeroController::RegisterInspector() {
    static bool done = false;
    if (done) return;
    done = true;
    Inspector::RegisterPrefix("hero", [](std::string_view field) -> std::optional<nlohmann::json> {
        static constexpr std::string_view kFields[] = {
            "laneNow",   "laneNew",  "status",   "position", "x",       "y",         "z",
            "isJumping", "isRolling", "isFalling", "isMoving", "addMoreMove", "aniNow", "typeAniRun",
            "clip",      "clipSpeed", "idHero",   "onlyShowMenu", "colliderHeight", "typeCollider", "isPushedBack",
            "wallRide"};
        // An unknown name gives no value, while a known name without a runner gives JSON null, so
        // a script can tell the two apart. A new field has to be added to the list and to the
        // chain of tests below.
        if (std::find(std::begin(kFields), std::end(kFields), field) == std::end(kFields)) return std::nullopt;
        HeroController* h = MainHero();
        if (!h) return nlohmann::json(nullptr);
        const glm::vec3 p = h->Position();
        // The lane the runner last settled in; during a lane change it still differs from laneNew.
        if (field == "laneNow") return h->numberLaneOld;
        if (field == "laneNew") return h->numberLaneNew;
        if (field == "status") return std::string(StatusHeroName(h->statusHero));
        if (field == "position") return nlohmann::json::array({p.x, p.y, p.z});
        if (field == "x") return p.x;
        if (field == "y") return p.y;
        if (field == "z") return p.z;
        // Stays true through the hover and the fall after a jump, until a contact or a roll sets
        // doneJumpHero.
        if (field == "isJumping") return h->mesStartJump || !h->doneJumpHero;
        if (field == "isRolling") return h->isDown;
        if (field == "isFalling") return h->checkFalling;
        if (field == "isMoving") return h->mesStartMove;
        if (field == "addMoreMove") return h->addMoreMove;
        if (field == "aniNow") return std::string(TypeAniRunName(h->mesAniRunNow));
        if (field == "typeAniRun") return std::string(TypeAniRunName(h->typeAniRun));
        if (field == "idHero") return h->idHero;
        if (field == "onlyShowMenu") return h->onlyShowMenu;
        if (field == "typeCollider") return std::string(TypeColliderName(h->typeCollider));
        if (field == "isPushedBack") return h->mesStartBack;
        if (field == "wallRide") return h->handleJumpSkisWall;
        if (field == "colliderHeight") {
            GameObject* c = h->myCollider.get();
            // The local vertical scale, so it drops to half the standing value during a roll.
            return c ? nlohmann::json(c->transform().localScale.y) : nlohmann::json(nullptr);
        }
        const ClipPlayer* player = h->aniHero.get();
        const AnimationClip* clip = player ? player->clip() : nullptr;
        if (field == "clip") return clip ? nlohmann::json(clip->name) : nlohmann::json(nullptr);
        // The one name left at this point is clipSpeed, so it needs no test of its own.
        return player ? nlohmann::json(player->speed()) : nlohmann::json(nullptr);
    });
}

}  // namespace rl
