// The worn item models hang from real bones of the "N01" body, and power-ups put them on and take
// them off the running hero.
#include "content/heroes/hero_bones.h"
#include "content/heroes/hero_template.h"
#include "content/items/item_templates.h"
#include "runner/magnet_controller.h"
#include "runner_fixture.h"

namespace rl::testing {
namespace {

namespace items = content::items;

// Puts item models on a running copy of hero "001" and checks which bone each hangs from, then
// takes them off and checks that they are gone. Sneakers and magnet go on through RunFunctionItem,
// the boards through UseSkis. Searches start at the copy, so templates kept on the inactive shelf
// cannot be mistaken for worn models.
TEST_F(RunnerTest, ItemModelsAttachToTheirBonesAndComeOffWhenThePowerUpEnds) {
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->SetActive(false);
    GameObject* templ = content::heroes::BuildHeroTemplate("001", shelf);
    const items::ItemTemplates t = items::BuildItemTemplates(shelf);
    items::InstallItemTemplates(t);
    Floor();
    GameObject* copy = Instantiate(templ, nullptr);
    hero = copy->GetComponent<HeroController>();
    Modules::mainCharacter = copy;
    Run(0.3f);
    hero->ReStart();
    Run(0.1f);

    struct Case {
        TypeItems kind;
        const char* model;
        const char* bone;
    };
    // One sneaker pickup has to bring two models, one for each foot, hence two rows of the same
    // kind.
    const Case cases[] = {{TypeItems::sneaker, "ShoeLeft", content::heroes::kBoneFootL},
                          {TypeItems::sneaker, "ShoeRight", content::heroes::kBoneFootR},
                          {TypeItems::magnet, "Magnet", content::heroes::kBoneHandR}};
    hero->RunFunctionItem(TypeItems::sneaker, 0.0f);
    hero->RunFunctionItem(TypeItems::magnet, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        GameObject* m = copy->FindDescendant(c.model);
        ASSERT_NE(m, nullptr);
        ASSERT_NE(m->parent(), nullptr);
        EXPECT_EQ(m->parent()->name, c.bone);
        EXPECT_TRUE(m->activeInHierarchy());
    }
    EXPECT_EQ(copy->FindDescendant("Magnet")->GetComponent<MagnetController>()->typeMagnet, TypeMagnet::magnet);
    hero->RemoveMagnetItem(true);
    hero->RemovePowerItem();
    // Gives the removal a few frames to finish before the models are looked for again.
    Run(0.1f);
    EXPECT_EQ(copy->FindDescendant("Magnet"), nullptr);
    EXPECT_EQ(copy->FindDescendant("ShoeLeft"), nullptr);

    // Both ridden boards fit under the feet and pick up the coins of their lane.
    for (const std::string& code : items::RideHoverboardCodes()) {
        SCOPED_TRACE(code);
        hero->mySkis = items::BuildRideHoverboard(code, shelf);
        // UseSkis spends one board from the stock, so each pass puts one back in first.
        Modules::totalSkis = 1;
        hero->UseSkis();
        GameObject* skis = copy->FindDescendant("Skis");
        ASSERT_NE(skis, nullptr);
        EXPECT_EQ(skis->parent()->name, content::heroes::kBonePointSkis);
        EXPECT_EQ(skis->GetComponent<MagnetController>()->typeMagnet, TypeMagnet::hoverboard);
        hero->RemoveSkisItem(true);
        // The old board must be gone before the next pass, because the search by the name "Skis"
        // could otherwise find it instead of the new one.
        Run(0.1f);
        EXPECT_EQ(copy->FindDescendant("Skis"), nullptr);
    }
}

}  // namespace
}  // namespace rl::testing
