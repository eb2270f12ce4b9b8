/*
 * Builds the mission and challenge models and icons from code and loads them into the resource
 * list. FillMissionResources is the way in: for each kind it pairs a painted icon with a mesh
 * model, then makes the letter tokens and looks up the reward icons. The kind string ties the
 * steps together, since it picks the branch in both MissionModel and MissionIcon and also names
 * the objects. All models share one material and hang under one inactive holder, which a repeated
 * fill replaces.
 */
#include "content/missions/mission_resources.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/track/track_tuning.h"
#include "content/ui/icon_painter.h"
#include "core/list_resources_game.h"
#include "core/modules.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace rl::content::missions {
namespace {

using ui::IconPainter;

constexpr float kPi = 3.14159265f;
constexpr glm::vec4 kTokenGold{1.0f, 0.78f, 0.16f, 1.0f};
constexpr glm::vec4 kTokenRim{0.86f, 0.52f, 0.06f, 1.0f};
constexpr glm::vec4 kLetterInk{0.02f, 0.16f, 0.34f, 1.0f};
constexpr glm::vec4 kGemCyan{0.2f, 0.9f, 0.95f, 1.0f};
constexpr glm::vec4 kGemDeep{0.1f, 0.6f, 0.82f, 1.0f};
constexpr glm::vec4 kGemLight{0.75f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kCrownGold{1.0f, 0.8f, 0.12f, 1.0f};
constexpr glm::vec4 kCrownJewel{0.9f, 0.12f, 0.3f, 1.0f};
constexpr glm::vec4 kHeartRed{0.95f, 0.16f, 0.3f, 1.0f};
constexpr glm::vec4 kHeartLight{1.0f, 0.6f, 0.68f, 1.0f};
constexpr glm::vec4 kTrophyGold{1.0f, 0.72f, 0.12f, 1.0f};
constexpr glm::vec4 kTrophyBase{0.45f, 0.22f, 0.1f, 1.0f};

// Letter tokens: a gold disc facing the runner, the letter raised on both faces.
constexpr float kTokenRadius = 0.62f;
constexpr float kTokenThickness = 0.22f;
// A full 5 x 7 letter measures 0.65 by 0.91, so its corners lie about 0.56 from the centre, just
// inside the 0.62 disc. A much larger cell would push them over the edge.
constexpr float kLetterCell = 0.13f;
constexpr float kLetterDepth = 0.08f;

// Created on the first call and then shared by every model here, so a change to it shows on all of
// them. The colours differ through the mesh builder calls, not through the material.
const MaterialPtr& Paint() {
    static MaterialPtr paint = [] {
        MaterialPtr m = Material::Create("MissionPaint", Material::Shader::Lit, glm::vec4(1.0f));
        m->SetFloat("_Emission", 0.3f);  // tokens stand out from the track like the power-ups
        return m;
    }();
    return paint;
}

// The pickup scale sits on the object, so the sizes in the mesh code below are before scaling.
GameObject* ModelObject(const std::string& name, GameObject* holder, const MeshPtr& mesh) {
    GameObject* go = MeshRenderer::CreateObject(name, holder, mesh, Paint());
    go->transform().localScale = glm::vec3(track::kPickupScale);
    return go;
}

// A cylinder whose axis runs along z (toward the camera).
void AddCylinderZ(MeshBuilder& b, const glm::vec3& center, float radius, float depth, int segments,
                  const glm::vec4& color) {
    // The shape is built at the origin, turned, then moved. Passing the centre to AddCylinder
    // instead would turn the position too. The reset afterwards keeps the turn off shapes added
    // later.
    b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), center), kPi * 0.5f, glm::vec3(1.0f, 0.0f, 0.0f)));
    b.AddCylinder(glm::vec3(0.0f), radius, depth, segments, color);
    b.ResetTransform();
}

// One face's letter: each row's runs of dots as one box; `mirror` flips it for the back face so
// it reads from there too.
void AddGlyph(MeshBuilder& b, const LetterGlyph& glyph, float z, bool mirror) {
    for (int row = 0; row < 7; ++row) {
        // Row 3 is the middle at y = 0; row 0 sits at +0.39 and row 6 at -0.39.
        const float y = (3.0f - static_cast<float>(row)) * kLetterCell;
        int col = 0;
        while (col < 5) {
            // Column 0 tests bit 4, the leftmost dot. A row of 0x11 gives two boxes one cell wide,
            // while 0x1F gives a single box of five cells.
            if (!(glyph.rows[row] & (0x10 >> col))) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < 5 && (glyph.rows[row] & (0x10 >> col))) ++col;
            const float width = static_cast<float>(col - start) * kLetterCell;
            // The box is placed by its centre: a lone dot in column 0 lands at -0.325 + 0.065 =
            // -0.26, and a full row at 0.
            float x = (static_cast<float>(start) - 2.5f) * kLetterCell + width * 0.5f;
            // Negating the centre is enough, because a box is symmetric about it.
            if (mirror) x = -x;
            b.AddBox({x, y, z}, {width, kLetterCell, kLetterDepth}, kLetterInk);
        }
    }
}

