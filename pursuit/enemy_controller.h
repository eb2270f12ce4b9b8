#pragma once
// The police officer behind the runner. He repeats the runner's lane changes, jumps and falls a
// few physics steps late (a delay buffer of runner positions and states), keeps one of two
// distances behind it as Modules::distanceEnemy says (2 far and hidden, 1 near and visible, 0
// caught), plays a sound when he closes in or drops back, and plays his catch clip once the run
// is over. Lives on the pursuer's root; the visible model is the root's direct children. The
// main page creates him from the template and drives the menu and start clips by the named
// operations "CallAniStartIdle", "CallAniRun" and "ReStart" (RegisterOperations).
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/animation_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "runner/status_hero.h"

namespace rl {

class HeroController;

class EnemyController : public Behaviour<EnemyController> {
public:
    // ---------------------------------------------------------------- set up by the template
    Handle<ClipPlayer> aniEnemy;  // plays the model's clips
    AnimationClipPtr aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
    float numEditSpeed = 0.75f;   // base clip speed factor
    int timeDelayFollow = 10;     // delay buffer length in physics steps: moves repeat one step less later
    bool playAudio = true;        // play the near and far sounds
    int speedMoveNearFar = 15;    // units per second of a near/far move at game speed 1
    float pointZNear = 0.0f, pointZFar = 0.0f;  // depths of the two distances (near > far, both behind)
    float pointX = 0.0f;                        // sideways place after a restart
    Handle<AudioSource> audioEnemy;             // plays the near and far sounds (on the root, never hidden)

    // ---------------------------------------------------------------- state
    StatusHero mesRunAniNow = StatusHero::run, mesRunAniOld = StatusHero::run;
    glm::vec3 detalPoint{0.0f};    // runner position minus pursuer position at the last restart
    std::vector<glm::vec3> stepHero;    // buffered runner positions, oldest first
    std::vector<StatusHero> aniHero;    // buffered runner states, oldest first
    int oldDistanceEnemy = 1;      // the distanceEnemy value last acted upon
    bool mesMoveNearFar = false;   // a near/far move is under way
    bool overGame = false;         // the catch clip has started
    Handle<HeroController> myHero;
    glm::vec3 pointNewEnemy{0.0f}; // where x and y are heading
    float speedMove = 1.0f;        // units per second of the current near/far move
    float pointFinalMove = 1.0f;   // depth the current near/far move ends at
    int sightCheckMove = 1;        // 1 toward the runner, -1 away

    // ---------------------------------------------------------------- operations
    // Ready for a run (play begins, or a revival): buffers emptied, placed at once, following
    // Modules::mainCharacter; the run clip starts unless firstStart.
    void ReStart(bool firstStart = false);
    // Puts him at the near or far depth at once (x: pointX when newPointX, else his own; y: the
    // runner's) and shows him when near, hides him when far.
    void SetNearFarPoint(bool newPointX = true);
    // Shows the model, except while the bonus road runs.
    void ShowMesh();
    void HideMesh();
    // Whether the model is shown (its first direct child is active).
    bool MeshShown() const;
    // Plays clip at speed (looping) and returns its play time (length / speed); 0 without it.
    float CallAniMenu(const AnimationClipPtr& clip, float speed);
    // Plays clip as state type at numEditSpeed × speedMore + speedAdd (capped at maxSpeed unless -1).
    void CallAniNew(const AnimationClipPtr& clip, StatusHero type, bool loop = true, float speedMore = 1.0f,
                    float speedAdd = 0.0f, float maxSpeed = -1.0f);
    // The clip of the wanted state: fall and jump once, run looping; other states keep the clip.
    void PlayAnimation();
    // Back to the run clip (after a one-shot).
    void ReturnRunBasic();

    // The live pursuer: the main page's instance (createEnemyLeft); null when there is none.
    static EnemyController* Find();
    // The page's named operations and the runner's bonus-road hook; idempotent.
    static void RegisterOperations();
    // Scripted-run names "enemy.FIELD" of the live pursuer (shown, x, y, z, mesRunAniNow, overGame,
    // mesMoveNearFar, clip); registered once per process.
    static void RegisterInspector();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void RemapRefs(const RefRemapper& r) override {
        r(aniEnemy);
        r(audioEnemy);
    }

private:
    // Buffers the runner for one physics step and takes the oldest entry as the new target.
    void FollowHero();
    void MoveNearFarFollow();
    void RunMoveNearFarFollow(float dt);
    void CheckCatch();
    void PlaySound(const std::shared_ptr<const AudioClip>& clip);
    glm::vec3 HeroPosition() const;
    HeroController* Hero() const;
};

}  // namespace rl
