// The leaderboards page: table answers shown as ranked rows, the loading panel, the post that gates
// the table reads, the count-up targets, and the end of a run reaching the page.
#include <string>

#include "ads/ads_controller.h"
#include "core/effect_up_score.h"
#include "core/save_load_data.h"
#include "frontend/page_achievement.h"
#include "frontend/text_loading.h"
#include "online/facebook_controller.h"
#include "platform/social/social_network.h"
#include "online_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl::testing {
namespace {

class PageAchievementTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        UseServer(server.Base());
        root = GameObject::Create("ContainAchievement");
        GameObject* cam = GameObject::Create("MainCamera", root);
        canvas = Canvas::Create("Canvas", root)->gameObject();
        {
            World::BuildScope scope;
            page = cam->AddComponent<PageAchievement>();
            page->textHighScore = Label("Score");
            page->textHighCoin = Label("Coins");
            page->textCoin = Label("TotalCoin");
            page->textKey = Label("TotalKey");
            // Only the run's or best score and coins count up; the total in textCoin has no such
            // component. Tests that read the two counting labels therefore run some frames first.
            for (Text* t : {page->textHighScore.get(), page->textHighCoin.get()})
                t->gameObject()->AddComponent<EffectUpScore>();
            page->doubleCoin = UiBuilder::AddButton("Double", canvas, "Double coins", {100.0f, 40.0f}, glm::vec4(1.0f));
            page->listTempCountry = ListTemplate("TempCountry");
            page->listTempWorld = ListTemplate("TempWorld");
            page->listTempMultiplayer = ListTemplate("TempMultiplayer");
            page->parentListCountry = GameObject::Create("TabCountry", canvas);
            page->parentListWorld = GameObject::Create("TabWorld", canvas);
            page->parentListMultiplayer = GameObject::Create("TabMultiplayer", canvas);
            // Each panel is a child of its own tab, with C for country, B for world and D for
            // multiplayer.
            page->panelLoadingC = LoadingPanel(page->parentListCountry.get(), "LoadingC");
            page->panelLoadingB = LoadingPanel(page->parentListWorld.get(), "LoadingB");
            page->panelLoadingD = LoadingPanel(page->parentListMultiplayer.get(), "LoadingD");
        }
        // HandleGameOver reaches the page through this pointer; the last test depends on it to see
        // `root` opened.
        Modules::containAchievement = root;
        Frames(1);
    }

    // Without a parent the label goes directly on the canvas; row fields and loading texts pass
    // their own.
    Text* Label(const char* name, GameObject* parent = nullptr) {
        return UiBuilder::AddLabel(name, parent ? parent : canvas, "", 20.0f);
    }
    // "List/Content/Item" with the row's "Avatar", "Name", "Score" and "Index".
    GameObject* ListTemplate(const char* name) {
        // The template's name matters beyond this helper: a built list is found under its tab by
        // the same name, as in "TabCountry/TempCountry".
        GameObject* list = UiBuilder::AddElement(name, canvas)->gameObject();
        GameObject* content = UiBuilder::AddElement("Content", list)->gameObject();
        Image* item = UiBuilder::AddImage("Item", content, {400.0f, 50.0f}, kRowColor);
        UiBuilder::AddImage("Avatar", item->gameObject(), {40.0f, 40.0f}, glm::vec4(1.0f));
        // These names are the paths RowText looks up, so renaming one here breaks the row checks.
        for (const char* field : {"Name", "Score", "Index"}) Label(field, item->gameObject());
        // The template itself stays hidden on the canvas; what a player sees is the list built
        // from it under a tab.
        list->SetActive(false);
        return list;
    }
    GameObject* LoadingPanel(GameObject* tab, const char* name) {
        GameObject* panel = UiBuilder::AddElement(name, tab)->gameObject();
        panel->AddComponent<TextLoading>()->textLoading = Label("Text", panel);
        panel->SetActive(false);
        return panel;
    }
    static std::string RowText(GameObject* row, const char* field) {
        return row->FindChildPath(field)->GetComponent<Text>()->text();
    }
    // Null until the board has a built list, so callers check the pointer or wait for BuiltList
    // before they read rows.
    GameObject* Rows(PageAchievement::Board board) const {
        GameObject* list = page->BuiltList(board);
        return list ? list->FindChildPath("Content") : nullptr;
    }
    // Opens the page as the menu would: shown first, then started. To open it again, a test hides
    // `root` beforehand. The last test doesn't use this, because there HandleGameOver must do the
    // opening.
    void Open() {
        root->SetActive(true);
        page->CallStart();
    }

    // The template row's colour, which untinted rows must keep; it serves as the reference when
    // the tint is checked.
    static constexpr glm::vec4 kRowColor{0.2f, 0.4f, 0.9f, 1.0f};
    // Destroyed only after TearDown has reset the world, so the server is still listening while
    // the page goes away.
    StandInServer server;
    GameObject* root = nullptr;
    GameObject* canvas = nullptr;
    PageAchievement* page = nullptr;
};

