/*
 * Builds the meshes and materials of the track: ground, scenery, trains, obstacles, pickups and
 * the bonus road. The mesh methods follow one path: form a key, return the mesh that meshes_
 * already holds under it, or else fill a local MeshBuilder with simple solids, build, store and
 * return the result. Repeated requests therefore share one mesh, and a change made to it shows
 * wherever it is used. The runner looks toward +z, so front details sit at negative z. Lamp,
 * signal and train lights are separate meshes that repeat the position arithmetic of the solid
 * parts, so the two must change together.
 */
#include "content/track/track_kit.h"

#include <cmath>
#include <cstdio>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/mesh_builder.h"

namespace rl::content::track {
namespace {

constexpr float kPi = 3.14159265358979f;

// Blends all four channels, alpha included: t = 0 gives a and t = 1 gives b. t is not clamped, so
// callers keep it within 0 to 1.
glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }
// Scales the colour but keeps alpha. Factors above 1 brighten, as with the 1.3 used on the train's
// bogies, and the result is not clamped.
glm::vec4 Shade(const glm::vec4& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A tiny deterministic generator, so a piece's decoration is the same on every start.
struct Dice {
    // The whole state of the sequence. Each draw advances it, so adding, removing or reordering a
    // draw changes everything that is placed after it.
    unsigned state;
    float Next() {
        // Unsigned arithmetic wraps by definition, so overflow here is intended and well defined.
        state = state * 1664525u + 1013904223u;
        // Drops the low eight bits, which are the least random ones in this kind of generator.
        // With a 32-bit unsigned, 24 bits remain; a float holds them exactly, and dividing by 2^24
        // gives a value from 0 up to but not including 1.
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    // Maps one draw linearly onto the span: Range(4, 7) with a draw of 0.5 gives 5.5.
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

// Formats up to three numbers into a cache key. A format with fewer conversions ignores the extra
// arguments, which is why b and c can default to zero. The digits in the format set how finely
// inputs are told apart: with %.1f, lengths of 30.0 and 30.04 give the same text and share one
// mesh.
std::string Key(const char* fmt, float a, float b = 0.0f, float c = 0.0f) {
    char buf[96];
    // snprintf cuts the text at the buffer size and still terminates it, so a long key is
    // shortened rather than written past the end.
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}

// A box turned about the x axis by `degrees` (positive raises its far end, +z).
void AddTiltedBox(MeshBuilder& b, const glm::vec3& center, const glm::vec3& size, float degrees, const glm::vec4& color) {
    // The translation is on the left, so the box is turned about its own centre first and then
    // moved into place. That is why the box itself is added at the origin.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), center);
    // A positive turn about x would carry +z downward, so the angle is negated to make positive
    // degrees lift the far end.
    m = m * glm::mat4_cast(glm::angleAxis(glm::radians(-degrees), glm::vec3(1, 0, 0)));
    b.SetTransform(m);
    b.AddBox(glm::vec3(0.0f), size, color);
    // Without the reset, the boxes added next would be turned and moved too. It also ends a
    // transform that the caller had set, so don't call these helpers between a caller's own
    // SetTransform and ResetTransform.
    b.ResetTransform();
}

// A box turned about the z axis (in the x/y plane, as the runner sees it).
void AddRolledBox(MeshBuilder& b, const glm::vec3& center, const glm::vec3& size, float degrees, const glm::vec4& color) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), center);
    // Here the angle keeps its sign: positive degrees turn +x toward +y, the same sense in which
    // the callers measure angles with cos and sin. A blade placed at angle a can therefore be
    // rolled by the same a.
    m = m * glm::mat4_cast(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    b.SetTransform(m);
    b.AddBox(glm::vec3(0.0f), size, color);
    b.ResetTransform();
}

// A cylinder lying along z (facing the runner), centred at `center`.
void AddCylinderZ(MeshBuilder& b, const glm::vec3& center, float radius, float depth, int segments, const glm::vec4& color) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), center);
    // The builder's cylinder stands along y; a quarter turn about x carries y onto z. The depth
    // passed in thus becomes the extent along z, half of it on each side of `center`.
    m = m * glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    b.SetTransform(m);
    b.AddCylinder(glm::vec3(0.0f), radius, depth, segments, color);
    b.ResetTransform();
}

// A cylinder lying along x (wheels, axles).
void AddCylinderX(MeshBuilder& b, const glm::vec3& center, float radius, float width, int segments, const glm::vec4& color) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), center);
    // A quarter turn about z lays the upright cylinder along x. Its ends look alike, so it doesn't
    // matter which one lands on which side.
    m = m * glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    b.SetTransform(m);
    b.AddCylinder(glm::vec3(0.0f), radius, width, segments, color);
    b.ResetTransform();
}

// A flat ring in the x/y plane facing the runner.
void AddRing(MeshBuilder& b, const glm::vec3& center, float radius, float width, int segments, const glm::vec4& inner,
             const glm::vec4& outer) {
    // The radius is the middle of the band, and half of the width lies on each side of it: radius
    // 2 and width 0.4 give a band from 1.8 to 2.2.
    const float r0 = radius - width * 0.5f, r1 = radius + width * 0.5f;
    for (int i = 0; i < segments; ++i) {
        // Each segment ends at the angle where the next one starts, and the last ends at a full
        // turn, so the ring closes without gaps.
        const float a0 = 2.0f * kPi * i / segments, a1 = 2.0f * kPi * (i + 1) / segments;
        const glm::vec3 p0 = center + glm::vec3(std::cos(a0) * r0, std::sin(a0) * r0, 0.0f);
        const glm::vec3 p1 = center + glm::vec3(std::cos(a0) * r1, std::sin(a0) * r1, 0.0f);
        const glm::vec3 p2 = center + glm::vec3(std::cos(a1) * r1, std::sin(a1) * r1, 0.0f);
        const glm::vec3 p3 = center + glm::vec3(std::cos(a1) * r0, std::sin(a1) * r0, 0.0f);
        // One flat quad for each segment, in a single colour halfway between the two. Passing the
        // same colour twice gives exactly that colour. The quad has no thickness and no back face
        // of its own.
        b.AddFace(p0, p1, p2, p3, Mix(inner, outer, 0.5f));
    }
}

// Red and white bands across a board (x/y plane) of `size` centred at `center`, `bands` wide.
void AddStripedBoard(MeshBuilder& b, const glm::vec3& center, const glm::vec3& size, int bands, bool vertical) {
    for (int i = 0; i < bands; ++i) {
        // Even bands are red, so an odd count has red at both ends, while an even count starts
        // with red and ends with white.
        const glm::vec4& c = i % 2 ? kWhite : kBarrierRed;
        if (vertical) {
            // Bands are laid from the low edge by their centres. A board 7 wide with 7 bands gets
            // w = 1 and centres at -3, -2 and so on up to 3, which fills the width exactly.
            const float w = size.x / bands;
            b.AddBox({center.x - size.x * 0.5f + w * (i + 0.5f), center.y, center.z}, {w, size.y, size.z}, c);
        } else {
            const float h = size.y / bands;
            b.AddBox({center.x, center.y - size.y * 0.5f + h * (i + 0.5f), center.z}, {size.x, h, size.z}, c);
        }
    }
}

// Diagonal red and white stripes on the face of a board (x/y plane), facing -z.
void AddChevronFace(MeshBuilder& b, const glm::vec3& center, const glm::vec2& size, int stripes) {
    // The white backing is pushed back by half its thickness, so its front lies exactly at
    // center.z. The red pieces reach 0.03 in front of that, so the two faces don't share a plane
    // and flicker.
    b.AddBox({center.x, center.y, center.z + 0.02f}, {size.x, size.y, 0.04f}, kWhite);
    const float step = size.x / stripes;
    // Steps over every second slot and leaves the backing visible there. Nine stripes put red in
    // slots 0, 2, 4, 6 and 8, so both edges are red; one stripe gives a single red panel covering
    // 90% of the width, with a white margin.
    for (int i = 0; i < stripes; i += 2) {
        const float x = center.x - size.x * 0.5f + step * (i + 0.5f);
        AddRolledBox(b, {x, center.y, center.z - 0.01f}, {step * 0.9f, size.y * 0.98f, 0.04f}, 0.0f, kBarrierRed);
    }
}

}  // namespace

