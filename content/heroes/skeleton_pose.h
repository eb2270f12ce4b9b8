#pragma once
// The skeleton every figure of the game shares (the runner and the pursuer): the bones in a fixed
// order with their paths below the model, a pose as Euler angles per bone plus a hips offset,
// mirroring, and key poses turned into a clip. Angles are degrees about the bone's own axes: +x tips
// the top forward (toward +z) and swings a hanging limb backward; +y turns right; +z leans left.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/animation/animation_clip.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace rl {
class GameObject;
}

namespace rl::content::skeleton {

enum Bone : int {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UArmL,
    FArmL,
    HandL,
    UArmR,
    FArmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ThighR,
    ShinR,
    FootR,
    kBoneCount
};

// Each bone's path below the model object, in Bone order.
const std::array<std::string, kBoneCount>& BonePaths();

struct Pose {
    std::array<glm::vec3, kBoneCount> r{};
    glm::vec3 hips{0.0f};  // offset of the hips from their rest position

    Pose& R(Bone b, glm::vec3 e) {
        r[b] = e;
        return *this;
    }
    // Adds to a bone's angles.
    Pose& A(Bone b, glm::vec3 e) {
        r[b] += e;
        return *this;
    }
    Pose& H(glm::vec3 offset) {
        hips = offset;
        return *this;
    }
};

// Left and right swapped: what the left side does the right side does, mirrored.
Pose Mirror(const Pose& p);

struct Key {
    float time;
    Pose pose;
};

// A clip with a smooth rotation track per bone and the hips' position (hipsRest + offset).
AnimationClipPtr MakePoseClip(std::string name, float length, bool loop, const std::vector<Key>& keys,
                              const glm::vec3& hipsRest);

// The meshes hung on the bones of a figure (any may be null: an empty bone).
struct FigureParts {
    MeshPtr pelvis, torso, chest, neck, head, upperArm, forearm, hand, thigh, shin, foot;
};

// Where each bone sits in its parent, for one figure's proportions (x of the left side; the right
// side mirrors it).
struct FigureProportions {
    float hipsHeight;
    float spineUp, chestUp, neckUp, headUp;
    glm::vec2 shoulder;  // x, y in the chest
    float forearmDown, handDown;
    glm::vec2 hip;       // x, y in the hips
    float shinDown, footDown;
};

struct FigureBones {
    GameObject* model = nullptr;  // "Model": carries the clip player
    GameObject* hips = nullptr;
    GameObject* chest = nullptr;
};

// Builds the bone tree below `parent` with the parts painted in `paint`.
FigureBones BuildSkeleton(GameObject* parent, const FigureParts& parts, const FigureProportions& at,
                          const MaterialPtr& paint);

}  // namespace rl::content::skeleton
