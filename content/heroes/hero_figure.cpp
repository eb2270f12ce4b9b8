#include "content/heroes/hero_figure.h"

#include <map>

#include <glm/gtc/matrix_transform.hpp>

#include "content/heroes/hero_bones.h"
#include "content/heroes/hero_roster.h"
#include "content/heroes/hero_tuning.h"
#include "content/heroes/skeleton_pose.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace rl::content::heroes {

namespace {

using Head = HeroLook::Head;
using Back = HeroLook::Back;

// One material for every hero: the palettes live in the vertex colours.
const MaterialPtr& Paint() {
    static const MaterialPtr paint = Material::Create("HeroPaint", Material::Shader::Lit, kWhite);
    return paint;
}

// A part placed by `at` (translation and rotation), centred on its origin.
void Turned(MeshBuilder& b, const glm::vec3& at, float degrees, const glm::vec3& axis) {
    b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(degrees), axis));
}

// Straps over the chest front, for everything carried on the back with two straps.
void FrontStraps(MeshBuilder& b, const glm::vec4& color) {
    b.AddBox({-0.22f, 0.16f, 0.22f}, {0.08f, 0.36f, 0.04f}, color);
    b.AddBox({0.22f, 0.16f, 0.22f}, {0.08f, 0.36f, 0.04f}, color);
}

// One strap across the chest from the left shoulder to the right hip, front and back.
void CrossStrap(MeshBuilder& b, const glm::vec4& color) {
    for (float z : {0.235f, -0.235f}) {
        Turned(b, {0.0f, 0.14f, z}, 38.0f, {0, 0, 1});
        b.AddBox({0, 0, 0}, {0.08f, 0.62f, 0.03f}, color);
    }
    b.ResetTransform();
}

MeshPtr Pelvis(const HeroLook& l, const std::string& code) {
    MeshBuilder b;
    // Trousers with a belt.
    b.AddRoundedBox({0, 0.02f, 0}, {0.66f, 0.30f, 0.40f}, 0.08f, 1, l.legs);
    b.AddBox({0, 0.15f, 0}, {0.68f, 0.07f, 0.42f}, l.topDark);
    if (l.back == Back::tiedJacket) {
        // A jacket tied round the waist: the sleeves as a band with a knot, the body hanging behind.
        b.AddRoundedBox({0, 0.12f, 0}, {0.72f, 0.10f, 0.46f}, 0.04f, 1, l.pack);
        b.AddRoundedBox({0, 0.08f, 0.24f}, {0.18f, 0.14f, 0.08f}, 0.04f, 1, l.packDark);
        b.AddRoundedBox({0, -0.08f, -0.24f}, {0.66f, 0.36f, 0.06f}, 0.03f, 1, l.pack);
    }
    return b.Build("HeroPelvis" + code);
}

MeshPtr Torso(const HeroLook& l, const std::string& code) {
    MeshBuilder b;
    if (l.back == Back::tiedJacket) {
        // A crop jacket over a bare midriff.
        b.AddRoundedBox({0, 0.08f, 0}, {0.62f, 0.30f, 0.38f}, 0.10f, 1, l.skin);
        b.AddRoundedBox({0, 0.22f, 0}, {0.70f, 0.14f, 0.42f}, 0.05f, 1, l.top);
        return b.Build("HeroTorso" + code);
    }
    b.AddRoundedBox({0, 0.10f, 0}, {0.70f, 0.34f, 0.42f}, 0.10f, 1, l.top);
    if (l.head == Head::backwardsCap || l.head == Head::hoodUp) {
        b.AddBox({0, 0.06f, 0.21f}, {0.42f, 0.16f, 0.04f}, l.topDark);  // a hoodie's front pocket
    } else {
        b.AddBox({0, -0.04f, 0}, {0.71f, 0.06f, 0.43f}, l.topDark);  // a hem
    }
    return b.Build("HeroTorso" + code);
}

