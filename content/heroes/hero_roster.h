#pragma once
// The hero catalogue: seven heroes of the chunky "N01" build, each with its price, the index of its
// profile in `heroInfoHero` and its look (palette, what it wears on its head and back). Every hero
// shares the skeleton, the proportions and the clips; only the painted parts differ.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace rl::content::heroes {

struct HeroLook {
    // What sits on the head: the feature that tells the heroes apart from behind.
    enum class Head { backwardsCap, hoodUp, ponytail, headphones, hairBuns, bucketHat, longHair };
    // What hangs on the back.
    enum class Back { backpack, sprayPack, slingBag, guitarCase, ballNet, satchel, tiedJacket };

    Head head = Head::backwardsCap;
    Back back = Back::backpack;
    bool shortSleeves = false;  // bare forearms with wristbands
    bool shorts = false;        // bare knees and tall socks
    glm::vec4 skin, hair;
    glm::vec4 top, topDark;        // jacket or shirt; its trim, belt and mouth
    glm::vec4 accent, accentLight; // headwear and its details
    glm::vec4 legs;
    glm::vec4 shoe, sole;
    glm::vec4 pack, packDark;      // what is carried on the back
    glm::vec4 mouth{0.55f, 0.18f, 0.16f, 1.0f};
};

struct HeroEntry {
    std::string code;
    float cost;  // coins
    int note;    // index into heroInfoHero
    HeroLook look;
};

// The catalogue in display order; hero "001" is the one every player starts with.
const std::vector<HeroEntry>& HeroRoster();
// The entry of `code`; hero "001"'s for an unknown code.
const HeroEntry& HeroEntryOf(const std::string& code);

}  // namespace rl::content::heroes
