/*
 * Assembles one track piece as a tree of game objects and, alongside it, a descriptor whose spans
 * tell which lanes are obstructed over which stretch and how. The constructor makes the root and
 * its containers; Ground or BonusRoad then lays the floor, and the other methods add obstacles,
 * tunnels, gates, coins and pickups. Places along the piece are distances from 0 at the near end
 * to length_, and CheckInside throws when one falls outside. Alternative has to come after both
 * objects of a pair are built, because it tags only spans that are already recorded.
 */
#include "content/track/piece_builder.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh_renderer.h"
#include "track/barrier_controller.h"
#include "track/barrier_information.h"
#include "track/bonus_road_down.h"
#include "track/item_information.h"
#include "track/change_light_fence.h"
#include "track/rotate_quads.h"
#include "track/terrain_information.h"

namespace rl::content::track {
namespace {

constexpr const char* kTerrainLayer = "ZQR-Terrain";
constexpr const char* kBarrierLayer = "ZQR-Barrier";

// How far ahead of where it waits an oncoming train can meet the runner: it starts within
// kMovingStartDistance and closes in at its own speed on top of the track's.
float MovingTrainReach() {
    // The gap closes at track speed plus train speed, so the train covers the share own / (track +
    // own) of it. With made-up numbers, a gap of 60, a track speed of 30 and a train speed of 10
    // give 60 * 10 / 40 = 15 units. The sign of the train's speed only gives its direction, hence
    // the fabs. The track speed is the one for a game speed of 1.
    const float own = std::fabs(kMovingTrainSpeed) * kPhysicsStepsPerSecond;
    return kMovingStartDistance * own / (kTrackSpeedPerGameSpeed + own);
}

// A solid box collider object: unit box scaled to `size`, centred at `center` (the runner's
// contact rules read an obstacle's height from its centre and scale).
GameObject* SolidBox(const char* name, GameObject* parent, const glm::vec3& center, const glm::vec3& size,
                     const char* layer) {
    // The size lives in the object's scale, so anything parented to this object would be stretched
    // with it. Models are therefore placed beside the box, under its parent.
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayerName(layer);
    go->transform().localPosition = center;
    go->transform().localScale = size;
    go->AddComponent<BoxCollider>();
    return go;
}

// The information sits on the collider that gets touched, while parentBarrier points to the whole
// obstacle that carries the BarrierController. The component is returned so that a caller such as
// Divider can add wall flags.
BarrierInformation* MarkObstacle(GameObject* collider, GameObject* parentBarrier, TypeFalling falling,
                                 TypeBarrier type = TypeBarrier::normal) {
    auto* info = collider->AddComponent<BarrierInformation>();
    info->typeBarrier = type;
    info->typeFalling = falling;
    info->parentBarrier = parentBarrier;
    return info;
}

GameObject* Model(const char* name, GameObject* parent, const MeshPtr& mesh, const MaterialPtr& material,
                  const glm::vec3& position = glm::vec3(0.0f)) {
    GameObject* go = MeshRenderer::CreateObject(name, parent, mesh, material);
    go->transform().localPosition = position;
    return go;
}

}  // namespace

PieceBuilder::PieceBuilder(TrackKit& kit, GameObject* holder, std::string code, float length, const Theme& theme,
                           DecorKind decor)
    : kit_(kit), theme_(theme), decor_(decor), code_(std::move(code)), length_(length) {
    // Checked before any object is created, so a refused length leaves nothing behind under the
    // holder. The message and the names below use code_, since the parameter has been moved from.
    if (length_ < kPieceMinLength - 1e-3f || length_ > kPieceMaxLength + 1e-3f)
        throw std::invalid_argument("track piece " + code_ + ": length outside 30..90");
    root_ = GameObject::Create("Piece" + code_, holder);
    info_ = root_->AddComponent<TerrainInformation>();
    info_->codeTerrain = code_;
    info_->lengthTerrain = length_;
    // Shown obstacles and pickups go under Displays and their alternatives under Insteads; the
    // coins have the same pair of their own. The containers stay active, and it is the alternative
    // objects inside them that are switched off.
    displays_ = GameObject::Create("Displays", root_);
    insteads_ = GameObject::Create("Insteads", root_);
    coins_ = GameObject::Create("Coins", root_);
    coinsInstead_ = GameObject::Create("CoinsInstead", root_);
    markers_ = GameObject::Create("Markers", root_);
    info_->containDisplays = displays_;
    info_->containInsteads = insteads_;
    info_->coinDisplays = coins_;
    info_->coinInsteads = coinsInstead_;
    info_->listObjectChilds.emplace_back(markers_);
    descriptor_.code = code_;
    descriptor_.length = length_;
}

// Replaces the whole list, so a second call does not add to the first. The codes are not checked
// here against existing pieces.
void PieceBuilder::Substitutes(std::vector<std::string> codes, int percent) {
    info_->listTerrainRan = std::move(codes);
    info_->percentRan = percent;
}

// BonusRoad sets the same flag to false, so whichever of the two is called last decides.
void PieceBuilder::MenuAllowed(bool allowed) { info_->supportMenu = allowed; }

void PieceBuilder::CheckInside(float dNear, float dFar, const std::string& what) const {
    // The tolerance of 0.001 lets through ends that miss 0 or length_ only by float rounding. A
    // stretch of zero length passes, which Pickup relies on when it checks a single point.
    if (dNear < -1e-3f || dFar > length_ + 1e-3f || dFar < dNear)
        throw std::invalid_argument("track piece " + code_ + ": " + what + " lies outside the piece");
}

void PieceBuilder::Record(GameObject* owner, ObstacleSpan span) {
    // The index is taken before the push, so it is the place the new span is about to get. Indices
    // are kept instead of pointers because the vector may move its elements as it grows. An owner
    // can have several spans, as a train with a ramp does.
    spanOwners_.emplace_back(owner, descriptor_.spans.size());
    descriptor_.spans.push_back(std::move(span));
}

void PieceBuilder::Ground() {
    GameObject* ground = Model("Ground", root_, kit_.Ground(length_, theme_), kit_.paint());
    ground->SetLayerName(kTerrainLayer);
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->size = {kGroundColliderWidth, kGroundColliderDepth, length_};
    // Lowers the box by half its depth, so its top face lies at height 0, where the obstacles
    // stand.
    floor->center = {0.0f, -kGroundColliderDepth * 0.5f, 0.0f};

    // Walls beside the outer lanes: a swipe off the track bumps into them (and a hoverboard rides them).
    for (float side : {-1.0f, 1.0f}) {
        GameObject* wall = SolidBox(side < 0 ? "SideWallLeft" : "SideWallRight", root_,
                                    {side * kSideWallX, kSideWallHeight * 0.5f, 0.0f},
                                    {kSideWallThickness, kSideWallHeight, length_}, kBarrierLayer);
        auto* info = wall->AddComponent<BarrierInformation>();
        info->isWallLeft = side < 0;
        info->isWallRight = side > 0;
        info->supportSkis = true;
        info->neverDestroy = true;
    }

    // The hash of the code is the seed, so pieces with the same code get the same seed within one
    // run of the program. The standard does not promise the same hash from another library.
    GameObject* decor = Model("Decor", root_, kit_.Decor(length_, theme_, decor_, std::hash<std::string>{}(code_)),
                              kit_.paint());
    Model("DecorLights", decor, kit_.DecorLights(length_, decor_, 0), kit_.glow());

    // Signal lights on some lamp posts, each changing on its own clock; the three materials are
    // shared, so every light of one colour still draws together.
    Model("Signals", decor, kit_.SignalHousings(length_), kit_.paint());
    for (const glm::vec3& p : TrackKit::SignalPoints(length_)) {
        GameObject* light = Model("SignalLight", decor, kit_.SignalLight(), kit_.signalRed(), p);
        auto* change = light->AddComponent<ChangeLightFence>();
        change->lightRed = kit_.signalRed();
        change->lightGreen = kit_.signalGreen();
        change->lightYellow = kit_.signalYellow();
        change->timeChange = {kSignalTimeChange[0], kSignalTimeChange[1]};
    }

    // A wind turbine turning in the fields of the yards.
    if (decor_ == DecorKind::yard) {
        // One hash picks the side, the place and the starting angle. On a piece 60 long a hash of
        // 10 is even, so the side is -1; 10 % 7 = 3 gives z = -15 + 30 * 3 / 6 = 0, and the rotor
        // starts at 10 degrees. The place stays within the middle half of the piece.
        const unsigned h = static_cast<unsigned>(std::hash<std::string>{}(code_));
        const float side = h % 2 ? 1.0f : -1.0f;
        const float z = -length_ * 0.25f + length_ * 0.5f * static_cast<float>(h % 7) / 6.0f;
        GameObject* tower = Model("Turbine", decor, kit_.TurbineTower(), kit_.paint(), {side * kTurbineX, 0.0f, z});
        GameObject* rotor = Model("Rotor", tower, kit_.TurbineRotor(), kit_.paint(), {0.0f, kTurbineHeight, -0.6f});
        rotor->transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(h % 120)});
        rotor->AddComponent<RotateQuads>()->speedRotate = side * kTurbineSpin;
    }
    // Lights, signals and turbine are all children of the decor, so this one reference covers the
    // whole roadside.
    info_->objectTwoSide = decor;
}

