#pragma once
// Fairness rules for the track pieces, checked on their obstacle descriptors.
#include <string>

#include "content/track/piece_descriptor.h"

namespace rl::content::track {

// At every slice along the piece at least one lane can be passed by some move: it is free, its
// barrier can be jumped (no higher than kMaxJumpable) or rolled under (a gap of at least
// kRollGap), it is a ramp, or it is a train roof that a ramp (or a neighbouring roof) leads onto.
// On failure `why` names the slice and what stands in each lane.
bool CheckEverySliceHasAWay(const PieceDescriptor& piece, std::string& why);

// A runner entering in any lane at `speed` units per second, whose last move was half the
// reaction distance ago, gets through by running, changing lanes, jumping, rolling and climbing
// ramps, never making two moves less than the reaction distance (kReactionTime × speed) apart,
// and makes no move in the last half reaction distance, so pieces can follow each other in any
// order. Moves take the times of track_tuning.h scaled by the speed.
bool CheckReactionSpacing(const PieceDescriptor& piece, float speed, std::string& why);

}  // namespace rl::content::track
