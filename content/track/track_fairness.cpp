/*
 * Tests whether a runner can get through a piece, by cutting its three lanes into half-unit slices
 * and trying the combinations of obstacle options. Both checks share the grid built from the
 * descriptor. The first asks only that each slice has a passable lane, counting train roofs that
 * can be reached; the second searches forward through timed moves at a given speed, from each
 * entry lane to the end. A failure fills `why` and stops at the first bad variant; success leaves
 * `why` as it was.
 */
#include "content/track/track_fairness.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/track/track_tuning.h"

namespace rl::content::track {
namespace {

constexpr float kSlice = 0.5f;  // resolution of both checks along the piece

// What stands in one lane over one slice.
struct Cell {
    // Several flags can be set at once when spans overlap in a slice; the move tests then combine
    // them, so a jump bar and a roll bar together let neither move through.
    bool jumpBar = false, rollBar = false, block = false, ramp = false, train = false;
    float jumpTop = 0.0f;
    float rollGap = 1e9f;
    bool empty() const { return !jumpBar && !rollBar && !block && !ramp && !train; }
};

struct Grid {
    int slices = 0;
    std::vector<Cell> cells;            // [slice * 3 + lane + 1]
    std::vector<uint8_t> dividerRight;  // [slice * 3 + lane + 1]: a wall between lane and lane + 1

    Cell& at(int k, int lane) { return cells[static_cast<size_t>(k) * 3 + static_cast<size_t>(lane + 1)]; }
    const Cell& at(int k, int lane) const {
        return cells[static_cast<size_t>(k) * 3 + static_cast<size_t>(lane + 1)];
    }
    bool wallBetween(int k, int a, int b) const {
        const int left = std::min(a, b);
        return dividerRight[static_cast<size_t>(k) * 3 + static_cast<size_t>(left + 1)] != 0;
    }
};

Grid BuildGrid(const PieceDescriptor& piece) {
    Grid g;
    g.slices = static_cast<int>(std::ceil(piece.length / kSlice));
    g.cells.assign(static_cast<size_t>(g.slices) * 3, Cell{});
    g.dividerRight.assign(static_cast<size_t>(g.slices) * 3, 0);
    // A span fills each slice it overlaps by more than a hair; edges that merely touch don't
    // count. A barrier over [10, 10.5] fills slice 20 only, while [10.2, 10.6] fills 20 and 21.
    auto covers = [](float a, float b, int k) { return a < (k + 1) * kSlice - 1e-4f && b > k * kSlice + 1e-4f; };
    for (const ObstacleSpan& s : piece.spans) {
        if (s.lane < -1 || s.lane > 1) continue;
        for (int k = 0; k < g.slices; ++k) {
            if (!covers(s.dNear, s.dFar, k)) continue;
            Cell& c = g.at(k, s.lane);
            switch (s.kind) {
                case SpanKind::jump:
                    c.jumpBar = true;
                    c.jumpTop = std::max(c.jumpTop, s.top);
                    break;
                case SpanKind::roll:
                    c.rollBar = true;
                    c.rollGap = std::min(c.rollGap, s.gap);
                    break;
                case SpanKind::block: c.block = true; break;
                case SpanKind::ramp: c.ramp = true; break;
                case SpanKind::train: c.train = true; break;
            }
        }
    }
    for (const DividerSpan& d : piece.dividers) {
        if (d.leftLane < -1 || d.leftLane > 0) continue;
        for (int k = 0; k < g.slices; ++k)
            if (covers(d.dNear, d.dFar, k)) g.dividerRight[static_cast<size_t>(k) * 3 + static_cast<size_t>(d.leftLane + 1)] = 1;
    }
    return g;
}

// Moves a cell allows, each alone: running on the ground (free or up a ramp), jumping, rolling.
bool CanRun(const Cell& c) { return !c.block && !c.train && !c.jumpBar && !c.rollBar; }
bool CanJump(const Cell& c) { return !c.block && !c.train && !c.rollBar && !c.ramp && (!c.jumpBar || c.jumpTop <= kMaxJumpable); }
bool CanRoll(const Cell& c) { return !c.block && !c.train && !c.jumpBar && !c.ramp && (!c.rollBar || c.rollGap >= kRollGap - 1e-3f); }

// Takes in spans that only touch the slice, so a message may name a neighbour as well: for d = 10
// it lists both [8, 10] and [10.5, 12].
std::string DescribeSlice(const PieceDescriptor& piece, float d) {
    std::string out;
    for (const ObstacleSpan& s : piece.spans)
        if (s.dNear <= d + kSlice && s.dFar >= d) {
            if (!out.empty()) out += ", ";
            char buf[96];
            std::snprintf(buf, sizeof buf, "lane %d %s [%.1f, %.1f]", s.lane, s.what.c_str(), s.dNear, s.dFar);
            out += buf;
        }
    return out.empty() ? "nothing" : out;
}

bool CheckSlicesOf(const PieceDescriptor& piece, std::string& why) {
    const Grid g = BuildGrid(piece);
    // A roof counts once something leads onto it: a ramp ending where it starts in the same
    // lane, or a reachable roof beside it. Spread that along each train and across lanes.
    std::vector<uint8_t> roofReachable(static_cast<size_t>(g.slices) * 3, 0);
    auto reach = [&](int k, int lane) -> uint8_t& { return roofReachable[static_cast<size_t>(k) * 3 + static_cast<size_t>(lane + 1)]; };
    // Repeats until a pass changes nothing. Along a lane, reach carries forward within one pass,
    // but lanes are visited from -1 to 1, so a roof reached in lane 1 marks lane 0 only in the
    // next pass, and lane -1 in the one after.
    for (bool changed = true; changed;) {
        changed = false;
        for (int k = 0; k < g.slices; ++k)
            for (int lane = -1; lane <= 1; ++lane) {
                if (!g.at(k, lane).train || reach(k, lane)) continue;
                bool ok = k > 0 && (g.at(k - 1, lane).ramp || (g.at(k - 1, lane).train && reach(k - 1, lane)));
                for (int side : {-1, 1})
                    if (!ok && lane + side >= -1 && lane + side <= 1 && reach(k, lane + side) &&
                        !g.wallBetween(k, lane, lane + side))
                        ok = true;
                if (ok) {
                    reach(k, lane) = 1;
                    changed = true;
                }
            }
    }
    for (int k = 0; k < g.slices; ++k) {
        // Looks at this slice alone: whether the runner can get from one passable lane to the next
        // is left to CheckSpacingOf.
        bool any = false;
        for (int lane = -1; lane <= 1 && !any; ++lane) {
            const Cell& c = g.at(k, lane);
            if (CanRun(c) || CanJump(c) || CanRoll(c) || (c.train && !c.block && !c.jumpBar && !c.rollBar && reach(k, lane)))
                any = true;
        }
        if (!any) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "%s: no lane passes at %.1f: ", piece.code.c_str(), k * kSlice);
            why = buf + DescribeSlice(piece, k * kSlice);
            return false;
        }
    }
    return true;
}

