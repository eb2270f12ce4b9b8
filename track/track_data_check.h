#pragma once
// Checks the track's game data against the rules the streaming relies on. Content calls it at
// start-up (and fails loudly on any error) and in its tests.
#include <string>
#include <vector>

namespace rl {

class CreatePoolTerrains;
class TerrainController;

class TrackDataCheck {
public:
    // One line per broken rule, empty when the data is sound:
    // - every template carries a TerrainInformation with a unique code made of characters the
    //   saved track position can keep (letters, digits, "./,-"; no ";"), and every scene code has a
    //   template; every substitute of a piece has an instance in the scenes that use the piece;
    // - every scene has more codes than pieces shown at once (normal scenes: maxShowTerrainFront;
    //   bonus scenes: maxShowTerrainBack + 1 and maxShowTerrainFront + 1, the bonus road's counts);
    // - at least two different normal scenes; every listed scene number exists;
    // - every obstacle collider that a revival may remove (BarrierInformation with neverDestroy
    //   false) has a parentBarrier carrying a BarrierController;
    // - every alternative (objectOther) lies under the piece's containInsteads or coinInsteads, so
    //   laying the piece again hides it, and the members of an alternative group are pickups;
    // - obstacle colliders (BarrierInformation) carry a collider; at least one bonus scene.
    static std::vector<std::string> Validate(const CreatePoolTerrains& pool, const TerrainController& controller);
};

}  // namespace rl
