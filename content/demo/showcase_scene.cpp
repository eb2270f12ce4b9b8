// The showcase's 3D part: a stretch of three-lane track built from boxes, trains, barriers, coins,
// fences and lamps, a runner with a blob shadow, particles, a turning sky, the curved world
// sweeping left and right, and a thumbnail camera rendering into a texture shown on a sign.
#include <cmath>
#include <memory>

#include "content/demo/showcase.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/curved_world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"

namespace rl::content::demo {
namespace {

// ---------------------------------------------------------------- tuning of the look
constexpr float kLaneX[3] = {-5.0f, 0.0f, 5.0f};
// The track runs along +z with the runner at z = 0. It begins 4 behind the camera, so its near
// edge stays out of view, and its 250 units make ten whole segments.
constexpr float kTrackStart = -20.0f;
constexpr float kTrackEnd = 230.0f;
constexpr float kSegmentLength = 25.0f;  // ground and rails come in pieces so the far ones can be culled
constexpr float kSleeperGap = 1.6f;
// The bed is 18 wide, so the fence at 9 stands on its edge and the lamps at 10.5 just outside it.
constexpr float kFenceX = 9.0f;
constexpr float kFencePostGap = 3.0f;
constexpr float kLampX = 10.5f;
constexpr float kLampGap = 20.0f;

constexpr glm::vec3 kCameraPosition{0.0f, 10.0f, -16.0f};
constexpr float kCameraPitch = 18.0f;  // degrees down
constexpr float kCameraFov = 62.0f;

// Measured from the camera at z = -16, the fog is full near z = 114, so the track's end at 230 is
// hidden well inside it.
constexpr float kFogStart = 70.0f;
constexpr float kFogEnd = 130.0f;
// Also the main camera's background colour, so that fogged objects and an empty background match.
constexpr glm::vec4 kFogColor{0.99f, 0.80f, 0.66f, 1.0f};
constexpr float kSkyDegreesPerSecond = 4.0f;

constexpr float kBendBias = 8.0f;
constexpr float kXBendAmplitude = 1.3f;
// With the amplitude below, yBend stays between -1.05 and -0.35 and does not change sign, while
// xBend swings through 0 to both sides.
constexpr float kYBendBase = -0.7f;
constexpr float kYBendAmplitude = 0.35f;

constexpr glm::vec4 kGrass{0.46f, 0.80f, 0.34f, 1.0f};
constexpr glm::vec4 kTrackBed{0.86f, 0.72f, 0.56f, 1.0f};
constexpr glm::vec4 kGravel{0.64f, 0.60f, 0.60f, 1.0f};
constexpr glm::vec4 kSleeper{0.58f, 0.38f, 0.25f, 1.0f};
constexpr glm::vec4 kRail{0.82f, 0.86f, 0.93f, 1.0f};
constexpr glm::vec4 kFencePost{1.0f, 0.97f, 0.92f, 1.0f};
constexpr glm::vec4 kFenceRail{0.98f, 0.56f, 0.26f, 1.0f};
constexpr glm::vec4 kLampPole{0.36f, 0.40f, 0.50f, 1.0f};
constexpr glm::vec4 kLampLight{1.0f, 0.92f, 0.55f, 1.0f};
constexpr glm::vec4 kCoinGold{1.0f, 0.80f, 0.18f, 1.0f};
constexpr glm::vec4 kBarrierRed{0.92f, 0.16f, 0.16f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kWindow{0.16f, 0.22f, 0.38f, 1.0f};
constexpr glm::vec4 kHeadlight{1.0f, 0.96f, 0.62f, 1.0f};
constexpr glm::vec4 kSkyline[3] = {{0.90f, 0.70f, 0.78f, 1.0f}, {0.82f, 0.68f, 0.84f, 1.0f}, {0.95f, 0.76f, 0.76f, 1.0f}};

// These colours go into the train's mesh, not its material, which is why the trains can share one
// white material.
struct Livery {
    glm::vec4 body, stripe;
};
constexpr Livery kRed{{0.93f, 0.22f, 0.20f, 1.0f}, {1.0f, 0.95f, 0.85f, 1.0f}};
constexpr Livery kBlue{{0.20f, 0.46f, 0.92f, 1.0f}, {1.0f, 0.86f, 0.25f, 1.0f}};
constexpr Livery kYellow{{1.0f, 0.80f, 0.16f, 1.0f}, {0.20f, 0.30f, 0.60f, 1.0f}};
constexpr Livery kGreen{{0.24f, 0.74f, 0.36f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};

// The thumbnail camera draws into this texture, and both the sign and ShowcaseThumbnail hand it
// on. Each build replaces it with a new one, so a pointer fetched before a rebuild shows the old
// picture.
TexturePtr gThumbnail;

// ---------------------------------------------------------------- small behaviours of the demo
class Spin : public Behaviour<Spin> {
public:
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 180.0f;
    glm::quat base{1.0f, 0.0f, 0.0f, 0.0f};
    // Keeps the rotation the object was given before Start, so the spin adds to it instead of
    // replacing it.
    void Start() override { base = transform().localRotation; }
    void Update() override {
        // The angle comes from the clock, not from adding up frames, so no error builds up and
        // objects with the same speed turn in step. With the spin on the left of base, axis is a
        // direction in the parent's space, not in the tilted object's own.
        transform().localRotation = glm::angleAxis(glm::radians(degreesPerSecond * Time::time()), axis) * base;
    }
};

// Hops in place so the blob shadow shows how it shrinks and fades with height.
class Hop : public Behaviour<Hop> {
public:
    float height = 3.0f;
    float period = 1.6f;
    void Update() override {
        const float phase = std::fmod(Time::time(), period) / period;
        // Half of the period is a sine arc and half is rest: with height 3 and period 1.6 the top
        // comes at 0.4 s, the landing at 0.8 s, and the next hop at 1.6 s.
        const float h = phase < 0.5f ? height * std::sin(phase * 2.0f * 3.14159265f) : 0.0f;
        // Overwrites local y, so a resting height other than 0 has to be set on the parent.
        transform().localPosition.y = h;
    }
};

class SkyTurner : public Behaviour<SkyTurner> {
public:
    void Update() override {
        // A full turn takes 360 / 4 = 90 seconds. The check lets the behaviour run on when no sky
        // is set.
        if (RenderSettings::skybox) RenderSettings::skybox->SetFloat("_Rotation", Time::time() * kSkyDegreesPerSecond);
    }
};

// Writes static values, so the bend is not limited to this object or its children; a camera opts
// out with curved = false, as the thumbnail camera does.
class BendSweep : public Behaviour<BendSweep> {
public:
    void Update() override {
        const float t = Time::time();
        // The sideways sweep repeats after about 11.4 s and the vertical one after about 18 s, so
        // the pair seldom looks the same. The 1.0 makes it start already bent, at 1.09 when t = 0.
        CurvedWorld::xBend = kXBendAmplitude * std::sin(t * 0.55f + 1.0f);
        CurvedWorld::yBend = kYBendBase + kYBendAmplitude * std::sin(t * 0.35f);
    }
};

// ---------------------------------------------------------------- builders
MaterialPtr Lit(const char* name, const glm::vec4& color, float emission = 0.0f) {
    auto m = Material::Create(name, Material::Shader::Lit, color);
    // Set just for glowing materials, so the others keep whatever the material starts with.
    if (emission > 0.0f) m->SetFloat("_Emission", emission);
    return m;
}

// Position and scale are local to the parent. Scaling lets one unit box serve as many parts: {80,
// 1, 25} turns it into a slab of grass.
GameObject* Place(const char* name, GameObject* parent, const MeshPtr& mesh, const MaterialPtr& mat,
                  const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f)) {
    GameObject* go = MeshRenderer::CreateObject(name, parent, mesh, mat);
    go->transform().localPosition = position;
    go->transform().localScale = scale;
    return go;
}

// The origin is on the ground at the train's centre, with the length along z. At 3.8 wide, a train
// leaves 1.2 free to one in the next lane, 5 away.
MeshPtr TrainMesh(const Livery& livery, float length) {
    MeshBuilder b;
    const float h = 4.8f, w = 3.8f;
    b.AddRoundedBox({0.0f, h * 0.5f + 0.5f, 0.0f}, {w, h, length}, 0.5f, 2, livery.body);
    // Slightly wider than the body, so the stripe stands 0.025 out on each side; at equal width
    // the two surfaces would flicker through each other.
    b.AddBox({0.0f, 1.35f, 0.0f}, {w + 0.05f, 0.45f, length - 0.8f}, livery.stripe);
    // Windows are 2 long and 3.2 apart, which leaves 1.2 of wall between them. A length of 32
    // gives nine per side, at z = -13.5 to 12.1, and the limit keeps the last one clear of the
    // rounded end.
    for (float z = -length * 0.5f + 2.5f; z < length * 0.5f - 2.0f; z += 3.2f) {
        b.AddBox({w * 0.5f, 3.3f, z}, {0.1f, 1.3f, 2.0f}, kWindow);
        b.AddBox({-w * 0.5f, 3.3f, z}, {0.1f, 1.3f, 2.0f}, kWindow);
    }
    // The front (toward the runner, -z): a wide windscreen and two headlights.
    b.AddBox({0.0f, 3.5f, -length * 0.5f}, {w - 0.9f, 1.4f, 0.12f}, kWindow);
    b.AddCylinder({-1.1f, 1.9f, -length * 0.5f - 0.05f}, 0.32f, 0.2f, 10, kHeadlight);
    b.AddCylinder({1.1f, 1.9f, -length * 0.5f - 0.05f}, 0.32f, 0.2f, 10, kHeadlight);
    // The undercarriage reaches from the ground to 0.7 and the body starts at 0.5, so the overlap
    // leaves no gap.
    b.AddBox({0.0f, 0.35f, 0.0f}, {w - 0.6f, 0.7f, length - 2.0f}, {0.22f, 0.22f, 0.26f, 1.0f});
    return b.Build("Train");
}

MeshPtr BarrierMesh() {
    MeshBuilder b;
    for (float x : {-1.6f, 1.6f}) b.AddBox({x, 0.8f, 0.0f}, {0.25f, 1.6f, 0.25f}, kWhite);
    // Even stripes are red, so an odd count puts red at both ends of the board.
    const int stripes = 7;
    const float width = 3.8f, part = width / stripes;
    for (int i = 0; i < stripes; ++i)
        b.AddBox({-width * 0.5f + part * (i + 0.5f), 1.3f, -0.15f}, {part, 0.6f, 0.12f}, i % 2 ? kWhite : kBarrierRed);
    return b.Build("Barrier");
}

MeshPtr RunnerMesh() {
    MeshBuilder b;
    const glm::vec4 shirt{1.0f, 0.45f, 0.12f, 1.0f}, trousers{0.18f, 0.26f, 0.55f, 1.0f};
    const glm::vec4 skin{1.0f, 0.80f, 0.62f, 1.0f}, cap{0.15f, 0.62f, 0.95f, 1.0f}, shoe{1.0f, 1.0f, 1.0f, 1.0f};
    // The model's origin is between the feet, so a local y of 0 means standing on the ground. The
    // legs end at 0.9 and the shirt begins at 0.85; the overlap closes the waist.
    b.AddBox({-0.32f, 0.45f, 0.0f}, {0.42f, 0.9f, 0.45f}, trousers);
    b.AddBox({0.32f, 0.45f, 0.0f}, {0.42f, 0.9f, 0.45f}, trousers);
    b.AddBox({-0.32f, 0.1f, 0.1f}, {0.46f, 0.22f, 0.7f}, shoe);
    b.AddBox({0.32f, 0.1f, 0.1f}, {0.46f, 0.22f, 0.7f}, shoe);
    b.AddRoundedBox({0.0f, 1.45f, -0.5f}, {0.8f, 0.75f, 0.35f}, 0.12f, 1, cap);  // backpack
    b.AddRoundedBox({0.0f, 1.35f, 0.0f}, {1.25f, 1.0f, 0.75f}, 0.2f, 2, shirt);
    b.AddRoundedBox({-0.78f, 1.35f, 0.0f}, {0.3f, 0.9f, 0.32f}, 0.1f, 1, shirt);
    b.AddRoundedBox({0.78f, 1.35f, 0.0f}, {0.3f, 0.9f, 0.32f}, 0.1f, 1, shirt);
    b.AddSphere({0.0f, 2.25f, 0.0f}, 0.55f, 12, skin);
    b.AddCylinder({0.0f, 2.62f, 0.0f}, 0.56f, 0.28f, 12, cap);
    b.AddBox({0.0f, 2.55f, 0.55f}, {0.8f, 0.08f, 0.45f}, cap);  // the peak points forward (+z)
    return b.Build("Runner");
}

MeshPtr LampMesh() {
    MeshBuilder b;
    b.AddCylinder({0.0f, 3.0f, 0.0f}, 0.16f, 6.0f, 8, kLampPole);
    // The arm reaches 0.8 to both sides of the pole, so the same mesh fits either side of the
    // track without being turned.
    b.AddBox({0.0f, 6.0f, 0.0f}, {1.6f, 0.18f, 0.3f}, kLampPole);
    return b.Build("LampPole");
}

void BuildTrack(GameObject* root) {
    GameObject* track = GameObject::Create("Track", root);
    track->SetLayerName("ZQR-Terrain");
    const MaterialPtr grass = Lit("Grass", kGrass), bed = Lit("TrackBed", kTrackBed), gravel = Lit("Gravel", kGravel);
    const MaterialPtr sleeper = Lit("Sleeper", kSleeper), rail = Lit("Rail", kRail);
    const MeshPtr unitBox = MeshBuilder::Box();
    for (float z = kTrackStart; z < kTrackEnd; z += kSegmentLength) {
        // Boxes are centred on their position, so half a segment is added to make neighbours meet
        // end to end.
        const float mid = z + kSegmentLength * 0.5f;
        // The running surface (gravel) tops out at y = 0; sleepers barely show above it.
        Place("Grass", track, unitBox, grass, {0.0f, -0.8f, mid}, {80.0f, 1.0f, kSegmentLength});
        // The layers rise in small steps: grass tops out at -0.3, the bed at -0.1 and the gravel
        // at 0. Tops at the same height would flicker where they overlap.
        Place("Bed", track, unitBox, bed, {0.0f, -0.3f, mid}, {18.0f, 0.4f, kSegmentLength});
        for (float x : kLaneX) {
            Place("Gravel", track, unitBox, gravel, {x, -0.15f, mid}, {4.2f, 0.3f, kSegmentLength});
            // Rails begin at y = 0.05 while the sleepers reach 0.07, so they sink in slightly and
            // do not seem to float.
            for (float dx : {-0.75f, 0.75f})
                Place("Rail", track, unitBox, rail, {x + dx, 0.18f, mid}, {0.18f, 0.26f, kSegmentLength});
        }
    }
    // Built at its real size and shared by the sleepers, about 157 in each lane, so they need no
    // scale of their own. A smaller gap adds objects quickly.
    const MeshPtr sleeperMesh = MeshBuilder::Box({3.3f, 0.22f, 0.55f});
    for (float x : kLaneX)
        for (float z = kTrackStart; z < kTrackEnd; z += kSleeperGap)
            Place("Sleeper", track, sleeperMesh, sleeper, {x, -0.04f, z});
}

void BuildSides(GameObject* root) {
    GameObject* sides = GameObject::Create("Sides", root);
    const MaterialPtr post = Lit("FencePost", kFencePost), fenceRail = Lit("FenceRail", kFenceRail);
    const MaterialPtr pole = Lit("Lamp", kWhite), light = Lit("LampLight", kLampLight, 0.85f);
    const MeshPtr postMesh = MeshBuilder::RoundedBox({0.3f, 1.6f, 0.3f}, 0.08f, 1);
    const MeshPtr railMesh = MeshBuilder::Box({0.12f, 0.18f, kSegmentLength});
    const MeshPtr lamp = LampMesh(), bulb = MeshBuilder::Sphere(0.35f, 8);
    // Multiplying x by side mirrors the fence and lamps to the left and right of the track.
    for (float side : {-1.0f, 1.0f}) {
        for (float z = kTrackStart; z < kTrackEnd; z += kFencePostGap)
            Place("FencePost", sides, postMesh, post, {side * kFenceX, 0.8f, z});
        for (float z = kTrackStart; z < kTrackEnd; z += kSegmentLength)
            for (float y : {0.7f, 1.3f})
                Place("FenceRail", sides, railMesh, fenceRail, {side * kFenceX, y, z + kSegmentLength * 0.5f});
        for (float z = kTrackStart + 6.0f; z < kTrackEnd; z += kLampGap) {
            Place("LampPole", sides, lamp, pole, {side * kLampX, 0.0f, z});
            // The 0.6 is taken off before the mirroring, so on both sides the bulb hangs under the
            // arm's inner half, toward the track.
            Place("LampLight", sides, bulb, light, {side * (kLampX - 0.6f), 5.8f, z});
        }
    }
    // The city beyond the fog: unfogged boxes in hazy colours.
    GameObject* city = GameObject::Create("Skyline", root);
    MeshBuilder b;
    // A fixed seed gives the same skyline from run to run.
    uint32_t seed = 12345u;
    auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    // Steps of 7 to 12 with widths of 6 to 14 let some neighbours overlap, so the skyline has both
    // gaps and clusters.
    for (float x = -140.0f; x < 140.0f; x += 7.0f + 5.0f * rnd()) {
        const float w = 6.0f + 8.0f * rnd(), h = 10.0f + 26.0f * rnd();
        // The height offset puts the bottom of a box at y = -6, below the grass, whatever its
        // height. The factor 2.99 keeps the colour index at 0, 1 or 2.
        b.AddBox({x, h * 0.5f - 6.0f, 215.0f + 25.0f * rnd()}, {w, h, 8.0f}, kSkyline[static_cast<int>(rnd() * 2.99f)]);
    }
    auto cityMat = Material::Create("Skyline", Material::Shader::Unlit);
    // At z = 215 and beyond, the boxes lie far past the fog's end, so with fog they would vanish
    // into its plain colour.
    cityMat->fog = false;
    MeshRenderer::CreateObject("SkylineMesh", city, b.Build("Skyline"), cityMat);
}

void BuildObstacles(GameObject* root) {
    GameObject* obstacles = GameObject::Create("Obstacles", root);
    const MaterialPtr painted = Lit("Painted", kWhite);
    struct TrainSpot {
        const Livery* livery;
        float x, z, length;
    };
    // z is the train's centre: the red one, 32 long at 52, covers 36 to 68. Keep half the length
    // in mind when moving trains or barriers in a lane.
    const TrainSpot trains[] = {{&kRed, kLaneX[0], 52.0f, 32.0f},
                                {&kBlue, kLaneX[2], 88.0f, 36.0f},
                                {&kGreen, kLaneX[0], 125.0f, 30.0f},
                                {&kYellow, kLaneX[1], 150.0f, 34.0f}};
    // Colours and length are part of the mesh, so a train needs its own, unlike the two barriers,
    // which share one.
    for (const TrainSpot& t : trains) Place("Train", obstacles, TrainMesh(*t.livery, t.length), painted, {t.x, 0.0f, t.z});
    const MeshPtr barrier = BarrierMesh();
    Place("Barrier", obstacles, barrier, painted, {kLaneX[1], 0.3f, 30.0f});
    Place("Barrier", obstacles, barrier, painted, {kLaneX[2], 0.3f, 42.0f});

    const MaterialPtr gold = Lit("Coin", kCoinGold, 0.35f);
    MeshBuilder coinShape;
    // Tips the upright cylinder so that the coin stands on its edge, facing along the track. With
    // the tilt built into the mesh, Spin can turn the coin about the plain vertical axis.
    coinShape.SetTransform(glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0))));
    coinShape.AddCylinder(glm::vec3(0.0f), 0.65f, 0.18f, 14, kWhite);
    const MeshPtr coin = coinShape.Build("Coin");
    GameObject* coins = GameObject::Create("Coins", obstacles);
    // Eight coins from z = 8 to 26.2, ending before this lane's barrier at 30; the row below ends
    // at 27, before the barrier at 42.
    for (int i = 0; i < 8; ++i) {
        GameObject* c = Place("Coin", coins, coin, gold, {kLaneX[1], 1.3f, 8.0f + 2.6f * i});
        c->AddComponent<Spin>()->degreesPerSecond = 160.0f;
    }
    for (int i = 0; i < 6; ++i) {
        GameObject* c = Place("Coin", coins, coin, gold, {kLaneX[2], 1.3f, 14.0f + 2.6f * i});
        c->AddComponent<Spin>()->degreesPerSecond = 160.0f;
    }

