// The hero page over small catalogues: buying spends coins and unlocks, selecting saves the choice,
// errors hold the buy button for a second, and the hoverboard tab puts the board under the hero.
#include <gtest/gtest.h>

#include "core/item_add_hero.h"
#include "core/modules.h"
#include "core/save_load_data.h"
#include "localization/all_languages.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progression/list_character_use.h"
#include "progression/page_construct_hero.h"
#include "progression/skis_controller.h"
#include "runner/hero_controller.h"
#include "tests/core/core_fixture.h"

namespace rl {
namespace {

std::string En(const char* key) { return std::string(AllLanguages::Text(key, 0)); }

class HeroPageTest : public testing::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Three heroes and three boards on an inactive shelf, handed over as the game does.
        GameObject* shelf = GameObject::Create("ListCharacters");
        GameObject* templates = GameObject::Create("Templates", shelf);
        templates->SetActive(false);
        list = shelf->AddComponent<ListCharacterUse>();
        const float heroCost[] = {0.0f, 10000.0f, 20000.0f};
        for (int i = 0; i < 3; ++i) {
            GameObject* t = GameObject::Create("Hero", templates);
            GameObject::Create("PointSkis", t);
            auto* h = t->AddComponent<HeroController>();
            h->idHero = "00" + std::to_string(i + 1);
            h->costHero = heroCost[i];
            h->noteHero = i;
            list->listHeroUse.emplace_back(t);
        }
        for (int i = 0; i < 3; ++i) {
            const std::string code = "00" + std::to_string(i + 1);
            GameObject* b = GameObject::Create(code, templates);
            b->AddComponent<ItemAddHero>()->setupItem.emplace_back("N01", "PointSkis", glm::vec3(0.0f),
                                                                   glm::vec3(0.0f), glm::vec3(1.0f));
            auto* s = b->AddComponent<SkisController>();
            s->idSkis = code;
            s->costSkis = 5000.0f * static_cast<float>(i);
            s->noteSkis = i;
            list->listSkisUse.emplace_back(b);
        }

        root = GameObject::Create("ContainHeroConstruct");
        page = GameObject::Create("MainCamera", root)->AddComponent<PageConstructHero>();
        GameObject* c = Canvas::Create("Canvas", root)->gameObject();
        page->textValueHero = UiBuilder::AddLabel("ValueHero", c, "", 20.0f);
        page->textValueSkis = UiBuilder::AddLabel("ValueSkis", c, "", 20.0f);
        page->textCoin = UiBuilder::AddLabel("Coin", c, "", 20.0f);
        page->textNoteHero = UiBuilder::AddLabel("NoteHero", c, "", 20.0f);
        page->textNoteSkis = UiBuilder::AddLabel("NoteSkis", c, "", 20.0f);
        page->lockHero = GameObject::Create("LockHero", c);
        page->panelBuyHero = GameObject::Create("PanelBuyHero", c);
        page->panelBuySkis = GameObject::Create("PanelBuySkis", c);
        Modules::containHeroConstruct = root;
        Frame();  // the shelf hands the lists over when it starts
        ASSERT_EQ(Modules::listHeroUse.size(), 3u);
        ASSERT_EQ(Modules::listSkisUse.size(), 3u);
    }
    static void Frame(double dt = 0.02) { World::Get().Frame(dt); }
    // A later launch: the hub from the store, the catalogue and page handed over again.
    void Restart() {
        Relaunch();
        list->HandOver();
        Modules::containHeroConstruct = root;
    }
    std::string Value() const { return page->textValueHero->text(); }
    std::string Shown() const {
        GameObject* copy = page->ShownHero();
        return copy ? copy->GetComponent<HeroController>()->idHero : "";
    }

    ListCharacterUse* list = nullptr;
    GameObject* root = nullptr;
    PageConstructHero* page = nullptr;
};