// Takes the place of Ground: it brings its own floor, side walls and objectTwoSide, so calling
// both would give two sets of walls. The variant must not be negative, because its remainder picks
// a row of kBonusTiles.
void PieceBuilder::BonusRoad(int variant, const std::vector<Hole>& holes) {
    descriptor_.bonus = true;
    info_->supportMenu = false;
    GameObject* road = GameObject::Create("BonusRoad", root_);
    const int road2 = variant % 2;
    // The tile count is rounded and the tiles are then stretched or squeezed to fill the piece
    // exactly. If a tile were 10 long, a piece of 64 would get round(6.4) = 6 tiles of about 10.67
    // each.
    const int tiles = static_cast<int>(std::round(length_ / kBonusTileLength));
    const float tileLength = length_ / static_cast<float>(tiles);
    for (int lane = -1; lane <= 1; ++lane)
        for (int i = 0; i < tiles; ++i) {
            const float d0 = i * tileLength, d1 = d0 + tileLength;
            bool missing = false;
            // Any real overlap leaves out the whole tile, while a hole that merely touches a
            // tile's edge does not count. With tiles 10 long, a hole from 10 to 20 removes just
            // the second tile of its lane.
            for (const Hole& h : holes)
                if (h.lane == lane && h.dNear < d1 - 1e-3f && h.dFar > d0 + 1e-3f) missing = true;
            if (missing) continue;
            GameObject* section = Model("Section", road, kit_.BonusTile(kBonusTiles[road2][lane + 1]), kit_.paint(),
                                        {LaneX(lane), 0.0f, Z(d0 + tileLength * 0.5f)});
            // The scale stretches the model and the collider together, which is why the box below
            // keeps the unstretched kBonusTileLength.
            section->transform().localScale = {1.0f, 1.0f, tileLength / kBonusTileLength};
            section->SetLayerName(kTerrainLayer);
            auto* box = section->AddComponent<BoxCollider>();
            box->size = {kBonusTileWidth, kBonusTileThickness, kBonusTileLength};
            box->center = {0.0f, -kBonusTileThickness * 0.5f, 0.0f};
            // One section in three gets a percentPlay of 100 and the others get 30, shifted by one
            // from lane to lane. With variant 0 the full value falls on sections 1 and 4 in lane
            // -1, 0 and 3 in lane 0, and 2 and 5 in lane 1.
            auto* sag = section->AddComponent<BonusRoadDown>();
            sag->parentTran = section;
            // Every other section sags under the runner, the rest only carry it.
            sag->percentPlay = (i + lane + variant) % 3 == 0 ? 100 : 30;
        }
    for (const Hole& h : holes) {
        CheckInside(h.dNear, h.dFar, "a gap in the road");
        // A gap has no object, so its owner is null. Alternative refuses null objects, so a gap
        // can never become part of a choice.
        Record(nullptr, {h.lane, h.dNear, h.dFar, SpanKind::block, 0.0f, 0.0f, "gap"});
    }
    for (float side : {-1.0f, 1.0f}) {
        // These walls start 1 unit below the road surface and, unlike those of Ground, leave
        // supportSkis unset.
        GameObject* wall = SolidBox(side < 0 ? "SideWallLeft" : "SideWallRight", root_,
                                    {side * kSideWallX, kSideWallHeight * 0.5f - 1.0f, 0.0f},
                                    {kSideWallThickness, kSideWallHeight, length_}, kBarrierLayer);
        auto* info = wall->AddComponent<BarrierInformation>();
        info->isWallLeft = side < 0;
        info->isWallRight = side > 0;
        info->neverDestroy = true;
    }
    Model("Rails", root_, kit_.BonusRails(length_), kit_.glow());
    GameObject* clouds = Model("Clouds", root_, kit_.Clouds(length_, std::hash<std::string>{}(code_)), kit_.paint());
    info_->objectTwoSide = clouds;
}

