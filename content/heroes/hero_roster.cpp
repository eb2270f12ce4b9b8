#include "content/heroes/hero_roster.h"

#include "content/heroes/hero_tuning.h"

namespace rl::content::heroes {

namespace {

constexpr glm::vec4 C(float r, float g, float b) { return {r, g, b, 1.0f}; }

using Head = HeroLook::Head;
using Back = HeroLook::Back;

std::vector<HeroEntry> MakeRoster() {
    std::vector<HeroEntry> r;
    // Nilo, the skater: red hoodie, a blue cap worn backwards, jeans and a green backpack.
    HeroLook nilo;
    nilo.skin = kSkin, nilo.hair = kHair, nilo.top = kHoodie, nilo.topDark = kHoodieDark;
    nilo.accent = kCap, nilo.accentLight = kCapPeak, nilo.legs = kJeans, nilo.shoe = kShoe, nilo.sole = kSole;
    nilo.pack = kBackpack, nilo.packDark = kBackpackStrap, nilo.mouth = kHoodieDark;
    r.push_back({"001", 0.0f, 0, nilo});

    // Zarez, the painter: purple hood up, a lime bandana, spray cans in a black pack.
    HeroLook zarez{Head::hoodUp, Back::sprayPack, false, false};
    zarez.skin = C(0.78f, 0.55f, 0.40f), zarez.hair = C(0.10f, 0.08f, 0.08f);
    zarez.top = C(0.52f, 0.26f, 0.86f), zarez.topDark = C(0.34f, 0.14f, 0.62f);
    zarez.accent = C(0.62f, 0.95f, 0.20f), zarez.accentLight = C(1.0f, 0.35f, 0.70f);
    zarez.legs = C(0.24f, 0.24f, 0.28f), zarez.shoe = C(1.0f, 0.52f, 0.10f), zarez.sole = kWhite;
    zarez.pack = C(0.16f, 0.16f, 0.20f), zarez.packDark = C(0.08f, 0.08f, 0.10f);
    r.push_back({"002", 10000.0f, 1, zarez});

    // Kessa, the free runner: teal top, ginger ponytail with a white band, a yellow sling bag.
    HeroLook kessa{Head::ponytail, Back::slingBag, true, false};
    kessa.skin = C(1.0f, 0.82f, 0.70f), kessa.hair = C(0.92f, 0.45f, 0.15f);
    kessa.top = C(0.10f, 0.76f, 0.70f), kessa.topDark = C(0.04f, 0.50f, 0.48f);
    kessa.accent = kWhite, kessa.accentLight = C(1.0f, 0.40f, 0.70f);
    kessa.legs = C(0.13f, 0.13f, 0.18f), kessa.shoe = C(1.0f, 0.40f, 0.70f), kessa.sole = kWhite;
    kessa.pack = C(1.0f, 0.80f, 0.15f), kessa.packDark = C(0.80f, 0.55f, 0.05f);
    r.push_back({"003", 15000.0f, 2, kessa});

    // Oskar Vell, the musician: yellow bomber, red headphones, a guitar case on his back.
    HeroLook oskar{Head::headphones, Back::guitarCase, false, false};
    oskar.skin = C(0.86f, 0.63f, 0.47f), oskar.hair = C(0.18f, 0.12f, 0.09f);
    oskar.top = C(1.0f, 0.80f, 0.16f), oskar.topDark = C(0.84f, 0.56f, 0.05f);
    oskar.accent = C(0.92f, 0.16f, 0.22f), oskar.accentLight = C(0.16f, 0.16f, 0.20f);
    oskar.legs = C(0.15f, 0.15f, 0.22f), oskar.shoe = C(0.14f, 0.14f, 0.16f), oskar.sole = kWhite;
    oskar.pack = C(0.38f, 0.22f, 0.12f), oskar.packDark = C(0.20f, 0.11f, 0.06f);
    r.push_back({"004", 20000.0f, 3, oskar});

    // Mira, the point guard: royal-blue jersey and shorts, two hair buns, a basketball in a net.
    HeroLook mira{Head::hairBuns, Back::ballNet, true, true};
    mira.skin = C(0.56f, 0.37f, 0.25f), mira.hair = C(0.16f, 0.10f, 0.07f);
    mira.top = C(0.16f, 0.36f, 0.92f), mira.topDark = C(1.0f, 0.84f, 0.18f);
    mira.accent = C(1.0f, 0.84f, 0.18f), mira.accentLight = kWhite;
    mira.legs = C(0.10f, 0.24f, 0.70f), mira.shoe = kWhite, mira.sole = C(1.0f, 0.84f, 0.18f);
    mira.pack = C(0.96f, 0.46f, 0.10f), mira.packDark = C(0.18f, 0.10f, 0.06f);
    r.push_back({"005", 25000.0f, 4, mira});

    // Tobin, the photographer: khaki bucket hat, glasses, sky-blue shirt, a camera and a satchel.
    HeroLook tobin{Head::bucketHat, Back::satchel, false, false};
    tobin.skin = C(0.98f, 0.80f, 0.66f), tobin.hair = C(0.62f, 0.40f, 0.20f);
    tobin.top = C(0.52f, 0.80f, 1.0f), tobin.topDark = C(0.30f, 0.56f, 0.86f);
    tobin.accent = C(0.46f, 0.60f, 0.30f), tobin.accentLight = C(0.12f, 0.12f, 0.14f);
    tobin.legs = C(0.78f, 0.66f, 0.44f), tobin.shoe = C(0.52f, 0.30f, 0.14f), tobin.sole = C(0.95f, 0.90f, 0.78f);
    tobin.pack = C(0.58f, 0.36f, 0.18f), tobin.packDark = C(0.38f, 0.22f, 0.10f);
    r.push_back({"006", 30000.0f, 5, tobin});

    // Luma, the dancer: hot-pink crop jacket, long lavender hair, cyan trousers, a jacket tied at the waist.
    HeroLook luma{Head::longHair, Back::tiedJacket, false, false};
    luma.skin = C(0.94f, 0.72f, 0.56f), luma.hair = C(0.66f, 0.46f, 0.95f);
    luma.top = C(0.98f, 0.30f, 0.60f), luma.topDark = C(0.78f, 0.14f, 0.44f);
    luma.accent = C(1.0f, 0.88f, 0.20f), luma.accentLight = kWhite;
    luma.legs = C(0.18f, 0.84f, 0.94f), luma.shoe = kWhite, luma.sole = C(0.98f, 0.30f, 0.60f);
    luma.pack = C(0.44f, 0.24f, 0.76f), luma.packDark = C(0.30f, 0.14f, 0.56f);
    r.push_back({"007", 40000.0f, 6, luma});
    return r;
}

}  // namespace

const std::vector<HeroEntry>& HeroRoster() {
    static const std::vector<HeroEntry> roster = MakeRoster();
    return roster;
}

const HeroEntry& HeroEntryOf(const std::string& code) {
    for (const HeroEntry& e : HeroRoster())
        if (e.code == code) return e;
    return HeroRoster().front();
}

}  // namespace rl::content::heroes
