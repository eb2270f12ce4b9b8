// The air stream of coins and power-ups during flights, and the pooled pickup effects.
#include <cmath>

#include "platform/render/particle_system.h"
#include "track/high_items_controller.h"
#include "track/play_particle.h"
#include "track_fixture.h"

namespace rl::testing {
namespace {

// Runs the controller that places coins and power-ups in the air while the track moves, and checks
// where and when they appear. The fixture builds a five-piece track and fills the controller's
// pools with hidden objects. Tests set the flight flags in Modules, advance frame by frame, and
// pass each pool to NewlyShown, which compares visibility with the previous frame to find new
// placements. The last test calls the pickup effects directly and then checks the sparkle on a
// revealed coin.
class AirTest : public TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        Build({{"A0", 90}, {"B0", 90}, {"C0", 90}, {"D0", 90}, {"E0", 90}},
              {{"A0", "B0", "C0", "D0", "E0"}, {"E0", "D0", "C0", "B0", "A0"}});
        tc->ResetTerrain();
        // The first test derives its distance per frame from this speed, so the two must change
        // together.
        tc->numEditSpeed = 40.0f;
        Modules::statusGame = StatusGame::play;
        GameObject* others = GameObject::Create("PoolOthers");
        Modules::poolOthers = others;
        high = others->AddComponent<HighItemsController>();
        for (int i = 0; i < 40; ++i) high->listCoins.emplace_back(AirObject(others, "Coin", TypeItems::coin));
        // Jetpack and hoverbike are in the pool on purpose: when they stay away without the
        // trampoline, it is by the controller's choice and not for lack of supply.
        const TypeItems kinds[] = {TypeItems::magnet, TypeItems::jetpack, TypeItems::hoverbike, TypeItems::sneaker,
                                   TypeItems::xpoint, TypeItems::magnet};
        for (TypeItems k : kinds) high->listItems.emplace_back(AirObject(others, "Item", k));
    }
    static GameObject* AirObject(GameObject* parent, const char* name, TypeItems kind) {
        GameObject* obj = GameObject::Create(name, parent);
        GameObject::Create("Model", obj);
        auto* item = obj->AddComponent<ItemInformation>();
        item->typeItem = kind;
        item->heightItem = true;
        // Pool objects start hidden, so their first activation counts as a placement.
        obj->SetActive(false);
        return obj;
    }
    // Objects of `list` that became shown during the last frame.
    static std::vector<GameObject*> NewlyShown(const std::vector<Handle<GameObject>>& list, std::vector<bool>& was) {
        std::vector<GameObject*> out;
        // The caller keeps `was` between frames. On the first call it is filled with false, so
        // whatever is already visible is reported as new. An object hidden and shown again within
        // one frame is not noticed.
        was.resize(list.size(), false);
        for (size_t i = 0; i < list.size(); ++i) {
            const bool now = list[i]->activeInHierarchy();
            if (now && !was[i]) out.push_back(list[i].get());
            was[i] = now;
        }
        return out;
    }
    HighItemsController* high = nullptr;
};

TEST_F(AirTest, CoinsEveryFiveUnitsWithOneHalfLaneCoinAtEachLaneChange) {
    high->rangeChange = {4.0f, 5.0f};  // lane runs of four coins
    high->listItems.clear();
    Modules::useJumper = true;
    std::vector<bool> was;
    std::vector<float> xs;
    GameObject* previous = nullptr;
    // 0.624 units, the distance taken for one frame of 0.02 s.
    const float step = 40.0f * 0.78f * 0.02f;
    for (int f = 0; f < 400; ++f) {
        Frames(1);
        for (GameObject* coin : NewlyShown(high->listCoins, was)) {
            const glm::vec3 p = coin->transform().position();
            EXPECT_FLOAT_EQ(p.y, 27.0f);
            if (previous) {
                // Both positions are read in the same frame, so the movement of the track cancels
                // out.
                const float gap = p.z - previous->transform().position().z;
                EXPECT_GE(gap, 5.0f - 1e-3f);
                // Placement happens on whole frames, so a gap may overshoot five units by up to
                // one step: 5.624 at most, plus rounding.
                EXPECT_LE(gap, 5.0f + step + 1e-3f);
            }
            EXPECT_EQ(coin->parent(), tc->listShowTerrain.back()->gameObject());  // travels with the track
            xs.push_back(p.x);
            previous = coin;
        }
    }
    ASSERT_GT(xs.size(), 20u);
    EXPECT_EQ(xs[0], 0.0f);
    int halves = 0;
    // The first and last coins are left out because the checks need a neighbour on both sides.
    for (size_t i = 1; i + 1 < xs.size(); ++i) {
        // Full lanes lie at -5, 0 and 5 and half lanes at -2.5 and 2.5. These values are exact in
        // a float, so a plain comparison works.
        if (std::fabs(xs[i]) != 2.5f) {
            // Between two full-lane coins the lane never jumps without a half-lane coin.
            if (std::fabs(xs[i + 1]) != 2.5f) {
                EXPECT_EQ(xs[i], xs[i + 1]) << i;
            }
            continue;
        }
        ++halves;
        EXPECT_NE(std::fabs(xs[i - 1]), 2.5f);
        EXPECT_NE(std::fabs(xs[i + 1]), 2.5f);
        EXPECT_NE(xs[i - 1], xs[i + 1]);
        // A change from 0 to 5 adds up to 5 and passes; a jump from -5 to 5 adds up to 0 and
        // fails.
        EXPECT_FLOAT_EQ(std::fabs(xs[i - 1] + xs[i + 1]), 5.0f);  // between the middle and a side lane
    }
    // Makes sure the loop really met lane changes; without any, its half-lane checks would pass
    // unrun.
    EXPECT_GE(halves, 5);

    // The flight ends: every air object is put away.
    Modules::useJumper = false;
    // A single frame after the flag drops has to be enough. The check reads each coin's own flag,
    // so a hidden parent cannot stand in for it.
    Frames(1);
    for (const auto& c : high->listCoins) EXPECT_FALSE(c->activeSelf());
}