GameObject* PieceBuilder::ObstacleRoot(const char* name, int lane, float dNear, float dFar, Slot slot) {
    CheckInside(dNear, dFar, name);
    GameObject* parent = slot == Slot::shown ? displays_ : insteads_;
    GameObject* go = GameObject::Create(name, parent);
    // The root stands at the middle of the stretch, so parts placed under it measure z from minus
    // half to plus half of the obstacle's length.
    go->transform().localPosition = {LaneX(lane), 0.0f, Z((dNear + dFar) * 0.5f)};
    auto* barrier = go->AddComponent<BarrierController>();
    barrier->lengthBarrier = dFar - dNear;
    // Only the obstacle's own root is switched off; the parts added later are hidden through it
    // and appear when it is activated.
    if (slot == Slot::alternative) go->SetActive(false);
    return go;
}

GameObject* PieceBuilder::Train(int lane, float dNear, float length, LiveryKind livery, bool ramp, Slot slot) {
    const float rampLength = ramp ? kRampLength : 0.0f;
    const float total = rampLength + length;
    GameObject* go = ObstacleRoot("Train", lane, dNear, dNear + total, slot);
    // The ramp comes first and the body behind it, both measured from the middle of the whole.
    // With a ramp of 8 and a body of 20, total is 28, nearLocal is -14 and bodyZ is -14 + 8 + 10 =
    // 4, so the body runs from -6 to 14.
    const float nearLocal = -total * 0.5f;
    const float bodyZ = nearLocal + rampLength + length * 0.5f;
    // The body stops where the roof slab begins, so the two boxes stack up to kTrainHeight without
    // overlapping. They have to stay separate because they are on different layers: the body is an
    // obstacle, the roof is ground.
    const float bodyHeight = kTrainHeight - kTrainRoofSlab;
    GameObject* body = SolidBox("Body", go, {0.0f, bodyHeight * 0.5f, bodyZ}, {kTrainWidth, bodyHeight, length}, kBarrierLayer);
    MarkObstacle(body, go, TypeFalling::back);
    // The roof is ground: the runner stands and runs on it.
    SolidBox("Roof", go, {0.0f, kTrainHeight - kTrainRoofSlab * 0.5f, bodyZ}, {kTrainWidth, kTrainRoofSlab, length},
             kTerrainLayer);
    Model("Model", go, kit_.Train(livery, length), kit_.paint(), {0.0f, 0.0f, bodyZ});
    Model("Lights", go, kit_.TrainLights(length), kit_.glow(), {0.0f, 0.0f, bodyZ});
    if (ramp) {
        const float angle = std::atan2(kTrainHeight, kRampLength);
        const float slope = std::sqrt(kRampLength * kRampLength + kTrainHeight * kTrainHeight);
        // The middle of the slab's top face should lie halfway up the slope, so the centre is
        // moved half a thickness from there, square to the surface. For a height of 3, a ramp
        // length of 4 and a thickness of 0.5, slope is 5, the cosine 0.8 and the sine 0.6, which
        // puts the centre 0.2 lower and 0.15 farther on.
        const glm::vec3 center{0.0f, kTrainHeight * 0.5f - kRampThickness * 0.5f * std::cos(angle),
                               nearLocal + kRampLength * 0.5f + kRampThickness * 0.5f * std::sin(angle)};
        GameObject* slab = SolidBox("Ramp", go, center, {kRampWidth, kRampThickness, slope}, kBarrierLayer);
        // The negative angle about x lifts the far end, so the slab climbs toward the train.
        slab->transform().localRotation = glm::angleAxis(-angle, glm::vec3(1.0f, 0.0f, 0.0f));
        MarkObstacle(slab, go, TypeFalling::front, TypeBarrier::neverFall);
        Model("RampModel", go, kit_.Ramp(), kit_.paint(), {0.0f, 0.0f, nearLocal});
        Record(go, {lane, dNear, dNear + kRampLength, SpanKind::ramp, kTrainHeight, 0.0f, "ramp"});
    }
    // Ramp and body are separate spans with the same owner, so Alternative later gives both the
    // same choice.
    Record(go, {lane, dNear + rampLength, dNear + total, SpanKind::train, kTrainHeight, 0.0f, "train"});
    return go;
}

