#include "content/pursuer/pursuer_figure.h"

#include "content/heroes/skeleton_pose.h"
#include "content/pursuer/pursuer_bones.h"
#include "content/pursuer/pursuer_tuning.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace rl::content::pursuer {

namespace {

const MaterialPtr& Paint() {
    static const MaterialPtr paint = Material::Create("PursuerPaint", Material::Shader::Lit, kWhite);
    return paint;
}

// The parts, each in its bone's own frame, built once and shared by every copy.
using Parts = skeleton::FigureParts;

const Parts& Meshes() {
    static const Parts parts = [] {
        Parts p;
        MeshBuilder b;
        // Trousers under a wide duty belt: buckle in front, a baton and a holster pouch at the hips.
        b.AddRoundedBox({0, 0.02f, 0}, {0.74f, 0.32f, 0.46f}, 0.09f, 1, kUniformDark);
        b.AddBox({0, 0.17f, 0}, {0.78f, 0.10f, 0.50f}, kBelt);
        b.AddBox({0, 0.17f, 0.255f}, {0.16f, 0.08f, 0.03f}, kGold);
        b.AddBox({0.42f, 0.06f, 0.02f}, {0.07f, 0.40f, 0.07f}, kBelt);
        b.AddRoundedBox({-0.41f, 0.10f, 0.04f}, {0.10f, 0.20f, 0.20f}, 0.03f, 1, kBelt);
        p.pelvis = b.Build("PursuerPelvis");
        b.Clear();
        // The shirt's lower half, tucked in, with its button strip.
        b.AddRoundedBox({0, 0.10f, 0}, {0.80f, 0.36f, 0.48f}, 0.11f, 1, kUniform);
        b.AddBox({0, 0.10f, 0.24f}, {0.05f, 0.32f, 0.02f}, kUniformDark);
        p.torso = b.Build("PursuerTorso");
        b.Clear();
        // Broad chest and shoulders with epaulettes, the star badge, pocket flaps and a radio.
        b.AddRoundedBox({0, 0.16f, 0}, {0.94f, 0.44f, 0.52f}, 0.13f, 1, kUniform);
        b.AddBox({-0.40f, 0.37f, 0}, {0.22f, 0.05f, 0.30f}, kUniformDark);
        b.AddBox({0.40f, 0.37f, 0}, {0.22f, 0.05f, 0.30f}, kUniformDark);
        b.AddBox({-0.20f, 0.20f, 0.265f}, {0.16f, 0.14f, 0.03f}, kGold);
        b.AddBox({0.20f, 0.22f, 0.262f}, {0.20f, 0.05f, 0.02f}, kUniformDark);
        b.AddBox({-0.20f, 0.27f, 0.262f}, {0.20f, 0.05f, 0.02f}, kUniformDark);
        b.AddBox({0, 0.16f, 0.262f}, {0.05f, 0.40f, 0.02f}, kUniformDark);
        b.AddRoundedBox({0.30f, 0.33f, 0.16f}, {0.11f, 0.16f, 0.08f}, 0.03f, 1, kRadio);
        b.AddBox({0.33f, 0.45f, 0.16f}, {0.025f, 0.10f, 0.025f}, kRadio);
        // A reflective strip across the back so he reads from behind.
        b.AddBox({0, 0.20f, -0.265f}, {0.70f, 0.08f, 0.02f}, kGold * glm::vec4(0.9f, 0.9f, 0.6f, 1.0f));
        p.chest = b.Build("PursuerChest");
        b.Clear();
        b.AddCylinder({0, 0.04f, 0}, 0.15f, 0.14f, 8, kSkin);
        b.AddBox({0, 0.00f, 0.05f}, {0.34f, 0.08f, 0.22f}, kUniform);  // collar
        p.neck = b.Build("PursuerNeck");
        b.Clear();
        // The big head: a square jaw, a moustache, short hair and the peaked cap with its badge.
        b.AddRoundedBox({0, 0.34f, 0.02f}, {0.82f, 0.74f, 0.74f}, 0.17f, 2, kSkin);
        b.AddSphere({-0.42f, 0.32f, 0.0f}, 0.09f, 8, kSkin);
        b.AddSphere({0.42f, 0.32f, 0.0f}, 0.09f, 8, kSkin);
        b.AddRoundedBox({0, 0.46f, -0.08f}, {0.85f, 0.30f, 0.62f}, 0.12f, 1, kHair);
        b.AddRoundedBox({0, 0.30f, -0.31f}, {0.84f, 0.42f, 0.16f}, 0.07f, 1, kHair);  // the back of the head reads from behind
        b.AddRoundedBox({0, 0.66f, 0.0f}, {0.90f, 0.20f, 0.84f}, 0.08f, 1, kUniformDark);  // cap band
        b.AddRoundedBox({0, 0.82f, -0.02f}, {0.98f, 0.16f, 0.94f}, 0.07f, 1, kUniformDark);  // cap crown
        b.AddBox({0, 0.64f, 0.05f}, {0.92f, 0.05f, 0.86f}, kBelt);
        b.AddBox({0, 0.585f, 0.52f}, {0.74f, 0.05f, 0.30f}, kBelt);  // the peak, over the eyes
        b.AddBox({0, 0.72f, 0.43f}, {0.18f, 0.16f, 0.03f}, kGold);
        b.AddBox({-0.17f, 0.38f, 0.39f}, {0.11f, 0.13f, 0.04f}, kEye);
        b.AddBox({0.17f, 0.38f, 0.39f}, {0.11f, 0.13f, 0.04f}, kEye);
        b.AddBox({-0.17f, 0.47f, 0.395f}, {0.17f, 0.05f, 0.04f}, kHair);  // stern brows
        b.AddBox({0.17f, 0.47f, 0.395f}, {0.17f, 0.05f, 0.04f}, kHair);
        b.AddBox({0, 0.29f, 0.42f}, {0.12f, 0.10f, 0.08f}, kSkin * glm::vec4(0.95f, 0.88f, 0.85f, 1.0f));
        b.AddBox({0, 0.19f, 0.40f}, {0.36f, 0.08f, 0.05f}, kMoustache);
        p.head = b.Build("PursuerHead");
        b.Clear();
        b.AddRoundedBox({0, -0.15f, 0}, {0.26f, 0.36f, 0.28f}, 0.08f, 1, kUniform);
        p.upperArm = b.Build("PursuerUpperArm");
        b.Clear();
        b.AddRoundedBox({0, -0.12f, 0}, {0.23f, 0.28f, 0.25f}, 0.07f, 1, kUniform);
        b.AddBox({0, -0.25f, 0}, {0.24f, 0.05f, 0.26f}, kUniformDark);
        p.forearm = b.Build("PursuerForearm");
        b.Clear();
        b.AddSphere({0, -0.08f, 0.01f}, 0.135f, 8, kSkin);
        p.hand = b.Build("PursuerHand");
        b.Clear();
        b.AddRoundedBox({0, -0.18f, 0}, {0.32f, 0.42f, 0.34f}, 0.08f, 1, kUniformDark);
        b.AddBox({0.165f, -0.18f, 0}, {0.02f, 0.40f, 0.06f}, kGold * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
        p.thigh = b.Build("PursuerThigh");
        b.Clear();
        b.AddRoundedBox({0, -0.16f, 0}, {0.29f, 0.36f, 0.31f}, 0.07f, 1, kUniformDark);
        p.shin = b.Build("PursuerShin");
        b.Clear();
        // Heavy black boots.
        b.AddRoundedBox({0, -0.06f, 0.07f}, {0.33f, 0.22f, 0.52f}, 0.07f, 1, kBoot);
        b.AddBox({0, -0.155f, 0.07f}, {0.35f, 0.05f, 0.54f}, kBelt);
        p.foot = b.Build("PursuerFoot");
        return p;
    }();
    return parts;
}

// Bone offsets of this figure: hips, spine, chest, neck, head, shoulder, forearm, hand, hip, shin, foot.
const skeleton::FigureProportions kProportions{
    kHipsHeight, 0.13f, 0.24f, 0.40f, 0.07f, {0.58f, 0.32f}, 0.31f, 0.27f, {0.21f, -0.02f}, 0.38f, 0.38f};

}  // namespace

GameObject* BuildPursuerFigure(GameObject* parent) {
    const skeleton::FigureBones bones = skeleton::BuildSkeleton(parent, Meshes(), kProportions, Paint());
    return bones.model;
}

}  // namespace rl::content::pursuer
