#pragma once
// A look at the track: the given pieces laid end to end in front of the play camera (behind and
// above a stand-in runner, looking along +z and a little down), with fog, sky and a skyline, every
// obstacle, coin and pickup of the pieces shown. For screenshots while tuning the look.
#include <string>
#include <vector>

namespace rl {
class GameObject;
}

namespace rl::content::track {

// Builds the preview under a new root "TrackPreview" and returns it; `firstD` is how far into the
// first piece the runner stands. Unknown codes are skipped.
GameObject* BuildTrackPreview(const std::vector<std::string>& codes, float firstD = 6.0f);

}  // namespace rl::content::track