TrackKit::TrackKit() {
    paint_ = Material::Create("TrackPaint", Material::Shader::Lit, kWhite);
    glow_ = Material::Create("TrackGlow", Material::Shader::Lit, kWhite);
    glow_->SetFloat("_Emission", 0.6f);
    // Unlit, so the rings keep their full colour in any light and read as glowing.
    halo_ = Material::Create("TrackHalo", Material::Shader::Unlit, kWhite);
    // The rings are single flat quads, so without this they would vanish when seen from behind.
    halo_->doubleSided = true;
    // The three signal materials differ only in name and colour, so the shared emission is set in
    // one place.
    auto signal = [](const char* name, const glm::vec4& color) {
        MaterialPtr m = Material::Create(name, Material::Shader::Lit, color);
        m->SetFloat("_Emission", kSignalEmission);
        return m;
    };
    signalRed_ = signal("SignalRed", kSignalRed);
    signalGreen_ = signal("SignalGreen", kSignalGreen);
    signalYellow_ = signal("SignalYellow", kSignalYellow);
}

// Returns null when nothing is stored under the key. Callers rely on that to mean "build it now",
// so a null mesh must not be stored: it would look like a miss each time.
MeshPtr TrackKit::Cached(const std::string& key) {
    auto it = meshes_.find(key);
    return it == meshes_.end() ? nullptr : it->second;
}

// Overwrites whatever the key held before. In the methods here it runs only after Cached has
// missed.
void TrackKit::Store(const std::string& key, const MeshPtr& mesh) { meshes_[key] = mesh; }

// Builds the ground centred on z = 0, running from -length / 2 to +length / 2. The layers overlap
// in height so no gaps show: the bed's top is at -0.07, the gravel's at 0, the sleepers' at 0.08,
// the rail base's at 0.14 and the rail's at 0.27.
MeshPtr TrackKit::Ground(float length, const Theme& theme) {
    const std::string key = Key("ground%.1f", length) + Key("/%.3f%.3f", theme.grass.r, theme.fenceRail.g);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    const float half = length * 0.5f;
    // The grass is two strips that fill what the bed leaves of the full width, so kGrassWidth has
    // to be larger than kBedWidth.
    const float grassW = (kGrassWidth - kBedWidth) * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        b.AddBox({side * (kBedWidth * 0.5f + grassW * 0.5f), -0.4f, 0.0f}, {grassW, 0.5f, length}, theme.grass);
        // A darker verge along the bed so the lanes read at a glance.
        b.AddBox({side * (kBedWidth * 0.5f + 0.6f), -0.13f, 0.0f}, {1.2f, 0.06f, length}, Shade(theme.grass, 0.85f));
    }
    // The top of the bed is at -0.07, above the grass at -0.15 and below the gravel at 0, so the
    // three surfaces don't share a plane.
    b.AddBox({0.0f, -0.27f, 0.0f}, {kBedWidth, 0.4f, length}, kTrackBed);
    for (int lane = -1; lane <= 1; ++lane) {
        const float x = LaneX(lane);
        b.AddBox({x, -0.1f, 0.0f}, {kGravelWidth, 0.2f, length}, kGravel);
        // The first sleeper lies half a gap in from the edge. When the length is a whole number of
        // gaps, the last one lies half a gap before the far edge, so the spacing carries on
        // unbroken into the next piece.
        for (float z = -half + kSleeperGap * 0.5f; z < half; z += kSleeperGap)
            b.AddBox({x, 0.0f, z}, {kSleeperLength, 0.16f, kSleeperDepth}, kSleeper);
        for (float dx : {-kRailGauge * 0.5f, kRailGauge * 0.5f}) {
            b.AddBox({x + dx, 0.1f, 0.0f}, {0.26f, 0.08f, length}, kRailBase);
            b.AddBox({x + dx, 0.2f, 0.0f}, {0.14f, 0.14f, length}, kRail);
        }
    }
    // The fence: posts and two rails on each side.
    for (float side : {-1.0f, 1.0f}) {
        // The same half-gap start as the sleepers keeps the post spacing even across joined
        // pieces, as long as the length is a multiple of kFencePostGap.
        for (float z = -half + kFencePostGap * 0.5f; z < half; z += kFencePostGap)
            b.AddBox({side * kFenceX, kFenceHeight * 0.5f - 0.1f, z}, {0.28f, kFenceHeight, 0.28f}, theme.fencePost);
        for (float y : {0.65f, 1.25f}) b.AddBox({side * kFenceX, y, 0.0f}, {0.12f, 0.2f, length}, theme.fenceRail);
    }
    MeshPtr m = b.Build("Ground");
    Store(key, m);
    return m;
}

