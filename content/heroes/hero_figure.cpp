#include "content/heroes/hero_figure.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/heroes/hero_bones.h"
#include "content/heroes/hero_tuning.h"
#include "content/heroes/skeleton_pose.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace rl::content::heroes {

namespace {

const MaterialPtr& Paint() {
    static const MaterialPtr paint = Material::Create("HeroPaint", Material::Shader::Lit, kWhite);
    return paint;
}

// The parts, each in its bone's own frame, built once and shared by every copy.
using Parts = skeleton::FigureParts;

const Parts& Meshes() {
    static const Parts parts = [] {
        Parts p;
        MeshBuilder b;
        // Jeans with a belt.
        b.AddRoundedBox({0, 0.02f, 0}, {0.66f, 0.30f, 0.40f}, 0.08f, 1, kJeans);
        b.AddBox({0, 0.15f, 0}, {0.68f, 0.07f, 0.42f}, kHoodieDark);
        p.pelvis = b.Build("HeroPelvis");
        b.Clear();
        // The hoodie's lower half with its front pocket.
        b.AddRoundedBox({0, 0.10f, 0}, {0.70f, 0.34f, 0.42f}, 0.10f, 1, kHoodie);
        b.AddBox({0, 0.06f, 0.21f}, {0.42f, 0.16f, 0.04f}, kHoodieDark);
        p.torso = b.Build("HeroTorso");
        b.Clear();
        // Chest and shoulders, the hood bunched at the back and the backpack with its straps.
        b.AddRoundedBox({0, 0.15f, 0}, {0.80f, 0.40f, 0.46f}, 0.12f, 1, kHoodie);
        b.AddRoundedBox({0, 0.33f, -0.17f}, {0.50f, 0.16f, 0.16f}, 0.06f, 1, kHoodieDark);
        b.AddRoundedBox({0, 0.08f, -0.34f}, {0.58f, 0.54f, 0.24f}, 0.09f, 1, kBackpack);
        b.AddRoundedBox({0, -0.02f, -0.47f}, {0.40f, 0.22f, 0.08f}, 0.04f, 1, kBackpackStrap);
        b.AddBox({0, 0.26f, -0.47f}, {0.46f, 0.05f, 0.03f}, kCapPeak);
        b.AddBox({-0.22f, 0.16f, 0.22f}, {0.08f, 0.36f, 0.04f}, kBackpackStrap);
        b.AddBox({0.22f, 0.16f, 0.22f}, {0.08f, 0.36f, 0.04f}, kBackpackStrap);
        p.chest = b.Build("HeroChest");
        b.Clear();
        b.AddCylinder({0, 0.04f, 0}, 0.13f, 0.14f, 8, kSkin);
        p.neck = b.Build("HeroNeck");
        b.Clear();
        // The big head: face, ears, hair, a cap worn backwards (its peak reads from behind).
        b.AddRoundedBox({0, 0.34f, 0.02f}, {0.80f, 0.72f, 0.74f}, 0.18f, 2, kSkin);
        b.AddSphere({-0.41f, 0.32f, 0.0f}, 0.09f, 8, kSkin);
        b.AddSphere({0.41f, 0.32f, 0.0f}, 0.09f, 8, kSkin);
        b.AddRoundedBox({0, 0.50f, -0.05f}, {0.83f, 0.36f, 0.70f}, 0.14f, 1, kHair);
        b.AddRoundedBox({0, 0.64f, 0.0f}, {0.85f, 0.22f, 0.80f}, 0.10f, 1, kCap);
        b.AddBox({0, 0.58f, -0.50f}, {0.60f, 0.06f, 0.32f}, kCapPeak);
        b.AddBox({0, 0.70f, 0.30f}, {0.22f, 0.10f, 0.14f}, kCapPeak);
        b.AddBox({-0.17f, 0.36f, 0.39f}, {0.11f, 0.17f, 0.04f}, kEye);
        b.AddBox({0.17f, 0.36f, 0.39f}, {0.11f, 0.17f, 0.04f}, kEye);
        b.AddBox({-0.15f, 0.40f, 0.41f}, {0.04f, 0.05f, 0.02f}, kWhite);
        b.AddBox({0.19f, 0.40f, 0.41f}, {0.04f, 0.05f, 0.02f}, kWhite);
        b.AddBox({0, 0.26f, 0.41f}, {0.10f, 0.08f, 0.06f}, kSkin);
        b.AddBox({0, 0.15f, 0.39f}, {0.20f, 0.05f, 0.04f}, kHoodieDark);
        p.head = b.Build("HeroHead");
        b.Clear();
        b.AddRoundedBox({0, -0.15f, 0}, {0.23f, 0.34f, 0.25f}, 0.07f, 1, kHoodie);
        p.upperArm = b.Build("HeroUpperArm");
        b.Clear();
        b.AddRoundedBox({0, -0.12f, 0}, {0.21f, 0.28f, 0.23f}, 0.07f, 1, kHoodie);
        b.AddBox({0, -0.25f, 0}, {0.22f, 0.06f, 0.24f}, kHoodieDark);
        p.forearm = b.Build("HeroForearm");
        b.Clear();
        b.AddSphere({0, -0.08f, 0.01f}, 0.125f, 8, kSkin);
        p.hand = b.Build("HeroHand");
        b.Clear();
        b.AddRoundedBox({0, -0.18f, 0}, {0.29f, 0.42f, 0.31f}, 0.08f, 1, kJeans);
        p.thigh = b.Build("HeroThigh");
        b.Clear();
        b.AddRoundedBox({0, -0.16f, 0}, {0.26f, 0.36f, 0.28f}, 0.07f, 1, kJeans);
        b.AddBox({0, -0.33f, 0}, {0.28f, 0.06f, 0.30f}, kJeans * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
        p.shin = b.Build("HeroShin");
        b.Clear();
        // Chunky sneakers with bright soles.
        b.AddRoundedBox({0, -0.07f, 0.07f}, {0.31f, 0.18f, 0.50f}, 0.07f, 1, kShoe);
        b.AddBox({0, -0.145f, 0.07f}, {0.33f, 0.05f, 0.52f}, kSole);
        b.AddBox({0, -0.02f, 0.22f}, {0.20f, 0.04f, 0.14f}, kCap);
        p.foot = b.Build("HeroFoot");
        return p;
    }();
    return parts;
}

// Bone offsets of this figure: hips, spine, chest, neck, head, shoulder, forearm, hand, hip, shin, foot.
const skeleton::FigureProportions kProportions{
    0.92f, 0.12f, 0.22f, 0.36f, 0.06f, {0.50f, 0.30f}, 0.30f, 0.27f, {0.19f, -0.02f}, 0.38f, 0.36f};

}  // namespace

GameObject* BuildHeroFigure(GameObject* parent) {
    const skeleton::FigureBones bones = skeleton::BuildSkeleton(parent, Meshes(), kProportions, Paint());
    GameObject::Create(kBonePointBack, bones.chest)->transform().localPosition = {0, 0.10f, -0.48f};
    GameObject::Create(kBonePointSkis, bones.model);
    return bones.model;
}

}  // namespace rl::content::heroes