TEST_F(PageAchievementTest, ThirtyLinesShowRanksOneToThirtyInAnswerOrderWithOddRowsTinted) {
    std::string answer;
    // Scores fall by 7 a line, from 9000 down to 8797, so every row has a value of its own and a
    // swapped or repeated row would show.
    for (int i = 0; i < 30; ++i) answer += "p" + std::to_string(i) + ";Null;" + std::to_string(9000 - i * 7) + "\n";
    ASSERT_TRUE(page->ShowScoreRows(PageAchievement::Board::country, answer));
    GameObject* rows = Rows(PageAchievement::Board::country);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->childCount(), 30u);  // the closing line feed adds no row
    for (size_t i = 0; i < 30; ++i) {
        GameObject* row = rows->child(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(RowText(row, "Index"), std::to_string(i + 1));
        EXPECT_EQ(RowText(row, "Name"), "p" + std::to_string(i));
        EXPECT_EQ(RowText(row, "Score"), std::to_string(9000 - static_cast<int>(i) * 7));
        // `i` counts from zero, so the tinted rows are those with ranks 2, 4, 6 and so on. Row 1,
        // for example, has rank 2, score 8993 and the tint.
        EXPECT_EQ(row->GetComponent<Image>()->color, i % 2 == 1 ? page->colorListLine : kRowColor);
    }
    EXPECT_EQ(rows->parent()->parent(), page->parentListCountry.get());
    EXPECT_FALSE(page->panelLoadingC->activeSelf());
    // One avatar entry per row, even though every player here has "Null" for a picture.
    EXPECT_EQ(page->listAvatarCountry.size(), 30u);

    // A new answer replaces the list; a blank line leaves a gap in the ranks, a player without a
    // name shows as "No name", and a blank first line still uses the template row.
    GameObject* first = page->BuiltList(PageAchievement::Board::country);
    // Rank and tint both follow the line's position in the answer, not the row's place in the
    // list. Here ann is on line index 1 and the unnamed player on index 3, so the ranks are 2 and
    // 4 and both rows are tinted, although ann is the first child.
    ASSERT_TRUE(page->ShowScoreRows(PageAchievement::Board::country, "\nann;Null;50\n\nNull;Null;40\n"));
    Frames(1);
    // The old and the new list share one name, so this path leads to the new one only if the old
    // one no longer stands in the tab.
    EXPECT_EQ(World::Get().FindPath("ContainAchievement/Canvas/TabCountry/TempCountry"),
              page->BuiltList(PageAchievement::Board::country));
    EXPECT_NE(page->BuiltList(PageAchievement::Board::country), first);
    rows = Rows(PageAchievement::Board::country);
    ASSERT_EQ(rows->childCount(), 2u);
    EXPECT_EQ(RowText(rows->child(0), "Index"), "2");
    EXPECT_EQ(RowText(rows->child(0), "Name"), "ann");
    EXPECT_EQ(rows->child(0)->GetComponent<Image>()->color, page->colorListLine);
    EXPECT_EQ(RowText(rows->child(1), "Index"), "4");
    EXPECT_EQ(RowText(rows->child(1), "Name"), "No name");
    EXPECT_EQ(rows->child(1)->GetComponent<Image>()->color, page->colorListLine);
}