TEST_F(HeroPageTest, BuyingPaysUnlocksAndSavesOnlyWithEnoughCoins) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case c : {Case{9999, false}, Case{10000, true}}) {
        SCOPED_TRACE(c.coins);
        Modules::totalCoin = c.coins;
        Modules::listHeroUnlock = {"001"};
        Modules::codeHeroUse = "001";
        Modules::statusGame = StatusGame::menu;
        page->CallStart();
        page->ButtonNextHeroClick(1);
        EXPECT_EQ(page->codeHeroChoose, "002");
        EXPECT_EQ(Value(), "10000");
        EXPECT_TRUE(page->lockHero->activeSelf());
        page->ButtonCoinHeroClick();
        if (c.bought) {
            EXPECT_EQ(Modules::totalCoin, 0);
            EXPECT_EQ(Modules::listHeroUnlock, (Modules::StringList{"001", "002"}));
            EXPECT_EQ(Modules::codeHeroUse, "002");
            EXPECT_EQ(Modules::statusGame, StatusGame::over);
            EXPECT_EQ(Value(), En("heroSelected"));
            EXPECT_EQ(page->textCoin->text(), "0");
            EXPECT_FALSE(page->lockHero->activeSelf());
            EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "0");
            EXPECT_EQ(SaveLoadData::LoadData("SaveHeroUnlock", true), "001;002");
        } else {
            EXPECT_EQ(Modules::totalCoin, 9999);
            EXPECT_EQ(Modules::listHeroUnlock, Modules::StringList{"001"});
            EXPECT_EQ(Modules::codeHeroUse, "001");
            EXPECT_EQ(Modules::statusGame, StatusGame::menu);
            EXPECT_TRUE(page->ShowErrorHero());
            EXPECT_EQ(Value(), En("heroNotEnough"));
            EXPECT_EQ(page->textValueHero->color, page->colorError);
            // A click that would fail again changes nothing while the error shows.
            page->ButtonCoinHeroClick();
            EXPECT_TRUE(page->ShowErrorHero());
            EXPECT_EQ(Modules::totalCoin, 9999);
            for (int i = 0; i < 60; ++i) Frame();
            EXPECT_FALSE(page->ShowErrorHero());
            EXPECT_EQ(Value(), "10000");
            EXPECT_EQ(page->textValueHero->color, page->colorOriginButBuyHero);
            EXPECT_TRUE(SaveLoadData::LoadData("SaveHeroUnlock", true).empty());
        }
    }
}

TEST_F(HeroPageTest, ABoughtHeroStaysOwnedButOnlyASelectionSurvivesARestart) {
    Modules::totalCoin = 30000;
    page->CallStart();
    page->ButtonHeroClick("003");
    page->ButtonCoinHeroClick();  // bought: in use until the program ends
    ASSERT_EQ(Modules::codeHeroUse, "003");
    Restart();
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, (Modules::StringList{"001", "003"}));
    EXPECT_EQ(Modules::totalCoin, 10000);

    page->CallStart();
    EXPECT_EQ(Shown(), "001");
    page->ButtonNextHeroClick(-1);  // wraps round to the last hero
    EXPECT_EQ(page->codeHeroChoose, "003");
    EXPECT_EQ(Value(), En("heroUnlocked"));
    Modules::statusGame = StatusGame::menu;
    page->ButtonCoinHeroClick();  // owned: selected and saved
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(Modules::totalCoin, 10000);
    Restart();
    EXPECT_EQ(Modules::codeHeroUse, "003");

    // Selecting the hero already in use still asks for the runner to be rebuilt.
    Modules::statusGame = StatusGame::menu;
    page->CallStart();
    EXPECT_EQ(Value(), En("heroSelected"));
    page->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(HeroPageTest, TheShownHeroFollowsTheChoiceAndAnUnknownCodeShowsNothing) {
    page->CallStart();
    Frame();
    EXPECT_EQ(Shown(), "001");
    EXPECT_EQ(page->ShownHero()->parent(), root);
    EXPECT_EQ(page->textNoteHero->text(), std::string(AllLanguages::Text("heroInfoHero", 0, 0)));
    page->ButtonNextHeroClick(1);
    page->ButtonNextHeroClick(1);
    Frame();
    EXPECT_EQ(Shown(), "003");
    int copies = 0;
    for (size_t i = 0; i < root->childCount(); ++i) copies += root->child(i)->name == "Hero";
    EXPECT_EQ(copies, 1);  // the earlier copies are gone
    page->ButtonHeroClick("099");
    Frame();
    EXPECT_EQ(page->ShownHero(), nullptr);
    EXPECT_EQ(page->codeHeroChoose, "099");
}

TEST_F(HeroPageTest, TheHoverboardTabPutsTheChosenBoardUnderTheHeroAndBuysIt) {
    Modules::totalCoin = 6000;
    page->CallStart();
    page->ButtonBuySkisClick(false);
    EXPECT_TRUE(page->SkisTab());
    EXPECT_FALSE(page->panelBuyHero->activeSelf());
    EXPECT_TRUE(page->panelBuySkis->activeSelf());
    page->ButtonNextSkisClick(1);
    page->ButtonNextSkisClick(1);  // twice in one frame: still one board under the feet
    page->ButtonNextSkisClick(-1);
    Frame();
    GameObject* copy = page->ShownHero();
    ASSERT_NE(copy, nullptr);
    GameObject* point = copy->FindDescendant("PointSkis");
    ASSERT_EQ(point->childCount(), 1u);
    EXPECT_EQ(point->child(0)->name, "Skis");
    EXPECT_EQ(copy->GetComponent<HeroController>()->mySkis->name, "002");
    EXPECT_EQ(page->textValueSkis->text(), "5000");

    page->ButtonCoinSkisClick();
    EXPECT_EQ(Modules::totalCoin, 1000);
    EXPECT_EQ(Modules::codeSkisUse, "002");
    EXPECT_EQ(Modules::listSkisUnlock, (Modules::StringList{"001", "002"}));
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisUnlock", true), "001;002");
    page->ButtonCoinSkisClick();  // now owned: the choice is saved
    EXPECT_EQ(SaveLoadData::LoadData("SaveSkisHero", true), "002");

    page->ButtonNextSkisClick(1);  // 10000 with 1000 coins
    page->ButtonCoinSkisClick();
    EXPECT_TRUE(page->ShowErrorSkis());
    EXPECT_EQ(Modules::codeSkisUse, "002");
    EXPECT_EQ(Modules::totalCoin, 1000);
}

