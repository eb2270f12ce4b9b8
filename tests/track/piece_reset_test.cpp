// A piece's objects: collected once, put back and re-rolled when the piece is laid.
#include "track_fixture.h"

namespace rl::testing {
namespace {

// Checks how a track piece gathers its objects and puts them back when it is laid again. GetStart
// lists the displays, the alternatives and the starting positions, and Restart works from those
// lists, so GetStart has to run first. Restart either spreads its steps over frames while
// startReset is set, or finishes before it returns. The second test reaches the same reset through
// ResetTerrain, where the menu rules then hide what is too near the runner.
TEST_F(TrackTest, GetStartCollectsInOrderAndRestartSpreadsTenObjectsAFrame) {
    TerrainInformation* t = MakePiece({"A0", 90});
    GameObject* root = t->gameObject();
    for (int i = 0; i < 8; ++i) {
        GameObject* o = GameObject::Create("Obstacle" + std::to_string(i), t->containDisplays.get());
        o->transform().localPosition = {0, 0, 40.0f + i};
        o->AddComponent<BarrierController>();
    }
    GameObject* alt = nullptr;
    for (int i = 0; i < 3; ++i) {
        alt = GameObject::Create("Alt" + std::to_string(i), t->containInsteads.get());
        alt->SetActive(false);
    }
    t->coinDisplays = GameObject::Create("Coins", root);
    // One level deeper than the obstacles: the coins under the line are collected, not the line
    // itself.
    GameObject* line = GameObject::Create("Line", t->coinDisplays.get());
    for (int i = 0; i < 3; ++i) {
        GameObject* c = GameObject::Create("Coin" + std::to_string(i), line);
        c->transform().localPosition = {0, 1, 35.0f + i};
        GameObject::Create("Model", c);
        c->AddComponent<ItemInformation>();
    }
    GameObject* pickup = GameObject::Create("Key", root);
    pickup->AddComponent<ItemInformation>()->typeItem = TypeItems::key;
    GameObject* group = GameObject::Create("Group", root);
    GameObject::Create("Lamp", group);
    // Key enters the display list itself, while Group is replaced by its child Lamp.
    t->listObjectChilds = {pickup, group};
    t->GetStart();
    std::vector<std::string> names;
    for (auto& h : t->listDisplays) names.push_back(h->name);
    // Order matters because positions are kept by the same index: eight obstacles at 0 to 7, coins
    // at 8 to 10, then Key and Lamp at 11 and 12.
    EXPECT_EQ(names, (std::vector<std::string>{"Obstacle0", "Obstacle1", "Obstacle2", "Obstacle3", "Obstacle4",
                                               "Obstacle5", "Obstacle6", "Obstacle7", "Coin0", "Coin1", "Coin2",
                                               "Key", "Lamp"}));
    EXPECT_EQ(t->listInsteads.size(), 3u);
    // Index 8 is Coin0, the first entry after the eight obstacles.
    EXPECT_EQ(t->listOriginPointDisplays[8], glm::vec3(0, 1, 35));

    // Play has moved things about: a vehicle drove, an alternative was shown.
    root->SetParent(nullptr);
    root->SetActive(true);
    t->listDisplays[0]->transform().localPosition.z = 12.0f;
    t->listDisplays[1]->SetActive(false);
    alt->SetActive(true);
    Modules::statusGame = StatusGame::play;
    // Three alternatives, one switch and 13 displays make 17 steps. At ten a frame, the first
    // frame ends after display 5 and the second does the other seven.
    t->Restart(true);
    EXPECT_TRUE(t->startReset);
    EXPECT_TRUE(alt->activeSelf());  // nothing happens before the next frame
    Frames(1);
    // 10 steps: three alternatives, the switch, six displays.
    EXPECT_FALSE(alt->activeSelf());
    EXPECT_EQ(t->listDisplays[0]->transform().localPosition.z, 40.0f);
    EXPECT_TRUE(t->listDisplays[1]->activeSelf());
    EXPECT_TRUE(t->listDisplays[5]->GetComponent<BarrierController>()->startNow);
    EXPECT_FALSE(t->listDisplays[6]->GetComponent<BarrierController>()->startNow);
    EXPECT_TRUE(t->startReset);
    Frames(1);
    EXPECT_FALSE(t->startReset);
    EXPECT_TRUE(t->listDisplays[7]->GetComponent<BarrierController>()->startNow);
    EXPECT_TRUE(t->listDisplays[9]->GetComponent<ItemInformation>()->checkShowItems);

    // At once: everything before Restart returns.
    alt->SetActive(true);
    t->listDisplays[3]->transform().localPosition.z = 1.0f;
    // The position comes back from the saved list: obstacle 3 was placed at 40 + 3 = 43.
    t->Restart(false);
    EXPECT_FALSE(alt->activeSelf());
    EXPECT_EQ(t->listDisplays[3]->transform().localPosition.z, 43.0f);
    EXPECT_FALSE(t->startReset);
}

TEST_F(TrackTest, MenuTrackHidesObstaclesUpToThirtyUnitsAhead) {
    TerrainInformation* a = MakePiece({"A0", 90});
    for (float z : {30.0f, 31.0f}) {
        GameObject* o = GameObject::Create("Barrier" + std::to_string(static_cast<int>(z)), a->containDisplays.get());
        // With length 2 the near end is one unit before the centre: 31 - 1 = 30 for the first
        // barrier, 32 - 1 = 31 for the second.
        o->transform().localPosition = {0, 0, z + 1.0f};
        o->AddComponent<BarrierController>()->lengthBarrier = 2.0f;  // near ends at 30 and 31
    }
    GameObject* side = GameObject::Create("Fence", a->gameObject());
    a->objectTwoSide = side;
    // At this setting the object in objectTwoSide is hidden when the piece is laid, as the last
    // check shows.
    Modules::reducedEffect = 2;
    Build({{"B0"}, {"C0"}, {"D0"}, {"E0"}}, {{"A0", "B0", "C0", "D0", "E0"}, {"B0", "C0", "D0", "E0", "A0"}});
    // Set before the track is laid, because the rolls made during ResetTerrain read it.
    Modules::statusGame = StatusGame::menu;
    tc->ResetTerrain();
    // The barriers and the fence are looked up by name in the piece that was laid, not through the
    // pointers used to build it.
    GameObject* piece = tc->listShowTerrain[0]->gameObject();
    // The runner stands on the first piece: it is reset at once.
    EXPECT_FALSE(piece->FindDescendant("Barrier30")->activeSelf());
    EXPECT_TRUE(piece->FindDescendant("Barrier31")->activeSelf());
    EXPECT_FALSE(piece->FindDescendant("Fence")->activeSelf());
}

}  // namespace
}  // namespace rl::testing
