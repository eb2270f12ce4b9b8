#pragma once
// The player's runner. It never moves forward: it stands at depth 0 while the track streams toward
// it, and only changes lanes, jumps, rolls, falls and lands. One HeroController sits on every hero
// template; the copy that runs is Modules::mainCharacter, other copies are display copies
// (SetupShowMenu) that only play clips. Lives on the hero's root object, which also carries the
// Rigidbody (depth and rotation locked); the collider sits on the `myCollider` child.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/render/texture.h"
#include "runner/status_hero.h"
#include "runner/type_ani_run.h"
#include "runner/type_collider.h"
#include "core/type_items.h"
#include "track/type_falling.h"

namespace rl {

class BlobShadow;
class Collider;
class Rigidbody;

class HeroController : public Behaviour<HeroController> {
public:
    using ClipList = std::vector<AnimationClipPtr>;

    // ---------------------------------------------------------------- configuration (per template)
    std::string idHero = "001";    // hero code in the catalogue
    std::string codeBody = "N01";  // selects the fitting of attached item models
    float costHero = 10000.0f;     // price in coins
    int noteHero = 0;              // index of the hero's description text
    TexturePtr iconSale;           // offer badge, or none
    std::vector<Handle<GameObject>> listObjectHide;  // parts of the model hidden when a run starts
    Handle<GameObject> modelIdelStun, modelIdelWin, modelIdelLose;  // race-result models
    Handle<ClipPlayer> aniHero;  // plays the model's clips

    // Clips, by TypeAniRun family; "list" fields are drawn from at random.
    AnimationClipPtr aniIdleMenu, aniActionMenu, aniOhNoMenu;
    AnimationClipPtr aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet,
        aniRunCable, aniRunCableMagnet, aniRunJumper, aniRunBonus;
    ClipList aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower, aniJumpSkis, aniJumpSkisPower,
        aniJumpSkisMagnet, aniJumpSkisMagnetPower;
    AnimationClipPtr aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallCable,
        aniFallJumper;
    AnimationClipPtr aniLeftNormal, aniLeftMagnet, aniLeftSkis, aniLeftSkisMagnet, aniLeftRocket, aniLeftRocketMagnet;
    ClipList aniLeftCable, aniLeftCableMagnet;
    AnimationClipPtr aniRightNormal, aniRightMagnet, aniRightSkis, aniRightSkisMagnet, aniRightRocket,
        aniRightRocketMagnet;
    ClipList aniRightCable, aniRightCableMagnet;
    ClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
    AnimationClipPtr aniCallSkis, aniMoveUp, aniMoveDown, aniDriver, aniSideLeft, aniSideRight;
    AnimationClipPtr aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    AnimationClipPtr aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;

    float numSpeedAni = 3.0f;  // base speed factor of all clips
    float numSpeedAct = 2.0f;  // base speed factor of all movements (units per second per factor)
    float timeBlendAni = 0.06f;  // seconds over which a new clip blends in from the pose before it
    Handle<GameObject> pointCheckRay;  // where the ground, roof and ceiling rays start
    Handle<GameObject> pointShowHero;  // its x and z place the runner when a run starts
    float moveLeftRight = 5.0f;        // lane width: lane k lies at x = k × moveLeftRight
    float speedMoveLeftRight = 1.0f;   // lane change: numSpeedAct × this units per second
    float speedMoveBack = 1.0f;        // push-back factor
    float jumpNormalHeight = 5.0f, speedJumpNormal = 1.0f;    // rise above take-off; rise factor
    float jumpPowerHeight = 7.0f, speedJumpPower = 1.0f;      // with the sneakers
    float jumpRocketHeight = 20.0f, speedJumpRocket = 1.0f;   // absolute flight heights and climb factors
    float jumpJumperHeight = 20.0f, speedJumpJumper = 1.0f;
    float jumpCableHeight = 20.0f, speedJumpCable = 1.0f;
    float jumpBonusHeight = 10.0f, speedJumpBonus = 1.0f;
    float balloonHeight = 100.0f, speedBalloonFly = 1.0f;
    Handle<GameObject> mySkis;      // template of the hoverboard model in use
    Handle<GameObject> myCollider;  // carries the runner's collider; scaled for the roll and flights
    Handle<BlobShadow> myShadow;    // the blob shadow under the runner
    bool hideMeshBonus = false;     // the model is hidden during the bonus-road sequence

