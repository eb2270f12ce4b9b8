// The hub: reset to static values, its helpers, and its fields as scripted runs read them.
#include "core/modules.h"

#include <gtest/gtest.h>

#include "core/item_add_hero.h"
#include "core/save_load_data.h"
#include "platform/core/layers.h"
#include "platform/debug/inspector.h"
#include "platform/render/renderer.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

using testing::CoreTest;
using ModulesTest = CoreTest;

// The changed fields cover an enum, numbers, text, lists, a vector and object handles, since each
// kind could be missed by the reset in its own way.
TEST_F(ModulesTest, ResetPutsEveryKindOfFieldBackToItsStaticValue) {
    GameObject* g = GameObject::Create("Hero");
    Modules::statusGame = StatusGame::over;
    Modules::speedGame = 1.2f;
    Modules::totalKey = 99;
    Modules::codeHeroUse = "007";
    Modules::listHeroUnlock = {"001", "002"};
    Modules::timeUseMagnet = {1, 2};
    Modules::mainCharacter = g;
    Modules::listHeroUse.push_back(g);
    Modules::fbHighScore = {5.0f};
    // This field belongs to SaveLoadData and not to the hub, yet Modules::Reset is expected to
    // restore it as well.
    SaveLoadData::khoaBiMat = "xxxxx";

    Modules::Reset();
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    EXPECT_EQ(Modules::totalKey, 10);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, Modules::StringList{"001"});
    EXPECT_EQ(Modules::timeUseMagnet, glm::vec2(5, 10));
    EXPECT_FALSE(Modules::mainCharacter);
    EXPECT_TRUE(Modules::listHeroUse.empty());
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_EQ(SaveLoadData::khoaBiMat, SaveLoadData::kInitialKey);
}

TEST_F(ModulesTest, DurationRangesGrowWithTheirOwnUpgradeLevel) {
    struct Case {
        TypeItems item;
        // A pointer to the static field lets each row name the level it depends on, and the loop
        // writes through it.
        int* level;
        int value;
        glm::vec2 expected;
    };
    // Each level adds 3 seconds to both ends of the range. The hoverboard starts from 10 to 12, so
    // level 10 gives 40 to 42; the other listed kinds with their own level start from 5 to 10, so
    // the magnet at level 4 gives 17 to 22.
    const Case cases[] = {
        {TypeItems::hoverboard, &Modules::levelUpgradeSkis, 0, {10, 12}},
        {TypeItems::hoverboard, &Modules::levelUpgradeSkis, 10, {40, 42}},
        {TypeItems::trampoline, &Modules::levelUpgradeSkis, 1, {13, 15}},  // every other kind: the hoverboard pair
        {TypeItems::magnet, &Modules::levelUpgradeMagnet, 4, {17, 22}},
        {TypeItems::sneaker, &Modules::levelUpgradePower, 2, {11, 16}},
        {TypeItems::jetpack, &Modules::levelUpgradeRocket, 1, {8, 13}},
        {TypeItems::xpoint, &Modules::levelUpgradeXPoint, 3, {14, 19}},
        {TypeItems::hoverbike, &Modules::levelUpgradeCable, 5, {20, 25}},
    };
    for (const Case& c : cases) {
        // Every other kind's level is high, so a wrong pick shows.
        for (int* l : {&Modules::levelUpgradeSkis, &Modules::levelUpgradeMagnet, &Modules::levelUpgradePower,
                       &Modules::levelUpgradeRocket, &Modules::levelUpgradeXPoint, &Modules::levelUpgradeCable})
            *l = 9;
        *c.level = c.value;
        EXPECT_EQ(Modules::GetTimeItemUse(c.item), c.expected) << TypeItemsName(c.item) << " at " << c.value;
    }
}

TEST_F(ModulesTest, SecondsBecomeWholeFixedStepsRoundedUp) {
    World::Get().time.fixedDeltaTime = 0.02;
    EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
    // Widened to double, 0.02f is slightly less than 0.02, so 3 divided by it comes out just above
    // 150. Plain rounding up would give 151, and the helper has to absorb that error.
    World::Get().time.fixedDeltaTime = 0.02f;  // a float step widened to double
    EXPECT_EQ(Modules::SecondsToTimePerFrame(3), 150);
    World::Get().time.fixedDeltaTime = 0.03;
    // One second holds 33.3 steps of 0.03, which rounds up to 34.
    EXPECT_EQ(Modules::SecondsToTimePerFrame(1), 34);
    EXPECT_EQ(Modules::SecondsToTimePerFrame(0), 0);
}