TEST_F(PageAchievementTest, NoDataShowsTheLoadingPanelAndABrokenAnswerKeepsWhatWasShown) {
    // "null" is the no-data answer: nothing is built, and since no earlier list exists the loading
    // panel takes its place.
    EXPECT_FALSE(page->ShowScoreRows(PageAchievement::Board::world, "null"));
    EXPECT_EQ(page->BuiltList(PageAchievement::Board::world), nullptr);
    ASSERT_TRUE(page->panelLoadingB->activeSelf());
    Text* loading = page->panelLoadingB->FindChildPath("Text")->GetComponent<Text>();
    EXPECT_EQ(loading->text(), "Loading");
    Frames(15);  // 0.3 s: the first dot
    EXPECT_EQ(loading->text(), "Loading.");

    ASSERT_TRUE(page->ShowScoreRows(PageAchievement::Board::world, "a;Null;30\nb;Null;20\n"));
    GameObject* shown = page->BuiltList(PageAchievement::Board::world);
    // The first line is well formed and the second has no fields. One bad line rejects the whole
    // answer, so "c" must not appear either, and the list already shown keeps the loading panel
    // away.
    EXPECT_FALSE(page->ShowScoreRows(PageAchievement::Board::world, "c;Null;90\nbroken\n"));
    EXPECT_EQ(page->BuiltList(PageAchievement::Board::world), shown);
    EXPECT_EQ(RowText(Rows(PageAchievement::Board::world)->child(0), "Name"), "a");
    EXPECT_FALSE(page->panelLoadingB->activeSelf());
}

TEST_F(PageAchievementTest, TableReadsWaitForASuccessfulPostAndStartAtOnceAfterOne) {
    server.Answer("GetScoreCountryRL.php", "maya;Null;18750\ntheo;Null;12400\n");
    server.Answer("GetDataMultiplayerRL.php", "jonas;Null;5200\n");
    server.Answer("GetScoreRL.php", "avery;Null;20000\n");

    // 1. The post fails: the tables keep their loading panels and are never asked for.
    server.Answer("PostScoreRL.php", "error");
    Open();
    EXPECT_TRUE(page->panelLoadingC->activeSelf());
    EXPECT_TRUE(page->panelLoadingD->activeSelf());
    // The form is recorded before the answer is sent, so this wait shows only that the post went
    // out.
    ASSERT_TRUE(RunUntil([&] { return server.Forms("PostScoreRL.php").size() == 1; }));
    Frames(150);  // three seconds of one-second checks
    EXPECT_FALSE(page->statusPost);
    // Table reads are posted forms too, so an empty record means that the page never sent one.
    EXPECT_TRUE(server.Forms("GetScoreCountryRL.php").empty());
    EXPECT_TRUE(page->panelLoadingC->activeSelf());

    // 2. The next opening posts again; "Done" lets the reads start.
    root->SetActive(false);
    server.Answer("PostScoreRL.php", "Done");
    Open();
    // The three tables are filled by separate requests, so the wait holds until the last of them
    // has arrived, in whatever order.
    ASSERT_TRUE(RunUntil([&] {
        return page->BuiltList(PageAchievement::Board::country) && page->BuiltList(PageAchievement::Board::multiplayer) &&
               page->BuiltList(PageAchievement::Board::world);
    }));
    EXPECT_TRUE(page->statusPost);
    EXPECT_EQ(RowText(Rows(PageAchievement::Board::country)->child(1), "Name"), "theo");
    EXPECT_EQ(RowText(Rows(PageAchievement::Board::multiplayer)->child(0), "Name"), "jonas");
    EXPECT_FALSE(page->panelLoadingC->activeSelf());

    // 3. After that success the reads go out with the opening itself, whatever the new post answers.
    root->SetActive(false);
    server.Answer("PostScoreRL.php", "error");
    Open();
    // Checked before any frame has run, so no new answer can have been handled yet.
    EXPECT_FALSE(page->panelLoadingC->activeSelf());  // the old list shows until a new one comes
    // Counts run over the whole test: the reads went out in steps 2 and 3, the posts in all three.
    // statusPost was still true from step 2 when the page opened, which let the reads start; it
    // turns false once the "error" answer has been handled.
    ASSERT_TRUE(RunUntil([&] {
        return server.Forms("GetScoreCountryRL.php").size() == 2 && server.Forms("GetDataMultiplayerRL.php").size() == 2 &&
               server.Forms("PostScoreRL.php").size() == 3 && !page->statusPost;
    }));
}