    // ---------------------------------------------------------------- public state
    StatusHero statusHero = StatusHero::run;
    TypeCollider typeCollider = TypeCollider::front;  // class of the last contact

    // ---------------------------------------------------------------- operations called by others
    // The four swipes; with checkMoreMove a move the runner cannot start now is queued.
    void MoveLeft(bool checkMoreMove = false);
    void MoveRight(bool checkMoreMove = false);
    void MoveUp(bool checkMoreMove = false);
    void MoveDown(bool checkMoreMove = false);
    // The double tap: the hoverboard from the stock (the tutorial's step 4 included).
    void UseSkis();
    // Puts the runner in the middle lane, running; starts "UpdateFarEnemy" and "CheckCeintBlock".
    void ReStart();
    // indexValue > 0 makes this a display copy: body and collider go; from 2 up the shadow too.
    void SetupShowMenu(int indexValue);
    // Plays a clip on any copy at speedAni; returns its play time (length / speedAni), 0 when missing.
    float CallAniMenu(const AnimationClipPtr& clip, float speedAni, bool loopAni = true);
    // Height of the ground under the runner at x = 0 (terrain, or obstacles that never go); 0 over a gap.
    float GetGroundNear();
    glm::vec3 GetOldPoint() const { return oldPointBefore; }

    // ---------------------------------------------------------------- movement shared with contacts and power-ups
    // Zeroes velocity and spin, then a downward velocity change of value × speedGame × numSpeedAct.
    void AddForceHero(float value = 7.0f);
    void RemoveForceHero(bool sleep = true);
    // Not kinematic, gravity on; drawn where simulated.
    void SetRigibodyNormal();
    // Plays a clip as kind typeAni at numSpeedAni × speedMore + speedAdd (capped at maxSpeed unless -1).
    void CallAniNew(const AnimationClipPtr& clip, TypeAniRun typeAni, bool loopAni = true, float speedMore = 1.0f,
                    float speedAdd = 0.0f, float maxSpeed = -1.0f);
    // The same with a clip drawn at random from a list.
    void CallAniNew(const ClipList& clips, TypeAniRun typeAni, bool loopAni = true, float speedMore = 1.0f,
                    float speedAdd = 0.0f, float maxSpeed = -1.0f);
    // Plays the run clip of typeAniRun as a run clip (looped, capped at maxSpeedAni).
    void PlayRunClip();
    // Ends a roll, then plays the run clip of the family (see the per-frame return check).
    void SetReturnRunBasic(bool autoReturn = true);
    // Starts a rise: the jump and its variants, and the flights.
    void JumpHero();
    // Ends a roll; false when the runner was not rolling, else the fall check's result.
    bool ResetDown(bool addFore, bool checkDown);
    // The fall check after an action; true when it started a fall.
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    void SetAniFalling();
    // True when ground lies within heightCheck below pointCheckRay (or the ray finds nothing).
    bool CheckNearGround(float heightCheck);
    // Landing bookkeeping.
    void HandleOnTerrain();
    // Performs the queued move.
    void AutoControlLast();
    // speedAddMoreUse back to 1 when a stumble had lowered it.
    void ClearSlowDown();
    // The roof check, every 0.5 s during a run: the head start is forbidden under a roof.
    void CheckCeintBlock();
    // The pursuer falls back by one step (distanceEnemy + 1, at most 2).
    void UpdateFarEnemy();
    // Leaves the bonus road: 0 falling, 1 crash, 2 the box.
    void SetDownBonusRoad(int typeAni);
    void CheckEffectBonusDone();
    // Classifies a contact (bottom, left, right, front, slower) and records ground in checkEnterExitCol.
    TypeCollider ClassifyContact(const Collision& collision);