TEST(ModulesParse, IntParseFastReadsDigitsAndNothingElse) {
    // The parser takes each character's distance from '0' without checking it. For "-5" the sign
    // counts as -3, and -3 * 10 + 5 gives -25; empty text never enters the sum and gives 0.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"007", 7},
        {"125", 125},
        {"5000", 5000},
        {"-5", -25},  // "-" is just a wrong digit
        {"2147483647", 2147483647},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(Modules::IntParseFast(text), expected) << text;
    Modules::IntParseFast("99999999999999999999");  // wraps, never undefined
}

// The objects are made by the member initialisers in the order they are declared, so each parent
// must stay above its children. Constructing one needs a world, so it belongs inside a fixture
// test.
class Hero {
public:
    GameObject* root = GameObject::Create("Hero");
    GameObject* hips = GameObject::Create("Hips", root);
    GameObject* footL = GameObject::Create("FootL", hips);
    GameObject* shoe = GameObject::Create("ShoeTemplate");
    Hero() {
        // A template scale other than 1 makes it visible whether the fitting's scale multiplies
        // it, replaces it or is ignored.
        shoe->transform().localScale = {2, 2, 2};
        auto* fit = shoe->AddComponent<ItemAddHero>();
        // "N01" is listed twice and must use its first entry, the foot; "N02" comes before it to
        // show that the code is matched and the top entry not simply taken.
        fit->setupItem = {{"N02", "Hips", {9, 9, 9}, {0, 0, 0}, {1, 1, 1}},
                          {"N01", "FootL", {0, 0.5f, 0}, {0, 90, 0}, {0.5f, 1, 2}},
                          {"N01", "Hips", {9, 9, 9}, {0, 0, 0}, {1, 1, 1}},
                          {"N03", "NoSuchBone", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}}};
    }
};

TEST_F(ModulesTest, ItemModelsAttachByTheFirstFittingOfTheBodyCode) {
    Hero h;
    GameObject* item = Modules::SetModelUseItem(h.root, "N01", h.shoe, "ShoeLeft");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, "ShoeLeft");
    EXPECT_EQ(item->parent(), h.footL);
    EXPECT_EQ(item->transform().localPosition, glm::vec3(0, 0.5f, 0));
    EXPECT_NEAR(item->transform().localEulerAngles().y, 90.0f, 1e-3f);
    // The template scale of 2 is multiplied by the fitting's (0.5, 1, 2), giving (1, 2, 4).
    EXPECT_EQ(item->transform().localScale, glm::vec3(1, 2, 4));
    // With the last argument false the fitting's scale is left out and the template's own (2, 2,
    // 2) remains.
    GameObject* unscaled = Modules::SetModelUseItem(h.root, "N01", h.shoe, "ShoeRight", false);
    ASSERT_NE(unscaled, nullptr);
    EXPECT_EQ(unscaled->transform().localScale, glm::vec3(2, 2, 2));

    // Counting the children before the failing calls shows that none of them leaves a
    // half-attached copy on the body.
    const size_t before = h.hips->childCount() + h.footL->childCount();
    EXPECT_EQ(Modules::SetModelUseItem(h.root, "N99", h.shoe, "X"), nullptr);  // no fitting names it
    EXPECT_EQ(Modules::SetModelUseItem(h.root, "N03", h.shoe, "X"), nullptr);  // its bone is missing
    EXPECT_EQ(Modules::SetModelUseItem(h.root, "N01", nullptr, "X"), nullptr);
    EXPECT_EQ(Modules::SetModelUseItem(h.root, "N01", h.hips, "X"), nullptr);  // no fittings at all
    EXPECT_EQ(h.hips->childCount() + h.footL->childCount(), before);

    EXPECT_EQ(Modules::HideModelUseItem(h.root, "ShoeLeft"), item);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(Modules::HideModelUseItem(h.root, "Nothing"), nullptr);
    Handle<GameObject> gone(item);
    // The item was hidden a moment ago, so removal has to find inactive children as well.
    Modules::RemoveModelUseItem(h.root, "ShoeLeft");
    Modules::RemoveModelUseItem(h.root, "Nothing");
    // Destruction waits for the end of the frame, so the handle is only expected to be empty after
    // one has run.
    World::Get().Frame(0.02);
    EXPECT_FALSE(gone);
}

class TestRenderer : public Behaviour<TestRenderer, Renderer> {
public:
    Kind kind() const override { return Kind::Mesh; }
};

