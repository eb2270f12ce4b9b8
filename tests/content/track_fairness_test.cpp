// The fairness rules on small hand-made pieces (each breaks one rule, or looks like it does and
// does not), then on every piece of the real catalogue, at the start speed and at top speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/track/track_catalogue.h"
#include "content/track/track_fairness.h"
#include "content/track/track_tuning.h"
#include "platform/core/world.h"
#include "track/create_pool_terrains.h"

namespace rl::content::track {
namespace {

// Builds small track pieces out of lane spans and runs two checks on them: CheckEverySliceHasAWay,
// which takes no speed, and CheckReactionSpacing, which is asked again for each speed. The table
// test expects a separate verdict from each check, so a piece can have an open way at every slice
// and still fail on spacing. The last test expects both checks to pass for every piece of the
// fixture catalogue. Both checks write their reason into a caller's string, which the tests print
// when a verdict is not the expected one.
ObstacleSpan Span(int lane, float a, float b, SpanKind kind, float top = 6.0f, float gap = 0.0f) {
    return {lane, a, b, kind, top, gap, "test", -1, 0};
}

// Raises choices to one past the highest choice index among the spans, so a span with choice 0
// needs at least 1. Spans fresh from Span carry -1 and leave the count alone.
PieceDescriptor Piece(float length, std::vector<ObstacleSpan> spans, std::vector<DividerSpan> dividers = {}) {
    PieceDescriptor p;
    p.code = "T";
    p.length = length;
    p.spans = std::move(spans);
    p.dividers = std::move(dividers);
    for (const ObstacleSpan& s : p.spans)
        if (s.choice >= p.choices) p.choices = s.choice + 1;
    return p;
}

// The same obstacle in lanes -1, 0 and 1 over the same stretch, so changing lane cannot avoid it.
std::vector<ObstacleSpan> AllLanes(float a, float b, SpanKind kind, float top = 6.0f, float gap = 0.0f) {
    return {Span(-1, a, b, kind, top, gap), Span(0, a, b, kind, top, gap), Span(1, a, b, kind, top, gap)};
}

std::vector<ObstacleSpan> Join(std::vector<std::vector<ObstacleSpan>> parts) {
    std::vector<ObstacleSpan> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Case {
    const char* name;
    PieceDescriptor piece;
    bool everySlice;  // some lane passes at every slice
    bool spacing;     // passable with the reaction distance between moves, at both speeds
};

TEST(TrackFairnessTest, HandMadePiecesPassOrFailAsTheyShould) {
    // Both options fill 44.75 to 45.25 of lane 0. Sharing choice 0 under different option numbers
    // makes them alternatives, not two obstacles to pass at once.
    ObstacleSpan jumpOption = Span(0, 44.75f, 45.25f, SpanKind::jump, 1.8f);
    jumpOption.choice = 0;
    ObstacleSpan rollOption = Span(0, 44.75f, 45.25f, SpanKind::roll, 6.5f, 1.5f);
    rollOption.choice = 0;
    rollOption.option = 1;
    // Several rows differ only in the number that matters: a jump top of 1.8 passes where 2.6
    // fails. For spacing, the roof that ends at 56 leaves 4 before the far end at 60, while the
    // passing one leaves 34. The jump and roll rows are 24.5 apart, from 40.25 to 64.75.
    const std::vector<Case> cases = {
        {"an open piece", Piece(40, {}), true, true},
        {"a row of jump barriers", Piece(75, AllLanes(44.75f, 45.25f, SpanKind::jump, 1.8f)), true, true},
        {"barriers too tall to jump", Piece(75, AllLanes(44.75f, 45.25f, SpanKind::jump, 2.6f)), false, false},
        {"a roll gap too low", Piece(60, AllLanes(39.75f, 40.25f, SpanKind::roll, 6.5f, 1.2f)), false, false},
        {"blocks across every lane", Piece(60, AllLanes(38, 42, SpanKind::block)), false, false},
        {"trains in every lane with no ramp", Piece(90, AllLanes(40, 60, SpanKind::train)), false, false},
        {"trains in every lane, each with a ramp",
         Piece(90, Join({AllLanes(10, 26, SpanKind::ramp), AllLanes(26, 56, SpanKind::train)})), true, true},
        {"a train roof ending too close to the far end",
         Piece(60, Join({AllLanes(4, 20, SpanKind::ramp), AllLanes(20, 56, SpanKind::train)})), true, false},
        {"a jump row and a roll row too close for top speed",
         Piece(90, Join({AllLanes(39.75f, 40.25f, SpanKind::jump, 1.8f), AllLanes(64.75f, 65.25f, SpanKind::roll, 6.5f, 1.5f)})),
         true, false},
        {"a block the walls beside it leave no time to avoid",
         Piece(70, {Span(0, 38, 42, SpanKind::block)}, {{-1, 20, 70}, {0, 20, 70}}), true, false},
        {"an oncoming train met right after the near end", Piece(70, {Span(0, 8, 60, SpanKind::block)}), true, false},
        {"a barrier and its alternative need different moves", Piece(75, {jumpOption, rollOption}), true, true},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(CheckEverySliceHasAWay(c.piece, why), c.everySlice) << c.name << ": " << why;
        why.clear();
        // The second call runs only if the first passes, so the text in why belongs to the first
        // speed that fails. One failing speed is enough for false.
        const bool spacing =
            CheckReactionSpacing(c.piece, kStartSpeed, why) && CheckReactionSpacing(c.piece, kTopSpeed, why);
        EXPECT_EQ(spacing, c.spacing) << c.name << ": " << why;
    }
}

TEST(TrackFairnessTest, EveryPieceOfTheCatalogueIsFairAtEverySpeed) {
    World::Reset();
    TrackFixture fixture = BuildFixtureCatalogue();
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(fixture.catalogue.pieces.empty());
    for (const PieceDescriptor& piece : fixture.catalogue.pieces) {
        std::string why;
        EXPECT_TRUE(CheckEverySliceHasAWay(piece, why)) << why;
        for (float speed : {kStartSpeed, 45.0f, kTopSpeed}) {
            why.clear();
            EXPECT_TRUE(CheckReactionSpacing(piece, speed, why)) << why;
        }
    }
    World::Reset();
}

}  // namespace
}  // namespace rl::content::track