MeshPtr Chest(const HeroLook& l, const std::string& code) {
    MeshBuilder b;
    b.AddRoundedBox({0, 0.15f, 0}, {0.80f, 0.40f, 0.46f}, 0.12f, 1, l.top);
    if (l.head == Head::backwardsCap) {
        b.AddRoundedBox({0, 0.33f, -0.17f}, {0.50f, 0.16f, 0.16f}, 0.06f, 1, l.topDark);  // the hood, bunched
    } else if (l.head != Head::hoodUp) {
        b.AddRoundedBox({0, 0.33f, -0.02f}, {0.50f, 0.08f, 0.40f}, 0.03f, 1, l.topDark);  // a collar
    }
    if (l.shortSleeves) {
        // A jersey's side stripes, seen from behind as well.
        b.AddBox({-0.405f, 0.12f, 0}, {0.02f, 0.30f, 0.30f}, l.topDark);
        b.AddBox({0.405f, 0.12f, 0}, {0.02f, 0.30f, 0.30f}, l.topDark);
    }
    switch (l.back) {
        case Back::backpack:
            b.AddRoundedBox({0, 0.08f, -0.34f}, {0.58f, 0.54f, 0.24f}, 0.09f, 1, l.pack);
            b.AddRoundedBox({0, -0.02f, -0.47f}, {0.40f, 0.22f, 0.08f}, 0.04f, 1, l.packDark);
            b.AddBox({0, 0.26f, -0.47f}, {0.46f, 0.05f, 0.03f}, l.accentLight);
            FrontStraps(b, l.packDark);
            break;
        case Back::sprayPack:
            // A boxy black pack with two spray cans sticking out of the top.
            b.AddRoundedBox({0, 0.06f, -0.36f}, {0.54f, 0.48f, 0.26f}, 0.06f, 1, l.pack);
            b.AddBox({0, 0.20f, -0.50f}, {0.50f, 0.14f, 0.04f}, l.packDark);
            b.AddBox({0, -0.06f, -0.50f}, {0.30f, 0.04f, 0.03f}, l.accent);
            b.AddCylinder({-0.13f, 0.40f, -0.36f}, 0.075f, 0.30f, 8, l.accent);
            b.AddCylinder({-0.13f, 0.57f, -0.36f}, 0.04f, 0.05f, 8, kWhite);
            b.AddCylinder({0.13f, 0.37f, -0.38f}, 0.075f, 0.24f, 8, l.accentLight);
            b.AddCylinder({0.13f, 0.51f, -0.38f}, 0.04f, 0.05f, 8, kWhite);
            FrontStraps(b, l.packDark);
            break;
        case Back::slingBag:
            CrossStrap(b, l.packDark);
            b.AddRoundedBox({0.16f, 0.02f, -0.31f}, {0.36f, 0.24f, 0.14f}, 0.06f, 1, l.pack);
            b.AddBox({0.16f, 0.08f, -0.385f}, {0.30f, 0.03f, 0.02f}, l.packDark);
            break;
        case Back::guitarCase:
            // The case's wide body low on the back and its neck over the left shoulder.
            b.AddRoundedBox({0.04f, -0.04f, -0.38f}, {0.46f, 0.60f, 0.18f}, 0.08f, 1, l.pack);
            b.AddRoundedBox({-0.02f, 0.50f, -0.38f}, {0.18f, 0.52f, 0.14f}, 0.05f, 1, l.pack);
            b.AddBox({0.04f, -0.04f, -0.475f}, {0.30f, 0.05f, 0.02f}, l.packDark);
            b.AddBox({-0.02f, 0.72f, -0.455f}, {0.12f, 0.06f, 0.02f}, l.accent);
            CrossStrap(b, l.packDark);
            break;
        case Back::ballNet:
            // A basketball in a net bag: the ball with its two seams, two straps.
            b.AddSphere({0, 0.10f, -0.47f}, 0.26f, 12, l.pack);
            b.AddCylinder({0, 0.10f, -0.47f}, 0.266f, 0.03f, 12, l.packDark);
            Turned(b, {0, 0.10f, -0.47f}, 90.0f, {0, 0, 1});
            b.AddCylinder({0, 0, 0}, 0.266f, 0.03f, 12, l.packDark);
            b.ResetTransform();
            b.AddBox({0, 0.33f, -0.30f}, {0.30f, 0.05f, 0.16f}, l.accentLight);
            FrontStraps(b, l.accentLight);
            break;
        case Back::satchel:
            CrossStrap(b, l.packDark);
            b.AddRoundedBox({-0.20f, -0.08f, -0.31f}, {0.38f, 0.30f, 0.16f}, 0.05f, 1, l.pack);
            b.AddBox({-0.20f, 0.02f, -0.395f}, {0.38f, 0.12f, 0.02f}, l.packDark);
            // The camera on the chest.
            b.AddRoundedBox({0.06f, 0.08f, 0.28f}, {0.30f, 0.19f, 0.10f}, 0.03f, 1, l.accentLight);
            Turned(b, {0.06f, 0.08f, 0.35f}, 90.0f, {1, 0, 0});
            b.AddCylinder({0, 0, 0}, 0.07f, 0.08f, 10, {0.55f, 0.58f, 0.62f, 1.0f});
            b.ResetTransform();
            b.AddBox({0.12f, 0.15f, 0.34f}, {0.05f, 0.03f, 0.02f}, kWhite);
            break;
        case Back::tiedJacket:
            break;  // tied round the waist instead
    }
    return b.Build("HeroChest" + code);
}

