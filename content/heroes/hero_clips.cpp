/*
 * Builds the hero's animation clips in code from hand-set key poses and hands them to a
 * HeroController. Pose functions give single stances, the Keys functions place them in time, and
 * MakeClip applies an optional tweak before MakePoseClip turns the keys into a clip. Clips() does
 * this once for the whole set, and AssignHeroClips copies the results into a controller's fields.
 * Key times are fractions of the clip's length, so changing a length stretches the motion without
 * touching the poses. Many clips begin or end on a shared pose, mainly RunContactR, BoardStance or
 * Hang, and editing one of these affects every clip that joins there.
 */
#include "content/heroes/hero_clips.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/heroes/hero_bones.h"
#include "content/heroes/hero_tuning.h"
#include "content/heroes/skeleton_pose.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/transform.h"
#include "runner/hero_controller.h"

namespace rl::content::heroes {

namespace {

using namespace rl::content::skeleton;

// Where the hips bone rests in the model (the figure is built around it).
constexpr glm::vec3 kHipsRest{0.0f, 0.92f, 0.0f};

using Tweak = std::function<void(Pose&, float u)>;  // u: 0..1 through the clip

// The neutral base for the poses on foot: arms 9 degrees off the body, elbows bent by 12. Most
// on-foot poses start from it and name only the joints that differ, so a change here shows in many
// clips. The board, jetpack, bike, ball and hanging poses start from an empty Pose instead.
Pose Stand() {
    return Pose{}
        .R(UArmL, {0, 0, -9})
        .R(UArmR, {0, 0, 9})
        .R(FArmL, {-12, 0, 0})
        .R(FArmR, {-12, 0, 0});
}

// The keys come by value, so the tweak edits this clip's own copy. It runs on finished poses,
// after any mirroring the caller did, and gets each key's place in the clip: a key at 0.3 in a
// clip 0.6 long gets 0.5. A clip of zero length passes 0 instead of dividing by zero.
AnimationClipPtr MakeClip(std::string name, float length, bool loop, std::vector<Key> keys, const Tweak& tweak = {}) {
    if (tweak)
        for (Key& k : keys) tweak(k.pose, length > 0.0f ? k.time / length : 0.0f);
    return MakePoseClip(std::move(name), length, loop, keys, kHipsRest);
}

// Keys spread evenly over a clip: poses[i] at i / (n - 1) of the length.
std::vector<Key> Even(float length, std::vector<Pose> poses) {
    // Five poses over a length of 2 land at 0, 0.5, 1, 1.5 and 2. A single pose goes to time 0,
    // which also avoids dividing by n - 1 = 0, and an empty list gives no keys. For a loop, the
    // caller repeats the first pose at the end.
    std::vector<Key> keys;
    const size_t n = poses.size();
    for (size_t i = 0; i < n; ++i)
        keys.push_back({n > 1 ? length * static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f, poses[i]});
    return keys;
}

// ---------------------------------------------------------------- running

Pose RunContactR() {
    // The right foot lands in front: a negative x angle swings a thigh or an arm forward, so the
    // right leg is at -52 and the left at 36. The arms go against the legs, left forward and right
    // back. Rolls, crashes, power-up moves and the side moves on foot also start from this pose,
    // so they follow from a run without their own lead-in.
    return Stand()
        .H({0, -0.05f, 0})
        .R(Hips, {0, -6, 0})
        .R(Spine, {14, 0, 0})
        .R(Chest, {0, 8, 0})
        .R(Head, {-8, 0, 0})
        .R(ThighR, {-52, 0, 0})
        .R(ShinR, {24, 0, 0})
        .R(FootR, {10, 0, 0})
        .R(ThighL, {36, 0, 0})
        .R(ShinL, {78, 0, 0})
        .R(FootL, {22, 0, 0})
        .R(UArmL, {-58, 0, -12})
        .R(FArmL, {-82, 0, 0})
        .R(UArmR, {46, 0, 12})
        .R(FArmR, {-48, 0, 0});
}

// The right foot under the body, the left leg swinging through.
Pose RunPassR() {
    // The body is highest here, 0.07 up against 0.05 down at contact, which gives the run its
    // bounce on both steps. The left shin folds to 102 so that the foot clears the ground as it
    // passes.
    return Stand()
        .H({0, 0.07f, 0})
        .R(Spine, {12, 0, 0})
        .R(Head, {-7, 0, 0})
        .R(ThighR, {8, 0, 0})
        .R(ShinR, {22, 0, 0})
        .R(ThighL, {-26, 0, 0})
        .R(ShinL, {102, 0, 0})
        .R(FootL, {15, 0, 0})
        .R(UArmL, {-8, 0, -12})
        .R(FArmL, {-75, 0, 0})
        .R(UArmR, {8, 0, 12})
        .R(FArmR, {-70, 0, 0});
}

// One cycle is two steps: right contact, right pass, then both mirrored for the left foot, a
// quarter period apart. With period 0.6 and 2 cycles the keys fall at 0, 0.15 and so on to 1.05,
// and the closing key comes at 1.2. That ninth key repeats the first pose, so the loop has no
// seam.
std::vector<Key> RunCycle(float period, int cycles) {
    std::vector<Key> keys;
    const Pose c = RunContactR(), p = RunPassR();
    const Pose seq[4] = {c, p, Mirror(c), Mirror(p)};
    for (int i = 0; i < cycles * 4; ++i) keys.push_back({period * 0.25f * static_cast<float>(i), seq[i % 4]});
    keys.push_back({period * static_cast<float>(cycles), c});
    return keys;
}

// Holding the magnet out in front with the right hand.
void HoldMagnet(Pose& p, float) {
    // Used as a Tweak, but it ignores the progress argument: the right arm is held the same way in
    // every key while the rest of the body moves on.
    p.R(UArmR, {-84, 0, 4}).R(FArmR, {-12, 0, 0}).R(HandR, {-10, 0, 0});
}

// ---------------------------------------------------------------- hoverboard, jetpack, hoverbike stances

Pose BoardStance() {
    // The body stands sideways on the board while the face looks along the track: the hips turn by
    // 50 and the spine, chest and head turn back by 28, 14 and 12, leaving about -4. Change one of
    // these turns and another must make up for it.
    return Pose{}
        .H({0, -0.14f, 0})
        .R(Hips, {0, 50, 0})
        .R(Spine, {10, -28, 0})
        .R(Chest, {0, -14, 0})
        .R(Head, {-6, -12, 0})
        .R(ThighL, {-34, 0, -10})
        .R(ShinL, {48, 0, 0})
        .R(FootL, {-14, 0, 0})
        .R(ThighR, {-22, 0, 12})
        .R(ShinR, {40, 0, 0})
        .R(FootR, {-16, 0, 0})
        .R(UArmL, {-10, 0, -58})
        .R(FArmL, {-22, 0, 0})
        .R(UArmR, {10, 0, 52})
        .R(FArmR, {-22, 0, 0});
}

// Legs trail behind with pointed feet and bent arms reach forward. The right leg trails further
// than the left, so this pose and its mirror image are not the same.
Pose Hover() {
    return Pose{}
        .R(Spine, {8, 0, 0})
        .R(Head, {-6, 0, 0})
        .R(ThighL, {14, 0, -4})
        .R(ShinL, {34, 0, 0})
        .R(FootL, {30, 0, 0})
        .R(ThighR, {26, 0, 4})
        .R(ShinR, {46, 0, 0})
        .R(FootR, {30, 0, 0})
        .R(UArmL, {-56, 0, 12})
        .R(FArmL, {-42, 0, 0})
        .R(UArmR, {-56, 0, -12})
        .R(FArmR, {-42, 0, 0});
}

// The thighs go forward by 82 and the shins fold back by 78, so the lower legs hang almost
// upright. The head tips back by 16 against the spine's 22, which keeps the face up. Left and
// right match, so mirroring leaves the pose as it is.
Pose Seated() {
    return Pose{}
        .H({0, -0.26f, 0})
        .R(Spine, {22, 0, 0})
        .R(Head, {-16, 0, 0})
        .R(ThighL, {-82, 0, -8})
        .R(ShinL, {78, 0, 0})
        .R(ThighR, {-82, 0, 8})
        .R(ShinR, {78, 0, 0})
        .R(UArmL, {-66, 0, 14})
        .R(FArmL, {-24, 0, 0})
        .R(UArmR, {-66, 0, -14})
        .R(FArmR, {-24, 0, 0});
}

// A gentle sway: rolling side to side and bobbing, once per length.
std::vector<Key> Sway(const Pose& base, float length, float roll, float bob) {
    // With roll 5 and bob 0.04, the body is rolled by 5 and 0.04 higher at a quarter of the
    // length, then rolled by -5 and 0.04 lower at three quarters. The base pose stands at the
    // start, middle and end, so the loop closes and other clips can join on the base.
    Pose a = base, b = base, c = base;
    a.A(Hips, {0, 0, roll});
    a.hips.y += bob;
    c.A(Hips, {0, 0, -roll});
    c.hips.y -= bob;
    return Even(length, {b, a, b, c, b});
}

// ---------------------------------------------------------------- side moves: lean into the lane change

std::vector<Key> LeanLeft(const Pose& from, float length, float lean) {
    // The spine adds to the hips' lean and the head works against it: a lean of 20 puts 6 on the
    // spine and -12 on the head, so the head ends at about 14. The full lean comes at 0.3 of the
    // length, a quarter of it is left at 0.7, and the last key is the starting pose again, ready
    // for the run clip.
    Pose in = from;
    in.A(Hips, {0, 0, lean}).A(Spine, {0, 0, lean * 0.3f}).A(Head, {0, 0, -lean * 0.6f});
    in.A(ThighL, {-10, 0, -16}).A(ThighR, {0, 0, -8}).A(UArmR, {0, 0, 38}).A(UArmL, {0, 0, -14});
    Pose out = from;
    out.A(Hips, {0, 0, lean * 0.25f});
    return {{0.0f, from}, {length * 0.3f, in}, {length * 0.7f, out}, {length, from}};
}

// Turns a left-hand move into the right-hand one. The times stay, and the first and last poses are
// mirrored along with the rest, so a caller who needs a certain start pose has to pass in its
// mirror image.
std::vector<Key> MirrorKeys(std::vector<Key> keys) {
    for (Key& k : keys) k.pose = Mirror(k.pose);
    return keys;
}

// ---------------------------------------------------------------- jumps

std::vector<Key> JumpKeys(float length) {
    // Knees bent and both arms swung back, gathering for the leap.
    const Pose takeOff = Stand()
                             .H({0, -0.16f, 0})
                             .R(Spine, {22, 0, 0})
                             .R(ThighL, {-32, 0, 0})
                             .R(ShinL, {56, 0, 0})
                             .R(ThighR, {-12, 0, 0})
                             .R(ShinR, {42, 0, 0})
                             .R(UArmL, {42, 0, -12})
                             .R(UArmR, {42, 0, 12});
    // Arms thrown up and the right leg left behind with its foot pointed: the moment of leaving
    // the ground.
    const Pose stretch = Stand()
                             .H({0, 0.06f, 0})
                             .R(Spine, {4, 0, 0})
                             .R(Head, {-14, 0, 0})
                             .R(ThighL, {-42, 0, 0})
                             .R(ShinL, {32, 0, 0})
                             .R(ThighR, {12, 0, 0})
                             .R(ShinR, {12, 0, 0})
                             .R(FootR, {30, 0, 0})
                             .R(UArmL, {-150, 0, -22})
                             .R(UArmR, {-150, 0, 22})
                             .R(FArmL, {-10, 0, 0})
                             .R(FArmR, {-10, 0, 0});
    // The highest point, with both knees drawn up and the hips raised by 0.26 on top of whatever
    // height the hero object itself has.
    const Pose tuck = Stand()
                          .H({0, 0.26f, 0})
                          .R(Spine, {26, 0, 0})
                          .R(Head, {-10, 0, 0})
                          .R(ThighL, {-86, 0, -6})
                          .R(ShinL, {122, 0, 0})
                          .R(ThighR, {-72, 0, 6})
                          .R(ShinR, {112, 0, 0})
                          .R(UArmL, {-70, 0, -28})
                          .R(FArmL, {-60, 0, 0})
                          .R(UArmR, {-70, 0, 28})
                          .R(FArmR, {-60, 0, 0});
    // The legs come down and the arms spread to the sides for balance.
    const Pose open = Stand()
                          .H({0, 0.08f, 0})
                          .R(Spine, {10, 0, 0})
                          .R(ThighL, {-40, 0, 0})
                          .R(ShinL, {46, 0, 0})
                          .R(ThighR, {-20, 0, 0})
                          .R(ShinR, {36, 0, 0})
                          .R(UArmL, {-30, 0, -62})
                          .R(UArmR, {-30, 0, 62});
    // The knees stay soft for the touchdown. The clip ends here and not in a run pose.
    const Pose land = Stand()
                          .H({0, -0.04f, 0})
                          .R(Spine, {16, 0, 0})
                          .R(ThighL, {-26, 0, 0})
                          .R(ShinL, {42, 0, 0})
                          .R(ThighR, {-16, 0, 0})
                          .R(ShinR, {36, 0, 0})
                          .R(UArmL, {-20, 0, -36})
                          .R(UArmR, {-20, 0, 36});
    // The push-off is quick and the flight slow: for a length of 1 the keys are at 0, 0.14, 0.45,
    // 0.75 and 1.
    return {{0.0f, takeOff},
            {length * 0.14f, stretch},
            {length * 0.45f, tuck},
            {length * 0.75f, open},
            {length, land}};
}

// A tucked ball turning full somersaults about the hips.
Pose Tucked() {
    // Shared by the flip and the ground roll. The raised hips suit the flip in the air; RollKeys
    // puts its own height in their place.
    return Pose{}
        .H({0, 0.2f, 0})
        .R(Spine, {42, 0, 0})
        .R(Chest, {18, 0, 0})
        .R(Head, {28, 0, 0})
        .R(ThighL, {-112, 0, -6})
        .R(ShinL, {138, 0, 0})
        .R(ThighR, {-112, 0, 6})
        .R(ShinR, {138, 0, 0})
        .R(UArmL, {-62, 0, -14})
        .R(FArmL, {-88, 0, 0})
        .R(UArmR, {-62, 0, 14})
        .R(FArmR, {-88, 0, 0});
}

// Five keys turn the hips through 0, 90, 180, 270 and 360 degrees at even times. Quarter turns
// keep neighbouring keys less than half a turn apart, so the direction of the spin is never in
// doubt. The last pose looks like the first, which lets the clip loop for as many somersaults as
// the jump lasts.
std::vector<Key> FlipKeys(float length, const Pose& ball) {
    std::vector<Key> keys;
    for (int i = 0; i <= 4; ++i) {
        Pose p = ball;
        p.A(Hips, {90.0f * static_cast<float>(i), 0, 0});
        keys.push_back({length * 0.25f * static_cast<float>(i), p});
    }
    return keys;
}

// On the board: knees up to grab it, then back into the stance.
std::vector<Key> BoardJumpKeys(float length, bool trick) {
    // The clip opens in the crouch, not in the stance, so the push-off shows at once. Both legs
    // get the same change in each pose, which keeps the feet level with the board.
    const Pose stance = BoardStance();
    Pose crouch = stance;
    crouch.hips.y -= 0.12f;
    crouch.A(ThighL, {-14, 0, 0}).A(ShinL, {22, 0, 0}).A(ThighR, {-14, 0, 0}).A(ShinR, {22, 0, 0});
    Pose grab = stance;
    grab.hips.y += 0.2f;
    grab.A(ThighL, {-40, 0, 0}).A(ShinL, {58, 0, 0}).A(ThighR, {-40, 0, 0}).A(ShinR, {58, 0, 0});
    // The right hand reaches down for the board as the spine bends towards it.
    grab.R(UArmR, {30, 0, 8}).R(FArmR, {-10, 0, 0}).A(Spine, {20, 0, 0});
    // The trick differs only in the grab: the free left arm goes up and the head tips back.
    if (trick) grab.R(UArmL, {-160, 0, -30}).A(Head, {-15, 0, 0});
    // The grab stands twice, so it is held from 0.3 to 0.65 of the length before the return to the
    // stance.
    return {{0.0f, crouch}, {length * 0.3f, grab}, {length * 0.65f, grab}, {length, stance}};
}

// ---------------------------------------------------------------- roll

std::vector<Key> RollKeys(float length) {
    // The run pose folds into the ball within the first 0.12 of the length, the ball makes one
    // full turn, and the rest is for standing up.
    const Pose start = RunContactR();
    std::vector<Key> keys{{0.0f, start}};
    Pose ball = Tucked();
    // Replaces the ball's raised hips with a height near the ground: from the rest height of 0.92
    // down to 0.56.
    ball.hips = {0, -0.36f, 0};
    for (int i = 0; i <= 4; ++i) {
        Pose p = ball;
        p.A(Hips, {90.0f * static_cast<float>(i), 0, 0});
        // The five ball keys fall at 0.12, 0.29, 0.46, 0.63 and 0.8 of the length, a quarter turn
        // apart.
        keys.push_back({length * (0.12f + 0.17f * static_cast<float>(i)), p});
    }
    // Half risen, with one leg ahead of the other, so that the next running step can follow.
    Pose rise = Stand().H({0, -0.2f, 0}).R(Spine, {26, 0, 0}).R(ThighL, {-40, 0, 0}).R(ShinL, {60, 0, 0});
    rise.R(ThighR, {-20, 0, 0}).R(ShinR, {50, 0, 0});
    keys.push_back({length, rise});
    return keys;
}

// Crouched low on the board (the board stays under the feet).
std::vector<Key> BoardDuckKeys(float length) {
    // The hips sink to 0.56 below rest, against 0.14 in the stance, and the knees fold to match so
    // that the feet stay on the board. The duck is held from 0.2 to 0.75 of the length; starting
    // and ending in the stance joins it to the board's other clips.
    const Pose stance = BoardStance();
    Pose duck = stance;
    duck.hips = {0, -0.56f, 0};
    duck.R(ThighL, {-96, 0, -10}).R(ShinL, {132, 0, 0}).R(ThighR, {-90, 0, 12}).R(ShinR, {126, 0, 0});
    duck.A(Spine, {30, 0, 0}).A(Head, {-18, 0, 0}).R(UArmL, {-34, 0, -30}).R(UArmR, {-34, 0, 30});
    return {{0.0f, stance}, {length * 0.2f, duck}, {length * 0.75f, duck}, {length, stance}};
}

// ---------------------------------------------------------------- falls

std::vector<Key> FallKeys(float length, const Pose& legsFrom) {
    // The caller's pose decides the legs, so one function serves falls on foot, board, jetpack and
    // bike. The arms are overwritten in each later key: overhead first, then wider, then half
    // lowered.
    Pose a = legsFrom;
    a.R(UArmL, {-160, 0, -26}).R(UArmR, {-160, 0, 26}).R(FArmL, {-12, 0, 0}).R(FArmR, {-12, 0, 0});
    a.A(Spine, {-6, 0, 0}).R(Head, {-12, 0, 0});
    Pose b = a;
    b.R(UArmL, {-138, 0, -50}).R(UArmR, {-138, 0, 50});
    // The legs part by 30 degrees in all, a short kick in the air.
    b.A(ThighL, {-16, 0, 0}).A(ThighR, {14, 0, 0});
    // Built from the caller's pose again and not from b, so the kick and the backward lean are
    // gone by the end.
    Pose hold = legsFrom;
    hold.R(UArmL, {-92, 0, -52}).R(UArmR, {-92, 0, 52}).R(FArmL, {-20, 0, 0}).R(FArmR, {-20, 0, 0});
    hold.A(ThighL, {-10, 0, 0}).A(ThighR, {-10, 0, 0}).A(ShinL, {10, 0, 0}).A(ShinR, {10, 0, 0});
    return {{0.0f, legsFrom}, {length * 0.35f, a}, {length * 0.7f, b}, {length, hold}};
}

// The legs for falls without a vehicle: the left knee leads and the right shin trails behind.
Pose FootFall() {
    return Stand()
        .R(Spine, {6, 0, 0})
        .R(ThighL, {-30, 0, 0})
        .R(ShinL, {40, 0, 0})
        .R(ThighR, {16, 0, 0})
        .R(ShinR, {62, 0, 0});
}

// ---------------------------------------------------------------- crashes

std::vector<Key> DieFrontKeys(float length) {
    // A hit from the front: the body is thrown backwards and ends on its back, the hips turned by
    // -86 and moved 0.95 back. At 0.66 below the rest height of 0.92 they lie 0.26 above the
    // ground. The last pose stands at 0.7 and at the end, so the body lies still for the final
    // part.
    const Pose start = RunContactR();
    Pose hit = Stand().H({0, 0, -0.2f}).R(Spine, {-26, 0, 0}).R(Head, {-32, 0, 0});
    hit.R(UArmL, {-120, 0, -42}).R(UArmR, {-120, 0, 42}).R(ThighL, {-30, 0, 0}).R(ShinL, {30, 0, 0});
    Pose tip = hit;
    tip.H({0, -0.32f, -0.5f}).R(Hips, {-58, 0, 0}).R(ThighR, {-40, 0, 0}).R(ShinR, {40, 0, 0});
    Pose flat = Stand().H({0, -0.66f, -0.95f}).R(Hips, {-86, 0, 0}).R(Head, {10, 0, 0});
    flat.R(UArmL, {0, 0, -82}).R(UArmR, {0, 0, 82}).R(ThighL, {-18, 0, -8}).R(ShinL, {22, 0, 0});
    flat.R(ThighR, {-6, 0, 8}).R(ShinR, {8, 0, 0});
    return {{0.0f, start}, {length * 0.12f, hit}, {length * 0.4f, tip}, {length * 0.7f, flat}, {length, flat}};
}

// The opposite of DieFrontKeys: pushed from behind, the hero tips forward by 86 and ends face
// down, 0.95 ahead. The timing is the same, with the same still part at the end.
std::vector<Key> DieBackKeys(float length) {
    const Pose start = RunContactR();
    Pose shove = Stand().H({0, 0.05f, 0.2f}).R(Spine, {30, 0, 0}).R(Head, {24, 0, 0});
    shove.R(UArmL, {-90, 0, -30}).R(UArmR, {-90, 0, 30}).R(ThighL, {30, 0, 0}).R(ShinL, {40, 0, 0});
    Pose tip = shove;
    tip.H({0, -0.3f, 0.55f}).R(Hips, {58, 0, 0}).R(UArmL, {-130, 0, -20}).R(UArmR, {-130, 0, 20});
    Pose flat = Stand().H({0, -0.68f, 0.95f}).R(Hips, {86, 0, 0}).R(Head, {-30, 0, 0});
    flat.R(UArmL, {-150, 0, -30}).R(UArmR, {-150, 0, 30}).R(ThighL, {10, 0, -6}).R(ShinL, {30, 0, 0});
    flat.R(ThighR, {4, 0, 6}).R(ShinR, {12, 0, 0});
    return {{0.0f, start}, {length * 0.12f, shove}, {length * 0.4f, tip}, {length * 0.7f, flat}, {length, flat}};
}

// Thrown back toward the camera, ending spread out against the screen.
std::vector<Key> DieBackSceneKeys(float length) {
    // The turn to face the camera goes in two steps, 90 and then 180, so that the way round is
    // settled. The body flies back 4 units and up 1.6, then slides to 5.2 back while dropping by
    // 0.3, and stays there for the last fifth.
    const Pose start = RunContactR();
    Pose flung = Stand().H({0, 0.8f, -1.5f}).R(Hips, {-40, 90, 0}).R(Head, {-20, 0, 0});
    flung.R(UArmL, {-60, 0, -90}).R(UArmR, {40, 0, 100}).R(ThighL, {-50, 0, -20}).R(ShinL, {70, 0, 0});
    Pose spread = Stand().H({0, 1.6f, -4.0f}).R(Hips, {-10, 180, 0}).R(Head, {-6, 0, 0});
    spread.R(UArmL, {0, 0, -112}).R(UArmR, {0, 0, 112}).R(FArmL, {0, 0, -10}).R(FArmR, {0, 0, 10});
    spread.R(ThighL, {0, 0, -30}).R(ThighR, {0, 0, 30}).R(ShinL, {8, 0, 0}).R(ShinR, {8, 0, 0});
    Pose splat = spread;
    splat.H({0, 1.3f, -5.2f}).A(Hips, {8, 0, 0});
    return {{0.0f, start}, {length * 0.2f, flung}, {length * 0.55f, spread}, {length * 0.8f, splat}, {length, splat}};
}

// Caught: turns round to the pursuer with the hands up.
std::vector<Key> DieCatchKeys(float length) {
    // The turn passes through 120 on its way to 180, for the same reason as above: a single half
    // turn could go either way. The raised hands are held from 0.7 of the length on.
    const Pose start = RunContactR();
    Pose stumble = Stand().H({0, -0.1f, 0}).R(Hips, {0, 120, 0}).R(Spine, {-12, 0, 0});
    stumble.R(UArmL, {-80, 0, -40}).R(UArmR, {-80, 0, 40}).R(ThighL, {-24, 0, 0}).R(ShinL, {36, 0, 0});
    Pose hands = Stand().H({0, -0.04f, 0}).R(Hips, {0, 180, 0}).R(Head, {16, 0, 0});
    hands.R(UArmL, {-168, 0, -28}).R(UArmR, {-168, 0, 28}).R(FArmL, {-30, 0, 0}).R(FArmR, {-30, 0, 0});
    hands.R(ThighL, {-8, 0, 0}).R(ShinL, {14, 0, 0}).R(ThighR, {-8, 0, 0}).R(ShinR, {14, 0, 0});
    return {{0.0f, start}, {length * 0.35f, stumble}, {length * 0.7f, hands}, {length, hands}};
}

// ---------------------------------------------------------------- power-up moments

std::vector<Key> CallSkisKeys(float length) {
    // A hop with both knees up, leaving room for the board to appear under the feet. It ends
    // exactly in BoardStance, which is also the first key of the board's riding clip.
    const Pose start = RunContactR();
    Pose hop = Stand().H({0, 0.46f, 0}).R(ThighL, {-60, 0, 0}).R(ShinL, {90, 0, 0}).R(ThighR, {-60, 0, 0});
    hop.R(ShinR, {90, 0, 0}).R(UArmL, {-120, 0, -40}).R(UArmR, {-120, 0, 40});
    return {{0.0f, start}, {length * 0.4f, hop}, {length, BoardStance()}};
}

// Crouch, then shoot up with the arms overhead. The stretched pose is held from 0.6 of the length
// on.
std::vector<Key> SpringKeys(float length, bool cheer) {
    const Pose start = RunContactR();
    Pose crouch = Stand().H({0, -0.3f, 0}).R(Spine, {24, 0, 0}).R(ThighL, {-60, 0, 0}).R(ShinL, {96, 0, 0});
    crouch.R(ThighR, {-60, 0, 0}).R(ShinR, {96, 0, 0}).R(UArmL, {40, 0, -16}).R(UArmR, {40, 0, 16});
    Pose up = Stand().H({0, 0.1f, 0}).R(Head, {-16, 0, 0}).R(UArmL, {-170, 0, -24}).R(UArmR, {-170, 0, 24});
    up.R(FootL, {30, 0, 0}).R(FootR, {30, 0, 0});
    // The cheering version only spreads and bends the arms more; the timing and the legs are the
    // same.
    if (cheer) up.R(UArmL, {-160, 0, -48}).R(UArmR, {-160, 0, 48}).R(FArmL, {-30, 0, 0}).R(FArmR, {-30, 0, 0});
    return {{0.0f, start}, {length * 0.3f, crouch}, {length * 0.6f, up}, {length, up}};
}

// Hanging by both hands with the arms almost straight up. The way up ends in this pose, the ride
// starts and ends in it, and the way down starts from it, so the three balloon clips join without
// a jump.
Pose Hang() {
    return Pose{}
        .R(Head, {-12, 0, 0})
        .R(UArmL, {-176, 0, -8})
        .R(UArmR, {-176, 0, 8})
        .R(FArmL, {-6, 0, 0})
        .R(FArmR, {-6, 0, 0})
        .R(ThighL, {-14, 0, -4})
        .R(ShinL, {28, 0, 0})
        .R(ThighR, {6, 0, 4})
        .R(ShinR, {18, 0, 0})
        .R(FootL, {30, 0, 0})
        .R(FootR, {30, 0, 0});
}

// The look and the reach upwards come first, at 0.35 of the length; the hands have their hold from
// 0.7 on.
std::vector<Key> BalloonUpKeys(float length) {
    Pose reach = Stand().R(Head, {-30, 0, 0}).R(UArmL, {-172, 0, -12}).R(UArmR, {-172, 0, 12});
    reach.R(FootL, {20, 0, 0}).R(FootR, {20, 0, 0});
    return {{0.0f, RunContactR()}, {length * 0.35f, reach}, {length * 0.7f, Hang()}, {length, Hang()}};
}

// The legs swap places between the two side poses while the hips roll 4 degrees each way. Hang
// stands between them and at both ends, so the ride can loop.
std::vector<Key> BalloonDriverKeys(float length) {
    Pose a = Hang(), b = Hang();
    a.R(ThighL, {-26, 0, -4}).R(ThighR, {14, 0, 4}).A(Hips, {0, 0, 4});
    b.R(ThighL, {10, 0, -4}).R(ThighR, {-22, 0, 4}).A(Hips, {0, 0, -4});
    return Even(length, {Hang(), a, Hang(), b, Hang()});
}

// Lets go, lands in a deep crouch and comes up in the contact pose, the first key of the running
// clip.
std::vector<Key> BalloonDownKeys(float length) {
    Pose drop = Stand().R(UArmL, {-100, 0, -44}).R(UArmR, {-100, 0, 44}).R(ThighL, {-20, 0, 0}).R(ShinL, {30, 0, 0});
    Pose land = Stand().H({0, -0.3f, 0}).R(Spine, {24, 0, 0}).R(ThighL, {-62, 0, 0}).R(ShinL, {96, 0, 0});
    land.R(ThighR, {-58, 0, 0}).R(ShinR, {92, 0, 0}).R(UArmL, {-40, 0, -40}).R(UArmR, {-40, 0, 40});
    return {{0.0f, Hang()}, {length * 0.35f, drop}, {length * 0.7f, land}, {length, RunContactR()}};
}

// Running on while looking back over one shoulder (after a side bump).
std::vector<Key> LookBackKeys(float length) {
    // Two run cycles fill the clip, so the legs keep their rhythm while the upper body turns.
    const float period = length / 2.0f;
    std::vector<Key> keys = RunCycle(period, 2);
    for (Key& k : keys) {
        const float u = k.time / length;
        // The weight rises over the first 0.15, stays at 1 and falls over the last 0.2. The nine
        // keys are an eighth of the length apart: at 0.125 the weight is about 0.83, so the head
        // turns by about 57 of its 68 degrees; at 0.875 it is 0.625. It is 0 at both ends, so the
        // clip starts and ends as a plain run.
        const float w = u < 0.15f ? u / 0.15f : (u > 0.8f ? (1.0f - u) / 0.2f : 1.0f);
        k.pose.A(Chest, {0, -30 * w, 0}).A(Head, {4 * w, -68 * w, 0});
    }
    return keys;
}

// Riding along a wall on the left: leaning away from it, the left hand on the wall.
std::vector<Key> WallLeftKeys(float length) {
    // Starts in the board stance but ends in the wall pose, so the clip that follows has to bring
    // the hero back from there.
    Pose ride = BoardStance();
    ride.A(Hips, {0, 0, -18}).R(UArmL, {0, 0, -96}).R(FArmL, {0, 0, -20}).R(UArmR, {-120, 0, 40});
    ride.A(Head, {0, -20, 10});
    // A light push in the middle of the ride: the body leans a further 8 degrees and rises by
    // 0.08.
    Pose push = ride;
    push.A(Hips, {0, 0, -8});
    push.hips.y += 0.08f;
    return {{0.0f, BoardStance()}, {length * 0.25f, ride}, {length * 0.6f, push}, {length, ride}};
}

// ---------------------------------------------------------------- menu

std::vector<Key> IdleMenuKeys(float length) {
    // Breathing lifts the hips by only 0.015 while the head looks about.
    Pose in = Stand().R(UArmL, {0, 0, -11}).R(UArmR, {0, 0, 11});
    in.R(Head, {0, 10, 0});
    Pose out = Stand().H({0, 0.015f, 0}).R(Chest, {-3, 0, 0}).R(Head, {-4, -8, 0});
    // The fourth pose is a copy of out with another head turn, so the glance goes to the other
    // side the second time and the loop looks less regular. Beginning and ending on in closes it.
    return Even(length, {in, out, in, Pose(out).R(Head, {-4, 14, 0}), in});
}

// A dance on the spot: each dip throws the right arm up and each rise brings it down. The dip
// stands first, third and last, so the loop closes.
std::vector<Key> ActionMenuKeys(float length) {
    Pose down = Stand().H({0, -0.07f, 0}).R(ThighL, {-14, 0, -4}).R(ShinL, {24, 0, 0}).R(ThighR, {-14, 0, 4});
    down.R(ShinR, {24, 0, 0}).R(Head, {10, 0, 0}).R(UArmR, {-162, 0, 18}).R(FArmR, {-18, 0, 0});
    down.R(UArmL, {-20, 0, -30}).R(FArmL, {-100, 0, 0});
    Pose up = Stand().R(Head, {-6, 0, 0}).R(UArmR, {-70, 0, 30}).R(FArmR, {-100, 0, 0});
    up.R(UArmL, {-10, 0, -24}).R(FArmL, {-90, 0, 0}).A(Hips, {0, 8, 0});
    Pose up2 = up;
    // The twist goes the other way on the second rise: 8 - 16 = -8.
    up2.A(Hips, {0, -16, 0});
    return Even(length, {down, up, down, up2, down});
}

// A startled jump, then a crouch ready to run. It begins in the neutral stance and ends in the
// contact pose, so it leads from the menu straight into the run.
std::vector<Key> OhNoMenuKeys(float length) {
    Pose startle = Stand().H({0, 0.14f, 0}).R(Spine, {-12, 0, 0}).R(Head, {-22, 0, 0});
    startle.R(UArmL, {-118, 0, -52}).R(UArmR, {-118, 0, 52}).R(FArmL, {-62, 0, 0}).R(FArmR, {-62, 0, 0});
    Pose ready = Stand().H({0, -0.14f, 0}).R(Spine, {22, 0, 0}).R(ThighL, {-32, 0, 0}).R(ShinL, {52, 0, 0});
    ready.R(ThighR, {10, 0, 0}).R(ShinR, {40, 0, 0}).R(UArmL, {30, 0, -12}).R(UArmR, {-40, 0, 12});
    return {{0.0f, Stand()}, {length * 0.25f, startle}, {length * 0.6f, ready}, {length, RunContactR()}};
}

// ---------------------------------------------------------------- the whole set, built once

struct ClipSet {
    // The names join a move with what the hero rides or carries. A Magnet clip uses the keys of
    // its plain partner with HoldMagnet on top, except downMagnet.
    AnimationClipPtr idleMenu, actionMenu, ohNoMenu;
    AnimationClipPtr runNormal, runMagnet, runSkis, runSkisMagnet, runRocket, runRocketMagnet, runCable,
        runCableMagnet, runJumper, runBonus;
    AnimationClipPtr jumpNormal, jumpPower, jumpMagnet, jumpMagnetPower, jumpSkis, jumpSkisPower, jumpSkisMagnet,
        jumpSkisMagnetPower;
    AnimationClipPtr fallNormal, fallMagnet, fallSkis, fallSkisMagnet, fallRocket, fallCable, fallJumper;
    AnimationClipPtr leftNormal, leftMagnet, leftSkis, leftSkisMagnet, leftRocket, leftRocketMagnet, leftCable,
        leftCableMagnet;
    AnimationClipPtr rightNormal, rightMagnet, rightSkis, rightSkisMagnet, rightRocket, rightRocketMagnet,
        rightCable, rightCableMagnet;
    AnimationClipPtr downNormal, downMagnet, downSkis, downSkisMagnet;
    AnimationClipPtr callSkis, moveUp, moveDown, driver, sideLeft, sideRight;
    AnimationClipPtr leftSkisWall, rightSkisWall, leftSkisWallMagnet, rightSkisWallMagnet;
    AnimationClipPtr dieFront, dieBack, dieBackScene, dieCatch;
};

// The first call builds every clip and later calls return the same set. All heroes therefore share
// the clips, and a change made to one through any hero shows on all of them.
const ClipSet& Clips() {
    static const ClipSet set = [] {
        ClipSet s;
        const Tweak magnet = HoldMagnet;
        s.idleMenu = MakeClip("IdleMenu", kIdleMenuLength, true, IdleMenuKeys(kIdleMenuLength));
        s.actionMenu = MakeClip("ActionMenu", kActionMenuLength, true, ActionMenuKeys(kActionMenuLength));
        s.ohNoMenu = MakeClip("OhNoMenu", kOhNoMenuLength, false, OhNoMenuKeys(kOhNoMenuLength));

        s.runNormal = MakeClip("RunNormal", kRunCycle, true, RunCycle(kRunCycle, 1));
        s.runMagnet = MakeClip("RunMagnet", kRunCycle, true, RunCycle(kRunCycle, 1), magnet);
        // The riding clips are one Sway with different bases and amounts: the board rolls most and
        // bobs least, the jetpack rolls least and bobs most, and the bike lies between.
        s.runSkis = MakeClip("RunSkis", kHoverCycle, true, Sway(BoardStance(), kHoverCycle, 5.0f, 0.04f));
        s.runSkisMagnet =
            MakeClip("RunSkisMagnet", kHoverCycle, true, Sway(BoardStance(), kHoverCycle, 5.0f, 0.04f), magnet);
        s.runRocket = MakeClip("RunRocket", kHoverCycle, true, Sway(Hover(), kHoverCycle, 3.0f, 0.08f));
        s.runRocketMagnet =
            MakeClip("RunRocketMagnet", kHoverCycle, true, Sway(Hover(), kHoverCycle, 3.0f, 0.08f), magnet);
        s.runCable = MakeClip("RunCable", kHoverCycle, true, Sway(Seated(), kHoverCycle, 4.0f, 0.05f));
        s.runCableMagnet =
            MakeClip("RunCableMagnet", kHoverCycle, true, Sway(Seated(), kHoverCycle, 4.0f, 0.05f), magnet);
        // These two play once although they count as runs: they end stretched out, far from their
        // first pose, and would snap back if looped.
        s.runJumper = MakeClip("RunJumper", kSpringLength, false, SpringKeys(kSpringLength, false));
        s.runBonus = MakeClip("RunBonus", kSpringLength, false, SpringKeys(kSpringLength, true));

        s.jumpNormal = MakeClip("JumpNormal", kJumpLength, false, JumpKeys(kJumpLength));
        // The somersault is the only jump on foot that loops; its length is one turn, not the
        // whole jump.
        s.jumpPower = MakeClip("JumpPower", kFlipLength, true, FlipKeys(kFlipLength, Tucked()));
        s.jumpMagnet = MakeClip("JumpMagnet", kJumpLength, false, JumpKeys(kJumpLength), magnet);
        s.jumpMagnetPower = MakeClip("JumpMagnetPower", kFlipLength, true, FlipKeys(kFlipLength, Tucked()), magnet);
        s.jumpSkis = MakeClip("JumpSkis", kJumpLength, false, BoardJumpKeys(kJumpLength, false));
        s.jumpSkisPower = MakeClip("JumpSkisPower", kJumpLength, false, BoardJumpKeys(kJumpLength, true));
        s.jumpSkisMagnet = MakeClip("JumpSkisMagnet", kJumpLength, false, BoardJumpKeys(kJumpLength, false), magnet);
        s.jumpSkisMagnetPower =
            MakeClip("JumpSkisMagnetPower", kJumpLength, false, BoardJumpKeys(kJumpLength, true), magnet);

        // Each fall takes its legs from the matching stance, so the feet do not leave the board or
        // the seat when the hero drops.
        s.fallNormal = MakeClip("FallNormal", kFallLength, false, FallKeys(kFallLength, FootFall()));
        s.fallMagnet = MakeClip("FallMagnet", kFallLength, false, FallKeys(kFallLength, FootFall()), magnet);
        s.fallSkis = MakeClip("FallSkis", kFallLength, false, FallKeys(kFallLength, BoardStance()));
        s.fallSkisMagnet = MakeClip("FallSkisMagnet", kFallLength, false, FallKeys(kFallLength, BoardStance()), magnet);
        s.fallRocket = MakeClip("FallRocket", kFallLength, false, FallKeys(kFallLength, Hover()));
        s.fallCable = MakeClip("FallCable", kFallLength, false, FallKeys(kFallLength, Seated()));
        s.fallJumper = MakeClip("FallJumper", kFallLength, false, FallKeys(kFallLength, FootFall()));

        // Mirrors first and lets MakeClip add the magnet afterwards. The other way round, the
        // mirror would move the magnet arm to the left side in all the right-hand clips.
        const auto side = [&](const char* name, const Pose& from, float lean, bool withMagnet, bool right) {
            std::vector<Key> keys = LeanLeft(from, kSideLength, lean);
            if (right) keys = MirrorKeys(std::move(keys));
            return MakeClip(name, kSideLength, false, std::move(keys), withMagnet ? magnet : Tweak{});
        };
        // The lean depends on the ride: 20 on foot, 16 on the board, 24 with the jetpack and 26 on
        // the bike.
        s.leftNormal = side("LeftNormal", RunContactR(), 20.0f, false, false);
        s.leftMagnet = side("LeftMagnet", RunContactR(), 20.0f, true, false);
        s.leftSkis = side("LeftSkis", BoardStance(), 16.0f, false, false);
        s.leftSkisMagnet = side("LeftSkisMagnet", BoardStance(), 16.0f, true, false);
        s.leftRocket = side("LeftRocket", Hover(), 24.0f, false, false);
        s.leftRocketMagnet = side("LeftRocketMagnet", Hover(), 24.0f, true, false);
        s.leftCable = side("LeftCable", Seated(), 26.0f, false, false);
        s.leftCableMagnet = side("LeftCableMagnet", Seated(), 26.0f, true, false);
        // The start pose goes in mirrored because side() mirrors it back: the clip then opens and
        // closes on the real RunContactR while only the lean changes sides. The board clips below
        // do the same, since the rider must not change feet on the way.
        s.rightNormal = side("RightNormal", Mirror(RunContactR()), 20.0f, false, true);
        s.rightMagnet = side("RightMagnet", Mirror(RunContactR()), 20.0f, true, true);
        s.rightSkis = side("RightSkis", Mirror(BoardStance()), 16.0f, false, true);
        s.rightSkisMagnet = side("RightSkisMagnet", Mirror(BoardStance()), 16.0f, true, true);
        s.rightRocket = side("RightRocket", Hover(), 24.0f, false, true);
        s.rightRocketMagnet = side("RightRocketMagnet", Hover(), 24.0f, true, true);
        s.rightCable = side("RightCable", Seated(), 26.0f, false, true);
        s.rightCableMagnet = side("RightCableMagnet", Seated(), 26.0f, true, true);

        s.downNormal = MakeClip("DownNormal", kRollLength, false, RollKeys(kRollLength));
        // The same keys as the plain roll and no magnet tweak: an arm held out would break the
        // ball.
        s.downMagnet = MakeClip("DownMagnet", kRollLength, false, RollKeys(kRollLength));
        // On the board, ducking takes the place of rolling and lasts just as long.
        s.downSkis = MakeClip("DownSkis", kRollLength, false, BoardDuckKeys(kRollLength));
        s.downSkisMagnet = MakeClip("DownSkisMagnet", kRollLength, false, BoardDuckKeys(kRollLength), magnet);

        s.callSkis = MakeClip("CallSkis", kCallSkisLength, false, CallSkisKeys(kCallSkisLength));
        s.moveUp = MakeClip("BalloonUp", kBalloonUpLength, false, BalloonUpKeys(kBalloonUpLength));
        s.moveDown = MakeClip("BalloonDown", kBalloonDownLength, false, BalloonDownKeys(kBalloonDownLength));
        s.driver = MakeClip("BalloonDriver", kHoverCycle, true, BalloonDriverKeys(kHoverCycle));
        s.sideLeft = MakeClip("SideLeft", kLookLength, false, LookBackKeys(kLookLength));
        // The mirror swaps the feet as well, so this clip begins on the left foot and looks over
        // the other shoulder.
        s.sideRight = MakeClip("SideRight", kLookLength, false, MirrorKeys(LookBackKeys(kLookLength)));

        s.leftSkisWall = MakeClip("LeftSkisWall", kWallLength, false, WallLeftKeys(kWallLength));
        s.rightSkisWall = MakeClip("RightSkisWall", kWallLength, false, MirrorKeys(WallLeftKeys(kWallLength)));
        s.leftSkisWallMagnet = MakeClip("LeftSkisWallMagnet", kWallLength, false, WallLeftKeys(kWallLength), magnet);
        // Mirrored before the tweak, as in side(), so the magnet stays in the right hand on this
        // wall too.
        s.rightSkisWallMagnet =
            MakeClip("RightSkisWallMagnet", kWallLength, false, MirrorKeys(WallLeftKeys(kWallLength)), magnet);

        s.dieFront = MakeClip("DieFront", kDieLength, false, DieFrontKeys(kDieLength));
        s.dieBack = MakeClip("DieBack", kDieLength, false, DieBackKeys(kDieLength));
        s.dieBackScene = MakeClip("DieBackScene", kDieSceneLength, false, DieBackSceneKeys(kDieSceneLength));
        s.dieCatch = MakeClip("DieCatch", kDieLength, false, DieCatchKeys(kDieLength));
        return s;
    }();
    return set;
}

}  // namespace

// Overwrites the controller's clip fields with the shared set; the first call also builds it. A
// new clip needs three edits: a field in ClipSet, a line in Clips() and a line here.
void AssignHeroClips(HeroController& h) {
    const ClipSet& s = Clips();
    h.aniIdleMenu = s.idleMenu;
    h.aniActionMenu = s.actionMenu;
    h.aniOhNoMenu = s.ohNoMenu;
    h.aniRunNormal = s.runNormal;
    h.aniRunMagnet = s.runMagnet;
    h.aniRunSkis = s.runSkis;
    h.aniRunSkisMagnet = s.runSkisMagnet;
    h.aniRunRocket = s.runRocket;
    h.aniRunRocketMagnet = s.runRocketMagnet;
    h.aniRunCable = s.runCable;
    h.aniRunCableMagnet = s.runCableMagnet;
    // Both spring clips go into run fields, the plain one for the jumper and the cheering one for
    // the bonus.
    h.aniRunJumper = s.runJumper;
    h.aniRunBonus = s.runBonus;
    h.aniJumpNormal = {s.jumpNormal};
    h.aniJumpPower = {s.jumpPower};
    h.aniJumpMagnet = {s.jumpMagnet};
    h.aniJumpMagnetPower = {s.jumpMagnetPower};
    h.aniJumpSkis = {s.jumpSkis};
    h.aniJumpSkisPower = {s.jumpSkisPower};
    h.aniJumpSkisMagnet = {s.jumpSkisMagnet};
    h.aniJumpSkisMagnetPower = {s.jumpSkisMagnetPower};
    h.aniFallNormal = s.fallNormal;
    h.aniFallMagnet = s.fallMagnet;
    h.aniFallSkis = s.fallSkis;
    h.aniFallSkisMagnet = s.fallSkisMagnet;
    h.aniFallRocket = s.fallRocket;
    h.aniFallCable = s.fallCable;
    h.aniFallJumper = s.fallJumper;
    h.aniLeftNormal = s.leftNormal;
    h.aniLeftMagnet = s.leftMagnet;
    h.aniLeftSkis = s.leftSkis;
    h.aniLeftSkisMagnet = s.leftSkisMagnet;
    h.aniLeftRocket = s.leftRocket;
    h.aniLeftRocketMagnet = s.leftRocketMagnet;
    h.aniLeftCable = {s.leftCable};
    h.aniLeftCableMagnet = {s.leftCableMagnet};
    h.aniRightNormal = s.rightNormal;
    h.aniRightMagnet = s.rightMagnet;
    h.aniRightSkis = s.rightSkis;
    h.aniRightSkisMagnet = s.rightSkisMagnet;
    h.aniRightRocket = s.rightRocket;
    h.aniRightRocketMagnet = s.rightRocketMagnet;
    h.aniRightCable = {s.rightCable};
    h.aniRightCableMagnet = {s.rightCableMagnet};
    h.aniDownNormal = {s.downNormal};
    h.aniDownMagnet = {s.downMagnet};
    h.aniDownSkis = {s.downSkis};
    h.aniDownSkisMagnet = {s.downSkisMagnet};
    h.aniCallSkis = s.callSkis;
    // The balloon clips: the way up, the way down and the ride between them.
    h.aniMoveUp = s.moveUp;
    h.aniMoveDown = s.moveDown;
    h.aniDriver = s.driver;
    h.aniSideLeft = s.sideLeft;
    h.aniSideRight = s.sideRight;
    h.aniLeftSkisWall = s.leftSkisWall;
    h.aniRightSkisWall = s.rightSkisWall;
    h.aniLeftSkisWallMagnet = s.leftSkisWallMagnet;
    h.aniRightSkisWallMagnet = s.rightSkisWallMagnet;
    h.aniDieFront = s.dieFront;
    h.aniDieBack = s.dieBack;
    h.aniDieBackScene = s.dieBackScene;
    h.aniDieCatch = s.dieCatch;
}

}  // namespace rl::content::heroes