TEST_F(PageAchievementTest, WithoutAServerTheTablesSayNoConnectionRetryCalmlyAndFillWhenItIsBack) {
    using Board = PageAchievement::Board;
    const Board boards[] = {Board::country, Board::world, Board::multiplayer};
    // Finds the text of the panel that belongs to a board; the panels' letters don't follow the
    // boards' order.
    auto label = [this](Board b) {
        GameObject* panel = b == Board::country ? page->panelLoadingC.get()
                            : b == Board::world ? page->panelLoadingB.get()
                                                : page->panelLoadingD.get();
        return panel->FindChildPath("Text")->GetComponent<Text>();
    };
    server.Answer("GetScoreCountryRL.php", "maya;Null;18750\n");
    server.Answer("GetDataMultiplayerRL.php", "jonas;Null;5200\n");
    server.Answer("GetScoreRL.php", "avery;Null;20000\n");
    server.Answer("PostScoreRL.php", "Done");
    // Half a second is 25 frames of 0.02 s, which keeps several retries within a short run of
    // frames.
    page->retryTime = 0.5f;

    // 1. Nothing listens: the failed post turns every loading panel into "NO CONNECTION", which
    // stays put (no dots) while the post is tried again.
    UseServer("http://127.0.0.1:1/");
    Open();
    ASSERT_TRUE(RunUntil([&] {
        return page->ShowsNoConnection(Board::country) && page->ShowsNoConnection(Board::world) &&
               page->ShowsNoConnection(Board::multiplayer);
    }));
    Frames(60);  // 1.2 s: two more tries, and the loading animation would have moved on
    for (Board b : boards) {
        EXPECT_EQ(label(b)->text(), "NO CONNECTION");
        EXPECT_TRUE(label(b)->gameObject()->activeInHierarchy());
    }

    // 2. The server is back: the next try posts once, and the tables fill.
    UseServer(server.Base());
    ASSERT_TRUE(RunUntil([&] {
        return page->BuiltList(Board::country) && page->BuiltList(Board::world) && page->BuiltList(Board::multiplayer);
    }));
    // Runs past two more retry periods, so a retry left over from the outage would show up in the
    // counts below.
    Frames(60);
    EXPECT_EQ(server.Forms("PostScoreRL.php").size(), 1u);
    EXPECT_EQ(server.Forms("GetScoreCountryRL.php").size(), 1u);
    for (Board b : boards) EXPECT_FALSE(page->ShowsNoConnection(b));
    EXPECT_FALSE(page->panelLoadingC->activeSelf());
    EXPECT_FALSE(page->IsInvoking("RetryPost"));

    // 3. A failed read (no body) keeps the list it would have replaced, and is tried again.
    server.Answer("GetScoreCountryRL.php", "");
    root->SetActive(false);
    Open();
    GameObject* kept = page->BuiltList(Board::country);
    // Waiting for the scheduled retry as well as the second form makes sure the page has handled
    // the empty answer, not just sent the request.
    ASSERT_TRUE(RunUntil([&] { return server.Forms("GetScoreCountryRL.php").size() == 2 && page->IsInvoking("RetryCountry"); }));
    EXPECT_EQ(page->BuiltList(Board::country), kept);
    EXPECT_TRUE(kept->activeSelf());
    EXPECT_FALSE(page->ShowsNoConnection(Board::country));
    server.Answer("GetScoreCountryRL.php", "theo;Null;12400\n");
    // `kept` is only compared by address here; once the new list replaces it, it must not be read
    // any more.
    ASSERT_TRUE(RunUntil([&] { return page->BuiltList(Board::country) != kept; }));
    // One read from step 2, the failed one and the retry that succeeded.
    EXPECT_EQ(server.Forms("GetScoreCountryRL.php").size(), 3u);
    EXPECT_EQ(RowText(Rows(Board::country)->child(0), "Name"), "theo");

    // 4. Hidden, the page asks nothing more.
    server.Answer("GetScoreCountryRL.php", "");
    root->SetActive(false);
    Open();
    ASSERT_TRUE(RunUntil([&] { return page->IsInvoking("RetryCountry"); }));
    root->SetActive(false);
    // The condition never holds, so this simply runs frames for 0.3 s of real time, enough for a
    // stray transfer to arrive; the false result is expected.
    RunUntil([] { return false; }, 0.3);
    Frames(100);
    // The three reads up to step 3 plus the one from this opening. The 100 frames above cover 2 s,
    // or four retry periods, without adding another.
    EXPECT_EQ(server.Forms("GetScoreCountryRL.php").size(), 4u);
    EXPECT_FALSE(page->IsInvoking("RetryCountry"));
}