    // ---------------------------------------------------------------- contacts and crashes
    // The reaction to a classified contact other than a landing (side bump, wall ride, head-on, stumble).
    void ReactContact(TypeCollider type, const Collision& collision);
    // The crash of the given kind (or the hoverboard's absorbing it): status over, save-me after a delay.
    void ColliderWithBarrier(TypeFalling typeDie);
    // A stumble: the pursuer gains one step and the track halts until the runner recovers.
    void ColliderObjectSlowSpeed();
    // Starts a push-back toward oldPointBefore's lane.
    void BackHero(float timeMore = 1.0f);
    // BackHero unless one is under way; freezes the lane change either way.
    void HandleBackHero(float timeMore = 1.0f);
    // listCollCheck = every obstacle collider within 15 of the runner.
    void GetCollWhenBack();
    void ShowPanelCrack();
    void ShowBoxSaveMe();
    // The camera follows the runner again; a followed gate marker goes.
    void SetBackObjectFollow();
    void DestroyBalloon();
    // Freezes the runner when an online race is decided.
    void SetStopGame();

    // ---------------------------------------------------------------- pickups and power-ups
    // The effect of a pickup of kind codeItem at x = pointXItems (useBuy: bought at the run start).
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy = false);
    void RemoveSkisItem(bool setAni = true);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni = true);
    void RemoveXPointItem();
    void RemoveRocketItem(bool setAni = true);
    void RemoveJumperItem(bool setAni = true);
    void RemoveCableItem(bool setAni = true);
    // Before a revival: the attached models go and the multiplier is undone.
    void ResetItemUse();
    // The hoverboard absorbs a crash: clears the way around and ends 0.3 s later.
    void RebornSkis();
    // Closes every timer bar of the kind at the next physics step (ending its power-up).
    static void RemoveProgress(TypeItems codeItem);
    // Whether a live (not closing) timer bar of the kind is shown.
    static bool HasProgress(TypeItems codeItem);
    // Ends the hoverboard the way its bar does (closing the bar, or 0.3 s later without one).
    void EndSkisByBar();
    // Snaps the runner to the lane nearest x.
    void SetLaneFollowItem(float x);
    // Registers the operations the timer bars call by name on the runner.
    static void RegisterOperations();
    // Body code fittings are looked up with codeBody; the attached hoverboard model.
    GameObject* GetSkisNow() const { return skisNow.get(); }
    bool GetDoneBackHero() const { return doneBackHero; }

    // The clip field of a kind (the first entry of a list field); null when missing.
    AnimationClipPtr GetClipOfKind(TypeAniRun kind) const;
    size_t CountClipsOfKind(TypeAniRun kind) const;

    // ---------------------------------------------------------------- read-only views of the state
    int GetNumberLaneOld() const { return numberLaneOld; }
    int GetNumberLaneNew() const { return numberLaneNew; }
    int GetAddMoreMove() const { return addMoreMove; }
    int GetOnlyShowMenu() const { return onlyShowMenu; }
    bool GetIsDown() const { return isDown; }
    bool GetMesStartMove() const { return mesStartMove; }
    bool GetDoneMoveLeftRight() const { return doneMoveLeftRight; }
    bool GetMesStartJump() const { return mesStartJump; }
    bool GetDoneJumpHero() const { return doneJumpHero; }
    bool GetCheckFalling() const { return checkFalling; }
    bool GetOverBonusRoad() const { return overBonusRoad; }
    bool GetMesStartBack() const { return mesStartBack; }
    int GetHandleJumpSkisWall() const { return handleJumpSkisWall; }
    float GetMaxHeightJump() const { return maxHeightJump; }
    float GetSpeedJump() const { return speedJump; }
    float GetSpeedMove() const { return speedMove; }
    float GetTimeLerpJump() const { return timeLerpJump; }
    TypeAniRun GetMesAniRunNow() const { return mesAniRunNow; }
    TypeAniRun GetTypeAniRun() const { return typeAniRun; }
    // The runner's world position (its root; the feet).
    glm::vec3 Position() const;

    // Scripted-run names "hero.FIELD" of Modules::mainCharacter (registered once per process).
    static void RegisterInspector();

    // ---------------------------------------------------------------- engine hooks
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider* other) override;
    void RemapRefs(const RefRemapper& r) override;