    // Sparkles over the coin line.
    GameObject* sparkle = GameObject::Create("CoinSparkle", coins);
    sparkle->transform().localPosition = {kLaneX[1], 1.3f, 17.0f};
    auto* ps = sparkle->AddComponent<ParticleSystem>();
    ps->shape = ParticleSystem::Shape::Box;
    // Centred on z = 17, the box covers 7 to 27 and so the whole middle row of coins. Move it
    // along with the row.
    ps->shapeBoxSize = {1.6f, 1.6f, 20.0f};
    ps->startSpeed = {0.3f, 1.2f};
    ps->startLifetime = {0.5f, 1.1f};
    ps->startSize = {0.25f, 0.6f};
    ps->startColor = {1.0f, 0.95f, 0.55f, 1.0f};
    ps->startColor2 = {1.0f, 0.85f, 0.35f, 1.0f};
    ps->rateOverTime = 40.0f;
    ps->endSize = 0.2f;
    ps->simulationSpace = ParticleSystem::Space::World;
}

void BuildRunner(GameObject* root, const MeshPtr& runnerMesh, const MaterialPtr& runnerMat) {
    GameObject* runner = GameObject::Create("Runner", root);
    runner->SetLayerName("ZQR-Hero");
    runner->transform().localPosition = {kLaneX[1], 0.0f, 0.0f};
    GameObject* body = Place("Body", runner, runnerMesh, runnerMat, glm::vec3(0.0f));
    // Hop sits on the body, not on the runner, so the dust below, a child of the runner, stays on
    // the ground during a jump. The shadow is tied to the body too, since that is the part whose
    // height changes.
    body->AddComponent<Hop>();
    BlobShadow::Create(root, body, 1.1f);

    // Dust kicked up behind the runner.
    GameObject* dust = GameObject::Create("Dust", runner);
    dust->transform().localPosition = {0.0f, 0.15f, -0.6f};
    // Positive pitch looks down, as with the main camera, so -70 aims the emitter steeply upward.
    dust->transform().SetLocalEulerAngles({-70.0f, 0.0f, 0.0f});
    auto* ps = dust->AddComponent<ParticleSystem>();
    auto dustMat = std::make_shared<Material>("Dust", Material::Shader::Particle);
    dustMat->blend = Material::Blend::Alpha;
    dustMat->SetColor({0.95f, 0.86f, 0.74f, 0.7f});
    ps->SetSharedMaterial(dustMat);
    ps->shapeRadius = 0.5f;
    ps->shapeAngle = 20.0f;
    ps->startSpeed = {2.0f, 4.0f};
    ps->startLifetime = {0.35f, 0.6f};
    ps->startSize = {0.3f, 0.5f};
    // Puffs grow while their alpha falls to 0, so they thin out instead of popping away at the end
    // of their life.
    ps->endSize = 2.0f;
    ps->endAlpha = 0.0f;
    ps->rateOverTime = 24.0f;
    ps->gravityModifier = 0.15f;
    ps->simulationSpace = ParticleSystem::Space::World;

    // A burst of confetti over the track every two seconds.
    GameObject* confetti = GameObject::Create("Confetti", root);
    confetti->transform().localPosition = {kLaneX[0] + 1.5f, 4.0f, 16.0f};
    auto* c = confetti->AddComponent<ParticleSystem>();
    auto confettiMat = std::make_shared<Material>("Confetti", Material::Shader::Particle);
    confettiMat->blend = Material::Blend::Alpha;
    c->SetSharedMaterial(confettiMat);
    // The burst comes 0.6 s into the 2.2 s cycle. Pieces live at most 2.0 s, so one burst is gone
    // before the next; keep the duration above the longest lifetime to preserve that.
    c->duration = 2.2f;
    c->rateOverTime = 0.0f;
    c->bursts = {{0.6f, 60}};
    c->shape = ParticleSystem::Shape::Hemisphere;
    c->shapeRadius = 0.4f;
    c->startSpeed = {5.0f, 9.0f};
    c->startLifetime = {1.4f, 2.0f};
    c->startSize = {0.35f, 0.6f};
    c->startColor = {1.0f, 0.25f, 0.55f, 1.0f};
    c->startColor2 = {0.2f, 0.85f, 1.0f, 1.0f};
    c->gravityModifier = 0.9f;
    c->drag = 0.8f;
    c->simulationSpace = ParticleSystem::Space::World;
}