// Both tabs alike: "not enough" belongs to the entry it happened on. Browsing away (or switching
// tabs) shows the next entry's own price at once and lets it be bought.
TEST_F(HeroPageTest, NotEnoughStaysWithItsEntryAndNeverBlocksAnotherOne) {
    struct Tab {
        const char* name;
        bool skis;
        int coins;       // enough for entry 002, not for 003
        const char* price2;
        const char* price3;
    };
    for (const Tab t : {Tab{"heroes", false, 12000, "10000", "20000"}, Tab{"boards", true, 6000, "5000", "10000"}}) {
        SCOPED_TRACE(t.name);
        Restart();
        Modules::totalCoin = t.coins;
        page->CallStart();
        if (t.skis) page->ButtonBuySkisClick(false);
        auto next = [&](int step) { t.skis ? page->ButtonNextSkisClick(step) : page->ButtonNextHeroClick(step); };
        auto buy = [&] { t.skis ? page->ButtonCoinSkisClick() : page->ButtonCoinHeroClick(); };
        auto error = [&] { return t.skis ? page->ShowErrorSkis() : page->ShowErrorHero(); };
        Text* label = (t.skis ? page->textValueSkis : page->textValueHero).get();
        const glm::vec4 rest = t.skis ? page->colorOriginButBuySkis : page->colorOriginButBuyHero;
        auto inUse = [&] { return t.skis ? Modules::codeSkisUse : Modules::codeHeroUse; };

        next(2);
        buy();
        ASSERT_TRUE(error());
        EXPECT_EQ(label->text(), En("heroNotEnough"));
        for (int i = 0; i < 30; ++i) Frame();  // 0.6 s into the error
        next(-1);
        EXPECT_FALSE(error());
        EXPECT_EQ(label->text(), t.price2);
        EXPECT_EQ(label->color, rest);
        buy();
        EXPECT_EQ(inUse(), "002");
        EXPECT_EQ(label->text(), En("heroSelected"));

        // Away to the other tab and back: the error does not wait there either, and a new one on
        // this entry runs its whole second, whatever the first one's timer had left.
        next(1);
        EXPECT_EQ(label->text(), t.price3);
        buy();
        ASSERT_TRUE(error());
        for (int i = 0; i < 30; ++i) Frame();
        t.skis ? page->ButtonBuyHeroClick(false) : page->ButtonBuySkisClick(false);
        t.skis ? page->ButtonBuySkisClick(false) : page->ButtonBuyHeroClick(false);
        EXPECT_FALSE(error());
        EXPECT_EQ(label->text(), t.price3);
        EXPECT_EQ(label->color, rest);
        buy();
        ASSERT_TRUE(error());
        for (int i = 0; i < 30; ++i) Frame();  // past the first error's second
        EXPECT_TRUE(error());
        EXPECT_EQ(label->text(), En("heroNotEnough"));
        // Coins found meanwhile: the click buys and the error goes at once.
        Modules::totalCoin += 20000;
        buy();
        EXPECT_FALSE(error());
        EXPECT_EQ(inUse(), "003");
        EXPECT_EQ(label->text(), En("heroSelected"));
        EXPECT_EQ(label->color, rest);
    }
}

// The rider on the hoverboard tab is the hero in use, not the locked one last browsed; back on the
// hero tab the browsed hero is shown again.
TEST_F(HeroPageTest, TheHoverboardRiderIsTheHeroInUse) {
    Modules::totalCoin = 10000;
    page->CallStart();
    page->ButtonNextHeroClick(2);  // 003: locked
    page->ButtonBuySkisClick(false);
    Frame();
    EXPECT_EQ(Shown(), "001");
    GameObject* copy = page->ShownHero();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<HeroController>()->mySkis->name, "001");
    EXPECT_EQ(copy->FindDescendant("PointSkis")->childCount(), 1u);
    int copies = 0;
    for (size_t i = 0; i < root->childCount(); ++i) copies += root->child(i)->name == "Hero";
    EXPECT_EQ(copies, 1);
    page->ButtonBuyHeroClick(false);
    EXPECT_EQ(Shown(), "003");

    page->ButtonNextHeroClick(-1);  // 002: bought, so in use
    page->ButtonCoinHeroClick();
    ASSERT_EQ(Modules::codeHeroUse, "002");
    page->ButtonBuySkisClick(false);
    EXPECT_EQ(Shown(), "002");
}

}  // namespace
}  // namespace rl