TEST_F(AirTest, PowerUpsOnlyAtTheEighthCoinTwoEachTimeWithTheTrampoline) {
    Modules::useJumper = true;
    std::vector<bool> coinsWas, itemsWas;
    int placements = 0;
    for (int f = 0; f < 3000; ++f) {
        Frames(1);
        NewlyShown(high->listCoins, coinsWas);
        const std::vector<GameObject*> items = NewlyShown(high->listItems, itemsWas);
        if (items.empty()) continue;
        ++placements;
        // Read after the frame that showed the items, so this is the counter as that frame left
        // it.
        EXPECT_EQ(high->runCoinLane, 8);
        // Both entries are indexed next, so a wrong count must end the test.
        ASSERT_EQ(items.size(), 2u);
        const float x0 = items[0]->transform().position().x, x1 = items[1]->transform().position().x;
        EXPECT_NE(x0, x1);
        // indexLane times the lane width of 5 gives the x of the coins' lane; -1, for example,
        // gives -5.
        EXPECT_NE(x0, 5.0f * high->indexLane);  // never in the coins' lane
        EXPECT_NE(x1, 5.0f * high->indexLane);
    }
    EXPECT_GE(placements, 5);

    // Without the trampoline (here the jetpack) neither jetpacks nor hoverbikes come.
    Modules::useJumper = false;
    Modules::useRocket = true;
    high->percentItems = 100;
    high->ResetAllItems();
    // Forgets the first phase, so an item that was visible then and is used again at once still
    // counts as newly shown.
    itemsWas.assign(itemsWas.size(), false);
    int seen = 0;
    for (int f = 0; f < 3000; ++f) {
        Frames(1);
        for (GameObject* item : NewlyShown(high->listItems, itemsWas)) {
            const TypeItems kind = item->GetComponent<ItemInformation>()->typeItem;
            EXPECT_NE(kind, TypeItems::jetpack);
            EXPECT_NE(kind, TypeItems::hoverbike);
            ++seen;
        }
    }
    // The two kind checks prove something only if items did appear.
    EXPECT_GT(seen, 0);
}

TEST_F(AirTest, EffectsComeFromTheIdlePoolAndAreSkippedWhenAllAreBusy) {
    GameObject* root = GameObject::Create("Effects");
    auto effect = [&](const char* name) {
        World::BuildScope scope;  // set up before the systems wake
        GameObject* obj = GameObject::Create(name, root);
        auto* p = obj->AddComponent<PlayParticle>();
        auto* ps = GameObject::Create("Particles", obj)->AddComponent<ParticleSystem>();
        // One burst without looping: 0.5 s of emission and 0.3 s of particle life end by 0.8 s.
        // The 60 frames below, at 0.02 s each, last 1.2 s and leave both effects idle again.
        ps->looping = false;
        ps->playOnAwake = false;
        ps->duration = 0.5f;
        ps->startLifetime = {0.3f, 0.3f};
        return Handle<PlayParticle>(p);
    };
    high->listParEatCoins = {effect("EatA"), effect("EatB")};
    int coinSounds = 0;
    // The flag adds 1 only for coin sounds, so the total counts the effects that really started.
    TrackHooks::playAudioClipFree = [&](const std::shared_ptr<const AudioClip>&, bool coin) { coinSounds += coin; };
    for (auto& h : high->listParEatCoins) h->audioPlay = AudioClip::Create("eat", 1, std::vector<int16_t>(10, 0));
    high->PlayEffectEatCoins({1, 2, 3});
    high->PlayEffectEatCoins({4, 5, 6});
    high->PlayEffectEatCoins({7, 8, 9});  // both busy: skipped
    // The skipped third call must make no sound either, and the positions below show that it did
    // not move a busy effect.
    EXPECT_EQ(coinSounds, 2);
    EXPECT_EQ(high->listParEatCoins[0]->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(high->listParEatCoins[1]->transform().position(), glm::vec3(4, 5, 6));
    Frames(60);  // both finished
    high->PlayEffectEatCoins({7, 8, 9});
    // With both idle again, the first in the list is taken.
    EXPECT_EQ(high->listParEatCoins[0]->transform().position(), glm::vec3(7, 8, 9));

    // A revealed coin gets a sparkle attached at its origin.
    high->listParCoins = {effect("Sparkle")};
    GameObject* coin = high->listCoins[0].get();
    coin->SetActive(true);
    coin->transform().SetPosition({0, 1, 40});
    auto* item = coin->GetComponent<ItemInformation>();
    // AirObject marks its objects as air items; this coin has to act as an ordinary one, so the
    // mark is cleared before CallStart.
    item->heightItem = false;
    item->CallStart();
    Frames(1);
    EXPECT_TRUE(item->IsRevealed());
    // As a child of the coin, the sparkle moves along with it.
    EXPECT_EQ(high->listParCoins[0]->gameObject()->parent(), coin);
    EXPECT_TRUE(high->listParCoins[0]->IsPlay());
}

}  // namespace
}  // namespace rl::testing