GameObject* PieceBuilder::MovingTrain(int lane, float dNear, float length, LiveryKind livery, Slot slot) {
    GameObject* go = ObstacleRoot("MovingTrain", lane, dNear, dNear + length, slot);
    // ObstacleRoot has already added this component, so it is fetched here and not added a second
    // time.
    auto* barrier = go->GetComponent<BarrierController>();
    barrier->speedMove = kMovingTrainSpeed;
    // horn_ is read at this moment, so a horn given to the builder later does not reach this
    // train.
    barrier->audioHorn = horn_;
    barrier->percentPlay = kMovingHornChance;
    const float bodyHeight = kTrainHeight - kTrainRoofSlab;
    GameObject* body = SolidBox("Body", go, {0.0f, bodyHeight * 0.5f, 0.0f}, {kTrainWidth, bodyHeight, length}, kBarrierLayer);
    MarkObstacle(body, go, TypeFalling::back);
    SolidBox("Roof", go, {0.0f, kTrainHeight - kTrainRoofSlab * 0.5f, 0.0f}, {kTrainWidth, kTrainRoofSlab, length},
             kTerrainLayer);
    Model("Model", go, kit_.Train(livery, length), kit_.paint());
    // Its headlights come on with the horn.
    barrier->listLights = Model("Lights", go, kit_.TrainLights(length), kit_.glow());
    // In the runner's frame it is met earlier than it stands: count its lane as taken from there.
    const float reach = MovingTrainReach();
    // ObstacleRoot has checked only where the train waits; this checks the stretch in front of it
    // as well. With a reach of 15, a train waiting at 10 would be met at -5, before the piece
    // begins, and is refused.
    if (dNear - reach < -1e-3f)
        throw std::invalid_argument("track piece " + code_ + ": an oncoming train waits too close to the near end");
    // With the same reach, a train 20 long waiting at 40 is recorded from 25 to 60, though its
    // colliders stand from 40 to 60.
    Record(go, {lane, dNear - reach, dNear + length, SpanKind::block, kTrainHeight, 0.0f, "oncoming train"});
    return go;
}