void Eyes(MeshBuilder& b, const HeroLook& l, bool lashes) {
    b.AddBox({-0.17f, 0.36f, 0.39f}, {0.11f, 0.17f, 0.04f}, kEye);
    b.AddBox({0.17f, 0.36f, 0.39f}, {0.11f, 0.17f, 0.04f}, kEye);
    b.AddBox({-0.15f, 0.40f, 0.41f}, {0.04f, 0.05f, 0.02f}, kWhite);
    b.AddBox({0.19f, 0.40f, 0.41f}, {0.04f, 0.05f, 0.02f}, kWhite);
    if (lashes) {
        b.AddBox({-0.19f, 0.45f, 0.395f}, {0.13f, 0.03f, 0.04f}, kEye);
        b.AddBox({0.19f, 0.45f, 0.395f}, {0.13f, 0.03f, 0.04f}, kEye);
    }
}

// Hair over the crown and the back of the head; the fringe shows under whatever is worn.
void HairCap(MeshBuilder& b, const HeroLook& l) {
    b.AddRoundedBox({0, 0.50f, -0.05f}, {0.83f, 0.36f, 0.70f}, 0.14f, 1, l.hair);
}
void Fringe(MeshBuilder& b, const HeroLook& l) {
    b.AddRoundedBox({0, 0.62f, 0.28f}, {0.72f, 0.12f, 0.16f}, 0.05f, 1, l.hair);
}
void Ears(MeshBuilder& b, const HeroLook& l) {
    b.AddSphere({-0.41f, 0.32f, 0.0f}, 0.09f, 8, l.skin);
    b.AddSphere({0.41f, 0.32f, 0.0f}, 0.09f, 8, l.skin);
}
void Headband(MeshBuilder& b, const glm::vec4& color) {
    b.AddRoundedBox({0, 0.58f, -0.04f}, {0.87f, 0.08f, 0.78f}, 0.03f, 1, color);
}

