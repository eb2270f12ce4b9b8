#pragma once
// Assembles one track-piece template: the root with its TerrainInformation and containers, the
// ground, obstacles, coins and pickups, each placed by lane (-1, 0, 1) and by distance `d` from
// the piece's near end, while recording the obstacle descriptor the fairness rules check.
// Objects live as long as the holder they are built under.
#include <memory>
#include <string>
#include <vector>

#include "content/track/piece_descriptor.h"
#include "content/track/track_kit.h"
#include "core/type_items.h"
#include "platform/audio/audio_clip.h"

namespace rl {
class GameObject;
class TerrainInformation;
}  // namespace rl

namespace rl::content::track {

// Where a new obstacle, pickup or coin group goes: shown when the piece is laid, or kept hidden as
// the alternative of another one (see PieceBuilder::Alternative).
enum class Slot { shown, alternative };

class PieceBuilder {
public:
    // A missing stretch of the bonus road in one lane.
    struct Hole {
        int lane;
        float dNear, dFar;
    };

    PieceBuilder(TrackKit& kit, GameObject* holder, std::string code, float length, const Theme& theme,
                 DecorKind decor);

    GameObject* root() const { return root_; }
    TerrainInformation* info() const { return info_; }
    const PieceDescriptor& descriptor() const { return descriptor_; }
    float length() const { return length_; }

    // Codes that may replace this piece when it is due, and the chance in percent.
    void Substitutes(std::vector<std::string> codes, int percent);
    // Whether the menu may show the runner standing on this piece.
    void MenuAllowed(bool allowed);
    // The horn of the oncoming trains made after this call.
    void SetHorn(std::shared_ptr<const AudioClip> horn) { horn_ = std::move(horn); }

    // Gravel, sleepers and rails in each lane, the fence, the side walls and the decoration.
    void Ground();
    // The bonus road instead: sagging sections in each lane, floating in the sky, with gaps.
    void BonusRoad(int variant, const std::vector<Hole>& holes = {});

    // A standing train whose near end (the foot of its ramp, when it has one) is at dNear.
    GameObject* Train(int lane, float dNear, float length, LiveryKind livery, bool ramp = true, Slot slot = Slot::shown);
    // A train that drives toward the runner once it is within reach; dNear is where it waits.
    GameObject* MovingTrain(int lane, float dNear, float length, LiveryKind livery, Slot slot = Slot::shown);
    // Barriers centred at d: to jump, to roll under, and a full-height block to go round.
    GameObject* JumpBarrier(int lane, float d, Slot slot = Slot::shown);
    GameObject* RollBarrier(int lane, float d, Slot slot = Slot::shown);
    GameObject* DodgeBlock(int lane, float d, Slot slot = Slot::shown);
    // A wall between leftLane and leftLane + 1; a hoverboard rides along it.
    void Divider(int leftLane, float dNear, float dFar);
    // A tunnel over all lanes with its entry and exit markers.
    void Tunnel(float dNear, float dFar);
    // An arch over the track whose marker lets the camera linger once it is passed.
    void Gate(float d);

    // `primary` (an obstacle or pickup of this piece) shows with `percentShow`; when its roll fails,
    // `alternative` (made with Slot::alternative) is shown and rolled instead.
    void Alternative(GameObject* primary, GameObject* alternative, int percentShow);

    // Coins every kCoinSpacing from dFrom to dTo over a surface at height `surface` (a roof: kTrainHeight).
    GameObject* CoinLine(int lane, float dFrom, float dTo, float surface = 0.0f, Slot slot = Slot::shown);
    // Coins in an arc over a jump barrier at dCentre.
    GameObject* CoinArc(int lane, float dCentre, Slot slot = Slot::shown);
    // A pickup of `kind` at d over a surface at height `surface`, shown with percentShow.
    GameObject* Pickup(TypeItems kind, int lane, float d, int percentShow = 100, float surface = 0.0f,
                       Slot slot = Slot::shown);

private:
    float Z(float d) const { return d - length_ * 0.5f; }
    GameObject* ObstacleRoot(const char* name, int lane, float dNear, float dFar, Slot slot);
    GameObject* CoinGroup(Slot slot);
    GameObject* Coin(GameObject* group, const glm::vec3& local);
    void Record(GameObject* owner, ObstacleSpan span);
    void CheckInside(float dNear, float dFar, const std::string& what) const;

    TrackKit& kit_;
    Theme theme_;
    DecorKind decor_;
    std::string code_;
    float length_;
    GameObject* root_ = nullptr;
    TerrainInformation* info_ = nullptr;
    GameObject* displays_ = nullptr;
    GameObject* insteads_ = nullptr;
    GameObject* coins_ = nullptr;
    GameObject* coinsInstead_ = nullptr;
    GameObject* markers_ = nullptr;
    std::shared_ptr<const AudioClip> horn_;
    PieceDescriptor descriptor_;
    std::vector<std::pair<GameObject*, size_t>> spanOwners_;
    int coinGroups_ = 0;
};

}  // namespace rl::content::track