// The distance given is the barrier's middle, so half its depth must fit on either side inside the
// piece. The box stands on the ground, and the span records its height as the one to clear.
GameObject* PieceBuilder::JumpBarrier(int lane, float d, Slot slot) {
    const float h = kJumpBarrierDepth * 0.5f;
    GameObject* go = ObstacleRoot("JumpBarrier", lane, d - h, d + h, slot);
    GameObject* box = SolidBox("Collider", go, {0.0f, kJumpBarrierHeight * 0.5f, 0.0f},
                               {kBarrierWidth, kJumpBarrierHeight, kJumpBarrierDepth}, kBarrierLayer);
    MarkObstacle(box, go, TypeFalling::front);
    Model("Model", go, kit_.JumpBarrier(), kit_.paint());
    Record(go, {lane, d - h, d + h, SpanKind::jump, kJumpBarrierHeight, 0.0f, "jump barrier"});
    return go;
}

GameObject* PieceBuilder::RollBarrier(int lane, float d, Slot slot) {
    const float h = kRollBarrierDepth * 0.5f;
    GameObject* go = ObstacleRoot("RollBarrier", lane, d - h, d + h, slot);
    // The box hangs from kRollBarrierTop down to kRollGap and leaves the space below free. With a
    // gap of 1.2 and a top of 3, it is 1.8 high and centred at 1.2 + 0.9 = 2.1.
    const float height = kRollBarrierTop - kRollGap;
    GameObject* box = SolidBox("Collider", go, {0.0f, kRollGap + height * 0.5f, 0.0f},
                               {kBarrierWidth, height, kRollBarrierDepth}, kBarrierLayer);
    MarkObstacle(box, go, TypeFalling::back);
    Model("Model", go, kit_.RollBarrier(), kit_.paint());
    Record(go, {lane, d - h, d + h, SpanKind::roll, kRollBarrierTop, kRollGap, "roll barrier"});
    return go;
}