MeshPtr LetterToken(char letter) {
    MeshBuilder b;
    // The rim is wider than the disc but thinner, so it shows as a band around the edge and leaves
    // the faces clear.
    AddCylinderZ(b, glm::vec3(0.0f), kTokenRadius + 0.05f, kTokenThickness * 0.7f, 20, kTokenRim);
    AddCylinderZ(b, glm::vec3(0.0f), kTokenRadius, kTokenThickness, 20, kTokenGold);
    const LetterGlyph glyph = GlyphOf(letter);
    // This comes to 0.13, so the letter spans 0.09 to 0.17 in depth: sunk 0.02 into the disc face
    // at 0.11, leaving no gap, and raised 0.06 above it.
    const float face = kTokenThickness * 0.5f + kLetterDepth * 0.5f - 0.02f;
    AddGlyph(b, glyph, -face, false);
    AddGlyph(b, glyph, face, true);
    return b.Build(std::string("Letter") + letter);
}

// The name is matched exactly, and anything unmatched becomes the trophy. A new kind needs a
// branch here and in MissionIcon.
MeshPtr MissionModel(const std::string& kind) {
    MeshBuilder b;
    if (kind == "gem") {
        b.SetTransform(glm::scale(glm::mat4(1.0f), glm::vec3(0.9f, 1.25f, 0.9f)));
        b.AddSphere(glm::vec3(0.0f), 0.55f, 6, kGemCyan);
        b.ResetTransform();
        b.AddSphere({-0.16f, 0.2f, -0.34f}, 0.1f, 4, kGemLight);
    } else if (kind == "crown") {
        b.AddCylinder({0.0f, -0.2f, 0.0f}, 0.55f, 0.45f, 12, kCrownGold);
        for (int i = 0; i < 5; ++i) {
            // Five spikes 72 degrees apart. The first has sine 0 and cosine 1, which puts it at z
            // = -0.42, on the same side as the front jewel.
            const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f;
            const glm::vec3 at{std::sin(a) * 0.42f, 0.25f, -std::cos(a) * 0.42f};
            b.AddCylinder(at, 0.16f, 0.5f, 6, kCrownGold, 0.0f);
            b.AddSphere(at + glm::vec3(0.0f, 0.3f, 0.0f), 0.08f, 6, kCrownJewel);
        }
        b.AddSphere({0.0f, -0.2f, -0.55f}, 0.12f, 6, kCrownJewel);
    } else if (kind == "heart") {
        // A square on its corner with a round lobe on each upper edge.
        b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -0.1f, 0.0f)), kPi * 0.25f,
                                   glm::vec3(0.0f, 0.0f, 1.0f)));
        b.AddBox(glm::vec3(0.0f), {0.7f, 0.7f, 0.36f}, kHeartRed);
        b.ResetTransform();
        // The lobes are centred on the middles of the square's upper edges: 0.35 * cos 45 = 0.2475
        // sideways, and -0.1 + 0.2475 = 0.1475 up. Their radius is half the square's side and
        // their depth equals its depth, so the outline runs on smoothly. Change these numbers
        // together.
        for (float side : {-1.0f, 1.0f}) AddCylinderZ(b, {side * 0.2475f, 0.1475f, 0.0f}, 0.35f, 0.36f, 12, kHeartRed);
        b.AddSphere({-0.26f, 0.24f, -0.18f}, 0.08f, 6, kHeartLight);
    } else {  // trophy
        b.AddCylinder({0.0f, 0.3f, 0.0f}, 0.28f, 0.6f, 12, kTrophyGold, 0.5f);
        for (float side : {-1.0f, 1.0f}) {
            b.AddBox({side * 0.55f, 0.38f, 0.0f}, {0.1f, 0.36f, 0.1f}, kTrophyGold);
            b.AddBox({side * 0.46f, 0.22f, 0.0f}, {0.2f, 0.08f, 0.1f}, kTrophyGold);
        }
        b.AddCylinder({0.0f, -0.12f, 0.0f}, 0.08f, 0.3f, 8, kTrophyGold);
        b.AddBox({0.0f, -0.36f, 0.0f}, {0.6f, 0.2f, 0.4f}, kTrophyBase);
    }
    return b.Build("Mission" + kind);
}

