// The pieces of the three normal scenes (the yard, downtown, the harbour) and the two bonus roads.
// Distances are from a piece's near end. Every pattern that needs a move sits at least kEdgeCalm
// from both ends, and moves inside a piece are a reaction distance apart at top speed: the
// fairness tests check both on the descriptors recorded here.
#include "content/track/track_scenes.h"

namespace rl::content::track {
namespace {

// The values are symmetric about zero, so negating a lane gives its mirror; BuildBonus relies on
// this.
constexpr int L = -1, M = 0, R = 1;
// Passed as the surface height of coins and pickups that lie on a train instead of the ground.
constexpr float kRoof = kTrainHeight;
constexpr float kLow = -0.5f;  // coins under a roll barrier ride low

using LK = LiveryKind;

// A jump barrier with coins arcing over it.
void JumpWithArc(PieceBuilder& p, int lane, float d) {
    p.JumpBarrier(lane, d);
    p.CoinArc(lane, d);
}

// A roll barrier with a low line of coins through it.
void RollWithCoins(PieceBuilder& p, int lane, float d) {
    p.RollBarrier(lane, d);
    // The line is centred on the barrier and 18 long: for d = 45 it runs from 36 to 54. Keep other
    // coins in the lane outside that span.
    p.CoinLine(lane, d - 9.0f, d + 9.0f, kLow);
}

// A pickup that shows now and then; coins take its place otherwise.
void PickupOrCoins(PieceBuilder& p, TypeItems kind, int lane, float d, int percent, float surface = 0.0f) {
    GameObject* item = p.Pickup(kind, lane, d, percent, surface);
    // The coins are built in the alternative slot and paired with the pickup under the same
    // percentage that the pickup itself was given. They reach 6 to each side, so a pickup at 46
    // claims 40 to 52 of its lane, and neighbouring coin lines have to stay out of that span.
    p.Alternative(item, p.CoinLine(lane, d - 6.0f, d + 6.0f, surface, Slot::alternative), percent);
}

// ------------------------------------------------------------------ the yard
void BuildYard(PieceShelf& shelf) {
    const Theme& t = kThemeYard;
    const DecorKind k = DecorKind::yard;
    {
        // Each block follows the same order: take a builder from the shelf with a code and a
        // length, lay the ground or road, add the contents, then hand the builder back through
        // Keep. The code has to match the one used in the scene lists and in Substitutes.
        PieceBuilder p = shelf.New("A01", 40, t, k);
        p.Ground();
        p.CoinLine(M, 6, 36);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A02", 75, t, k);
        p.Ground();
        JumpWithArc(p, L, 45);
        GameObject* middle = p.JumpBarrier(M, 45);
        p.Alternative(middle, p.CoinLine(M, 36, 54, 0.0f, Slot::alternative), kAltObstacleChance);
        JumpWithArc(p, R, 45);
        p.CoinLine(M, 6, 27);
        // The substitute is named by code only, and A12 is built later in this function, so the
        // name cannot be resolved at this point. Each substitute used in these scenes belongs to
        // the same scene as the piece it replaces, but its length may differ: B06 is 60 long and
        // its substitute B04 is 75.
        p.Substitutes({"A12"}, kSubstituteChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A03", 60, t, k);
        p.Ground();
        // All three lanes are blocked at the same distance, so changing lane does not avoid the
        // barrier. Coins mark only the middle one.
        p.RollBarrier(L, 40);
        RollWithCoins(p, M, 40);
        p.RollBarrier(R, 40);
        p.Pickup(TypeItems::missions, R, 52, kTokenChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A04", 80, t, k);
        p.Ground();
        p.Train(M, 6, kTrainShortLength, LK::blue);
        // Coins on a roof start 18 past the train's own distance and end 44 past it for a short
        // train or 50 past it for a full one. Here the train is at 6, giving 24 to 50. The numbers
        // are written out separately, so moving a train means moving its coins too.
        p.CoinLine(M, 24, 50, kRoof);
        p.CoinLine(L, 10, 40);
        JumpWithArc(p, R, 44);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A05", 80, t, k);
        p.Ground();
        p.Train(L, 12, kTrainShortLength, LK::green);
        p.CoinLine(L, 30, 56, kRoof);
        // Trains built with a final false carry no roof coins in these scenes; the same holds for
        // both trains in B11.
        p.Train(R, 34, kTrainShortLength, LK::yellow, false);
        p.CoinLine(M, 10, 30);
        PickupOrCoins(p, TypeItems::mysteryBox, M, 46, kMysteryBoxChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A06", 60, t, k);
        p.Ground();
        GameObject* left = p.DodgeBlock(L, 40);
        // Both obstacles share lane and distance, so the spacing to the block on the right stays
        // the same whichever one shows.
        p.Alternative(left, p.RollBarrier(L, 40, Slot::alternative), kAltObstacleChance);
        p.DodgeBlock(R, 40);
        p.CoinLine(M, 20, 56);
        p.Substitutes({"A03"}, kSubstituteChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A07", 80, t, k);
        p.Ground();
        p.Train(L, 4, kTrainLength, LK::yellow);
        p.CoinLine(L, 22, 54, kRoof);
        p.Train(M, 12, kTrainShortLength, LK::red);
        // The key's coins would span 42 to 54, inside the 30 to 56 stretch used for the roof of a
        // short train starting at 12.
        PickupOrCoins(p, TypeItems::key, M, 48, kKeyChance, kRoof);
        p.CoinLine(R, 8, 68);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A08", 90, t, k);
        p.Ground();
        p.MovingTrain(M, 60, kTrainShortLength, LK::red);
        JumpWithArc(p, L, 70);
        p.CoinLine(L, 20, 55);
        // The right lane holds nothing but coins, which leaves a way past both the moving train in
        // the middle and the barrier on the left.
        p.CoinLine(R, 20, 80);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A09", 90, t, k);
        p.Ground();
        p.Divider(L, 30, 80);
        p.Divider(M, 30, 80);
        JumpWithArc(p, L, 50);
        p.CoinLine(M, 20, 80);
        RollWithCoins(p, R, 50);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A10", 85, t, k);
        p.Ground();
        p.Tunnel(10, 80);
        p.Train(R, 14, kTrainShortLength, LK::green);
        p.CoinLine(R, 32, 58, kRoof);
        RollWithCoins(p, L, 48);
        p.CoinLine(M, 16, 76);
        // Pieces with a tunnel or a gate are the ones that switch this off. Do the same for a new
        // piece that has either.
        p.MenuAllowed(false);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A11", 60, t, k);
        p.Ground();
        PickupOrCoins(p, TypeItems::magnet, M, 30, kPowerUpChance);
        p.CoinLine(L, 10, 50);
        p.CoinLine(R, 10, 50);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A12", 75, t, k);
        p.Ground();
        // Every lane has an obstacle at 42, and the middle one asks for a roll while the sides ask
        // for a jump.
        JumpWithArc(p, L, 42);
        RollWithCoins(p, M, 42);
        JumpWithArc(p, R, 42);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A13", 60, t, k);
        p.Ground();
        p.Gate(30);
        for (int lane : {L, M, R}) p.CoinLine(lane, 10, 50);
        p.MenuAllowed(false);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("A14", 80, t, k);
        p.Ground();
        PickupOrCoins(p, TypeItems::trampoline, M, 30, kPowerUpChance);
        p.Train(L, 6, kTrainShortLength, LK::blue);
        p.CoinLine(L, 24, 50, kRoof);
        p.Train(R, 10, kTrainShortLength, LK::green);
        p.CoinLine(R, 28, 54, kRoof);
        // This pickup's coins span 54 to 66 and the trampoline's span 24 to 36, so the two sets in
        // the middle lane stay apart.
        PickupOrCoins(p, TypeItems::sneaker, M, 60, kPowerUpChance);
        shelf.Keep(p);
    }
}

// ------------------------------------------------------------------ downtown
void BuildDowntown(PieceShelf& shelf) {
    // The scene opens gently: B01 and B08, the first two codes in its running order, have no
    // obstacles. The yard and the harbour start the same way.
    const Theme& t = kThemeDowntown;
    const DecorKind k = DecorKind::downtown;
    {
        PieceBuilder p = shelf.New("B01", 45, t, k);
        p.Ground();
        p.CoinLine(L, 8, 38);
        PickupOrCoins(p, TypeItems::roadBonus, R, 28, kBonusRoadChance);
        p.Pickup(TypeItems::challenge, M, 30, kTokenChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B02", 80, t, k);
        p.Ground();
        p.Train(M, 4, kTrainLength, LK::yellow);
        p.Train(R, 4, kTrainLength, LK::blue);
        p.CoinLine(M, 22, 54, kRoof);
        p.CoinLine(R, 22, 54, kRoof);
        // With trains filling the other two lanes, the left lane is the ground route, and its
        // barrier still demands a roll.
        RollWithCoins(p, L, 44);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B03", 90, t, k);
        p.Ground();
        p.MovingTrain(R, 60, kTrainShortLength, LK::blue);
        PickupOrCoins(p, TypeItems::xpoint, M, 50, kPowerUpChance);
        p.CoinLine(L, 20, 80);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B04", 75, t, k);
        p.Ground();
        JumpWithArc(p, L, 42);
        p.DodgeBlock(R, 42);
        p.CoinLine(M, 12, 66);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B05", 85, t, k);
        p.Ground();
        p.Divider(L, 30, 78);
        p.CoinLine(L, 20, 76);
        JumpWithArc(p, M, 50);
        RollWithCoins(p, R, 50);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B06", 60, t, k);
        p.Ground();
        p.RollBarrier(L, 38);
        RollWithCoins(p, M, 38);
        p.RollBarrier(R, 38);
        // At 54 the token clears the middle coin line, which ends at 47, and sits 6 before the end
        // of the piece.
        p.Pickup(TypeItems::missions, M, 54, kTokenChance);
        p.Substitutes({"B04"}, kSubstituteChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B07", 90, t, k);
        p.Ground();
        p.Tunnel(8, 84);
        p.Train(L, 14, kTrainLength, LK::red);
        p.CoinLine(L, 32, 64, kRoof);
        JumpWithArc(p, M, 50);
        p.CoinLine(R, 12, 80);
        p.MenuAllowed(false);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B08", 70, t, k);
        p.Ground();
        PickupOrCoins(p, TypeItems::jetpack, M, 35, kPowerUpChance);
        // The two pickups are rolled with separate percentages, so either, both or neither may
        // show; each has its own coins from 29 to 41.
        PickupOrCoins(p, TypeItems::hoverbike, L, 35, kRarePickupChance);
        p.CoinLine(R, 10, 60);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B09", 80, t, k);
        p.Ground();
        p.Train(L, 10, kTrainShortLength, LK::green);
        PickupOrCoins(p, TypeItems::key, L, 46, kKeyChance, kRoof);
        p.Train(M, 4, kTrainLength, LK::red);
        p.CoinLine(M, 22, 54, kRoof);
        JumpWithArc(p, R, 40);
        p.Substitutes({"B10"}, kSubstituteChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B10", 90, t, k);
        p.Ground();
        p.Train(L, 2, kTrainLength, LK::yellow);
        p.Train(M, 10, kTrainLength, LK::blue);
        // All three lanes hold a train, with near ends staggered at 2, 10 and 18. The middle roof
        // gets the mystery box or its coins, 44 to 56, instead of a full line.
        p.Train(R, 18, kTrainShortLength, LK::green);
        p.CoinLine(L, 20, 52, kRoof);
        p.CoinLine(R, 36, 62, kRoof);
        PickupOrCoins(p, TypeItems::mysteryBox, M, 50, kMysteryBoxChance, kRoof);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B11", 75, t, k);
        p.Ground();
        p.Train(L, 36, kTrainShortLength, LK::red, false);
        p.Train(R, 36, kTrainShortLength, LK::blue, false);
        p.CoinLine(M, 14, 34);
        // The box of coins behind this pickup runs from 46 to 58, after the fixed middle line has
        // ended at 34.
        PickupOrCoins(p, TypeItems::balloon, M, 52, kBalloonChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("B12", 60, t, k);
        p.Ground();
        p.Gate(30);
        for (int lane : {L, M, R}) p.CoinLine(lane, 12, 48);
        p.MenuAllowed(false);
        shelf.Keep(p);
    }
}

// ------------------------------------------------------------------ the harbour
void BuildHarbour(PieceShelf& shelf) {
    const Theme& t = kThemeHarbour;
    const DecorKind k = DecorKind::harbour;
    {
        PieceBuilder p = shelf.New("C01", 50, t, k);
        p.Ground();
        p.CoinLine(R, 8, 44);
        PickupOrCoins(p, TypeItems::roadBonus, L, 30, kBonusRoadChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C02", 80, t, k);
        p.Ground();
        JumpWithArc(p, L, 45);
        JumpWithArc(p, M, 45);
        p.Train(R, 10, kTrainShortLength, LK::yellow);
        p.CoinLine(R, 28, 54, kRoof);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C03", 90, t, k);
        p.Ground();
        p.MovingTrain(L, 60, kTrainShortLength, LK::green);
        RollWithCoins(p, R, 45);
        p.CoinLine(M, 16, 84);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C04", 70, t, k);
        p.Ground();
        p.DodgeBlock(M, 40);
        p.JumpBarrier(L, 40);
        p.CoinLine(R, 10, 44);
        // The right lane is the one without an obstacle, and the token lies 8 past the end of its
        // coin line.
        p.Pickup(TypeItems::challenge, R, 52, kTokenChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C05", 85, t, k);
        p.Ground();
        p.Divider(L, 25, 75);
        p.Divider(M, 25, 75);
        p.CoinLine(L, 15, 75);
        RollWithCoins(p, M, 48);
        JumpWithArc(p, R, 48);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C06", 90, t, k);
        p.Ground();
        p.Tunnel(10, 82);
        p.RollBarrier(L, 46);
        RollWithCoins(p, M, 46);
        p.RollBarrier(R, 46);
        // These coins start at 60, beyond the row of barriers at 46, as a reward after the roll.
        p.CoinLine(L, 60, 78);
        p.MenuAllowed(false);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C07", 75, t, k);
        p.Ground();
        p.Train(L, 6, kTrainShortLength, LK::red);
        p.Train(R, 6, kTrainShortLength, LK::blue);
        p.CoinLine(L, 24, 50, kRoof);
        p.CoinLine(M, 10, 30);
        PickupOrCoins(p, TypeItems::mysteryBox, M, 44, kMysteryBoxChance);
        p.Substitutes({"C11"}, kSubstituteChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C08", 60, t, k);
        p.Ground();
        // One pickup per lane at the same distance, each rolled separately, so the runner may have
        // to choose between them. A lane whose pickup does not show gets coins from 24 to 36.
        PickupOrCoins(p, TypeItems::sneaker, M, 30, kPowerUpChance);
        PickupOrCoins(p, TypeItems::scoreBooster, L, 30, kRarePickupChance);
        PickupOrCoins(p, TypeItems::headStart, R, 30, kRarePickupChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C09", 90, t, k);
        p.Ground();
        p.MovingTrain(R, 60, kTrainShortLength, LK::yellow);
        p.Train(L, 8, kTrainLength, LK::green);
        p.CoinLine(L, 26, 58, kRoof);
        p.CoinLine(M, 20, 86);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C10", 80, t, k);
        p.Ground();
        RollWithCoins(p, L, 40);
        JumpWithArc(p, M, 40);
        RollWithCoins(p, R, 40);
        // C04 is 70 long against 80 here, so code that places pieces must use the length of the
        // piece actually chosen.
        p.Substitutes({"C04"}, kSubstituteChance);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C11", 75, t, k);
        p.Ground();
        p.Train(M, 6, kTrainShortLength, LK::yellow);
        // The coins that may replace the hoverboard span 38 to 50, within the 24 to 50 roof
        // stretch of a short train at 6.
        PickupOrCoins(p, TypeItems::hoverboard, M, 44, kRarePickupChance, kRoof);
        p.CoinLine(L, 10, 64);
        p.CoinLine(R, 10, 64);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New("C12", 55, t, k);
        p.Ground();
        p.Gate(28);
        for (int lane : {L, M, R}) p.CoinLine(lane, 10, 46);
        p.MenuAllowed(false);
        shelf.Keep(p);
    }
}

// ------------------------------------------------------------------ the bonus roads
void BuildBonus(PieceShelf& shelf, const char* prefix, int variant) {
    // Called once per bonus road, this builds the same seven pieces under a different prefix.
    // Contents placed with a and b swap sides between variants, while those placed with L, M and R
    // do not.
    const Theme& t = kThemeSky;
    const DecorKind k = DecorKind::yard;
    // Prefix X and n = 3 give X03. The zero is fixed, so the scheme holds for 1 to 9 only; 10
    // would become X010.
    auto code = [prefix](int n) { return std::string(prefix) + "0" + std::to_string(n); };
    // Variant 0 gives a = -1 and b = 1, and any other value gives a = 1 and b = -1.
    const int a = variant == 0 ? L : R, b = -a;  // the two variants mirror each other
    {
        PieceBuilder p = shelf.New(code(1), 40, t, k);
        p.BonusRoad(variant);
        p.CoinLine(M, 6, 36);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New(code(2), 60, t, k);
        p.BonusRoad(variant);
        p.CoinLine(a, 6, 24);
        // The three lines lead across the road from a through the middle to b, with 3 between the
        // end of one and the start of the next.
        p.CoinLine(M, 27, 42);
        p.CoinLine(b, 45, 57);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New(code(3), 60, t, k);
        // Lane a is listed from 36 to 56 and gets no coins; the lines stay in the other two lanes.
        p.BonusRoad(variant, {{a, 36, 56}});
        p.CoinLine(M, 6, 56);
        p.CoinLine(b, 20, 50);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New(code(4), 50, t, k);
        p.BonusRoad(variant);
        p.CoinArc(M, 25);
        p.CoinLine(a, 6, 44);
        p.CoinLine(b, 6, 44);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New(code(5), 60, t, k);
        p.BonusRoad(variant);
        PickupOrCoins(p, TypeItems::key, M, 30, kKeyChance);
        p.CoinLine(a, 8, 52);
        p.CoinLine(b, 8, 52);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New(code(6), 60, t, k);
        p.BonusRoad(variant, {{L, 36, 56}, {R, 36, 56}});
        p.CoinLine(M, 6, 56);
        // This line stops at 30, short of the listed span that starts at 36. The middle lane is
        // not listed, so its coins can run to 56.
        p.CoinLine(a, 6, 30);
        shelf.Keep(p);
    }
    {
        PieceBuilder p = shelf.New(code(7), 40, t, k);
        p.BonusRoad(variant);
        for (int lane : {L, M, R}) {
            p.CoinLine(lane, 4, 16);
            // No percentage is passed, so the default of Pickup applies. The boxes stand 8 past
            // the end of the coins, and this piece closes both bonus lists.
            p.Pickup(TypeItems::boxBonus, lane, 24);
        }
        shelf.Keep(p);
    }
}

}  // namespace

// All pieces go onto the shelf before the lists are returned. The lists refer to them by plain
// text, and nothing here checks a code against the shelf, so adding or renaming a piece means
// editing its block, its list entry and any Substitutes that name it.
std::vector<TrackScene> BuildTrackScenes(PieceShelf& shelf) {
    BuildYard(shelf);
    BuildDowntown(shelf);
    BuildHarbour(shelf);
    BuildBonus(shelf, "X", 0);
    BuildBonus(shelf, "Y", 1);
    // Running order is set here and is independent of build order: the yard goes A01, A11, A02.
    // Each built piece is listed once, including those that also serve as substitutes.
    return {
        {"Yard", false, {"A01", "A11", "A02", "A04", "A06", "A07", "A03", "A13", "A08", "A05", "A12", "A14", "A09", "A10"}},
        {"Downtown", false, {"B01", "B08", "B02", "B06", "B03", "B12", "B04", "B09", "B05", "B11", "B10", "B07"}},
        {"Harbour", false, {"C01", "C08", "C02", "C04", "C07", "C12", "C03", "C10", "C05", "C11", "C09", "C06"}},
        {"SkyRoad", true, {"X01", "X02", "X03", "X04", "X05", "X06", "X07"}},
        {"RainbowRoad", true, {"Y01", "Y02", "Y03", "Y04", "Y05", "Y06", "Y07"}},
    };
}

}  // namespace rl::content::track