// The collider covers only the block's own depth; the recorded span starts 0.8 earlier on the near
// side.
GameObject* PieceBuilder::DodgeBlock(int lane, float d, Slot slot) {
    const float h = kDodgeDepth * 0.5f;
    GameObject* go = ObstacleRoot("DodgeBlock", lane, d - h, d + h, slot);
    GameObject* box = SolidBox("Collider", go, {0.0f, kDodgeHeight * 0.5f, 0.0f}, {kBarrierWidth, kDodgeHeight, kDodgeDepth},
                               kBarrierLayer);
    MarkObstacle(box, go, TypeFalling::back);
    Model("Model", go, kit_.DodgeBlock(), kit_.paint());
    // The buffers stick out toward the runner.
    Record(go, {lane, d - h - 0.8f, d + h, SpanKind::block, kDodgeHeight, 0.0f, "dodge block"});
    return go;
}

void PieceBuilder::Divider(int leftLane, float dNear, float dFar) {
    CheckInside(dNear, dFar, "divider");
    // Half a lane to the right of leftLane is the line between two lanes, so leftLane has to be -1
    // or 0 for the wall to stand between lanes of the track.
    const float x = LaneX(leftLane) + kLaneWidth * 0.5f;
    GameObject* go = GameObject::Create("Divider", displays_);
    go->transform().localPosition = {x, 0.0f, Z((dNear + dFar) * 0.5f)};
    go->AddComponent<BarrierController>()->lengthBarrier = dFar - dNear;
    // Each face is half as thick as the wall, and a quarter of the thickness off centre makes the
    // two meet in the middle. A wall 0.4 thick gets faces centred at -0.1 and 0.1 that together
    // fill -0.2 to 0.2.
    const float length = dFar - dNear, half = kDividerThickness * 0.25f;
    // Two faces: a runner on the left of the wall has it on the right, and the other way round.
    for (float side : {-1.0f, 1.0f}) {
        GameObject* face = SolidBox(side < 0 ? "FaceLeft" : "FaceRight", go, {side * half, kDividerHeight * 0.5f, 0.0f},
                                    {kDividerThickness * 0.5f, kDividerHeight, length}, kBarrierLayer);
        BarrierInformation* info = MarkObstacle(face, go, TypeFalling::back);
        info->supportSkis = true;
        info->isWallRight = side < 0;
        info->isWallLeft = side > 0;
    }
    Model("Model", go, kit_.Divider(length), kit_.paint());
    // Dividers have a list of their own and do not go through Record, because they stand between
    // lanes and take up none.
    descriptor_.dividers.push_back({leftLane, dNear, dFar});
}