// Positions are fractions of the icon with y pointing up. Shapes go from back to front, so
// highlights and jewels must follow the body they lie on.
TexturePtr MissionIcon(const std::string& kind) {
    IconPainter p(128);
    if (kind == "gem") {
        p.Polygon({{0.3f, 0.82f}, {0.7f, 0.82f}, {0.88f, 0.6f}, {0.5f, 0.1f}, {0.12f, 0.6f}}, kGemDeep);
        p.Polygon({{0.3f, 0.82f}, {0.7f, 0.82f}, {0.6f, 0.6f}, {0.4f, 0.6f}}, kGemLight);
        p.Polygon({{0.4f, 0.6f}, {0.6f, 0.6f}, {0.5f, 0.16f}}, kGemCyan);
    } else if (kind == "crown") {
        p.Polygon({{0.14f, 0.28f},
                   {0.14f, 0.74f},
                   {0.32f, 0.52f},
                   {0.5f, 0.84f},
                   {0.68f, 0.52f},
                   {0.86f, 0.74f},
                   {0.86f, 0.28f}},
                  kCrownGold);
        for (glm::vec2 tip : {glm::vec2{0.14f, 0.76f}, glm::vec2{0.5f, 0.86f}, glm::vec2{0.86f, 0.76f}})
            p.Disc(tip, 0.06f, kCrownJewel);
        // Box sizes here work as half extents, unlike the full sizes in the mesh code: 0.38 around
        // 0.5 spans 0.12 to 0.88, slightly wider than the crown.
        p.Box({0.5f, 0.24f}, {0.38f, 0.07f}, 0.03f, kTrophyGold);
        p.Disc({0.5f, 0.44f}, 0.07f, kCrownJewel);
    } else if (kind == "heart") {
        p.Disc({0.34f, 0.62f}, 0.2f, kHeartRed);
        p.Disc({0.66f, 0.62f}, 0.2f, kHeartRed);
        p.Polygon({{0.15f, 0.58f}, {0.85f, 0.58f}, {0.5f, 0.13f}}, kHeartRed);
        p.Disc({0.3f, 0.68f}, 0.06f, kHeartLight);
    } else {
        p.Polygon({{0.24f, 0.86f}, {0.76f, 0.86f}, {0.66f, 0.5f}, {0.34f, 0.5f}}, kTrophyGold);
        p.Ring({0.24f, 0.72f}, 0.1f, 0.045f, kTrophyGold);
        p.Ring({0.76f, 0.72f}, 0.1f, 0.045f, kTrophyGold);
        p.Box({0.5f, 0.4f}, {0.05f, 0.1f}, 0.0f, kTrophyGold);
        p.Box({0.5f, 0.22f}, {0.22f, 0.08f}, 0.02f, kTrophyBase);
    }
    return p.Texture();
}

}  // namespace

// FillMissionResources adds entries in this order, so moving a name shifts the index of its model
// and icon.
std::vector<std::string> MissionItemNames() {
    return {"gem", "crown", "heart", "trophy"};
}

LetterGlyph GlyphOf(char letter) {
    static constexpr LetterGlyph kGlyphs[26] = {
        {{0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},  // A
        {{0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},  // B
        {{0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},  // C
        {{0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},  // D
        {{0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},  // E
        {{0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},  // F
        {{0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},  // G
        {{0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},  // H
        {{0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},  // I
        {{0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},  // J
        {{0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},  // K
        {{0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},  // L
        {{0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},  // M
        {{0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},  // N
        {{0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},  // O
        {{0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},  // P
        {{0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},  // Q
        {{0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},  // R
        {{0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},  // S
        {{0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},  // T
        {{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},  // U
        {{0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},  // V
        {{0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},  // W
        {{0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},  // X
        {{0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},  // Y
        {{0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},  // Z
    };
    // Checked before the table is indexed. Lower-case letters also get the blank glyph, which
    // AddGlyph turns into no boxes at all.
    if (letter < 'A' || letter > 'Z') return LetterGlyph{};
    return kGlyphs[letter - 'A'];
}

void FillMissionResources(ListResourcesGame& list) {
    GameObject* owner = list.gameObject();
    if (GameObject* old = owner->FindChildPath("MissionModels")) {
        // Renamed before it is destroyed, so a lookup of "MissionModels" finds the new holder even
        // if the old object is still around.
        old->name = "MissionModelsOld";
        Destroy(old);
    }
    GameObject* holder = GameObject::Create("MissionModels", owner);
    // Switched off before any model is added, so the templates stay hidden while each keeps its
    // own active flag.
    holder->SetActive(false);

    // Emptied first so that a second fill does not append duplicates or keep entries for the old
    // models.
    list.listMissions.clear();
    for (const std::string& kind : MissionItemNames())
        list.listMissions.emplace_back(MissionIcon(kind), ModelObject("Mission" + kind, holder, MissionModel(kind)));

    list.listChallenge.clear();
    // Gives 26 entries in alphabetical order, each keyed by its one-letter string, with A at index
    // 0.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string value(1, letter);
        list.listChallenge.emplace_back(value, ModelObject("Letter" + value, holder, LetterToken(letter)));
    }

    // Reward kinds in order: coins, keys, hoverboards, head starts, score boosters.
    list.listIconBonus.clear();
    // The position in the list is what tells the reward kinds apart, so the order must hold. Only
    // the sprite's texture is stored.
    for (const char* icon : {"coin", "key", "hoverboard", "headStart", "scoreBooster"})
        list.listIconBonus.push_back(ui::IconSprite(icon).texture);
}

}  // namespace rl::content::missions
