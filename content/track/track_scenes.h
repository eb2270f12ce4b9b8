#pragma once
// The track's scenes: every piece template, built onto the shelf, and the scenes' code lists.
#include <string>
#include <vector>

#include "content/track/piece_shelf.h"

namespace rl::content::track {

struct TrackScene {
    std::string name;
    bool bonus = false;
    std::vector<std::string> codes;  // in running order
};

// Builds every piece onto `shelf` and returns the scenes, normal ones first.
std::vector<TrackScene> BuildTrackScenes(PieceShelf& shelf);

}  // namespace rl::content::track