void PieceBuilder::Tunnel(float dNear, float dFar) {
    CheckInside(dNear, dFar, "tunnel");
    const float length = dFar - dNear, z = Z((dNear + dFar) * 0.5f);
    GameObject* tunnel = Model("Tunnel", root_, kit_.Tunnel(length, theme_), kit_.paint(), {0.0f, 0.0f, z});
    Model("TunnelLights", tunnel, kit_.TunnelLights(length), kit_.glow());
    // The roof: the runner's look upward finds it and forbids the head start underneath.
    SolidBox("TunnelRoof", tunnel, {0.0f, kTunnelCeiling + kTunnelRoofThickness * 0.5f, 0.0f},
             {kGroundColliderWidth, kTunnelRoofThickness, length}, kTerrainLayer);
    // This width is the clear space between the inner faces of the side walls, so the runner
    // cannot pass beside the trigger. Walls centred at 5 and 1 thick would leave 2 * 5 - 1 = 9.
    const glm::vec3 gateSize{2.0f * kSideWallX - kSideWallThickness, kTunnelCeiling, 1.0f};
    for (bool entry : {true, false}) {
        GameObject* marker = GameObject::Create(entry ? "TunnelStart" : "TunnelEnd", markers_);
        // The markers sit 1 unit inside each end, so a tunnel must be longer than 2 units for its
        // start to come before its end.
        marker->transform().localPosition = {0.0f, kTunnelCeiling * 0.5f, Z(entry ? dNear + 1.0f : dFar - 1.0f)};
        auto* box = marker->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = gateSize;
        marker->AddComponent<ItemInformation>()->typeItem = entry ? TypeItems::startTunner : TypeItems::endTunner;
    }
}

void PieceBuilder::Gate(float d) {
    CheckInside(d - 1.0f, d + 1.0f, "gate");
    Model("GateArch", root_, kit_.Gate(theme_), kit_.paint(), {0.0f, 0.0f, Z(d)});
    GameObject* marker = GameObject::Create("Gate", markers_);
    marker->transform().localPosition = {0.0f, kGateHeight * 0.5f, Z(d)};
    auto* box = marker->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2.0f * kSideWallX - kSideWallThickness, kGateHeight, 1.0f};
    auto* item = marker->AddComponent<ItemInformation>();
    item->typeItem = TypeItems::nextGate;
    // The camera rises and pulls back over the arch for a moment.
    GameObject* follow = GameObject::Create("FollowPoint", marker);
    // The marker is already half the gate's height up, and taking that off again puts the point 6
    // above the ground whatever the gate's height. For a gate 8 high that is 4 + (6 - 4) = 6.
    follow->transform().localPosition = {0.0f, 6.0f - kGateHeight * 0.5f, -6.0f};
    item->pointFllow = follow;
}

// The primary must be an obstacle or a pickup, as its component holds the link and the percentage.
// The alternative may be any object, even a coin group. For a pickup, percentShow replaces the
// value given to Pickup.
void PieceBuilder::Alternative(GameObject* primary, GameObject* alternative, int percentShow) {
    if (!primary || !alternative) throw std::invalid_argument("track piece " + code_ + ": an alternative needs two objects");
    if (auto* barrier = primary->GetComponent<BarrierController>()) {
        barrier->objectOther = alternative;
        barrier->percentShow = percentShow;
    } else if (auto* item = primary->GetComponent<ItemInformation>()) {
        item->objectOther = alternative;
        item->percentShow = percentShow;
    } else {
        throw std::invalid_argument("track piece " + code_ + ": only obstacles and pickups have alternatives");
    }
    // Each pair gets the next number, counting from 0. The number is taken only after the checks
    // above, so a refused call uses none up.
    const int choice = descriptor_.choices++;
    // Every span of either object is tagged: option 0 belongs to the primary, option 1 to the
    // alternative. Objects without spans, such as pickups and coin groups, simply match nothing. A
    // later call with the same object overwrites its earlier choice.
    for (const auto& [owner, index] : spanOwners_) {
        if (owner == primary) descriptor_.spans[index].choice = choice, descriptor_.spans[index].option = 0;
        if (owner == alternative) descriptor_.spans[index].choice = choice, descriptor_.spans[index].option = 1;
    }
}

GameObject* PieceBuilder::CoinGroup(Slot slot) {
    // One counter serves both containers, so a group's name is unique within the piece.
    GameObject* group = GameObject::Create("CoinGroup" + std::to_string(coinGroups_++),
                                           slot == Slot::shown ? coins_ : coinsInstead_);
    if (slot == Slot::alternative) group->SetActive(false);
    return group;
}