TEST_F(ModulesTest, RenderersAndLayersFollowTheTreeExceptStoppedBranches) {
    GameObject* root = GameObject::Create("Root");
    GameObject* body = GameObject::Create("Body", root);
    GameObject* skis = GameObject::Create("Skis", root);
    GameObject* deep = GameObject::Create("Deep", body);
    GameObject* underSkis = GameObject::Create("Board", skis);
    for (GameObject* g : {root, body, skis, deep, underSkis}) g->AddComponent<TestRenderer>();

    // The name stops the walk at that branch: "Board" is not listed itself, but it keeps its
    // renderer on because it hangs below "Skis".
    Modules::SetAllRenderer(root, {"Skis"}, false);
    EXPECT_FALSE(root->GetComponent<TestRenderer>()->enabled());
    EXPECT_FALSE(deep->GetComponent<TestRenderer>()->enabled());
    EXPECT_TRUE(skis->GetComponent<TestRenderer>()->enabled());
    EXPECT_TRUE(underSkis->GetComponent<TestRenderer>()->enabled());
    Modules::SetAllRenderer(root, {}, true);
    EXPECT_TRUE(deep->GetComponent<TestRenderer>()->enabled());

    Modules::SetLayer(root, "ZQR-Hero");
    EXPECT_EQ(deep->layer(), Layers::NameToLayer("ZQR-Hero"));
    // With the last argument false only the root changes, so the body keeps the layer given by the
    // call before.
    Modules::SetLayer(root, "Default", false);
    EXPECT_EQ(root->layer(), 0);
    EXPECT_EQ(body->layer(), Layers::NameToLayer("ZQR-Hero"));
    Modules::SetLayer(nullptr, "Default");
    Modules::SetAllRenderer(nullptr, {}, true);
}

TEST_F(ModulesTest, StockGainedInPlayIsCappedAndSavedAtOnce) {
    Modules::totalHeadStart = 9;
    Modules::totalScoreBooster = 7;
    // 9 + 3 would be 12, but the stock stops at 10, and the call still reports success.
    EXPECT_TRUE(Modules::AddStockItem(TypeItems::headStart, 3));
    EXPECT_TRUE(Modules::AddStockItem(TypeItems::scoreBooster));
    EXPECT_TRUE(Modules::AddStockItem(TypeItems::key));
    EXPECT_TRUE(Modules::AddStockItem(TypeItems::hoverboard));
    // A magnet is not kept in stock, so the call reports false.
    EXPECT_FALSE(Modules::AddStockItem(TypeItems::magnet));
    Modules::coinPlayer = 40;
    Modules::AddCoin(Modules::coinPlayer);  // double coins
    // Nothing is waiting to be written although the test never asked for a save, so each gain has
    // to store itself.
    EXPECT_FALSE(KeyValueStore::hasPendingChanges());
    Relaunch();  // what a game closed right now would find
    EXPECT_EQ(Modules::totalHeadStart, 10);
    EXPECT_EQ(Modules::totalScoreBooster, 7);
    EXPECT_EQ(Modules::totalKey, 11);
    EXPECT_EQ(Modules::totalSkis, 6);
    EXPECT_EQ(Modules::totalCoin, 40);
}

TEST_F(ModulesTest, ScriptedRunsReadFieldsByTheirOwnNames) {
    // The fields can be looked up by name only after this registration.
    Modules::RegisterInspector();
    GameObject* hero = GameObject::Create("HeroRunner");
    Modules::mainCharacter = hero;
    Modules::statusGame = StatusGame::flyScene;
    Modules::coinPlayer = 12;
    Modules::fbNameEnemy = {"Ann", "Bob"};
    using nlohmann::json;
    // The table shows how each kind is read: an enum by its name, an object by its own name, an
    // empty handle as null, and a vector as an array. The speed must equal 0.78 exactly as a
    // double, which a plainly widened float, about 0.77999997, would not.
    const std::pair<const char*, json> cases[] = {
        {"statusGame", "flyScene"},
        {"coinPlayer", 12},
        {"speedGame", 0.78},
        {"useSkis", false},
        {"fbNameEnemy", json::array({"Ann", "Bob"})},
        {"timeUseSkis", json::array({10.0, 12.0})},
        {"mainCharacter", "HeroRunner"},
        {"containShopItem", nullptr},
        {"audioButton", nullptr},
        {"listMissions", json::array()},
        {"oldTypeMessage", 2},
    };
    for (const auto& [name, expected] : cases) {
        auto v = Inspector::Get(name);
        // The result is checked before it is dereferenced, so an unregistered name fails with its
        // name in the message.
        ASSERT_TRUE(v) << name;
        EXPECT_EQ(*v, expected) << name;
    }
    Destroy(hero);
    World::Get().Frame(0.02);
    // Nobody clears the field: it reads as null because the handle notices that its object was
    // destroyed.
    EXPECT_EQ(*Inspector::Get("mainCharacter"), nullptr);
}

}  // namespace
}  // namespace rl