// Places lamp posts at fixed steps and then walks along each side, dropping random items until the
// piece is full. The left side is finished before the right and both draw from one Dice, so a
// change to the left side's draws also moves the right side.
MeshPtr TrackKit::Decor(float length, const Theme& theme, DecorKind kind, unsigned seed) {
    const std::string key = Key("decor%.1f/%d/", length, static_cast<float>(kind)) + std::to_string(seed);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    const float half = length * 0.5f;
    // The multiplication sends neighbouring seeds to widely separated starting states, so pieces
    // with seeds 1 and 2 don't begin with nearly the same numbers.
    Dice dice{seed * 2654435761u + 17u};
    // Lamp posts on both sides, their arms reaching over the fence.
    for (float side : {-1.0f, 1.0f})
        for (float z = -half + kLampGap * 0.5f; z < half; z += kLampGap) {
            // DecorLights and SignalPoints repeat this z loop and the kLampX offsets. Moving a
            // post here without changing them would leave its light or signal hanging in the air.
            b.AddCylinder({side * kLampX, kLampHeight * 0.5f, z}, 0.16f, kLampHeight, 8, kLampPole);
            b.AddBox({side * (kLampX - 0.7f), kLampHeight, z}, {1.6f, 0.16f, 0.28f}, kLampPole);
            b.AddBox({side * (kLampX - 1.3f), kLampHeight - 0.2f, z}, {0.7f, 0.22f, 0.45f}, kLampPole);
            b.AddBox({side * kLampX, 0.3f, z}, {0.5f, 0.6f, 0.5f}, kLampPole);
        }
    // Trees and buildings beyond the fence.
    for (float side : {-1.0f, 1.0f}) {
        // A random start offset for each side keeps the two sides from lining up with each other.
        float z = -half + dice.Range(0.0f, 4.0f);
        // z is the running position on this side. Each branch must add a positive amount to it, or
        // the loop would not end.
        while (z < half - 2.0f) {
            // One draw picks the kind of item. The downtown branch uses the same value again for
            // its tree, so it is not a fresh draw there.
            const float roll = dice.Next();
            if (kind == DecorKind::yard) {
                if (roll < 0.55f) {
                    // The trunk spans from 0.2 below zero to h - 0.2. The crown's centre is at h +
                    // 0.9 with a radius of at least 1.4, so it reaches down to h - 0.5 or lower
                    // and hides the top of the trunk.
                    const float x = side * dice.Range(12.5f, 17.0f), h = dice.Range(2.2f, 3.6f);
                    b.AddCylinder({x, h * 0.5f - 0.2f, z}, 0.25f, h, 6, kTreeTrunk);
                    b.AddSphere({x, h + 0.9f, z}, dice.Range(1.4f, 2.0f), 8, theme.tree);
                    b.AddSphere({x + 0.5f, h + 1.8f, z + 0.3f}, dice.Range(0.9f, 1.3f), 8, Shade(theme.tree, 1.12f));
                    z += dice.Range(4.0f, 7.0f);
                } else {
                    const float x = side * dice.Range(17.0f, 22.0f), w = dice.Range(6.0f, 8.0f), d = dice.Range(6.0f, 9.0f);
                    const float h = dice.Range(4.0f, 6.0f);
                    // z is the near edge of the house, so the box is centred half a depth further
                    // on. Its walls end at h - 0.2, which is where the roof's transform starts.
                    b.AddBox({x, h * 0.5f - 0.2f, z + d * 0.5f}, {w, h, d}, theme.house);
                    // A pitched roof along z and two windows facing the track.
                    b.SetTransform(glm::translate(glm::mat4(1.0f), {x, h - 0.2f, z + d * 0.5f}));
                    // The two slopes meet at a ridge 2.2 above the walls and overhang each side by
                    // 5% of the width.
                    b.AddFace({-w * 0.55f, 0.0f, -d * 0.5f}, {0.0f, 2.2f, -d * 0.5f}, {0.0f, 2.2f, d * 0.5f},
                              {-w * 0.55f, 0.0f, d * 0.5f}, theme.roofTile);
                    b.AddFace({w * 0.55f, 0.0f, d * 0.5f}, {0.0f, 2.2f, d * 0.5f}, {0.0f, 2.2f, -d * 0.5f},
                              {w * 0.55f, 0.0f, -d * 0.5f}, Shade(theme.roofTile, 0.85f));
                    // Closes the triangle under the roof at the near end, the one the runner sees
                    // on the way in. The far end gets no such face.
                    b.AddFace({-w * 0.55f, 0.0f, -d * 0.5f}, {w * 0.55f, 0.0f, -d * 0.5f}, {0.0f, 2.2f, -d * 0.5f},
                              Shade(theme.house, 0.95f));
                    b.ResetTransform();
                    // Finds the wall facing the track on either side. With side = 1, x = 20 and w
                    // = 6 it gives 16.95, so a window 0.1 thick covers 16.9 to 17.0 and sits flat
                    // against the wall; with side = -1 the signs mirror.
                    const float face = x - side * w * 0.5f - side * 0.05f;
                    b.AddBox({face, h * 0.55f, z + d * 0.3f}, {0.1f, 1.2f, 1.2f}, kWindow);
                    b.AddBox({face, h * 0.55f, z + d * 0.7f}, {0.1f, 1.2f, 1.2f}, kWindow);
                    // Moves past the whole depth and then adds a gap, so houses on one side don't
                    // overlap.
                    z += d + dice.Range(3.0f, 6.0f);
                }
            } else if (kind == DecorKind::downtown) {
                const float x = side * dice.Range(16.0f, 21.0f), w = dice.Range(7.0f, 10.0f), d = dice.Range(8.0f, 12.0f);
                const float h = dice.Range(9.0f, 22.0f);
                // Blends at most 60% of the way toward the sunlit colour, so the walls vary but
                // keep the theme's tint.
                const glm::vec4 wall = Mix(theme.house, kSunlitWall, dice.Next() * 0.6f);
                b.AddBox({x, h * 0.5f - 0.2f, z + d * 0.5f}, {w, h, d}, wall);
                b.AddBox({x, h, z + d * 0.5f}, {w + 0.4f, 0.4f, d + 0.4f}, theme.roofTile);
                const float face = x - side * w * 0.5f - side * 0.05f;
                // Lays out a grid of windows that stays 1 unit clear of the top and the far edge.
                // A wall with h = 9 gets rows at 2.5, 5.1 and 7.7. Each window uses a draw, so the
                // size of a building affects everything after it.
                for (float wy = 2.5f; wy < h - 1.0f; wy += 2.6f)
                    for (float wz = 1.5f; wz < d - 1.0f; wz += 2.4f)
                        b.AddBox({face, wy, z + wz}, {0.1f, 1.3f, 1.3f}, dice.Next() < 0.2f ? kWindowShine : kWindow);
                // Reuses roll, so about three buildings in ten get a tree, which stands between
                // them and the track.
                if (roll < 0.3f) b.AddSphere({side * 12.5f, 2.0f, z + d * 0.5f}, 1.3f, 8, theme.tree);
                z += d + dice.Range(1.0f, 3.0f);
            } else {
                if (roll < 0.6f) {
                    // Stacks of shipping containers.
                    const float x = side * dice.Range(13.5f, 16.0f);
                    // Gives 1, 2 or 3 containers. The factor stays just under 3, so the cast can't
                    // reach a fourth.
                    const int stack = 1 + static_cast<int>(dice.Next() * 2.99f);
                    for (int i = 0; i < stack; ++i) {
                        // The index runs from 0 to 3, so kContainers needs at least four entries.
                        const glm::vec4 c = kContainers[static_cast<int>(dice.Next() * 3.99f)];
                        // Containers are 2.5 high but stacked every 2.6, which leaves a thin gap
                        // between them. The first spans from 0.05 to 2.55.
                        b.AddBox({x, 1.3f + i * 2.6f, z + 6.0f}, {5.0f, 2.5f, 12.0f}, c);
                        // Ribs on the side facing the track. They stand 0.05 proud of the
                        // container wall at 2.5, so they catch the eye without sharing its plane.
                        for (float rz = 0.8f; rz < 12.0f; rz += 1.1f)
                            b.AddBox({x - side * 2.52f, 1.3f + i * 2.6f, z + rz}, {0.06f, 2.3f, 0.25f}, Shade(c, 0.8f));
                    }
                    z += 13.0f + dice.Range(0.5f, 3.0f);
                } else {
                    // A dock crane.
                    const float x = side * 19.0f;
                    for (float dz : {0.0f, 6.0f})
                        for (float dx : {-2.5f, 2.5f}) b.AddBox({x + dx, 8.0f, z + dz}, {0.6f, 16.0f, 0.6f}, kCrane);
                    // The boom is moved 4 units toward the track from the legs' centre, while the
                    // machine house is moved 1.5 the other way, like a counterweight.
                    b.AddBox({x - side * 4.0f, 16.3f, z + 3.0f}, {16.0f, 1.0f, 1.2f}, kCrane);
                    b.AddBox({x + side * 1.5f, 17.5f, z + 3.0f}, {3.0f, 2.0f, 3.0f}, kConcrete);
                    z += 12.0f + dice.Range(2.0f, 5.0f);
                }
            }
        }
    }
    MeshPtr m = b.Build("Decor");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::DecorLights(float length, DecorKind kind, unsigned seed) {
    const std::string key = Key("decorlights%.1f", length);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    const float half = length * 0.5f;
    // The bright underside of each lamp head from Decor, placed by the same loop. The head's
    // bottom is at kLampHeight - 0.31 and the light's top at kLampHeight - 0.30, so they just
    // touch and the light shows below.
    for (float side : {-1.0f, 1.0f})
        for (float z = -half + kLampGap * 0.5f; z < half; z += kLampGap)
            b.AddBox({side * (kLampX - 1.3f), kLampHeight - 0.38f, z}, {0.55f, 0.16f, 0.35f}, kLampLight);
    MeshPtr m = b.Build("DecorLights");
    Store(key, m);
    return m;
}

// Returns the centres of the signal lights in the piece's own space, centred on z = 0.
// SignalHousings builds around these points, so the lights and their boxes stay together when the
// layout changes here.
std::vector<glm::vec3> TrackKit::SignalPoints(float length) {
    std::vector<glm::vec3> points;
    const float half = length * 0.5f;
    int lamp = 0;
    for (float z = -half + kLampGap * 0.5f; z < half; z += kLampGap, ++lamp) {
        // Uses every second lamp row, and the halved index then alternates the side: row 0 goes
        // left (-x), row 2 right, row 4 left again.
        if (lamp % 2) continue;
        const float side = (lamp / 2) % 2 ? 1.0f : -1.0f;
        // On the track side of the pole, facing the runner.
        points.emplace_back(side * (kLampX - 0.45f), kSignalHeight, z - 0.3f);
    }
    return points;
}

MeshPtr TrackKit::SignalHousings(float length) {
    const std::string key = Key("signals%.1f", length);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    for (const glm::vec3& p : SignalPoints(length)) {
        // The box is set back so its front is 0.05 behind the point. The light disc is 0.1 thick
        // and centred on the point, so its back rests on that front.
        b.AddBox({p.x, p.y, p.z + 0.25f}, {0.7f, 1.1f, 0.4f}, kSignalHousing);
        b.AddBox({p.x, p.y + 0.42f, p.z - 0.05f}, {0.62f, 0.08f, 0.3f}, kSignalHousing);  // the visor
        // The bracket reaches outward to the pole, away from the track: for positive x the term
        // becomes +0.4, for negative x -0.4. The pole's centre is 0.45 out from the point.
        b.AddBox({p.x - (p.x > 0 ? -0.4f : 0.4f), p.y, p.z + 0.3f}, {0.3f, 0.16f, 0.16f}, kLampPole);  // bracket
    }
    MeshPtr m = b.Build("SignalHousings");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::SignalLight() {
    if (MeshPtr m = Cached("signallight")) return m;
    MeshBuilder b;
    // The disc is white and centred on the origin, so one mesh can be placed at each signal point
    // and leave the colour to the material.
    AddCylinderZ(b, glm::vec3(0.0f), 0.24f, 0.1f, 12, kWhite);
    MeshPtr m = b.Build("SignalLight");
    Store("signallight", m);
    return m;
}

MeshPtr TrackKit::TurbineTower() {
    if (MeshPtr m = Cached("turbinetower")) return m;
    MeshBuilder b;
    b.AddCylinder({0.0f, kTurbineHeight * 0.5f - 0.2f, 0.0f}, 0.35f, kTurbineHeight, 10, kTurbine);
    b.AddRoundedBox({0.0f, kTurbineHeight, 0.5f}, {0.9f, 0.9f, 2.0f}, 0.3f, 1, kTurbine);
    MeshPtr m = b.Build("TurbineTower");
    Store("turbinetower", m);
    return m;
}

// The rotor is modelled around the origin with its axle along z, apart from the tower, so it can
// be spun by turning it about z.
MeshPtr TrackKit::TurbineRotor() {
    if (MeshPtr m = Cached("turbinerotor")) return m;
    MeshBuilder b;
    AddCylinderZ(b, glm::vec3(0.0f), 0.4f, 0.5f, 10, kConcreteDark);
    for (int i = 0; i < 3; ++i) {
        // The blades stand at 90, 210 and 330 degrees. Each is 4.6 long with its centre 2.6 out,
        // so it runs from 0.3 to 4.9, and the hub of radius 0.4 covers the inner ends.
        const float a = 90.0f + 120.0f * static_cast<float>(i);
        const float r = glm::radians(a);
        AddRolledBox(b, {std::cos(r) * 2.6f, std::sin(r) * 2.6f, -0.1f}, {4.6f, 0.55f, 0.12f}, a, kTurbine);
    }
    MeshPtr m = b.Build("TurbineRotor");
    Store("turbinerotor", m);
    return m;
}

MeshPtr TrackKit::Train(LiveryKind liveryKind, float length) {
    const std::string key = Key("train%.0f/%.1f", static_cast<float>(liveryKind), length);
    if (MeshPtr m = Cached(key)) return m;
    const Livery& lv = LiveryOf(liveryKind);
    MeshBuilder b;
    const float w = kTrainWidth, half = length * 0.5f;
    // The body stops 0.35 below the full height because the roof slab adds exactly that: its
    // centre is 0.15 above bodyTop and half its thickness is 0.2. The roof surface therefore lies
    // at kTrainHeight, the height Ramp climbs to; keep these numbers in step.
    const float bodyBottom = 0.75f, bodyTop = kTrainHeight - 0.35f;
    const float bodyH = bodyTop - bodyBottom;
    // Undercarriage with two bogies of wheels.
    b.AddBox({0.0f, 0.45f, 0.0f}, {w - 0.7f, 0.6f, length - 1.5f}, kUndercarriage);
    // The bogies are placed 4 units in from each end. One cylinder nearly as wide as the train
    // serves as both wheels of an axle.
    for (float bz : {-half + 4.0f, half - 4.0f}) {
        b.AddBox({0.0f, 0.5f, bz}, {w - 0.4f, 0.5f, 3.6f}, Shade(kUndercarriage, 1.3f));
        for (float wz : {bz - 1.1f, bz + 1.1f}) AddCylinderX(b, {0.0f, 0.45f, wz}, 0.45f, w - 0.2f, 10, kUndercarriage);
    }
    b.AddRoundedBox({0.0f, bodyBottom + bodyH * 0.5f, 0.0f}, {w, bodyH, length}, 0.45f, 2, lv.body);
    // The roof in a darker shade of the livery (the play camera sees trains mostly from above),
    // with a light stripe down the middle and grey vents.
    b.AddRoundedBox({0.0f, bodyTop + 0.15f, 0.0f}, {w - 0.3f, 0.4f, length - 0.6f}, 0.15f, 1, Shade(lv.body, 0.8f));
    // Its underside is 0.01 below the roof surface and its top 0.03 above, so it shows clearly
    // without a gap beneath it.
    b.AddBox({0.0f, bodyTop + 0.36f, 0.0f}, {0.5f, 0.04f, length - 2.0f}, lv.stripe);
    for (float z = -half + 5.0f; z < half - 4.0f; z += 7.0f)
        b.AddBox({0.0f, bodyTop + 0.45f, z}, {1.4f, 0.25f, 2.0f}, lv.roof);
    // A stripe along each side, windows above it, doors on the middle.
    for (float side : {-1.0f, 1.0f}) {
        // Stripe, doors and windows are all centred on this x and differ in thickness: 0.06, 0.07
        // and 0.08. Each one therefore stands slightly in front of the one before, so the doors
        // cover the stripe and the door windows show on the doors.
        const float x = side * (w * 0.5f + 0.02f);
        b.AddBox({x, 2.05f, 0.0f}, {0.06f, 0.5f, length - 1.0f}, lv.stripe);
        for (float z = -half + 5.2f; z < half - 3.0f; z += 3.1f) {
            b.AddBox({x, 3.75f, z}, {0.08f, 1.35f, 2.1f}, kWindow);
            b.AddBox({x + side * 0.01f, 4.15f, z - 0.5f}, {0.08f, 0.35f, 0.6f}, kWindowShine);
        }
        // The doors are placed in proportion to the length, while the windows keep a fixed step,
        // so how they line up depends on the length.
        for (float z : {-length * 0.18f, length * 0.18f}) {
            b.AddBox({x, 2.9f, z}, {0.07f, 3.9f, 1.9f}, Shade(lv.body, 0.82f));
            b.AddBox({x + side * 0.01f, 3.7f, z}, {0.08f, 1.2f, 1.3f}, kWindow);
        }
    }
    // The cab at the near end: a windscreen, a number plate, a bumper; a simpler back end.
    const float front = -half - 0.03f;
    b.AddBox({0.0f, 4.0f, front}, {w - 0.9f, 1.5f, 0.08f}, kWindow);
    b.AddBox({-0.7f, 4.35f, front - 0.01f}, {0.8f, 0.4f, 0.08f}, kWindowShine);
    b.AddBox({0.0f, 2.55f, front}, {1.5f, 0.5f, 0.08f}, lv.stripe);
    b.AddBox({0.0f, 1.2f, front - 0.15f}, {w - 0.4f, 0.5f, 0.35f}, kUndercarriage);
    for (float hx : {-1.2f, 1.2f}) AddCylinderZ(b, {hx, 1.95f, front - 0.02f}, 0.42f, 0.1f, 10, kUndercarriage);
    b.AddBox({0.0f, 4.0f, half + 0.03f}, {w - 1.2f, 1.3f, 0.08f}, kWindow);
    b.AddBox({0.0f, 1.2f, half + 0.15f}, {w - 0.4f, 0.5f, 0.35f}, kUndercarriage);
    MeshPtr m = b.Build("Train");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::TrainLights(float length) {
    const std::string key = Key("trainlights%.1f", length);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    // The lamps reach 0.13 in front of the body and their dark surrounds in Train only 0.10, so
    // the light shows. With radius 0.32 inside 0.42, a dark rim of 0.1 remains. The tail lights
    // sit at the positive z end.
    const float front = -length * 0.5f - 0.08f;
    for (float hx : {-1.2f, 1.2f}) AddCylinderZ(b, {hx, 1.95f, front}, 0.32f, 0.1f, 10, kHeadlight);
    b.AddBox({0.0f, 5.1f, front + 0.05f}, {1.2f, 0.22f, 0.08f}, kHeadlight);
    for (float hx : {-1.2f, 1.2f}) b.AddBox({hx, 1.95f, length * 0.5f + 0.08f}, {0.5f, 0.3f, 0.06f}, kBarrierRed);
    MeshPtr m = b.Build("TrainLights");
    Store(key, m);
    return m;
}

// Builds a sloped slab whose low edge is at the origin and which rises along +z, unlike the pieces
// centred on z = 0. Its top edge reaches kTrainHeight at z = kRampLength, so a train roof can
// follow on directly.
MeshPtr TrackKit::Ramp() {
    if (MeshPtr m = Cached("ramp")) return m;
    MeshBuilder b;
    // Angle and slab length come from the right triangle of rise and run. A rise of 3 over a run
    // of 4 would give about 36.9 degrees and a slab 5 long.
    const float angle = glm::degrees(std::atan2(kTrainHeight, kRampLength));
    const float slope = std::sqrt(kRampLength * kRampLength + kTrainHeight * kTrainHeight);
    const float t = kRampThickness;
    const float rad = glm::radians(angle);
    // The slab's top face runs from (z 0, y 0) to (z kRampLength, y kTrainHeight).
    const glm::vec3 center{0.0f, kTrainHeight * 0.5f - t * 0.5f * std::cos(rad), kRampLength * 0.5f + t * 0.5f * std::sin(rad)};
    AddTiltedBox(b, center, {kRampWidth, t, slope}, angle, kRampSteel);
    // Treads across the slope and yellow edges.
    const int treads = 9;
    for (int i = 0; i < treads; ++i) {
        const float f = (i + 0.5f) / treads;
        // A point on the slope moved out by half the tread's thickness of 0.06, so the tread's
        // underside rests on the surface.
        const glm::vec3 top{0.0f, kTrainHeight * f + 0.03f * std::cos(rad), kRampLength * f - 0.03f * std::sin(rad)};
        AddTiltedBox(b, top, {kRampWidth - 0.6f, 0.06f, 0.5f}, angle, Shade(kRampSteel, 0.7f));
    }
    for (float side : {-1.0f, 1.0f})
        AddTiltedBox(b, {side * (kRampWidth * 0.5f - 0.15f), center.y + 0.08f, center.z}, {0.3f, t + 0.1f, slope}, angle,
                     kRampStripe);
    // Legs under the slab.
    for (float f : {0.35f, 0.65f, 0.92f}) {
        // Each leg ends 0.4 below the slope's surface at its own position and starts at zero, so
        // legs further along are taller. The fractions must stay large enough to keep h positive.
        const float h = kTrainHeight * f - 0.4f;
        for (float side : {-1.0f, 1.0f})
            b.AddBox({side * (kRampWidth * 0.5f - 0.35f), h * 0.5f, kRampLength * f}, {0.3f, h, 0.3f}, kLampPole);
    }
    MeshPtr m = b.Build("Ramp");
    Store("ramp", m);
    return m;
}

// The board's top edge is exactly at kJumpBarrierHeight; the cap and the lamps add a little above
// it. The mesh stands on y = 0 and is centred on its lane.
MeshPtr TrackKit::JumpBarrier() {
    if (MeshPtr m = Cached("jump")) return m;
    MeshBuilder b;
    const float h = kJumpBarrierHeight;
    for (float x : {-kBarrierWidth * 0.5f + 0.25f, kBarrierWidth * 0.5f - 0.25f}) {
        b.AddBox({x, h * 0.5f, 0.0f}, {0.3f, h, 0.3f}, kBarrierLeg);
        b.AddBox({x, 0.08f, 0.0f}, {0.5f, 0.16f, 1.2f}, kBarrierLeg);
    }
    AddStripedBoard(b, {0.0f, h - 0.35f, -0.05f}, {kBarrierWidth, 0.7f, 0.2f}, 7, true);
    AddStripedBoard(b, {0.0f, 0.75f, -0.05f}, {kBarrierWidth - 0.6f, 0.5f, 0.16f}, 6, true);
    b.AddBox({0.0f, h + 0.02f, -0.05f}, {kBarrierWidth, 0.06f, 0.24f}, kBarrierLeg);
    for (float x : {-1.4f, 1.4f}) b.AddCylinder({x, h + 0.15f, -0.05f}, 0.14f, 0.24f, 8, kBarrierLamp);
    MeshPtr m = b.Build("JumpBarrier");
    Store("jump", m);
    return m;
}

MeshPtr TrackKit::RollBarrier() {
    if (MeshPtr m = Cached("roll")) return m;
    MeshBuilder b;
    const float top = kRollBarrierTop, gap = kRollGap;
    for (float x : {-kBarrierWidth * 0.5f - 0.1f, kBarrierWidth * 0.5f + 0.1f}) {
        b.AddBox({x, top * 0.5f, 0.0f}, {0.3f, top, 0.3f}, kBarrierLeg);
        b.AddBox({x, 0.1f, 0.0f}, {0.6f, 0.2f, 0.8f}, kBarrierLeg);
    }
    // A tall board hanging above the gap: stripes low where the runner looks, a sign above.
    AddStripedBoard(b, {0.0f, gap + 0.6f, -0.05f}, {kBarrierWidth, 1.2f, 0.22f}, 7, true);
    // Fills the rest from the top of the striped board up to kRollBarrierTop. The white panel in
    // front is 0.6 smaller each way, which leaves a red border of 0.3, so the top must be more
    // than 1.8 above the gap.
    b.AddBox({0.0f, (gap + 1.2f + top) * 0.5f, 0.0f}, {kBarrierWidth, top - gap - 1.2f, 0.2f}, kBarrierRed);
    b.AddBox({0.0f, (gap + 1.2f + top) * 0.5f, -0.11f}, {kBarrierWidth - 0.6f, top - gap - 1.8f, 0.04f}, kWhite);
    // A downward arrow on the sign: roll under.
    b.AddBox({0.0f, gap + 3.1f, -0.14f}, {0.6f, 1.4f, 0.04f}, kBarrierRed);
    // The arrowhead runs from gap + 2.7 down to a tip at gap + 1.6. The shaft ends at gap + 2.4,
    // so the two overlap and read as one arrow.
    b.SetTransform(glm::translate(glm::mat4(1.0f), {0.0f, gap + 2.1f, -0.15f}));
    b.AddFace({-1.0f, 0.6f, 0.0f}, {1.0f, 0.6f, 0.0f}, {0.0f, -0.5f, 0.0f}, kBarrierRed);
    b.ResetTransform();
    b.AddBox({0.0f, top + 0.05f, 0.0f}, {kBarrierWidth + 0.5f, 0.15f, 0.35f}, kBarrierLeg);
    MeshPtr m = b.Build("RollBarrier");
    Store("roll", m);
    return m;
}

MeshPtr TrackKit::DodgeBlock() {
    if (MeshPtr m = Cached("dodge")) return m;
    MeshBuilder b;
    const float h = kDodgeHeight, w = kBarrierWidth, d = kDodgeDepth;
    // A buffer stop: a heavy block with a striped face, buffers and a red lamp on top.
    b.AddRoundedBox({0.0f, h * 0.5f, 0.0f}, {w, h, d}, 0.2f, 1, kConcrete);
    // The cap's top is at kDodgeHeight, level with the block, and it overhangs each side by 0.1.
    b.AddBox({0.0f, h - 0.2f, 0.0f}, {w + 0.2f, 0.4f, d + 0.2f}, kConcreteDark);
    AddChevronFace(b, {0.0f, h * 0.55f, -d * 0.5f - 0.03f}, {w - 0.5f, h * 0.6f}, 9);
    for (float x : {-1.3f, 1.3f}) {
        // The rods start at the block's front and stick out 0.7; the plates overlap their ends
        // slightly. The model thus reaches about 0.8 in front of kDodgeDepth / 2.
        AddCylinderZ(b, {x, 1.3f, -d * 0.5f - 0.35f}, 0.3f, 0.7f, 10, kConcreteDark);
        AddCylinderZ(b, {x, 1.3f, -d * 0.5f - 0.75f}, 0.5f, 0.12f, 12, kBarrierLeg);
    }
    b.AddSphere({0.0f, h + 0.35f, 0.0f}, 0.4f, 10, kBarrierRed);
    MeshPtr m = b.Build("DodgeBlock");
    Store("dodge", m);
    return m;
}

MeshPtr TrackKit::Divider(float length) {
    const std::string key = Key("divider%.1f", length);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    b.AddBox({0.0f, kDividerHeight * 0.5f, 0.0f}, {kDividerThickness, kDividerHeight, length}, kConcrete);
    b.AddBox({0.0f, kDividerHeight + 0.1f, 0.0f}, {kDividerThickness + 0.2f, 0.2f, length}, kConcreteDark);
    // The bands are wider than the wall, so they stand out 0.03 on each side. Their heights are
    // fixed, so a kDividerHeight under 4.8 would leave the upper one sticking out above the wall.
    for (float y : {1.0f, 4.6f}) b.AddBox({0.0f, y, 0.0f}, {kDividerThickness + 0.06f, 0.4f, length - 0.4f}, kBarrierRed);
    AddChevronFace(b, {0.0f, kDividerHeight * 0.5f, -length * 0.5f - 0.03f}, {kDividerThickness + 0.1f, kDividerHeight}, 1);
    MeshPtr m = b.Build("Divider");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::Tunnel(float length, const Theme& theme) {
    const std::string key = Key("tunnel%.1f/%.3f", length, theme.house.r);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    const float half = length * 0.5f, ceil = kTunnelCeiling, roof = kTunnelRoofThickness;
    // The inner face of the side wall. The drawn walls grow outward from here, so making them
    // thicker doesn't narrow the space for the runner.
    const float inner = kSideWallX - kSideWallThickness * 0.5f;
    // Walls, the roof and the darker inside.
    for (float side : {-1.0f, 1.0f}) {
        b.AddBox({side * (inner + 1.0f), ceil * 0.5f, 0.0f}, {2.0f, ceil, length}, kTunnelInside);
        b.AddBox({side * (inner + 0.05f), 0.6f, 0.0f}, {0.1f, 1.2f, length}, kConcreteDark);
    }
    // Two units wider than the inside on each side, which is the thickness of the walls, so the
    // roof rests on them with its edges flush.
    b.AddBox({0.0f, ceil + roof * 0.5f, 0.0f}, {2.0f * inner + 4.0f, roof, length}, kTunnelInside);
    for (float z = -half + 4.0f; z < half; z += 8.0f)
        b.AddBox({0.0f, ceil - 0.2f, z}, {2.0f * inner, 0.4f, 0.8f}, Shade(kTunnelInside, 0.8f));
    // Portals: a brick face with a keystone band at each end, grass on top.
    for (float end : {-1.0f, 1.0f}) {
        // Each portal is 1.4 thick and centred 0.6 inside the end, so its outer face stands 0.1
        // beyond the piece.
        const float z = end * (half - 0.6f);
        for (float side : {-1.0f, 1.0f})
            b.AddBox({side * (inner + 2.5f), (ceil + 3.0f) * 0.5f, z}, {5.0f, ceil + 3.0f, 1.4f}, kBrick);
        b.AddBox({0.0f, ceil + 1.5f, z}, {2.0f * inner, 3.0f, 1.4f}, kBrick);
        b.AddBox({0.0f, ceil + 0.2f, z - end * 0.05f}, {2.0f * inner + 0.4f, 0.5f, 1.5f}, kConcrete);
        b.AddBox({0.0f, ceil + 3.2f, z}, {2.0f * inner + 10.4f, 0.4f, 1.6f}, kConcrete);
    }
    b.AddBox({0.0f, ceil + roof + 0.3f, 0.0f}, {2.0f * inner + 4.0f, 0.6f, length - 2.0f}, theme.grass);
    MeshPtr m = b.Build("Tunnel");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::TunnelLights(float length) {
    const std::string key = Key("tunnellights%.1f", length);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    const float half = length * 0.5f;
    const float inner = kSideWallX - kSideWallThickness * 0.5f;
    // Lights start 6 units in and the ceiling ribs of Tunnel 4 units in, both stepping by 8. A
    // light 2.2 long therefore stays between two ribs.
    for (float z = -half + 6.0f; z < half - 2.0f; z += 8.0f)
        for (float side : {-1.0f, 1.0f}) b.AddBox({side * (inner - 0.05f), 7.5f, z}, {0.15f, 0.4f, 2.2f}, kLampLight);
    MeshPtr m = b.Build("TunnelLights");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::Gate(const Theme& theme) {
    const std::string key = Key("gate%.3f", theme.fenceRail.r, theme.fenceRail.g);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    const float h = kGateHeight, x = kFenceX + 1.2f;
    for (float side : {-1.0f, 1.0f}) {
        b.AddBox({side * x, h * 0.5f, 0.0f}, {1.4f, h, 1.4f}, kConcrete);
        b.AddBox({side * x, 0.4f, 0.0f}, {2.0f, 0.8f, 2.0f}, kConcreteDark);
        b.AddSphere({side * x, h + 0.9f, 0.0f}, 0.7f, 10, theme.fenceRail);
    }
    // As wide as the distance between the pillars' centres plus one pillar width, so the beam ends
    // flush with their outer sides.
    b.AddBox({0.0f, h - 0.4f, 0.0f}, {2.0f * x + 1.4f, 0.8f, 1.2f}, kConcrete);
    b.AddRoundedBox({0.0f, h - 2.0f, -0.1f}, {12.0f, 2.2f, 0.5f}, 0.3f, 2, theme.fenceRail);
    b.AddRoundedBox({0.0f, h - 2.0f, -0.36f}, {11.0f, 1.6f, 0.08f}, 0.2f, 1, kWhite);
    // A row of diamonds on the banner, in the scene's colour and gold by turns.
    for (int i = 0; i < 5; ++i)
        AddRolledBox(b, {-4.0f + 2.0f * i, h - 2.0f, -0.42f}, {0.7f, 0.7f, 0.05f}, 45.0f, i % 2 ? kCoinGold : theme.fenceRail);
    MeshPtr m = b.Build("Gate");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::Coin() {
    if (MeshPtr m = Cached("coin")) return m;
    MeshBuilder b;
    AddCylinderZ(b, glm::vec3(0.0f), kCoinRadius, 0.2f, 16, kCoinGold);
    // Thicker than the outer disc, so it stands out 0.03 on both faces; the bar on the front
    // stands out the same amount again.
    AddCylinderZ(b, glm::vec3(0.0f), kCoinRadius * 0.68f, 0.26f, 16, kCoinRim);
    b.AddBox({0.0f, 0.0f, -0.14f}, {0.16f, 0.5f, 0.04f}, kCoinGold);
    MeshPtr m = b.Build("Coin");
    Store("coin", m);
    return m;
}

glm::vec4 TrackKit::PickupColor(TypeItems kind) {
    const int i = static_cast<int>(kind);
    // The range check guards the table: a value outside it gives white. kPickupColors needs an
    // entry for each value below kTypeItemsCount.
    return i >= 0 && i < kTypeItemsCount ? kPickupColors[i] : kWhite;
}

// Builds a small model for one kind of pickup, mostly in the colour PickupColor gives it. A kind
// without a case returns null and nothing is stored, so callers must be ready for null.
MeshPtr TrackKit::PickupModel(TypeItems kind) {
    const std::string key = "pickup" + std::to_string(static_cast<int>(kind));
    if (MeshPtr m = Cached(key)) return m;
    const glm::vec4 c = PickupColor(kind);
    MeshBuilder b;
    switch (kind) {
        case TypeItems::key:
            for (int i = 0; i < 8; ++i) {
                const float a = 2.0f * kPi * i / 8.0f;
                AddRolledBox(b, {std::cos(a) * 0.42f, 0.55f + std::sin(a) * 0.42f, 0.0f}, {0.36f, 0.16f, 0.18f},
                             glm::degrees(a) + 90.0f, c);
            }
            b.AddBox({0.0f, -0.25f, 0.0f}, {0.18f, 1.2f, 0.18f}, c);
            b.AddBox({0.2f, -0.6f, 0.0f}, {0.3f, 0.14f, 0.16f}, c);
            b.AddBox({0.2f, -0.3f, 0.0f}, {0.25f, 0.14f, 0.16f}, c);
            break;
        case TypeItems::sneaker:
            b.AddRoundedBox({0.0f, -0.35f, 0.1f}, {0.7f, 0.25f, 1.5f}, 0.1f, 1, kWhite);
            b.AddRoundedBox({0.0f, 0.05f, -0.2f}, {0.68f, 0.7f, 0.9f}, 0.2f, 2, c);
            b.AddRoundedBox({0.0f, -0.05f, 0.45f}, {0.66f, 0.45f, 0.6f}, 0.2f, 2, c);
            for (float z : {0.0f, 0.25f, 0.5f}) b.AddBox({0.0f, 0.2f + (0.5f - z) * 0.3f, z}, {0.72f, 0.06f, 0.08f}, kWhite);
            AddRolledBox(b, {0.45f, 0.0f, -0.2f}, {0.06f, 0.5f, 0.6f}, 0.0f, kFlame);
            break;
        case TypeItems::magnet:
            for (float x : {-0.45f, 0.45f}) {
                b.AddBox({x, 0.15f, 0.0f}, {0.36f, 0.9f, 0.36f}, c);
                b.AddBox({x, 0.75f, 0.0f}, {0.38f, 0.3f, 0.38f}, kRail);
            }
            for (int i = 0; i <= 6; ++i) {
                // Runs from 180 to 360 degrees, the lower half of the circle. Its ends are at x =
                // -0.45 and 0.45, y = -0.3, exactly where the two legs stop, so the pieces join
                // into a horseshoe.
                const float a = kPi + kPi * i / 6.0f;
                AddRolledBox(b, {std::cos(a) * 0.45f, -0.3f + std::sin(a) * 0.45f, 0.0f}, {0.36f, 0.3f, 0.36f},
                             glm::degrees(a) + 90.0f, c);
            }
            break;
        case TypeItems::jetpack:
            b.AddRoundedBox({0.0f, 0.1f, 0.1f}, {0.5f, 1.0f, 0.3f}, 0.1f, 1, kLampPole);
            for (float x : {-0.35f, 0.35f}) {
                b.AddCylinder({x, 0.1f, 0.0f}, 0.28f, 1.2f, 10, c);
                b.AddCylinder({x, 0.8f, 0.0f}, 0.28f, 0.3f, 10, c, 0.05f);
                b.AddCylinder({x, -0.62f, 0.0f}, 0.2f, 0.3f, 8, kFlame, 0.3f);
            }
            break;
        case TypeItems::trampoline:
            b.AddCylinder({0.0f, 0.55f, 0.0f}, 1.6f, 0.25f, 16, kTrampolineRim);
            b.AddCylinder({0.0f, 0.62f, 0.0f}, 1.35f, 0.2f, 16, c);
            for (int i = 0; i < 4; ++i) {
                const float a = kPi * 0.25f + kPi * 0.5f * i;
                b.AddBox({std::cos(a) * 1.3f, 0.22f, std::sin(a) * 1.3f}, {0.16f, 0.5f, 0.16f}, kLampPole);
            }
            break;
        case TypeItems::xpoint:
            b.AddRoundedBox({0.0f, 0.0f, 0.0f}, {1.2f, 1.2f, 0.3f}, 0.3f, 2, c);
            // Two bars crossed at plus and minus 40 degrees make a multiplication sign. The five
            // strokes that follow draw a digit 2, seen with +x to the right.
            AddRolledBox(b, {-0.12f, 0.0f, -0.17f}, {0.16f, 0.75f, 0.06f}, 40.0f, kWhite);
            AddRolledBox(b, {-0.12f, 0.0f, -0.17f}, {0.16f, 0.75f, 0.06f}, -40.0f, kWhite);
            b.AddBox({0.32f, 0.18f, -0.17f}, {0.3f, 0.1f, 0.06f}, kWhite);
            b.AddBox({0.32f, 0.0f, -0.17f}, {0.3f, 0.1f, 0.06f}, kWhite);
            b.AddBox({0.32f, -0.18f, -0.17f}, {0.3f, 0.1f, 0.06f}, kWhite);
            b.AddBox({0.43f, 0.09f, -0.17f}, {0.08f, 0.2f, 0.06f}, kWhite);
            b.AddBox({0.21f, -0.09f, -0.17f}, {0.08f, 0.2f, 0.06f}, kWhite);
            break;
        case TypeItems::hoverboard:
            AddRolledBox(b, {0.0f, 0.0f, 0.0f}, {0.75f, 1.9f, 0.16f}, 20.0f, c);
            AddRolledBox(b, {0.0f, 0.0f, -0.09f}, {0.35f, 1.5f, 0.04f}, 20.0f, kWhite);
            break;
        case TypeItems::scoreBooster:
            for (int i = 0; i < 5; ++i)
                AddRolledBox(b, glm::vec3(0.0f), {0.35f, 1.3f, 0.22f}, 72.0f * i, c);
            AddCylinderZ(b, glm::vec3(0.0f, 0.0f, -0.05f), 0.32f, 0.25f, 10, kWhite);
            break;
        case TypeItems::headStart:
            b.AddCylinder({0.0f, 0.0f, 0.0f}, 0.35f, 1.1f, 10, kWhite);
            b.AddCylinder({0.0f, 0.75f, 0.0f}, 0.35f, 0.4f, 10, c, 0.02f);
            for (float x : {-0.4f, 0.4f}) b.AddBox({x, -0.45f, 0.0f}, {0.3f, 0.45f, 0.1f}, c);
            AddCylinderZ(b, {0.0f, 0.2f, -0.34f}, 0.14f, 0.06f, 10, kWindow);
            break;
        case TypeItems::mysteryBox: {
            b.AddRoundedBox(glm::vec3(0.0f), {1.3f, 1.3f, 1.3f}, 0.12f, 1, c);
            for (float y : {-0.6f, 0.6f}) b.AddBox({0.0f, y, 0.0f}, {1.36f, 0.1f, 1.36f}, kCoinGold);
            // A white question mark on the front and the back.
            for (float face : {-1.0f, 1.0f}) {
                const float z = face * 0.68f;
                const float mx = -face;  // mirrored on the back so it reads from there too
                b.AddBox({0.0f, 0.38f, z}, {0.5f, 0.14f, 0.05f}, kWhite);
                b.AddBox({mx * -0.22f, 0.28f, z}, {0.14f, 0.22f, 0.05f}, kWhite);
                b.AddBox({mx * 0.22f, 0.2f, z}, {0.14f, 0.3f, 0.05f}, kWhite);
                b.AddBox({mx * 0.1f, 0.02f, z}, {0.26f, 0.14f, 0.05f}, kWhite);
                b.AddBox({0.0f, -0.12f, z}, {0.14f, 0.2f, 0.05f}, kWhite);
                b.AddBox({0.0f, -0.38f, z}, {0.15f, 0.15f, 0.05f}, kWhite);
            }
            break;
        }
        case TypeItems::hoverbike:
            b.AddRoundedBox({0.0f, -0.3f, 0.0f}, {0.6f, 0.25f, 1.6f}, 0.1f, 1, c);
            b.AddBox({0.0f, 0.25f, -0.6f}, {0.12f, 1.0f, 0.12f}, kLampPole);
            b.AddBox({0.0f, 0.75f, -0.6f}, {0.9f, 0.1f, 0.1f}, kLampPole);
            AddCylinderX(b, {0.0f, -0.55f, -0.55f}, 0.22f, 0.3f, 10, kHoverGlow);
            AddCylinderX(b, {0.0f, -0.55f, 0.55f}, 0.22f, 0.3f, 10, kHoverGlow);
            break;
        case TypeItems::balloon:
            b.AddSphere({0.0f, 0.6f, 0.0f}, 0.75f, 12, c);
            b.AddCylinder({0.0f, -0.2f, 0.0f}, 0.12f, 0.2f, 6, c);
            b.AddBox({0.0f, -0.65f, 0.0f}, {0.04f, 0.8f, 0.04f}, kWhite);
            b.AddBox({0.0f, -1.1f, 0.0f}, {0.35f, 0.25f, 0.35f}, kWicker);
            break;
        case TypeItems::roadBonus: {
            // A rainbow arch over a glowing launch pad.
            for (int band = 0; band < 5; ++band) {
                // The band radii go from 2.3 down to 1.42 in steps of 0.22. The bands are 0.24
                // thick, so neighbours overlap slightly and no gap shows. kRainbow needs at least
                // five entries.
                const float r = 2.3f - band * 0.22f;
                for (int i = 0; i < 12; ++i) {
                    const float a = kPi * (i + 0.5f) / 12.0f;
                    // Each block is as long as its share of the half circle plus 0.05, which
                    // closes the joints. Its long side is y, which already follows the arc when
                    // rolled by a, so no extra quarter turn is needed as it was for the key's bow.
                    AddRolledBox(b, {std::cos(a) * r, std::sin(a) * r - 1.3f, 0.0f}, {0.24f, r * kPi / 12.0f + 0.05f, 0.3f},
                                 glm::degrees(a), kRainbow[band]);
                }
            }
            b.AddCylinder({0.0f, -1.3f, 0.0f}, 1.6f, 0.2f, 16, c);
            break;
        }
        case TypeItems::boxBonus:
            b.AddRoundedBox({0.0f, -0.2f, 0.0f}, {1.8f, 1.0f, 1.2f}, 0.1f, 1, kChestWood);
            b.AddRoundedBox({0.0f, 0.45f, 0.0f}, {1.85f, 0.5f, 1.25f}, 0.22f, 2, c);
            for (float x : {-0.6f, 0.6f}) b.AddBox({x, 0.0f, 0.0f}, {0.16f, 1.55f, 1.3f}, c);
            b.AddBox({0.0f, 0.15f, -0.64f}, {0.35f, 0.4f, 0.08f}, kWhite);
            break;
        default:
            return nullptr;
    }
    MeshPtr m = b.Build(std::string("Pickup") + std::string(TypeItemsName(kind)));
    Store(key, m);
    return m;
}

MeshPtr TrackKit::Ring(TypeItems kind) {
    const std::string key = "ring" + std::to_string(static_cast<int>(kind));
    if (MeshPtr m = Cached(key)) return m;
    const glm::vec4 c = PickupColor(kind);
    MeshBuilder b;
    // The main band covers kRingRadius plus or minus half of kRingWidth. The paler one starts at
    // 0.75 widths beyond the radius and ends at 1.25, leaving a gap of a quarter width between
    // them.
    AddRing(b, glm::vec3(0.0f), kRingRadius, kRingWidth, 28, c, c);
    AddRing(b, glm::vec3(0.0f), kRingRadius + kRingWidth, kRingWidth * 0.5f, 28, Mix(c, kWhite, 0.6f), Mix(c, kWhite, 0.6f));
    MeshPtr m = b.Build("Ring");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::BonusTile(const glm::vec4& top) {
    const std::string key = Key("bonustile%.3f/%.3f/%.3f", top.r, top.g, top.b);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    // The tile is 0.3 shorter than its slot, so a seam shows between tiles laid kBonusTileLength
    // apart.
    const float l = kBonusTileLength - 0.3f, w = kBonusTileWidth, t = kBonusTileThickness;
    // Moved down by half its thickness, so the surface to run on lies at y = 0 and the tile can be
    // placed by that height.
    b.AddRoundedBox({0.0f, -t * 0.5f, 0.0f}, {w, t, l}, 0.2f, 1, top);
    b.AddBox({0.0f, -t - 0.2f, 0.0f}, {w - 0.6f, 0.4f, l - 0.6f}, kBonusUnder);
    for (float side : {-1.0f, 1.0f}) b.AddBox({side * (w * 0.5f - 0.15f), 0.03f, 0.0f}, {0.3f, 0.06f, l}, kBonusGold);
    for (float z = -l * 0.5f + 1.0f; z < l * 0.5f; z += 2.0f)
        b.AddBox({0.0f, 0.01f, z}, {w - 1.4f, 0.04f, 0.3f}, Mix(top, kWhite, 0.55f));
    MeshPtr m = b.Build("BonusTile");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::Clouds(float length, unsigned seed) {
    const std::string key = Key("clouds%.1f/", length) + std::to_string(seed);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    // Uses a different multiplier and offset from Decor, so the same seed gives the clouds their
    // own sequence.
    Dice dice{seed * 747796405u + 1u};
    const float half = length * 0.5f;
    for (float side : {-1.0f, 1.0f})
        for (float z = -half + dice.Range(0.0f, 8.0f); z < half; z += dice.Range(9.0f, 16.0f)) {
            // Clouds lie to the sides and below the road, with centres from 3 to 14 units under y
            // = 0, so the bonus road seems to float above them.
            const glm::vec3 c{side * dice.Range(13.0f, 30.0f), dice.Range(-14.0f, -3.0f), z};
            // Gives 3 to 5 spheres for each cloud. Their offsets are at most 3 each way and their
            // radii at least 1.8, so they tend to merge into one shape.
            const int puffs = 3 + static_cast<int>(dice.Next() * 2.99f);
            for (int i = 0; i < puffs; ++i)
                b.AddSphere(c + glm::vec3(dice.Range(-3.0f, 3.0f), dice.Range(-0.5f, 1.2f), dice.Range(-3.0f, 3.0f)),
                            dice.Range(1.8f, 3.2f), 8, kCloud);
        }
    MeshPtr m = b.Build("Clouds");
    Store(key, m);
    return m;
}

MeshPtr TrackKit::BonusRails(float length) {
    const std::string key = Key("bonusrails%.1f", length);
    if (MeshPtr m = Cached(key)) return m;
    MeshBuilder b;
    const float half = length * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        b.AddBox({side * 7.8f, 0.6f, 0.0f}, {0.3f, 0.25f, length}, kBonusEdge);
        // The posts stand from 0 to 0.6 and end inside the rail. Starting 2.5 in with steps of 5
        // keeps the spacing even across joined pieces whose length is a multiple of 5.
        for (float z = -half + 2.5f; z < half; z += 5.0f) b.AddBox({side * 7.8f, 0.3f, z}, {0.25f, 0.6f, 0.25f}, kWhite);
    }
    MeshPtr m = b.Build("BonusRails");
    Store(key, m);
    return m;
}

}  // namespace rl::content::track