void BuildThumbnail(GameObject* root, const MeshPtr& runnerMesh, const MaterialPtr& runnerMat) {
    // A runner far below the track on its own layer, seen only by the thumbnail camera.
    const int layer = Layers::NameToLayer("Thumbnail");
    // Has to be created before the camera and the sign's screen below, as both take the pointer.
    gThumbnail = std::make_shared<Texture>(256, 256, Texture::Format::RGBA8);
    GameObject* stage = GameObject::Create("ThumbnailStage", root);
    stage->SetLayer(layer);
    stage->transform().localPosition = {0.0f, -200.0f, 0.0f};
    GameObject* model = Place("ThumbnailRunner", stage, runnerMesh, runnerMat, {0.0f, 0.0f, 0.0f});
    model->SetLayer(layer);
    auto* spin = model->AddComponent<Spin>();
    spin->degreesPerSecond = 60.0f;
    GameObject* camObj = GameObject::Create("ThumbnailCamera", stage);
    camObj->SetLayer(layer);
    // The runner faces +z, so the camera stands in front of it and is turned by 180 degrees to
    // look back at its face.
    camObj->transform().localPosition = {0.0f, 1.8f, 4.6f};
    camObj->transform().SetLocalEulerAngles({8.0f, 180.0f, 0.0f});
    auto* cam = camObj->AddComponent<Camera>();
    cam->targetTexture = gThumbnail;
    cam->fieldOfView = 40.0f;
    cam->clearFlags = Camera::ClearFlags::SolidColor;
    cam->backgroundColor = {0.36f, 0.78f, 0.86f, 1.0f};
    // Draws the thumbnail layer alone; the main camera's mask leaves out that same layer. The
    // shift needs a layer number from 0 to 31.
    cam->cullingMask = 1u << layer;
    // Without this the sweeping bend would move the model about in its small picture.
    cam->curved = false;

    // A billboard beside the track showing the thumbnail.
    GameObject* sign = GameObject::Create("ThumbnailSign", root);
    sign->transform().localPosition = {-12.5f, 0.0f, 40.0f};
    // The sign stands left of the track, and this yaw turns its face toward the middle.
    sign->transform().SetLocalEulerAngles({0.0f, -15.0f, 0.0f});
    Place("SignPost", sign, MeshBuilder::Box({0.4f, 4.0f, 0.4f}), Lit("SignPost", kLampPole), {0.0f, 2.0f, 0.3f});
    Place("SignFrame", sign, MeshBuilder::RoundedBox({5.0f, 5.0f, 0.4f}, 0.2f, 2), Lit("SignFrame", kWhite),
          {0.0f, 6.2f, 0.3f});
    auto screen = Material::Create("ThumbnailScreen", Material::Shader::Unlit);
    screen->SetMainTexture(gThumbnail);
    // The frame's front is at z = 0.1, so the screen sits 0.05 before it on the camera's side. At
    // 4.4 wide on a frame of 5 it leaves a border of 0.3.
    Place("SignScreen", sign, MeshBuilder::Quad({4.4f, 4.4f}), screen, {0.0f, 6.2f, 0.05f});
}

}  // namespace

