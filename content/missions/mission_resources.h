#pragma once
// The mission and challenge content of the resource list: the mission item kinds (a coloured icon
// and a small track model each), one gold letter token per letter A to Z, and the five reward icons
// (coins, keys, hoverboards, head starts, score boosters). Models are active objects under an
// inactive holder "MissionModels" on the list's own (kept) object; pickups show copies of them.
#include <string>
#include <vector>

namespace rl {
class ListResourcesGame;
}

namespace rl::content::missions {

// Fills listMissions, listChallenge and listIconBonus of `list` (again: the old models are replaced).
void FillMissionResources(ListResourcesGame& list);

// The mission item kinds in list order (the index a mission record names).
std::vector<std::string> MissionItemNames();

// The 5 x 7 dot pattern of an upper-case letter A to Z, top row first, bit 4 the left column;
// all zero for any other character.
struct LetterGlyph {
    unsigned char rows[7];
};
LetterGlyph GlyphOf(char letter);

}  // namespace rl::content::missions
