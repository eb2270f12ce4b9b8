// The hero and hoverboard catalogues as the game builds them: every entry builds on the shared
// skeleton, clips and paint with its own parts, each with a profile of its own, and the kept
// catalogue object hands all of them to the hub.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/heroes/hero_bones.h"
#include "content/heroes/hero_template.h"
#include "content/items/item_templates.h"
#include "content/scenes/kept_objects.h"
#include "core/item_add_hero.h"
#include "core/modules.h"
#include "localization/all_languages.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "progression/skis_controller.h"
#include "runner/hero_controller.h"

namespace rl {
namespace {

namespace heroes = content::heroes;
namespace items = content::items;

// Builds heroes and hoverboards from their catalogue codes and checks what they share and what
// must differ. Shared things are compared with the first hero by pointer or value, while things
// that must be unique are gathered in sets whose size has to equal the number of codes. The first
// two tests build under an inactive shelf that SetUp makes anew after clearing the world and the
// Modules state. The last one lets BuildListCharacters fill the Modules lists and compares them
// with the codes index by index.
class RosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Modules::Reset();
        shelf = GameObject::Create("Shelf");
        // Switched off before anything is built under it, so the templates below it are inactive
        // in the hierarchy.
        shelf->SetActive(false);
    }
    void TearDown() override { World::Reset(); }
    // Returns the mesh pointer itself, so equal results mean one shared mesh, not two that look
    // alike. A missing bone or mesh filter gives null.
    static Mesh* PartOf(GameObject* root, const char* bone) {
        GameObject* b = Modules::FindChildObject(root, bone);
        MeshFilter* f = b ? b->GetComponent<MeshFilter>() : nullptr;
        return f ? f->mesh.get() : nullptr;
    }
    GameObject* shelf = nullptr;
};

TEST_F(RosterTest, EveryHeroBuildsOnTheSharedSkeletonClipsAndPaintWithItsOwnLook) {
    const std::vector<std::string> codes = heroes::HeroCodes();
    // A fixed count: adding or removing a hero means changing it here too.
    ASSERT_EQ(codes.size(), 7u);
    EXPECT_EQ(codes.front(), "001");
    const auto* profiles = AllLanguages::NestedEntries("heroInfoHero");
    ASSERT_NE(profiles, nullptr);

    // The reference the loop compares with; the loop builds "001" once more, so that hero is
    // checked against a separate build.
    GameObject* first = heroes::BuildHeroTemplate("001", shelf);
    const HeroController* base = first->GetComponent<HeroController>();
    const Material* paint = Modules::FindChildObject(first, heroes::kBoneHead)->GetComponent<MeshRenderer>()
                                ->sharedMaterial().get();
    std::set<Mesh*> heads, chests;
    std::set<int> notes;
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        GameObject* t = heroes::BuildHeroTemplate(code, shelf);
        const HeroController* h = t->GetComponent<HeroController>();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->idHero, code);
        EXPECT_EQ(h->codeBody, heroes::kBodyCodeN01);
        // noteHero is an index into the profiles: with 7 entries the highest one allowed is 6.
        EXPECT_LT(h->noteHero, static_cast<int>(profiles->size()));
        notes.insert(h->noteHero);
        // Compares two booleans, so it checks both ways: "001" must cost nothing and every other
        // hero must have a price.
        EXPECT_EQ(h->costHero > 0.0f, code != "001");
        for (const char* bone : {heroes::kBoneHips, heroes::kBoneChest, heroes::kBoneHead, heroes::kBoneHandR,
                                 heroes::kBoneFootL, heroes::kBoneFootR, heroes::kBonePointBack, heroes::kBonePointSkis})
            EXPECT_NE(Modules::FindChildObject(t, bone), nullptr) << bone;
        // The same clips as every other hero, so every animation fits every body.
        EXPECT_EQ(h->aniIdleMenu, base->aniIdleMenu);
        EXPECT_EQ(h->aniRunNormal, base->aniRunNormal);
        EXPECT_EQ(h->aniRunSkis, base->aniRunSkis);
        EXPECT_EQ(h->aniJumpNormal, base->aniJumpNormal);
        EXPECT_EQ(Modules::FindChildObject(t, heroes::kBoneHead)->GetComponent<MeshRenderer>()->sharedMaterial().get(),
                  paint);
        // A mesh used by two heroes enters the set once, so 7 heroes with one shared head leave 6
        // entries and fail the count after the loop.
        heads.insert(PartOf(t, heroes::kBoneHead));
        chests.insert(PartOf(t, heroes::kBoneChest));
        // A second copy of a hero reuses its parts.
        EXPECT_EQ(PartOf(heroes::BuildHeroTemplate(code, shelf), heroes::kBoneHead), PartOf(t, heroes::kBoneHead));
    }
    EXPECT_EQ(heads.size(), codes.size());
    EXPECT_EQ(chests.size(), codes.size());
    EXPECT_EQ(notes.size(), codes.size());
}