GameObject* PieceBuilder::Coin(GameObject* group, const glm::vec3& local) {
    GameObject* coin = GameObject::Create("Coin", group);
    coin->transform().localPosition = local;
    auto* trigger = coin->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = kCoinRadius + 0.15f;
    // The model must be the coin's first child: the runner takes the coin only while it is shown.
    GameObject* model = Model("Model", coin, kit_.Coin(), kit_.glow());
    auto* item = coin->AddComponent<ItemInformation>();
    item->typeItem = TypeItems::coin;
    item->meshShow = model;
    item->speedRotate = kCoinSpin;
    return coin;
}

GameObject* PieceBuilder::CoinLine(int lane, float dFrom, float dTo, float surface, Slot slot) {
    CheckInside(dFrom, dTo, "coin line");
    GameObject* group = CoinGroup(slot);
    // The small allowance keeps the last coin when repeated adding has drifted slightly past dTo.
    // With a spacing of 2.5, a line from 10 to 20 gets five coins, and one to 21 gets the same
    // five. Passing a roof's height as surface lays the line on top of a train.
    for (float d = dFrom; d <= dTo + 1e-3f; d += kCoinSpacing) Coin(group, {LaneX(lane), surface + kCoinHeight, Z(d)});
    return group;
}

GameObject* PieceBuilder::CoinArc(int lane, float dCentre, Slot slot) {
    CheckInside(dCentre - kCoinArcHalfLength, dCentre + kCoinArcHalfLength, "coin arc");
    GameObject* group = CoinGroup(slot);
    for (float t = -kCoinArcHalfLength; t <= kCoinArcHalfLength + 1e-3f; t += kCoinSpacing) {
        // f runs from -1 to 1, so the rise follows a parabola: nothing at both ends, three
        // quarters of kCoinArcRise halfway to the middle, and all of it at dCentre.
        const float f = t / kCoinArcHalfLength;
        Coin(group, {LaneX(lane), kCoinHeight + kCoinArcRise * (1.0f - f * f), Z(dCentre + t)});
    }
    return group;
}

GameObject* PieceBuilder::Pickup(TypeItems kind, int lane, float d, int percentShow, float surface, Slot slot) {
    CheckInside(d, d, std::string(TypeItemsName(kind)));
    GameObject* go = GameObject::Create(std::string(TypeItemsName(kind)), slot == Slot::shown ? displays_ : insteads_);
    // These two kinds stand on the surface instead of floating at kPickupHeight. They also get no
    // ring, no scaling and no meshShow.
    const bool onGround = kind == TypeItems::trampoline || kind == TypeItems::roadBonus;
    const float lift = onGround ? 0.0f : kPickupHeight;
    go->transform().localPosition = {LaneX(lane), surface + lift, Z(d)};
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = glm::vec3(kPickupTriggerSize);
    // The object's origin is at the surface here, so the trigger is raised by half its size to
    // stand on it instead of sinking halfway in.
    if (onGround) box->center = {0.0f, kPickupTriggerSize * 0.5f, 0.0f};
    auto* item = go->AddComponent<ItemInformation>();
    item->typeItem = kind;
    item->percentShow = percentShow;
    item->speedRotate = kPickupSpin;
    // A kind without a mesh still gets its trigger, and a floating one its ring; only the model
    // and meshShow are left out.
    if (MeshPtr mesh = kit_.PickupModel(kind)) {
        // The rainbow's model is built around its arch; it stands on its pad at the ground.
        const glm::vec3 at = kind == TypeItems::roadBonus ? glm::vec3(0.0f, 1.3f, 0.0f) : glm::vec3(0.0f);
        GameObject* model = Model("Model", go, mesh, kind == TypeItems::boxBonus ? kit_.glow() : kit_.paint(), at);
        if (!onGround) model->transform().localScale = glm::vec3(kPickupScale);
        if (!onGround) item->meshShow = model;
    }
    if (!onGround) Model("Ring", go, kit_.Ring(kind), kit_.halo(), {0.0f, 0.0f, 0.6f});
    if (slot == Slot::alternative) go->SetActive(false);
    return go;
}

}  // namespace rl::content::track