TEST_F(PageAchievementTest, TheLoginButtonIsOfferedOnlyWhenTheSocialServiceCanBeReached) {
    page->butLoginFB = UiBuilder::AddButton("Login", canvas, "Log in", {100.0f, 40.0f}, glm::vec4(1.0f));
    // Table reads get an empty text in this test, which doesn't matter for the login button.
    server.Answer("PostScoreRL.php", "Done");
    struct Case {
        const char* name;
        bool controller;
        bool serverAddress;
        bool offered;
    };
    // The button needs both a controller and a server address; each of the first two cases takes
    // away one of them.
    for (const Case& c : {Case{"no score server", true, false, false}, Case{"no controller", false, true, false},
                          Case{"both", true, true, true}}) {
        SCOPED_TRACE(c.name);
        SocialNetwork::Reset();
        root->SetActive(false);
        // Both references are cleared so that a controller from an earlier case can't count for
        // this one.
        page->fbController = nullptr;
        Modules::facebookController = nullptr;
        // Restores the address that the first case clears.
        UseServer(server.Base());
        if (!c.serverAddress) Modules::linkPost.clear();  // as with --no-server
        GameObject* social = nullptr;
        if (c.controller) {
            social = GameObject::Create("FacebookController");
            social->AddComponent<FacebookController>();
        }
        Open();
        EXPECT_EQ(page->butLoginFB->interactable, c.offered);
        EXPECT_EQ(page->LoginPossible(), c.offered);
        if (social) Destroy(social);
        Frames(1);
    }
    SocialNetwork::Reset();
}

