#pragma once
// What the fairness rules need to know about a piece, recorded by PieceBuilder as it places each
// obstacle: per lane, the stretches (along the piece, 0 = near end) that a runner must jump, roll,
// climb or avoid, and the walls between lanes that stop lane changes. Every obstacle that may be
// shown is listed; an obstacle and the alternative that replaces it when its roll fails share a
// choice number with options 0 and 1, so a check can try every way the piece can come out.
#include <string>
#include <vector>

namespace rl::content::track {

enum class SpanKind {
    jump,   // a barrier no higher than `top`: jump it
    roll,   // a barrier with `gap` free under it: roll under it
    block,  // full height (dodge barriers, oncoming trains): change lanes
    ramp,   // climbs from the ground to `top` at its far end
    train,  // a standing train: its roof (at `top`) is walkable when a ramp leads onto it
};

struct ObstacleSpan {
    int lane = 0;        // -1, 0, 1
    float dNear = 0.0f;  // distance from the piece's near end
    float dFar = 0.0f;
    SpanKind kind = SpanKind::block;
    float top = 0.0f;    // highest point above the ground
    float gap = 0.0f;    // free height under it (roll barriers)
    std::string what;    // the object's name, for messages
    int choice = -1;     // -1: always there (when shown); else the choice it belongs to
    int option = 0;      // 0 the obstacle itself, 1 its alternative
};

// A wall between two lanes (x = ±kDividerX) over a stretch: no lane change across it.
struct DividerSpan {
    int leftLane = 0;  // the lane on its left; the wall stands between leftLane and leftLane + 1
    float dNear = 0.0f;
    float dFar = 0.0f;
};

struct PieceDescriptor {
    std::string code;
    float length = 0.0f;
    bool bonus = false;
    std::vector<ObstacleSpan> spans;
    std::vector<DividerSpan> dividers;
    int choices = 0;  // number of choices (each has options 0 and 1)

    // The piece as it comes out with the given options (bit i = option of choice i).
    PieceDescriptor Variant(unsigned options) const {
        PieceDescriptor v = *this;
        v.spans.clear();
        for (const ObstacleSpan& s : spans)
            if (s.choice < 0 || static_cast<int>((options >> s.choice) & 1u) == s.option) v.spans.push_back(s);
        v.choices = 0;
        return v;
    }
};

}  // namespace rl::content::track
