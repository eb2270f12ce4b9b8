// Rolling obstacles and pickups: what hides them, vehicles, revealing coins.
#include "platform/physics/box_collider.h"
#include "track/bonus_road_down.h"
#include "track/high_items_controller.h"
#include "track_fixture.h"

namespace rl::testing {
namespace {

// Checks the rolls that decide whether an obstacle or pickup shows, and what the survivors then do
// frame by frame. The helpers build an object without rolling it; a test sets the global game
// state and the object's fields, calls CallStart for the roll, and steps Frames where movement,
// horns or revealing matter. Since the roll reads that state, it has to be set before CallStart.
// An object hidden by one roll is switched on by hand before a test expects a later roll to keep
// it. The last test drives a sagging road by direct collision calls instead.
class RollTest : public TrackTest {
protected:
    // z is the centre of the obstacle, so its near end lies at z - length / 2.
    BarrierController* Obstacle(float z, float length, GameObject* parent = nullptr) {
        GameObject* obj = GameObject::Create("Obstacle", parent);
        obj->transform().localPosition = {0, 0, z};
        auto* b = obj->AddComponent<BarrierController>();
        b->lengthBarrier = length;
        return b;
    }
    // A coin: the model is its first child.
    ItemInformation* Coin(float z, bool air = false, TypeItems type = TypeItems::coin) {
        GameObject* obj = GameObject::Create("Coin");
        // The height and the heightItem flag are set together from air, so an air coin is both
        // high up and marked as such.
        obj->transform().localPosition = {0, air ? 27.0f : 1.0f, z};
        GameObject::Create("Model", obj);
        auto* item = obj->AddComponent<ItemInformation>();
        item->typeItem = type;
        item->heightItem = air;
        return item;
    }
};

TEST_F(RollTest, MenuHidesWhatIsCloserThanThirtyUnits) {
    // Obstacles by their near end (z - length / 2), pickups by their centre.
    struct Case {
        StatusGame state;
        float nearZ;
        bool shown;
    };
    // The limit itself counts as too close: 30 is hidden and 31 is shown. During play even 5 is
    // shown, and once the game is over even 80 is hidden.
    const Case cases[] = {{StatusGame::menu, 30.0f, false}, {StatusGame::menu, 31.0f, true},
                          {StatusGame::start, 30.0f, false}, {StatusGame::flyScene, 31.0f, true},
                          {StatusGame::play, 5.0f, true},    {StatusGame::over, 80.0f, false}};
    for (const Case& c : cases) {
        Modules::statusGame = c.state;
        // Half of length 8 is 4, so a centre at nearZ + 4 puts the near end exactly at nearZ, for
        // example 34 - 4 = 30.
        BarrierController* b = Obstacle(c.nearZ + 4.0f, 8.0f);
        b->CallStart();
        EXPECT_EQ(b->gameObject()->activeSelf(), c.shown) << "obstacle " << c.nearZ;
        ItemInformation* item = Coin(c.nearZ);
        item->typeItem = TypeItems::magnet;
        item->CallStart();
        EXPECT_EQ(item->gameObject()->activeSelf(), c.shown) << "pickup " << c.nearZ;
    }
    // The bonus road keeps them only while it runs.
    Modules::statusGame = StatusGame::bonusEffect;
    BarrierController* b = Obstacle(10.0f, 2.0f);
    b->CallStart();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    Modules::useBonus = true;
    // The failed roll switched the obstacle off; it is switched on again so that the check shows
    // the second roll left it alone.
    b->gameObject()->SetActive(true);
    b->CallStart();
    EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(RollTest, FailedRollShowsTheAlternativeAndTheTutorialShowsNothing) {
    Modules::statusGame = StatusGame::play;
    BarrierController* b = Obstacle(60.0f, 2.0f);
    // A chance of zero makes the roll fail every time, which keeps the test free of luck.
    b->percentShow = 0;
    GameObject* group = GameObject::Create("Coins");
    group->SetActive(false);
    ItemInformation* c1 = Coin(60.0f);
    ItemInformation* c2 = Coin(62.0f);
    c1->gameObject()->SetParent(group);
    c2->gameObject()->SetParent(group);
    b->objectOther = group;
    b->CallStart();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(group->activeSelf());
    // The test makes no CallStart on these coins: the failed roll of the obstacle shows the group
    // and starts the items inside it.
    EXPECT_TRUE(c1->startNow && c2->startNow);

    // The tutorial flag hides both kinds, though play is on and neither object was given a zero
    // chance.
    Modules::gameGuide = "YES";
    BarrierController* t = Obstacle(60.0f, 2.0f);
    t->CallStart();
    ItemInformation* coin = Coin(60.0f);
    coin->CallStart();
    EXPECT_FALSE(t->gameObject()->activeSelf());
    EXPECT_FALSE(coin->gameObject()->activeSelf());
}

TEST_F(RollTest, JetpackFlightHidesShortBarriersAndGroundCoinsOnly) {
    Modules::statusGame = StatusGame::play;
    Modules::useRocket = true;
    BarrierController* shortOne = Obstacle(60.0f, 3.0f);
    // Just over the length limit: 3 is hidden during the flight, 3.5 stays.
    BarrierController* train = Obstacle(80.0f, 3.5f);
    ItemInformation* ground = Coin(60.0f);
    ItemInformation* air = Coin(60.0f, true);
    for (auto* b : {shortOne, train}) b->CallStart();
    for (auto* i : {ground, air}) i->CallStart();
    EXPECT_FALSE(shortOne->gameObject()->activeSelf());
    EXPECT_TRUE(train->gameObject()->activeSelf());
    EXPECT_FALSE(ground->gameObject()->activeSelf());
    EXPECT_TRUE(air->gameObject()->activeSelf());
}

TEST_F(RollTest, VehicleDrivesOnlyWithinAHundredUnits) {
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 1.2f;
    BarrierController* far = Obstacle(160.0f, 20.0f);   // near end at 150
    BarrierController* near = Obstacle(110.0f, 20.0f);  // near end at 100
    for (auto* b : {far, near}) {
        // The step per frame is speedMove * speedGame = -0.5 * 1.2 = -0.6, so the near vehicle
        // goes from 110 to 109.4 and then 108.8. Its near end starts at exactly 100, which shows
        // that the limit is included.
        b->speedMove = -0.5f;
        b->CallStart();
    }
    Frames(1);
    EXPECT_FLOAT_EQ(far->transform().position().z, 160.0f);
    EXPECT_FLOAT_EQ(near->transform().position().z, 110.0f - 0.6f);
    Frames(1);
    EXPECT_FLOAT_EQ(near->transform().position().z, 110.0f - 1.2f);
}

TEST_F(RollTest, HornSoundsOncePerRollWhenTheRunnerIsInItsLane) {
    Modules::statusGame = StatusGame::play;
    GameObject* hero = GameObject::Create("Hero");
    Modules::mainCharacter = hero;
    int horns = 0;
    // Stands in for sound output and counts the calls, so the silent clip below is enough.
    TrackHooks::playAudioClipFree = [&](const std::shared_ptr<const AudioClip>&, bool) { ++horns; };
    BarrierController* b = Obstacle(69.0f, 20.0f);
    b->audioHorn = AudioClip::Create("horn", 1, std::vector<int16_t>(100, 0));
    b->listLights = GameObject::Create("Lights", b->gameObject());
    b->CallStart();
    EXPECT_FALSE(b->listLights->activeSelf());
    Frames(1);
    EXPECT_EQ(horns, 1);
    EXPECT_TRUE(b->listLights->activeSelf());
    Frames(5);
    EXPECT_EQ(horns, 1);
    // Rolled again with the runner a lane away: the test is made and fails.
    hero->transform().localPosition.x = 5.0f;
    // A new roll lets the lane test be made once more.
    b->CallStart();
    Frames(1);
    // statusPlay records that the test was made, not that the horn sounded. That is why the runner
    // coming back into the lane below brings no second horn.
    EXPECT_TRUE(b->statusPlay);
    hero->transform().localPosition.x = 0.0f;
    Frames(3);
    EXPECT_EQ(horns, 1);
}

TEST_F(RollTest, CoinIsRevealedOnlyWithinFiftyUnitsAhead) {
    Modules::statusGame = StatusGame::play;
    ItemInformation* coin = Coin(70.0f);
    coin->CallStart();
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_FALSE(coin->IsRevealed());  // the runner cannot take it yet
    Frames(2);
    EXPECT_FALSE(coin->IsRevealed());
    // Exactly on the limit, so distance no longer holds the coin back. From here one other
    // condition at a time blocks it: first the magnet, then the jetpack.
    coin->transform().localPosition.z = 50.0f;
    bool pulled = true;
    // The hook reads pulled by reference, so changing the variable later changes its answer
    // without setting the hook again.
    TrackHooks::isPulledByMagnet = [&](const GameObject*) { return pulled; };
    Frames(1);
    EXPECT_FALSE(coin->IsRevealed());  // a magnet is pulling it in
    pulled = false;
    Modules::useRocket = true;
    Frames(1);
    EXPECT_FALSE(coin->IsRevealed());  // ground coins wait while the jetpack flies
    Modules::useRocket = false;
    Frames(1);
    EXPECT_TRUE(coin->IsRevealed());

    // An air coin shows only during a flight.
    ItemInformation* air = Coin(40.0f, true);
    air->CallStart();
    Frames(2);
    EXPECT_FALSE(air->IsRevealed());
    // useRocket is off here, so useJumper alone counts as a flight for an air coin.
    Modules::useJumper = true;
    Frames(1);
    EXPECT_TRUE(air->IsRevealed());
}

// The limit is included: a pickup at -10 is switched off, one at -9.9 stays.
TEST_F(RollTest, PickupTenUnitsBehindIsPutAway) {
    Modules::statusGame = StatusGame::play;
    ItemInformation* at10 = Coin(-10.0f);
    ItemInformation* at99 = Coin(-9.9f);
    for (auto* i : {at10, at99}) {
        i->typeItem = TypeItems::key;
        i->CallStart();
    }
    Frames(1);
    EXPECT_FALSE(at10->gameObject()->activeSelf());
    EXPECT_TRUE(at99->gameObject()->activeSelf());
}

TEST_F(RollTest, TokensNeedARunningMissionOrChallenge) {
    Modules::statusGame = StatusGame::play;
    GameObject* models = GameObject::Create("Models");
    models->SetActive(false);
    GameObject* letterB = GameObject::Create("B", models);
    GameObject* mission = GameObject::Create("M", models);
    Modules::listChallenge = {{"A", GameObject::Create("A", models)}, {"B", letterB}};
    // indexItemMissions picks the entry and the second member of the pair is the model shown, so
    // index 1 leads to M.
    Modules::listMissions = {{nullptr, nullptr}, {nullptr, mission}};
    ItemInformation* token = Coin(60.0f, false, TypeItems::missions);
    ItemInformation* letter = Coin(60.0f, false, TypeItems::challenge);
    token->CallStart();
    letter->CallStart();
    EXPECT_FALSE(token->gameObject()->activeSelf());
    EXPECT_FALSE(letter->gameObject()->activeSelf());

    Modules::dataMissionsUse = "1;2;3";
    Modules::dataChallengeUse = "AB";
    Modules::indexItemMissions = 1;
    // A is already collected, so B at index 1 is the one letter left to stand for; its model is
    // found in listChallenge by that letter.
    Modules::listTextRequire = {"A", "B"};
    Modules::listTextColect = {"A"};
    for (auto* i : {token, letter}) {
        // The rolls above hid both objects, so they are switched on before they are rolled again.
        i->gameObject()->SetActive(true);
        i->CallStart();
        // Stops the test here on a null model, before the lines below dereference it.
        ASSERT_TRUE(i->meshShow);
        EXPECT_TRUE(i->meshShow->activeSelf());
    }
    EXPECT_EQ(token->meshShow->name, "M");
    EXPECT_EQ(letter->valueText, "B");
    EXPECT_EQ(letter->indexText, 1);
    EXPECT_EQ(letter->meshShow->name, "B");
    // Every letter collected: nothing left to stand for.
    Modules::listTextColect = {"A", "B"};
    letter->CallStart();
    EXPECT_FALSE(letter->gameObject()->activeSelf());
}

TEST_F(RollTest, SaggingRoadStartsOnceAndThenDrops) {
    GameObject* section = GameObject::Create("Road");
    auto* road = section->AddComponent<BonusRoadDown>();
    road->parentTran = section;
    // Two spans of 0.1 s make a sag of 0.2 s. A frame is 0.02 s, so the 5 + 7 frames below reach
    // 0.24 s and pass its end.
    road->timeFall = {0.1f, 0.1f};
    GameObject* hero = GameObject::Create("Hero");
    // The road tells the runner by this layer name; the other box has no such layer and is
    // ignored.
    hero->SetLayerName("ZQR-Hero");
    auto* heroBox = hero->AddComponent<BoxCollider>();
    GameObject* other = GameObject::Create("Other");
    auto* otherBox = other->AddComponent<BoxCollider>();
    Collision c;
    c.collider = otherBox;
    road->OnCollisionEnter(c);
    EXPECT_FALSE(road->statusRun);  // only the runner starts it
    c.collider = heroBox;
    road->OnCollisionEnter(c);
    EXPECT_TRUE(road->statusRun);
    Frames(5);
    // Made in mid-sag: had it restarted the clock, only 0.14 s would have passed at the next check
    // and the road would not yet be at -3.2.
    road->OnCollisionEnter(c);  // a second contact changes nothing
    Frames(7);                  // 0.24 s: the sag is over
    EXPECT_NEAR(section->transform().position().y, -3.2f, 1e-4f);
    Frames(22);  // spring-back
    EXPECT_NEAR(section->transform().position().y, 0.0f, 1e-4f);
    // The trap stays off through the sag and the spring-back, comes on within the next 8 frames,
    // and is off again once the road has dropped far below.
    EXPECT_FALSE(road->GetStatusTrap());
    Frames(8);
    EXPECT_TRUE(road->GetStatusTrap());
    Frames(110);
    EXPECT_FALSE(road->GetStatusTrap());
    EXPECT_LT(section->transform().position().y, -130.0f);
    // Shown again with its piece: back in place and ready.
    section->SetActive(false);
    // Switching the section on again is what resets it: the run flag is cleared and the height
    // returns to 0, so a reused piece starts fresh.
    section->SetActive(true);
    EXPECT_FALSE(road->statusRun);
    EXPECT_FLOAT_EQ(section->transform().position().y, 0.0f);
}

}  // namespace
}  // namespace rl::testing
