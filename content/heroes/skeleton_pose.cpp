/*
 * Turns poses given as Euler angles into animation clips and builds the object tree those clips
 * drive. BonePaths spells out where each bone lies below the model object, and MakePoseClip
 * addresses its tracks by those paths, so they must match the nesting that BuildSkeleton creates.
 * Mirror derives the opposite side's pose before a clip is made. Meshes, material and proportions
 * come from the caller; the path table is the one thing kept between calls.
 */
#include "content/heroes/skeleton_pose.h"

#include <memory>
#include <utility>

#include "content/heroes/hero_bones.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace rl::content::skeleton {

using namespace rl::content::heroes;

const std::array<std::string, kBoneCount>& BonePaths() {
    // Filled on the first call, then shared. The entries must follow the Bone enum, since callers
    // index with it: HandL is 7, the eighth entry. A forgotten entry would still compile and leave
    // an empty path at the end.
    static const std::array<std::string, kBoneCount> paths = [] {
        const std::string hips = kBoneHips;
        const std::string spine = hips + "/" + kBoneSpine;
        const std::string chest = spine + "/" + kBoneChest;
        const std::string neck = chest + "/" + kBoneNeck;
        const std::string armL = chest + "/" + kBoneUpperArmL;
        const std::string armR = chest + "/" + kBoneUpperArmR;
        const std::string legL = hips + "/" + kBoneThighL;
        const std::string legR = hips + "/" + kBoneThighR;
        return std::array<std::string, kBoneCount>{
            hips,
            spine,
            chest,
            neck,
            neck + "/" + kBoneHead,
            armL,
            armL + "/" + kBoneForearmL,
            armL + "/" + kBoneForearmL + "/" + kBoneHandL,
            armR,
            armR + "/" + kBoneForearmR,
            armR + "/" + kBoneForearmR + "/" + kBoneHandR,
            legL,
            legL + "/" + kBoneShinL,
            legL + "/" + kBoneShinL + "/" + kBoneFootL,
            legR,
            legR + "/" + kBoneShinR,
            legR + "/" + kBoneShinR + "/" + kBoneFootR,
        };
    }();
    return paths;
}

// A reflection across x = 0 keeps turns about x and reverses those about y and z, so a left thigh
// at (30, 10, 5) becomes a right thigh at (30, -10, -5). The bones on the centre line have no
// partner and only change sign. Mirroring twice restores the pose.
Pose Mirror(const Pose& p) {
    Pose m = p;
    const std::pair<Bone, Bone> pairs[] = {{UArmL, UArmR}, {FArmL, FArmR}, {HandL, HandR},
                                           {ThighL, ThighR}, {ShinL, ShinR}, {FootL, FootR}};
    for (auto [l, r] : pairs) std::swap(m.r[l], m.r[r]);
    for (glm::vec3& e : m.r) e = {e.x, -e.y, -e.z};
    m.hips.x = -m.hips.x;
    return m;
}

AnimationClipPtr MakePoseClip(std::string name, float length, bool loop, const std::vector<Key>& keys,
                              const glm::vec3& hipsRest) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->loop = loop;
    clip->SetLength(length);
    const auto& paths = BonePaths();
    // Every bone gets a key from every pose, so a bone the pose never set is driven to zero
    // rotation, not left alone. Keys keep the caller's order and times; nothing here sorts them or
    // fits them to `length`.
    for (int b = 0; b < kBoneCount; ++b) {
        AnimationTrack& t = clip->AddTrack(paths[b], AnimProperty::LocalRotation, Interpolation::Smooth);
        for (const Key& k : keys) {
            const glm::quat q = Transform::EulerToQuat(k.pose.r[b]);
            t.keys.push_back({k.time, glm::vec4(q.x, q.y, q.z, q.w)});
        }
    }
    // Only the hips get a position track; the other bones keep the offsets BuildSkeleton gave
    // them. A rest of (0, 1.2, 0) with an offset of (0, -0.2, 0) is stored as (0, 1.0, 0), which
    // ties the clip to figures with that hips height.
    AnimationTrack& hips = clip->AddTrack(paths[Hips], AnimProperty::LocalPosition, Interpolation::Smooth);
    for (const Key& k : keys) hips.keys.push_back({k.time, glm::vec4(hipsRest + k.pose.hips, 0.0f)});
    return clip;
}

namespace {

GameObject* AddBone(const char* name, GameObject* parent, const glm::vec3& at, const MeshPtr& mesh,
                    const MaterialPtr& paint) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = at;
    // Without a mesh the bone is a bare transform, still usable as a parent.
    if (mesh) {
        go->AddComponent<MeshFilter>(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(paint);
    }
    return go;
}

}  // namespace

FigureBones BuildSkeleton(GameObject* parent, const FigureParts& m, const FigureProportions& at,
                          const MaterialPtr& paint) {
    FigureBones out;
    out.model = AddBone(kBoneModel, parent, glm::vec3(0.0f), nullptr, paint);
    out.hips = AddBone(kBoneHips, out.model, {0, at.hipsHeight, 0}, m.pelvis, paint);
    GameObject* spine = AddBone(kBoneSpine, out.hips, {0, at.spineUp, 0}, m.torso, paint);
    out.chest = AddBone(kBoneChest, spine, {0, at.chestUp, 0}, m.chest, paint);
    GameObject* neck = AddBone(kBoneNeck, out.chest, {0, at.neckUp, 0}, m.neck, paint);
    AddBone(kBoneHead, neck, {0, at.headUp, 0}, m.head, paint);
    for (bool left : {true, false}) {
        // Left is -x, so the proportions hold positive distances: shoulder.x = 0.4 puts the left
        // arm at -0.4 and the right at 0.4. Both sides hang the same mesh, which is not mirrored.
        const float side = left ? -1.0f : 1.0f;
        GameObject* upper = AddBone(left ? kBoneUpperArmL : kBoneUpperArmR, out.chest,
                                    {side * at.shoulder.x, at.shoulder.y, 0.0f}, m.upperArm, paint);
        GameObject* fore = AddBone(left ? kBoneForearmL : kBoneForearmR, upper, {0, -at.forearmDown, 0}, m.forearm, paint);
        AddBone(left ? kBoneHandL : kBoneHandR, fore, {0, -at.handDown, 0}, m.hand, paint);
    }
    for (bool left : {true, false}) {
        const float side = left ? -1.0f : 1.0f;
        GameObject* thigh = AddBone(left ? kBoneThighL : kBoneThighR, out.hips, {side * at.hip.x, at.hip.y, 0.0f},
                                    m.thigh, paint);
        GameObject* shin = AddBone(left ? kBoneShinL : kBoneShinR, thigh, {0, -at.shinDown, 0}, m.shin, paint);
        AddBone(left ? kBoneFootL : kBoneFootR, shin, {0, -at.footDown, 0}, m.foot, paint);
    }
    return out;
}

}  // namespace rl::content::skeleton