MeshPtr HeadPart(const HeroLook& l, const std::string& code) {
    MeshBuilder b;
    // The big head: face, ears, hair and what is worn on it.
    b.AddRoundedBox({0, 0.34f, 0.02f}, {0.80f, 0.72f, 0.74f}, 0.18f, 2, l.skin);
    bool lashes = false;
    switch (l.head) {
        case Head::backwardsCap:
            Ears(b, l);
            HairCap(b, l);
            // A cap worn backwards: its peak reads from behind.
            b.AddRoundedBox({0, 0.64f, 0.0f}, {0.85f, 0.22f, 0.80f}, 0.10f, 1, l.accent);
            b.AddBox({0, 0.58f, -0.50f}, {0.60f, 0.06f, 0.32f}, l.accentLight);
            b.AddBox({0, 0.70f, 0.30f}, {0.22f, 0.10f, 0.14f}, l.accentLight);
            break;
        case Head::hoodUp:
            Fringe(b, l);
            // The hood up, framing the face, and a bandana over the mouth.
            b.AddRoundedBox({0, 0.40f, -0.07f}, {0.94f, 0.86f, 0.76f}, 0.22f, 2, l.top);
            b.AddRoundedBox({0, 0.76f, 0.28f}, {0.78f, 0.10f, 0.10f}, 0.04f, 1, l.topDark);
            b.AddRoundedBox({0, 0.10f, -0.38f}, {0.36f, 0.12f, 0.10f}, 0.04f, 1, l.topDark);
            b.AddBox({0, 0.15f, 0.40f}, {0.64f, 0.16f, 0.05f}, l.accent);
            break;
        case Head::ponytail:
            Ears(b, l);
            HairCap(b, l);
            Fringe(b, l);
            Headband(b, l.accent);
            // A high ponytail swinging behind, tied with a pink band.
            b.AddSphere({0, 0.58f, -0.44f}, 0.14f, 8, l.hair);
            b.AddRoundedBox({0, 0.30f, -0.52f}, {0.20f, 0.44f, 0.18f}, 0.08f, 1, l.hair);
            b.AddBox({0, 0.50f, -0.48f}, {0.18f, 0.06f, 0.18f}, l.accentLight);
            lashes = true;
            break;
        case Head::headphones:
            HairCap(b, l);
            b.AddRoundedBox({0, 0.74f, 0.14f}, {0.62f, 0.24f, 0.46f}, 0.09f, 1, l.hair);  // a quiff
            // Big headphones: the band over the crown, a cup over each ear.
            b.AddRoundedBox({0, 0.78f, -0.14f}, {0.98f, 0.08f, 0.16f}, 0.03f, 1, l.accentLight);
            b.AddBox({-0.47f, 0.58f, -0.12f}, {0.06f, 0.36f, 0.10f}, l.accentLight);
            b.AddBox({0.47f, 0.58f, -0.12f}, {0.06f, 0.36f, 0.10f}, l.accentLight);
            b.AddRoundedBox({-0.47f, 0.34f, -0.02f}, {0.16f, 0.32f, 0.32f}, 0.07f, 1, l.accent);
            b.AddRoundedBox({0.47f, 0.34f, -0.02f}, {0.16f, 0.32f, 0.32f}, 0.07f, 1, l.accent);
            break;
        case Head::hairBuns:
            Ears(b, l);
            HairCap(b, l);
            Fringe(b, l);
            Headband(b, l.accent);
            b.AddSphere({-0.27f, 0.76f, -0.08f}, 0.19f, 10, l.hair);
            b.AddSphere({0.27f, 0.76f, -0.08f}, 0.19f, 10, l.hair);
            lashes = true;
            break;
        case Head::bucketHat:
            Ears(b, l);
            HairCap(b, l);
            // A bucket hat with a band, and round-rimmed glasses.
            b.AddCylinder({0, 0.72f, -0.02f}, 0.46f, 0.28f, 12, l.accent, 0.40f);
            b.AddCylinder({0, 0.63f, -0.02f}, 0.465f, 0.07f, 12, l.packDark);
            b.AddCylinder({0, 0.585f, -0.02f}, 0.64f, 0.05f, 12, l.accent, 0.56f);
            b.AddBox({0, 0.465f, 0.405f}, {0.60f, 0.045f, 0.03f}, l.accentLight);
            for (float x : {-0.17f, 0.17f}) {
                b.AddBox({x - 0.105f, 0.36f, 0.405f}, {0.03f, 0.22f, 0.03f}, l.accentLight);
                b.AddBox({x + 0.105f, 0.36f, 0.405f}, {0.03f, 0.22f, 0.03f}, l.accentLight);
                b.AddBox({x, 0.255f, 0.405f}, {0.24f, 0.03f, 0.03f}, l.accentLight);
            }
            break;
        case Head::longHair:
            HairCap(b, l);
            Fringe(b, l);
            // Long hair down the back and over the ears, a star clip.
            b.AddRoundedBox({-0.41f, 0.30f, -0.06f}, {0.12f, 0.52f, 0.56f}, 0.05f, 1, l.hair);
            b.AddRoundedBox({0.41f, 0.30f, -0.06f}, {0.12f, 0.52f, 0.56f}, 0.05f, 1, l.hair);
            b.AddRoundedBox({0, 0.10f, -0.38f}, {0.82f, 0.84f, 0.16f}, 0.08f, 1, l.hair);
            Turned(b, {0.28f, 0.64f, 0.30f}, 45.0f, {0, 0, 1});
            b.AddBox({0, 0, 0}, {0.12f, 0.12f, 0.06f}, l.accent);
            b.ResetTransform();
            b.AddBox({0.28f, 0.64f, 0.30f}, {0.12f, 0.12f, 0.06f}, l.accent);
            lashes = true;
            break;
    }
    Eyes(b, l, lashes);
    b.AddBox({0, 0.26f, 0.41f}, {0.10f, 0.08f, 0.06f}, l.skin);
    if (l.head != Head::hoodUp) b.AddBox({0, 0.15f, 0.39f}, {0.20f, 0.05f, 0.04f}, l.mouth);
    return b.Build("HeroHead" + code);
}