TEST_F(PageAchievementTest, CountsUpTheBestFromTheMenuAndTheRunAfterARun) {
    server.Answer("PostScoreRL.php", "Done");
    struct Case {
        bool afterRun;
        const char* score;
        const char* coins;
    };
    // The same totals and run values are set for both cases, and only showScorePlay decides which
    // pair is counted up.
    for (const Case& c : {Case{false, "4321", "250"}, Case{true, "777", "33"}}) {
        SCOPED_TRACE(c.afterRun);
        root->SetActive(false);
        Modules::totalScore = 4321.0f;
        Modules::totalCoin = 250;
        Modules::scorePlayer = 777.0f;
        Modules::coinPlayer = 33;
        Modules::showScorePlay = c.afterRun;
        Open();
        // Opening the page uses the flag up, so a later opening from the menu shows the best
        // again.
        EXPECT_FALSE(Modules::showScorePlay);
        // 0.6 s of game time, by which the count-up has reached its target.
        Frames(30);
        EXPECT_EQ(page->textHighScore->text(), c.score);
        EXPECT_EQ(page->textHighCoin->text(), c.coins);
        EXPECT_EQ(page->textCoin->text(), "250");
        // Without an ad controller no video can be asked for: the offer stays closed after a run too.
        EXPECT_FALSE(page->doubleCoin->interactable);
        EXPECT_FALSE(page->IsInvoking("BlinkDoubleCoin"));
    }
}

TEST_F(PageAchievementTest, AfterARunTheOfferBlinksAndAWatchedVideoPaysTheRunsCoinsOnce) {
    server.Answer("PostScoreRL.php", "Done");
    // The offer needs an ad controller as well as a finished run; the first opening below has only
    // the controller.
    GameObject::Create("Ads")->AddComponent<ADSController>();
    Image* image = page->doubleCoin->gameObject()->GetComponent<Image>();
    Modules::showScorePlay = false;
    Open();
    EXPECT_FALSE(page->doubleCoin->interactable);  // from the menu: nothing to double
    EXPECT_EQ(image->color, page->colorBlinkCoinA);

    root->SetActive(false);
    Modules::totalCoin = 250;
    Modules::coinPlayer = 33;
    Modules::showScorePlay = true;
    Open();
    EXPECT_TRUE(page->doubleCoin->interactable);
    const glm::vec4 first = image->color;
    Frames(26);  // 0.52 s: one blink
    EXPECT_NE(image->color, first);

    // This notes which reward the video is for; the test then calls ReceiveDoubleCoins itself in
    // place of a video's end.
    page->DoubleCoins();
    EXPECT_EQ(Modules::itemBonusViewAds, "DoubleCoins");
    page->ReceiveDoubleCoins(false);  // a video that did not load or was not watched to the end
    EXPECT_EQ(Modules::totalCoin, 250);
    page->ReceiveDoubleCoins(true);
    // The repeated success must pay nothing: 250 + 33 = 283, where a second payment would give
    // 316.
    page->ReceiveDoubleCoins(true);
    EXPECT_EQ(Modules::totalCoin, 283);
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "283");  // kept if the game closes now
    EXPECT_EQ(page->textCoin->text(), "283");
    EXPECT_FALSE(page->doubleCoin->interactable);
    EXPECT_FALSE(page->IsInvoking("BlinkDoubleCoin"));
    EXPECT_EQ(image->color, page->colorBlinkCoinA);
    Frames(30);
    // The run's own coins count up to their doubled value, 33 + 33, while textCoin shows the
    // player's total.
    EXPECT_EQ(page->textHighCoin->text(), "66");
}

TEST_F(PageAchievementTest, TheEndOfARunWithBoxesButNoBoxPageOpensTheLeaderboards) {
    server.Answer("PostScoreRL.php", "Done");
    Modules::containMainGame = GameObject::Create("ContainMainGame");
    root->SetActive(false);
    Modules::totalScore = 900.0f;
    Modules::scorePlayer = 400.0f;
    Modules::coinPlayer = 12;
    // Boxes were collected, but the test sets up no page to open them on, so the run's end has to
    // go on to the leaderboards.
    Modules::totalMysteryBox = 2;
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(Modules::containMainGame->activeSelf());
    EXPECT_FALSE(Modules::showScorePlay);  // taken by the page's opening
    Frames(30);
    // The run's 400 rather than the best of 900 shows that the page was opened as after a run.
    EXPECT_EQ(page->textHighScore->text(), "400");
}

}  // namespace
}  // namespace rl::testing
