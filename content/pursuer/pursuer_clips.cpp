/*
 * Turns hand-set key poses into six animation clips and hands them to an enemy controller. Each
 * key function places poses at fractions of the length it is given, and MakeClip binds them to the
 * figure's hips height. AllClips builds the set on its first call and keeps it, and
 * AssignPursuerClips copies the pointers out. The jump, fall and attack clips borrow poses from
 * the run cycle, so editing a run pose changes them too.
 */
#include "content/pursuer/pursuer_clips.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/heroes/skeleton_pose.h"
#include "content/pursuer/pursuer_bones.h"
#include "content/pursuer/pursuer_tuning.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/transform.h"
#include "pursuit/enemy_controller.h"

namespace rl::content::pursuer {

namespace {

using namespace rl::content::skeleton;

constexpr glm::vec3 kHipsRest{0.0f, kHipsHeight, 0.0f};

// The base that the other poses build on, with the arms 8 degrees off the body. Sideways z angles
// have opposite signs left and right; a negative x angle swings an arm or thigh forward.
Pose Stand() {
    return Pose{}.R(UArmL, {0, 0, -8}).R(UArmR, {0, 0, 8}).R(FArmL, {-10, 0, 0}).R(FArmR, {-10, 0, 0});
}

// kHipsRest uses the same kHipsHeight as the figure's proportions, 0.98, so clips and skeleton
// agree on where the hips stand.
AnimationClipPtr MakeClip(const char* name, float length, bool loop, const std::vector<Key>& keys) {
    return MakePoseClip(name, length, loop, keys, kHipsRest);
}

// ---------------------------------------------------------------- running: a heavy, determined stride

Pose RunContactR() {
    // The right leg reaches ahead (thigh -48) while the left trails (34), and the left arm swings
    // forward with the right leg. The hips are at their lowest in the stride, -0.06.
    return Stand()
        .H({0, -0.06f, 0})
        .R(Hips, {0, -5, 0})
        .R(Spine, {16, 0, 0})
        .R(Chest, {0, 7, 0})
        .R(Head, {-10, 0, 0})
        .R(ThighR, {-48, 0, 0})
        .R(ShinR, {22, 0, 0})
        .R(FootR, {10, 0, 0})
        .R(ThighL, {34, 0, 0})
        .R(ShinL, {72, 0, 0})
        .R(FootL, {20, 0, 0})
        .R(UArmL, {-55, 0, -14})
        .R(FArmL, {-80, 0, 0})
        .R(UArmR, {44, 0, 14})
        .R(FArmR, {-45, 0, 0});
}

// The hips are at their highest, 0.06, as the left leg swings through with its shin folded by 96
// degrees. Against the contact pose that is a bounce of 0.12, twice in a cycle.
Pose RunPassR() {
    return Stand()
        .H({0, 0.06f, 0})
        .R(Spine, {14, 0, 0})
        .R(Head, {-9, 0, 0})
        .R(ThighR, {8, 0, 0})
        .R(ShinR, {20, 0, 0})
        .R(ThighL, {-24, 0, 0})
        .R(ShinL, {96, 0, 0})
        .R(FootL, {14, 0, 0})
        .R(UArmL, {-8, 0, -14})
        .R(FArmL, {-72, 0, 0})
        .R(UArmR, {8, 0, 14})
        .R(FArmR, {-68, 0, 0});
}

std::vector<Key> RunKeys(float period) {
    const Pose c = RunContactR(), p = RunPassR();
    // One step, then the same step mirrored for the other leg. With a period of 0.69 these keys
    // fall at 0, 0.1725, 0.345 and 0.5175.
    const Pose seq[4] = {c, p, Mirror(c), Mirror(p)};
    std::vector<Key> keys;
    for (int i = 0; i < 4; ++i) keys.push_back({period * 0.25f * static_cast<float>(i), seq[i]});
    // Repeats the first pose at the full period so the loop closes without a jump.
    keys.push_back({period, c});
    return keys;
}

// ---------------------------------------------------------------- jump and fall

std::vector<Key> JumpKeys(float length) {
    const Pose takeOff = Stand()
                             .H({0, -0.16f, 0})
                             .R(Spine, {24, 0, 0})
                             .R(ThighL, {-30, 0, 0})
                             .R(ShinL, {54, 0, 0})
                             .R(ThighR, {-12, 0, 0})
                             .R(ShinR, {40, 0, 0})
                             .R(UArmL, {40, 0, -14})
                             .R(UArmR, {40, 0, 14});
    const Pose tuck = Stand()
                          .H({0, 0.22f, 0})
                          .R(Spine, {20, 0, 0})
                          .R(Head, {-12, 0, 0})
                          .R(ThighL, {-80, 0, -6})
                          .R(ShinL, {110, 0, 0})
                          .R(ThighR, {-40, 0, 6})
                          .R(ShinR, {70, 0, 0})
                          .R(UArmL, {-120, 0, -30})
                          .R(FArmL, {-30, 0, 0})
                          .R(UArmR, {-60, 0, 40})
                          .R(FArmR, {-50, 0, 0});
    const Pose reach = Stand()
                           .H({0, 0.06f, 0})
                           .R(Spine, {10, 0, 0})
                           .R(ThighL, {-36, 0, 0})
                           .R(ShinL, {40, 0, 0})
                           .R(ThighR, {-16, 0, 0})
                           .R(ShinR, {30, 0, 0})
                           .R(UArmL, {-40, 0, -50})
                           .R(UArmR, {-40, 0, 50});
    const Pose land = Stand().H({0, -0.10f, 0}).R(Spine, {18, 0, 0}).R(ThighL, {-30, 0, 0}).R(ShinL, {50, 0, 0})
                          .R(ThighR, {-26, 0, 0}).R(ShinR, {46, 0, 0}).R(UArmL, {-20, 0, -30}).R(UArmR, {-20, 0, 30});
    // At length 1.05 the keys fall at 0, 0.315, 0.735, 0.924 and 1.05. The last is the run clip's
    // first pose, so he lands straight into the stride.
    return {{0.0f, takeOff}, {length * 0.3f, tuck}, {length * 0.7f, reach}, {length * 0.88f, land}, {length, RunContactR()}};
}

std::vector<Key> FallKeys(float length) {
    // A pose the run cycle passes through, so the arms rise out of a running stride.
    const Pose start = RunPassR();
    const Pose arms = Stand()
                          .R(Spine, {-4, 0, 0})
                          .R(Head, {-14, 0, 0})
                          .R(ThighL, {-30, 0, 0})
                          .R(ShinL, {40, 0, 0})
                          .R(ThighR, {14, 0, 0})
                          .R(ShinR, {50, 0, 0})
                          .R(UArmL, {-150, 0, -36})
                          .R(UArmR, {-150, 0, 36})
                          .R(FArmL, {-12, 0, 0})
                          .R(FArmR, {-12, 0, 0});
    Pose hold = arms;
    // Bones not named here stay as in arms; the upper arms come down from -150 to -100 and spread
    // wider.
    hold.R(UArmL, {-100, 0, -55}).R(UArmR, {-100, 0, 55}).R(ThighL, {-40, 0, 0}).R(ThighR, {-20, 0, 0});
    return {{0.0f, start}, {length * 0.4f, arms}, {length, hold}};
}

// ---------------------------------------------------------------- the catch

// A lunge onto the runner: the body throws forward, both arms reach out and clamp down, and he
// holds on.
std::vector<Key> AttackKeys(float length) {
    // Draws the arms back and sinks the hips by 0.12, so the lunge that follows reads as a push.
    const Pose wind = Stand()
                          .H({0, -0.12f, 0})
                          .R(Spine, {8, 0, 0})
                          .R(ThighL, {-40, 0, 0})
                          .R(ShinL, {50, 0, 0})
                          .R(ThighR, {20, 0, 0})
                          .R(ShinR, {40, 0, 0})
                          .R(UArmL, {30, 0, -30})
                          .R(UArmR, {30, 0, 30})
                          .R(FArmL, {-40, 0, 0})
                          .R(FArmR, {-40, 0, 0});
    // The hips move 0.30 forward of the model's origin. The head tilts back by 26 against the 34 +
    // 10 of spine and chest, which keeps his face largely on the runner.
    const Pose lunge = Stand()
                           .H({0, -0.04f, 0.30f})
                           .R(Spine, {34, 0, 0})
                           .R(Chest, {10, 0, 0})
                           .R(Head, {-26, 0, 0})
                           .R(ThighL, {-64, 0, 0})
                           .R(ShinL, {60, 0, 0})
                           .R(ThighR, {30, 0, 0})
                           .R(ShinR, {20, 0, 0})
                           .R(UArmL, {-100, 0, -24})
                           .R(UArmR, {-100, 0, 24})
                           .R(FArmL, {-6, 0, 0})
                           .R(FArmR, {-6, 0, 0});
    Pose grab = lunge;
    grab.R(UArmL, {-82, -10, -6}).R(UArmR, {-82, 10, 6}).R(FArmL, {-40, 0, 14}).R(FArmR, {-40, 0, -14});
    Pose hold = grab;
    // Repeats the 0.30 forward offset while the hips sink from -0.04 to -0.10; with a zero there
    // he would slide back during the hold.
    hold.H({0, -0.10f, 0.30f}).R(Spine, {28, 0, 0}).R(Head, {-18, 0, 0});
    return {{0.0f, RunContactR()}, {length * 0.2f, wind}, {length * 0.45f, lunge}, {length * 0.65f, grab}, {length, hold}};
}

// Standing over the fallen runner: stops, hands on hips, then wags a finger.
std::vector<Key> StanKeys(float length) {
    const Pose stop = Stand().H({0, -0.08f, 0}).R(Spine, {-6, 0, 0}).R(ThighL, {-20, 0, 0}).R(ShinL, {20, 0, 0})
                          .R(ThighR, {10, 0, 0}).R(ShinR, {16, 0, 0}).R(UArmL, {20, 0, -30}).R(UArmR, {20, 0, 30});
    const Pose hips = Stand()
                          .R(Spine, {-4, 0, 0})
                          .R(Head, {6, 0, 0})
                          .R(ThighL, {0, 0, -6})
                          .R(ThighR, {0, 0, 6})
                          .R(UArmL, {10, 0, -48})
                          .R(FArmL, {-10, 0, 95})
                          .R(UArmR, {10, 0, 48})
                          .R(FArmR, {-10, 0, -95});
    Pose wagA = hips;
    wagA.R(UArmR, {-70, 0, 20}).R(FArmR, {-70, 0, 0}).R(HandR, {0, 0, 18}).R(Head, {8, -8, 0});
    Pose wagB = wagA;
    // Only the right hand and the head's turn differ between the two wag poses, so the blend
    // swings the hand from 18 to -18 while the rest of the body stays still.
    wagB.R(HandR, {0, 0, -18}).R(Head, {8, 8, 0});
    // At length 2.4 the wag poses alternate every 0.24 from 0.96 to 1.92, then the hand returns to
    // the hip by 2.4.
    return {{0.0f, stop},        {length * 0.2f, hips}, {length * 0.4f, wagA}, {length * 0.5f, wagB},
            {length * 0.6f, wagA}, {length * 0.7f, wagB}, {length * 0.8f, wagA}, {length, hips}};
}

// ---------------------------------------------------------------- menu

// Waiting by the car: breathing, a look left and right, thumbs in the belt.
std::vector<Key> IdleKeys(float length) {
    Pose base = Stand()
                    .R(ThighL, {0, 0, -4})
                    .R(ThighR, {0, 0, 4})
                    .R(UArmL, {8, 0, -26})
                    .R(FArmL, {-20, 0, 60})
                    .R(UArmR, {8, 0, 26})
                    .R(FArmR, {-20, 0, -60});
    Pose breathe = base;
    breathe.H({0, 0.02f, 0}).R(Spine, {-3, 0, 0}).R(Head, {-4, 0, 0});
    Pose lookL = base;
    lookL.R(Head, {0, -28, 0}).R(Chest, {0, -6, 0});
    Pose lookR = base;
    lookR.R(Head, {0, 28, 0}).R(Chest, {0, 6, 0});
    // Starts and ends on base because this clip loops, and passes through base at 0.55 so that he
    // faces forward again between the two looks.
    return {{0.0f, base},           {length * 0.2f, breathe}, {length * 0.4f, lookL},
            {length * 0.55f, base}, {length * 0.75f, lookR},  {length, base}};
}

struct Clips {
    AnimationClipPtr run, jump, fall, stan, attack, idle;
};

const Clips& AllClips() {
    static const Clips clips = [] {
        Clips c;
        // Each length goes both to the clip and to its key function; the two must match, or the
        // last key would miss the clip's end. Only the run and the idle loop, and only they repeat
        // their first pose at the end.
        c.run = MakeClip(kClipRun, kRunCycle, true, RunKeys(kRunCycle));
        c.jump = MakeClip(kClipJump, kJumpLength, false, JumpKeys(kJumpLength));
        c.fall = MakeClip(kClipFall, kFallLength, false, FallKeys(kFallLength));
        c.stan = MakeClip(kClipStan, kStanLength, false, StanKeys(kStanLength));
        c.attack = MakeClip(kClipAttack, kAttackLength, false, AttackKeys(kAttackLength));
        c.idle = MakeClip(kClipIdleStart, kIdleLength, true, IdleKeys(kIdleLength));
        return c;
    }();
    return clips;
}

}  // namespace

// Sets only the controller's fields. The clip player is separate, and BuildEnemyTemplate adds the
// same clips to it afterwards.
void AssignPursuerClips(EnemyController& enemy) {
    const Clips& c = AllClips();
    enemy.aniRun = c.run;
    enemy.aniJump = c.jump;
    enemy.aniFall = c.fall;
    enemy.aniStan = c.stan;
    enemy.aniAttack = c.attack;
    enemy.aniIdleStart = c.idle;
}

}  // namespace rl::content::pursuer