bool CheckSpacingOf(const PieceDescriptor& piece, float speed, std::string& why) {
    const Grid g = BuildGrid(piece);
    const int K = g.slices;
    // Rounds up to at least one slice, so that each move advances the search. For example, 0.25 s
    // at 20 units per second is 5 units, or 10 slices.
    auto slices = [&](float seconds) { return std::max(1, static_cast<int>(std::ceil(seconds * speed / kSlice))); };
    const int gap = slices(kReactionTime);
    // Half the reaction gap, rounded up. A runner enters with this much rest and must leave with
    // it, so two pieces in a row keep at least a full gap across the join: a gap of 7 gives 4 + 4
    // = 8.
    const int calm = (gap + 1) / 2;
    const int change = slices(kLaneChangeTime);
    const int jump = slices(kJumpTime);
    // Rounding down here and up below widens to whole slices the window in which the runner may be
    // above a jump bar.
    const int clearFrom = static_cast<int>(std::floor(kJumpClearFrom * speed / kSlice));
    const int clearTo = static_cast<int>(std::ceil(kJumpClearTo * speed / kSlice));
    const int roll = slices(kRollTime);
    const int drop = slices(kDropTime);

    // Which moves can start at state s (the runner is about to enter slice s); each occupies the
    // slices s .. s + n - 1 and ends at state s + n. None depends on the time since the last move.
    auto jumpFrom = [&](int s, int lane) {
        if (s + jump > K) return false;
        for (int j = 0; j < jump; ++j) {
            const Cell& c = g.at(s + j, lane);
            if (!CanJump(c)) return false;
            // Meeting the bar too early or too late in the arc fails: with clearFrom 2 and clearTo
            // 6, a bar in slice s + 1 or s + 7 is refused.
            if (c.jumpBar && (j < clearFrom || j > clearTo)) return false;
        }
        // The last slice must be empty so the jump ends on clear ground, even if the clearance
        // window reaches that far.
        return g.at(s + jump - 1, lane).empty();
    };
    auto rollFrom = [&](int s, int lane) {
        if (s + roll > K) return false;
        for (int j = 0; j < roll; ++j)
            if (!CanRoll(g.at(s + j, lane))) return false;
        return true;
    };
    auto changeFrom = [&](int s, int lane, int to, bool roof) {
        if (to < -1 || to > 1 || s + change > K) return false;
        for (int j = 0; j < change; ++j) {
            if (g.wallBetween(s + j, lane, to)) return false;
            const Cell &a = g.at(s + j, lane), &b = g.at(s + j, to);
            // The runner is treated as being in both lanes for the whole change, so on the ground
            // both must be empty, and on roofs both need an unblocked train.
            if (roof ? !(a.train && b.train && !a.block && !b.block) : !(a.empty() && b.empty())) return false;
        }
        return true;
    };
    auto dropFrom = [&](int s, int lane) {
        if (s + drop > K) return false;
        for (int j = 0; j < drop; ++j)
            if (!g.at(s + j, lane).empty()) return false;
        return true;
    };

    // reach[k][lane][level][since]: the runner can be there, since = slices since its last move.
    const int sinceCap = gap;
    auto index = [&](int k, int lane, int level, int since) {
        return ((static_cast<size_t>(k) * 3 + static_cast<size_t>(lane + 1)) * 2 + static_cast<size_t>(level)) *
                   static_cast<size_t>(sinceCap + 1) +
               static_cast<size_t>(since);
    };
    for (int entry = -1; entry <= 1; ++entry) {
        std::vector<uint8_t> reach(static_cast<size_t>(K + 1) * 3 * 2 * static_cast<size_t>(sinceCap + 1), 0);
        // Rest beyond the gap makes no difference to any later test, so it is capped there, which
        // keeps the table small.
        auto mark = [&](int k, int lane, int level, int since) {
            if (k > K) return;
            reach[index(k, lane, level, std::min(since, sinceCap))] = 1;
        };
        mark(0, entry, 0, calm);
        int furthest = 0;
        bool done = false;
        // Each mark made below lies at a later k, so one pass in rising k sees a state after all
        // those that lead to it.
        for (int k = 0; k <= K && !done; ++k)
            for (int lane = -1; lane <= 1; ++lane)
                for (int level = 0; level < 2; ++level)
                    for (int since = 0; since <= sinceCap; ++since) {
                        if (!reach[index(k, lane, level, since)]) continue;
                        furthest = std::max(furthest, k);
                        if (k == K) {
                            // Only a rested runner on the ground counts as through; ending on a
                            // roof does not.
                            if (level == 0 && since >= calm) done = true;
                            continue;
                        }
                        const Cell& next = g.at(k, lane);  // the slice the runner enters next
                        const bool free = since >= gap;
                        if (level == 0) {
                            if (CanRun(next)) mark(k + 1, lane, 0, since + 1);
                            // Stepping from ramp to roof is not a timed move, so it needs no
                            // reaction gap and the rest goes on counting.
                            if (k > 0 && g.at(k - 1, lane).ramp && next.train && !next.block) mark(k + 1, lane, 1, since + 1);
                            if (free) {
                                for (int to : {lane - 1, lane + 1})
                                    if (changeFrom(k, lane, to, false)) mark(k + change, to, 0, change);
                                if (jumpFrom(k, lane)) mark(k + jump, lane, 0, jump);
                                if (rollFrom(k, lane)) mark(k + roll, lane, 0, roll);
                            }
                        } else {
                            // Dropping off the end of a roof is likewise not held back by the
                            // reaction gap, and the fall counts as rest.
                            if (next.train && !next.block) mark(k + 1, lane, 1, since + 1);
                            else if (dropFrom(k, lane)) mark(k + drop, lane, 0, since + drop);
                            if (free)
                                for (int to : {lane - 1, lane + 1})
                                    if (changeFrom(k, lane, to, true)) mark(k + change, to, 1, change);
                        }
                    }
        if (!done) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%s at %.0f u/s: entering in lane %d the runner gets no further than %.1f: ",
                          piece.code.c_str(), speed, entry, furthest * kSlice);
            why = buf + DescribeSlice(piece, furthest * kSlice);
            return false;
        }
    }
    return true;
}

