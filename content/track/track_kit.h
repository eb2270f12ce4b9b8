#pragma once
// The shared look of the track: a few materials and the low-poly meshes of every piece part,
// each built once and shared by all the pieces that use it (so equal parts draw together).
// Sizes and colours come from track_tuning.h. Meshes are in the part's own frame: x across,
// y up from the surface, z along the track with the near end (toward the runner) at -z.
#include <map>
#include <string>
#include <vector>

#include "content/track/track_tuning.h"
#include "core/type_items.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace rl::content::track {

enum class DecorKind { yard, downtown, harbour };

class TrackKit {
public:
    TrackKit();

    // Lit, vertex-coloured paint for almost everything.
    const MaterialPtr& paint() const { return paint_; }
    // Lit with a glow: coins, lamps, headlights.
    const MaterialPtr& glow() const { return glow_; }
    // Unlit, both sides: the rings around pickups.
    const MaterialPtr& halo() const { return halo_; }
    // The three states of a signal light, shared by every signal on the track.
    const MaterialPtr& signalRed() const { return signalRed_; }
    const MaterialPtr& signalGreen() const { return signalGreen_; }
    const MaterialPtr& signalYellow() const { return signalYellow_; }

    // Gravel, sleepers and rails in each lane on the track bed, grass and the fence, `length` long.
    MeshPtr Ground(float length, const Theme& theme);
    // Lamp posts, trees and buildings beside the fence (the decoration that reduced effects hide),
    // and their lights; `seed` varies the layout per piece.
    MeshPtr Decor(float length, const Theme& theme, DecorKind kind, unsigned seed);
    MeshPtr DecorLights(float length, DecorKind kind, unsigned seed);
    // Where the signal lights sit on a piece `length` long (every other lamp post, alternating
    // sides), the housings of all of them, and one light (white: its material gives the colour).
    static std::vector<glm::vec3> SignalPoints(float length);
    MeshPtr SignalHousings(float length);
    MeshPtr SignalLight();
    // A wind turbine's tower and nacelle (hub at y = kTurbineHeight), and its rotor about the hub.
    MeshPtr TurbineTower();
    MeshPtr TurbineRotor();

    // A train `length` long standing on the ground, cab and headlights at the near end.
    MeshPtr Train(LiveryKind livery, float length);
    MeshPtr TrainLights(float length);
    // A steel ramp climbing kTrainHeight over kRampLength, near end at z = 0.
    MeshPtr Ramp();
    MeshPtr JumpBarrier();
    MeshPtr RollBarrier();
    MeshPtr DodgeBlock();
    MeshPtr Divider(float length);
    // Side walls, roof and both portals of a tunnel `length` long.
    MeshPtr Tunnel(float length, const Theme& theme);
    MeshPtr TunnelLights(float length);
    // An arch over the whole track with a banner.
    MeshPtr Gate(const Theme& theme);

    MeshPtr Coin();
    // The model of a pickup kind (null for the invisible markers and the tokens, whose model is made
    // when they are rolled).
    MeshPtr PickupModel(TypeItems kind);
    // The glowing ring behind a pickup, in its colour.
    MeshPtr Ring(TypeItems kind);
    static glm::vec4 PickupColor(TypeItems kind);

    // One bonus-road section with its top in `top`, the rails along the road's edges, and the
    // clouds around it (seeded per piece).
    MeshPtr BonusTile(const glm::vec4& top);
    MeshPtr BonusRails(float length);
    MeshPtr Clouds(float length, unsigned seed);

private:
    MeshPtr Cached(const std::string& key);
    void Store(const std::string& key, const MeshPtr& mesh);

    MaterialPtr paint_, glow_, halo_;
    MaterialPtr signalRed_, signalGreen_, signalYellow_;
    std::map<std::string, MeshPtr> meshes_;
};

}  // namespace rl::content::track