TEST_F(RosterTest, EveryHoverboardBuildsItsOwnDeckWithItsCodePriceAndProfile) {
    const std::vector<std::string> codes = items::RideHoverboardCodes();
    ASSERT_EQ(codes.size(), 10u);
    const auto* profiles = AllLanguages::NestedEntries("heroInfoHoverboard");
    ASSERT_NE(profiles, nullptr);
    std::set<Mesh*> decks;
    std::set<int> notes;
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        GameObject* b = items::BuildRideHoverboard(code, shelf);
        EXPECT_EQ(b->name, code);
        const SkisController* s = b->GetComponent<SkisController>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->idSkis, code);
        EXPECT_EQ(s->costSkis > 0.0f, code != "001");
        EXPECT_LT(s->noteSkis, static_cast<int>(profiles->size()));
        notes.insert(s->noteSkis);
        // The fit is looked up by the body code that the hero test requires of every hero, so one
        // entry serves them all.
        const SetupItemBody* fit = b->GetComponent<ItemAddHero>()->Find(heroes::kBodyCodeN01);
        ASSERT_NE(fit, nullptr);
        // The same bone is on the list each hero must have in the test above, so the board finds
        // its place on every hero.
        EXPECT_EQ(fit->nameBoneAdd, heroes::kBonePointSkis);
        decks.insert(PartOf(b, "Deck"));
        EXPECT_EQ(PartOf(items::BuildRideHoverboard(code, shelf), "Deck"), PartOf(b, "Deck"));
    }
    EXPECT_EQ(decks.size(), codes.size());
    EXPECT_EQ(notes.size(), codes.size());
}

TEST_F(RosterTest, TheKeptCatalogueHandsEveryHeroAndBoardToTheHubInOrder) {
    content::scenes::BuildListCharacters();
    // The sizes are asserted first because the loops below use one index for both the list and the
    // codes.
    ASSERT_EQ(Modules::listHeroUse.size(), heroes::HeroCodes().size());
    ASSERT_EQ(Modules::listSkisUse.size(), items::RideHoverboardCodes().size());
    for (size_t i = 0; i < Modules::listHeroUse.size(); ++i) {
        GameObject* t = Modules::listHeroUse[i].get();
        ASSERT_NE(t, nullptr);
        // Asks for the state in the hierarchy, so a template also passes when only a parent above
        // it is switched off.
        EXPECT_FALSE(t->activeInHierarchy());  // templates never run
        EXPECT_EQ(t->GetComponent<HeroController>()->idHero, heroes::HeroCodes()[i]);
    }
    for (size_t i = 0; i < Modules::listSkisUse.size(); ++i)
        EXPECT_EQ(Modules::listSkisUse[i]->GetComponent<SkisController>()->idSkis, items::RideHoverboardCodes()[i]);
}

}  // namespace
}  // namespace rl