template <class Check>
bool EveryVariant(const PieceDescriptor& piece, std::string& why, Check check) {
    // Two choices give 4 variants, and options = 2 means choice 0 takes the obstacle itself and
    // choice 1 its alternative. At most 4096 variants are tried; choices beyond the twelfth stay
    // at option 0.
    const unsigned variants = 1u << std::min(piece.choices, 12);
    for (unsigned options = 0; options < variants; ++options) {
        if (check(piece.choices ? piece.Variant(options) : piece, why)) continue;
        // The number added is the set of option bits in decimal, so passing it to Variant()
        // rebuilds the failing layout.
        if (piece.choices) why += " (choices " + std::to_string(options) + ")";
        return false;
    }
    return true;
}

}  // namespace

bool CheckEverySliceHasAWay(const PieceDescriptor& piece, std::string& why) {
    return EveryVariant(piece, why, [](const PieceDescriptor& v, std::string& w) { return CheckSlicesOf(v, w); });
}

// The result holds for this speed only, since the moves' lengths in slices grow with it; run it
// again for each speed that matters.
bool CheckReactionSpacing(const PieceDescriptor& piece, float speed, std::string& why) {
    return EveryVariant(piece, why,
                        [speed](const PieceDescriptor& v, std::string& w) { return CheckSpacingOf(v, speed, w); });
}

}  // namespace rl::content::track
