// The data rules of the track, and the scripted-run names.
#include "platform/debug/inspector.h"
#include "platform/physics/box_collider.h"
#include "track/barrier_information.h"
#include "track/track_data_check.h"
#include "track_fixture.h"

namespace rl::testing {
namespace {

// Matches a part of any message, so the checks depend neither on the full wording nor on the order
// of the errors.
bool Has(const std::vector<std::string>& errors, const std::string& part) {
    for (const auto& e : errors)
        if (e.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(TrackTest, DataCheckNamesEveryBrokenRule) {
    const std::vector<std::string> s = {"A0", "B0", "C0", "D0", "E0"};
    const std::vector<std::string> bonus = {"A0", "B0", "C0", "D0", "E0", "P0"};
    // The valid starting point: five codes satisfy the normal scenes, and the bonus scene's six
    // just satisfy its limit of more than five. Validate has to return nothing here, so the errors
    // found later come from the changes below.
    Build({{"A0"}, {"B0"}, {"C0"}, {"D0"}, {"E0"}, {"P0"}}, {s, {"E0", "D0", "C0", "B0", "A0"}, bonus}, {0, 1}, {2});
    EXPECT_EQ(TrackDataCheck::Validate(*pool, *tc), std::vector<std::string>{});

    // Break one rule of each kind.
    TerrainInformation* a = pool->FindTemplate("A0");
    a->listTerrainRan = {"Z9"};
    GameObject* wall = GameObject::Create("Wall", a->containDisplays.get());
    wall->AddComponent<BoxCollider>();
    wall->AddComponent<BarrierInformation>();  // removable, but no BarrierController
    // Roof has the same collider and the same missing controller as Wall. Only neverDestroy
    // exempts it, which the EXPECT_FALSE below relies on.
    GameObject* safe = GameObject::Create("Roof", a->containDisplays.get());
    safe->AddComponent<BoxCollider>();
    safe->AddComponent<BarrierInformation>()->neverDestroy = true;
    auto* barrier = GameObject::Create("Barrier", a->containDisplays.get())->AddComponent<BarrierController>();
    // The alternative hangs from the piece itself, beside containInsteads and not under it.
    barrier->objectOther = GameObject::Create("Elsewhere", a->gameObject());
    pool->FindTemplate("P0")->codeTerrain = "P_0";
    // The new scene gets index 3, which the normal list below names, so its two codes are also
    // held against the minimum length.
    pool->listSceneTerrain.push_back(ListCodeTerrain({"A0", "Q0"}));
    tc->listIndexScenesNormal = {0, 0, 3};
    tc->listIndexScenesBonus = {2, 7};
    // A copy of the errors at this moment. Later changes to the controller need a new Validate
    // call, while the remaining checks on this list still see the first result.
    const std::vector<std::string> errors = TrackDataCheck::Validate(*pool, *tc);
    EXPECT_TRUE(Has(errors, "code Q0 has no template")) << errors.size();
    EXPECT_TRUE(Has(errors, "scene 3 has 2 codes"));
    // Raising the limit by one moves the bonus minimum from more than five codes to more than six,
    // so scene 2 fails without having changed.
    tc->maxShowTerrainBack = 5;
    EXPECT_TRUE(Has(TrackDataCheck::Validate(*pool, *tc), "scene 2 has 6 codes; a bonus scene needs more than 6"));
    EXPECT_TRUE(Has(errors, "bonus scene 7 does not exist"));
    EXPECT_TRUE(Has(errors, "substitute Z9 of piece A0"));
    EXPECT_TRUE(Has(errors, "Wall: a revival may remove it"));
    EXPECT_FALSE(Has(errors, "Roof"));
    EXPECT_TRUE(Has(errors, "alternative Elsewhere is not under containInsteads"));
    EXPECT_TRUE(Has(errors, "\"P_0\""));
    // The earlier list {0, 0, 3} still held two different scenes. Only the repeated 0 is left now,
    // and a duplicate does not count as a second scene.
    tc->listIndexScenesNormal = {0, 0};
    EXPECT_TRUE(Has(TrackDataCheck::Validate(*pool, *tc), "two different normal scenes"));
}

TEST_F(TrackTest, ScriptedRunsReadTheTrack) {
    Build({{"A0"}, {"B0"}, {"C0"}, {"D0"}, {"E0"}}, {{"A0", "B0", "C0", "D0", "E0"}, {"E0", "D0", "C0", "B0", "A0"}});
    Modules::indexTypeTerrain = 1;
    Modules::indexRunTerrain = 2;
    tc->ResetTerrain();
    EXPECT_EQ(Inspector::Get("track.indexScenesNow"), nlohmann::json(1));
    EXPECT_EQ(Inspector::Get("track.runCodeTerrain"), nlohmann::json(1));  // laid 2, 3, 4 and 0
    EXPECT_EQ(Inspector::Get("track.runFront"), nlohmann::json(1));
    // Scene 1 is the reversed list, so positions 2, 3, 4 and 0 read C0, B0, A0 and E0.
    EXPECT_EQ(Inspector::Get("track.shownCodes"), nlohmann::json({"C0", "B0", "A0", "E0"}));
    EXPECT_EQ(Inspector::Get("track.pointFirst"), nlohmann::json(0.0));
    // An unknown name gives no value at all, which a test can tell apart from a real 0.
    EXPECT_FALSE(Inspector::Get("track.nothing").has_value());
    Destroy(tc->gameObject());
    Frames(1);
    EXPECT_FALSE(Inspector::Get("track.runFront").has_value());
}

}  // namespace
}  // namespace rl::testing