private:
    enum class GuideMove { left, right, up, down };

    void UpdateBackHero();
    void SetDoneBackHero();
    void CheckCrackGlass();
    void UpdateBonusTop();
    void UpdateBalloon();
    void FlyBalloon();
    void SetFallBalloon();
    void LandBalloon(GameObject* ground);
    void CreateEffectItemFly(float factor);
    void RemoveEffectItemFly();
    void SetAniAfterFall();
    void FlightEndClip();
    void ChangeFamilyMagnet(bool start);
    void HideSkisForFlight();
    void UpdateXPointLabel();
    void RefreshCoinLabel();
    void UpdateMoveLeftRight();
    void UpdateJump();
    void CheckReturnRun();
    void CheckOutOfWorld();
    void MoveHero(bool moveLeft);
    void SetDoneMoveLeftRight();
    void SetFallJumpHero();
    void StepGuide(GuideMove move);
    void PlaySideClip(bool moveLeft);
    bool ClipFinished() const;
    bool FlightActive() const;
    void SetPosition(const glm::vec3& p);
    void ResetCameraFollow();
    Rigidbody* Body() const;
    glm::vec3 RayPoint() const;
    const AnimationClipPtr* RunClipField(TypeAniRun family) const;

    int onlyShowMenu = 0;
    float originScaleY = 1.0f, originScaleX = 1.0f, originPointY = 0.5f;
    int numberLaneOld = 0, numberLaneNew = 0;
    bool mesStartMove = false, doneMoveLeftRight = true, stopMoveLeftRight = false;
    float speedMove = 1.0f;
    int sightCheckMove = 1;
    int addMoreMove = 0;  // 0 none, 1 left, 2 right, 3 up, 4 down
    bool isDown = false;
    bool mesStartJump = false, doneJumpHero = true;
    float speedJump = 1.0f, timeBeginJump = 0.0f, maxHeightJump = 100.0f;
    float timeLerpJump = 100.0f;
    bool checkFalling = false;
    float timeFallNormal = 0.2f, countTimeFallNormal = 0.0f;
    float timeFallPower = 0.3f, countTimeFallPower = 0.0f;
    float timeFallJumper = 2.0f, countTimeFallJumper = 0.0f;
    bool overBonusRoad = false;
    bool mesStartBack = false, doneBackHero = true;
    float speedBack = 1.0f;
    int sightCheckBack = 1;
    int handleJumpSkisWall = 0;
    glm::vec3 oldPointBefore{0.0f};
    TypeAniRun mesAniRunNow = TypeAniRun::runNormal, typeAniRun = TypeAniRun::runNormal;
    Handle<GameObject> checkEnterExitCol;  // the object last classified as ground
    std::vector<Handle<Collider>> listCollCheck;
    std::string valueChallenge;
    int indexChallenge = -1;
    Handle<GameObject> itemCamera, skisHide, skisNow, myHotAirBalloon;
    float speedFlying = 1.0f, timeFlying = 0.0f, runTimeFlying = 0.0f;
    bool isFlying = false, mesFlyBalloon = false;
};

}  // namespace rl
