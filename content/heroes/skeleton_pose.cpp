#include "content/heroes/skeleton_pose.h"

#include <memory>
#include <utility>

#include "content/heroes/hero_bones.h"
#include "platform/core/transform.h"

namespace rl::content::skeleton {

using namespace rl::content::heroes;

const std::array<std::string, kBoneCount>& BonePaths() {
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
    for (int b = 0; b < kBoneCount; ++b) {
        AnimationTrack& t = clip->AddTrack(paths[b], AnimProperty::LocalRotation, Interpolation::Smooth);
        for (const Key& k : keys) {
            const glm::quat q = Transform::EulerToQuat(k.pose.r[b]);
            t.keys.push_back({k.time, glm::vec4(q.x, q.y, q.z, q.w)});
        }
    }
    AnimationTrack& hips = clip->AddTrack(paths[Hips], AnimProperty::LocalPosition, Interpolation::Smooth);
    for (const Key& k : keys) hips.keys.push_back({k.time, glm::vec4(hipsRest + k.pose.hips, 0.0f)});
    return clip;
}

}  // namespace rl::content::skeleton