TexturePtr ShowcaseThumbnail() { return gThumbnail; }

GameObject* BuildShowcase(bool withUi) {
    // Reset comes first, so that settings from an earlier scene do not linger; after the lines
    // below it would wipe out the fog and sky again.
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = kFogStart;
    RenderSettings::fogEndDistance = kFogEnd;
    RenderSettings::fogColor = kFogColor;
    RenderSettings::skybox = RenderSettings::CreateDefaultSky();
    CurvedWorld::Reset();
    // The bias is set once here, while BendSweep rewrites the two bend values in its Update.
    CurvedWorld::xBias = CurvedWorld::yBias = kBendBias;

    GameObject* root = GameObject::Create("Showcase");
    root->AddComponent<SkyTurner>();
    root->AddComponent<BendSweep>();

    GameObject* camObj = GameObject::Create("MainCamera", root);
    camObj->tag = "MainCamera";
    camObj->transform().localPosition = kCameraPosition;
    camObj->transform().SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    auto* cam = camObj->AddComponent<Camera>();
    cam->fieldOfView = kCameraFov;
    // The farthest skyline boxes are about 300 away at the corners, so they stay inside this
    // range.
    cam->farClipPlane = 400.0f;
    cam->backgroundColor = kFogColor;
    // Draws what is on neither the thumbnail layer nor the UI layer, on which the canvas is placed
    // below.
    cam->cullingMask = ~((1u << Layers::NameToLayer("Thumbnail")) | (1u << Layers::NameToLayer("UI")));

    // The runner on the track and the one in the thumbnail share this mesh and material, so a
    // change to either shows in both.
    const MeshPtr runnerMesh = RunnerMesh();
    const MaterialPtr runnerMat = Lit("Runner", kWhite);
    BuildTrack(root);
    BuildSides(root);
    BuildObstacles(root);
    BuildRunner(root, runnerMesh, runnerMat);
    // Must run before the UI is built: until then ShowcaseThumbnail returns null or the texture of
    // an earlier build.
    BuildThumbnail(root, runnerMesh, runnerMat);

    if (withUi) {
        GameObject* canvas = GameObject::Create("ShowcaseCanvas", root);
        canvas->SetLayerName("UI");
        BuildShowcaseUi(canvas);
        BuildShowcaseText(canvas);
    }
    return root;
}

void RegisterShowcase() {
    // Both scenes use the same builder and differ just in the flag, so a change to the 3D part
    // shows up in both.
    World::Get().RegisterScene(kShowcaseScene, [] { BuildShowcase(true); });
    World::Get().RegisterScene(kTrackShowcaseScene, [] { BuildShowcase(false); });
}

}  // namespace rl::content::demo