skeleton::FigureParts BuildParts(const HeroLook& l, const std::string& code) {
    skeleton::FigureParts p;
    p.pelvis = Pelvis(l, code);
    p.torso = Torso(l, code);
    p.chest = Chest(l, code);
    MeshBuilder b;
    b.AddCylinder({0, 0.04f, 0}, 0.13f, 0.14f, 8, l.skin);
    p.neck = b.Build("HeroNeck" + code);
    p.head = HeadPart(l, code);
    b.Clear();
    if (l.shortSleeves) {
        b.AddRoundedBox({0, -0.08f, 0}, {0.25f, 0.20f, 0.27f}, 0.07f, 1, l.top);
        b.AddRoundedBox({0, -0.20f, 0}, {0.19f, 0.24f, 0.21f}, 0.07f, 1, l.skin);
    } else {
        b.AddRoundedBox({0, -0.15f, 0}, {0.23f, 0.34f, 0.25f}, 0.07f, 1, l.top);
    }
    p.upperArm = b.Build("HeroUpperArm" + code);
    b.Clear();
    if (l.shortSleeves) {
        b.AddRoundedBox({0, -0.12f, 0}, {0.18f, 0.28f, 0.20f}, 0.07f, 1, l.skin);
        b.AddBox({0, -0.22f, 0}, {0.20f, 0.07f, 0.22f}, l.accent);  // a wristband
    } else {
        b.AddRoundedBox({0, -0.12f, 0}, {0.21f, 0.28f, 0.23f}, 0.07f, 1, l.top);
        b.AddBox({0, -0.25f, 0}, {0.22f, 0.06f, 0.24f}, l.topDark);
    }
    p.forearm = b.Build("HeroForearm" + code);
    b.Clear();
    b.AddSphere({0, -0.08f, 0.01f}, 0.125f, 8, l.skin);
    p.hand = b.Build("HeroHand" + code);
    b.Clear();
    if (l.shorts) {
        b.AddRoundedBox({0, -0.10f, 0}, {0.31f, 0.28f, 0.33f}, 0.08f, 1, l.legs);
        b.AddRoundedBox({0, -0.28f, 0}, {0.24f, 0.20f, 0.26f}, 0.07f, 1, l.skin);
    } else {
        b.AddRoundedBox({0, -0.18f, 0}, {0.29f, 0.42f, 0.31f}, 0.08f, 1, l.legs);
    }
    p.thigh = b.Build("HeroThigh" + code);
    b.Clear();
    if (l.shorts) {
        // Tall socks with a stripe.
        b.AddRoundedBox({0, -0.16f, 0}, {0.25f, 0.36f, 0.27f}, 0.07f, 1, l.accentLight);
        b.AddBox({0, -0.02f, 0}, {0.26f, 0.04f, 0.28f}, l.topDark);
    } else {
        b.AddRoundedBox({0, -0.16f, 0}, {0.26f, 0.36f, 0.28f}, 0.07f, 1, l.legs);
        b.AddBox({0, -0.33f, 0}, {0.28f, 0.06f, 0.30f}, l.legs * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
    }
    p.shin = b.Build("HeroShin" + code);
    b.Clear();
    // Chunky sneakers with bright soles.
    b.AddRoundedBox({0, -0.07f, 0.07f}, {0.31f, 0.18f, 0.50f}, 0.07f, 1, l.shoe);
    b.AddBox({0, -0.145f, 0.07f}, {0.33f, 0.05f, 0.52f}, l.sole);
    b.AddBox({0, -0.02f, 0.22f}, {0.20f, 0.04f, 0.14f}, l.accent);
    p.foot = b.Build("HeroFoot" + code);
    return p;
}

// The parts of each hero, in its bones' own frames, built once and shared by every copy.
const skeleton::FigureParts& Meshes(const std::string& code) {
    static std::map<std::string, skeleton::FigureParts> built;
    const HeroEntry& entry = HeroEntryOf(code);
    auto it = built.find(entry.code);
    if (it == built.end()) it = built.emplace(entry.code, BuildParts(entry.look, entry.code)).first;
    return it->second;
}

// Bone offsets of this figure: hips, spine, chest, neck, head, shoulder, forearm, hand, hip, shin, foot.
const skeleton::FigureProportions kProportions{
    0.92f, 0.12f, 0.22f, 0.36f, 0.06f, {0.50f, 0.30f}, 0.30f, 0.27f, {0.19f, -0.02f}, 0.38f, 0.36f};

}  // namespace

GameObject* BuildHeroFigure(GameObject* parent, const std::string& code) {
    const skeleton::FigureBones bones = skeleton::BuildSkeleton(parent, Meshes(code), kProportions, Paint());
    GameObject::Create(kBonePointBack, bones.chest)->transform().localPosition = {0, 0.10f, -0.48f};
    GameObject::Create(kBonePointSkis, bones.model);
    return bones.model;
}

}  // namespace rl::content::heroes
