#include "frontend/page_achievement.h"

#include <cmath>
#include <string>

#include "ads/ads_controller.h"
#include "core/effect_up_score.h"
#include "core/modules.h"
#include "core/number_text.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_keys.h"
#include "frontend/dialog_texts.h"
#include "frontend/page_main_game.h"
#include "frontend/text_loading.h"
#include "online/avatar_picture.h"
#include "online/facebook_controller.h"
#include "online/score_requests.h"
#include "online/score_rows.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/blob_shadow.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "runner/hero_controller.h"

namespace rl {
namespace {

constexpr float kCheckPeriod = 1.0f;  // the social and score-post checks
constexpr float kBlinkPeriod = 0.5f;
constexpr const char* kNullName = "Null";  // what the server keeps for a player without a name
constexpr const char* kNoConnectionLabel = "TextNoConnection";  // a loading panel's child, when built

void Show(const Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}
void SetLabel(const Handle<Text>& t, std::string text) {
    if (Text* label = t.get()) label->SetText(std::move(text));
}
FacebookController* Social(const Handle<Component>& controller) {
    return dynamic_cast<FacebookController*>(controller.get());
}
constexpr PageAchievement::Board kBoards[] = {PageAchievement::Board::country, PageAchievement::Board::world,
                                              PageAchievement::Board::multiplayer};
const char* RetryName(PageAchievement::Board board) {
    switch (board) {
        case PageAchievement::Board::world: return "RetryWorld";
        case PageAchievement::Board::multiplayer: return "RetryMultiplayer";
        case PageAchievement::Board::country:
        default: return "RetryCountry";
    }
}

}  // namespace

void PageAchievement::RegisterOperations() {
    OperationRegistry::Register<PageAchievement>("CallStart", &PageAchievement::CallStart);
    OperationRegistry::Register<PageAchievement>("ChangeAllLanguage", &PageAchievement::ChangeAllLanguage);
    TextLoading::RegisterOperations();
}

void PageAchievement::Awake() { RegisterOperations(); }

bool PageAchievement::PageShown() const {
    const GameObject* page = Modules::containAchievement.get();
    return page ? page->activeInHierarchy() : gameObject()->activeInHierarchy();
}

// ------------------------------------------------------------------ texts

void PageAchievement::ChangeAllLanguage() {
    struct Entry {
        Handle<Text>* label;
        const char* key;
    };
    const Entry entries[] = {
        {&textPlay, "menuPlay"},
        {&textScore, "topScore"},
        {&textDoubleCoin, "topDoubleCoin"},
        {&textNoName, "topNoName"},
        {&textTopFriendA, "topTopFriend"},
        {&textTopFriendB, "topTopFriend"},
        {&textTopFriendC, "topTopFriend"},
        {&textTopCountryA, "topTopCountry"},
        {&textTopCountryB, "topTopCountry"},
        {&textTopCountryC, "topTopCountry"},
        {&textTopWorldA, "topTopWorld"},
        {&textTopWorldB, "topTopWorld"},
        {&textTopWorldC, "topTopWorld"},
        {&textTopMultiplayerA, "topTopMultiplayer"},
        {&textTopMultiplayerB, "topTopMultiplayer"},
        {&textTopMultiplayerC, "topTopMultiplayer"},
        {&textLoadingA, "topLoading"},
        {&textLoadingB, "topLoading"},
        {&textLoadingC, "topLoading"},
        {&textLoadingD, "topLoading"},
        {&textLoginFB, "topLoginFacebook"},
    };
    for (const Entry& e : entries) DialogHelpers::SetText(e.label->get(), e.key);
    for (Board board : kBoards)
        if (Refs(board).offline) ShowNoConnection(board);
    if (Text* note = textNoteBonus.get()) {
        note->font = FontRole::A;
        note->SetText(DialogTexts::Get("topNoteGetStart", Modules::indexLanguage) + " 10000 " +
                      DialogTexts::Get("topNoteGetEnd", Modules::indexLanguage));
    }
}

// ------------------------------------------------------------------ opening

void PageAchievement::CallStart() {
    startedFrame_ = Time::frameCount();
    ChangeAllLanguage();
    // The count-up and the "Double coins" offer.
    CancelInvoke("BlinkDoubleCoin");
    doublePaid_ = false;
    const bool afterRun = Modules::showScorePlay;
    Button* doubleButton = doubleCoin.get();
    if (afterRun && RewardedVideoAvailable()) {
        if (doubleButton) doubleButton->SetInteractable(true);
        BlinkDoubleCoin();
    } else {
        SetDoubleCoinColors(false);
        if (doubleButton) doubleButton->SetInteractable(false);
    }
    StartCount(textHighScore, afterRun ? Modules::scorePlayer : Modules::totalScore);
    StartCount(textHighCoin, static_cast<float>(afterRun ? Modules::coinPlayer : Modules::totalCoin));
    SetLabel(textKey, WholeText(Modules::totalKey));
    SetLabel(textCoin, WholeText(Modules::totalCoin));
    SetLabel(fbScore, WholeText(Modules::totalScore));
    ShowHero(afterRun);
    Modules::showScorePlay = false;
    // A table without a list shows its loading panel; one with a list shows it until a new
    // answer replaces it.
    for (Board board : kBoards) {
        BoardRefs b = Refs(board);
        b.offline = false;
        CancelInvoke(RetryName(board));
        if (GameObject* built = b.built.get()) {
            built->SetActive(true);
            ShowLoading(b.loading, false);
        } else {
            ShowLoading(b.loading, true);
        }
    }
    // The social network: a fresh handshake with its component, and its older friends list gone.
    if (!fbController) fbController = Modules::facebookController;
    // Without a social service (no score server) the login could only fail: the button is greyed.
    if (Button* login = butLoginFB.get()) login->SetInteractable(LoginPossible());
    if (FacebookController* social = Social(fbController)) {
        social->isPostDone = social->isGetDone = social->getEnemy = false;
        if (GameObject* old = social->panelGetInfo.get()) Destroy(old);
        social->panelGetInfo = nullptr;
    }
    if (LoggedIn()) {
        Show(panelFBLogin, false);
        ShowLoading(panelLoadingA, true);
    } else {
        Show(panelFBLogin, true);
        ShowLoading(panelLoadingA, false);
    }
    CancelInvoke("PostScoreFacebook");
    CancelInvoke("GetScoreFacebook");
    CancelInvoke("GetBoardScoreFacebook");
    PostScoreFacebook();
    GetScoreFacebook();
    InvokeRepeating("GetBoardScoreFacebook", 0.0f, kCheckPeriod, [this] { GetBoardScoreFacebook(); });
    // The score server: post, then the tables once a post has succeeded.
    if (Button* shop = butShop.get()) shop->SetInteractable(static_cast<bool>(Modules::containShopItem));
    CancelInvoke("RetryPost");
    if (PageShown() && !postRunning_) StartCoroutine(PostScoreRoutine());
    CancelInvoke("PostScoreWorld");
    PostScoreWorld();
}

void PageAchievement::StartCount(const Handle<Text>& label, float target) {
    Text* t = label.get();
    if (!t) return;
    EffectUpScore* count = t->gameObject()->GetComponent<EffectUpScore>();
    if (!count) count = t->gameObject()->AddComponent<EffectUpScore>();
    count->StartEffect(target);
}

void PageAchievement::ShowHero(bool afterRun) {
    if (GameObject* old = mainCharacter.get()) {
        if (HeroController* hero = old->GetComponent<HeroController>())
            if (BlobShadow* shadow = hero->myShadow.get()) Destroy(shadow->gameObject());
        Destroy(old);
    }
    mainCharacter = nullptr;
    HeroController* templ = Modules::FindHeroTemplate(Modules::codeHeroUse);
    if (!templ) return;
    // After a run the hero shows its stunned model; a hero without one shows itself.
    GameObject* source = afterRun && templ->modelIdelStun ? templ->modelIdelStun.get() : templ->gameObject();
    GameObject* page = Modules::containAchievement.get();
    GameObject* copy = Instantiate(source, page ? page : gameObject());
    copy->transform().SetPosition(pointShowHero);
    copy->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    copy->transform().localScale = scaleShowHero;
    copy->SetActive(true);
    mainCharacter = copy;
    if (HeroController* hero = copy->GetComponent<HeroController>()) {
        hero->SetupShowMenu(2);
        hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true);
    }
}

void PageAchievement::ShowLoading(const Handle<GameObject>& panel, bool on) {
    GameObject* g = panel.get();
    if (!g) return;
    g->SetActive(on);
    if (!on) return;
    if (Text* off = Modules::FindChildText(g, kNoConnectionLabel)) off->gameObject()->SetActive(false);
    if (TextLoading* loading = g->GetComponent<TextLoading>()) {
        if (Text* t = loading->textLoading.get()) t->gameObject()->SetActive(true);
        loading->CallStart();
    }
}

// The animation stops and the panel says why nothing comes; a list on show stays instead.
void PageAchievement::ShowNoConnection(Board board) {
    BoardRefs b = Refs(board);
    if (GameObject* built = b.built.get(); built && built->activeSelf()) {
        b.offline = false;
        return;
    }
    b.offline = true;
    GameObject* g = b.loading.get();
    if (!g) return;
    g->SetActive(true);
    TextLoading* loading = g->GetComponent<TextLoading>();
    if (loading) loading->CancelInvoke("UpdateText");
    Text* animated = loading ? loading->textLoading.get() : nullptr;
    // The panel's own label for it when it has one, else the animated text says it.
    if (Text* off = Modules::FindChildText(g, kNoConnectionLabel)) {
        if (animated) animated->gameObject()->SetActive(false);
        off->gameObject()->SetActive(true);
        DialogHelpers::SetText(off, "menuNoConnection");
    } else {
        DialogHelpers::SetText(animated, "menuNoConnection");
    }
}

bool PageAchievement::ShowsNoConnection(Board board) const {
    switch (board) {
        case Board::world: return offlineWorld_;
        case Board::multiplayer: return offlineMultiplayer_;
        case Board::country:
        default: return offlineCountry_;
    }
}

bool PageAchievement::LoggedIn() const { return Modules::fbID != kNullName; }

bool PageAchievement::LoginPossible() const { return Social(fbController) && FacebookController::LoginPossible(); }

// ------------------------------------------------------------------ the social network

void PageAchievement::PostScoreFacebook() {
    if (!LoggedIn()) {
        Invoke("PostScoreFacebook", kCheckPeriod, [this] { PostScoreFacebook(); });
        return;
    }
    if (Image* avatar = fbAvatar.get(); avatar && Modules::fbMyAvatar)
        avatar->SetSprite(AvatarPicture::AvatarSprite(Modules::fbMyAvatar));
    SetLabel(fbName, Modules::fbName);
    SetLabel(fbScore, WholeText(Modules::totalScore));
    SetLabel(fbIndex, "1");
    if (FacebookController* social = Social(fbController)) social->PostScore(true);
}

void PageAchievement::GetScoreFacebook() {
    FacebookController* social = Social(fbController);
    if (!social || !social->isPostDone) {
        Invoke("GetScoreFacebook", kCheckPeriod, [this] { GetScoreFacebook(); });
        return;
    }
    social->GetScores();
    social->isPostDone = false;
}

void PageAchievement::GetBoardScoreFacebook() {
    FacebookController* social = Social(fbController);
    GameObject* list = social ? social->panelGetInfo.get() : nullptr;
    if (!list || !social->isGetDone) return;
    list->SetParent(parentListFriend.get(), false);
    if (RectTransform* rt = list->GetComponent<RectTransform>())
        rt->anchoredPosition = glm::vec2(pointListFriend.x, pointListFriend.y);
    else
        list->transform().localPosition = pointListFriend;
    list->SetActive(true);
    // The own row shows the player's place among the friends, once the list says it.
    if (social->ownRank > 0) SetLabel(fbIndex, std::to_string(social->ownRank));
    Show(panelFBLogin, false);
    ShowLoading(panelLoadingA, false);
    social->isGetDone = false;
}

// ------------------------------------------------------------------ the score server

Routine PageAchievement::PostScoreRoutine() {
    // A post still in flight is not started again: both would carry the same race counters, which
    // the server would then add twice. Hiding the page ends the routine without reaching its last
    // line, so OnDisable clears the flag.
    postRunning_ = true;
    co_await ScoreRequests::PostScore(statusPost);
    postRunning_ = false;
    if (statusPost) co_return;
    // Not stored (no server, no answer, or a refusal): the tables waiting for it say so, and the
    // post goes again a while later; PostScoreWorld reads the tables once one succeeds.
    for (Board board : kBoards)
        if (!Refs(board).read) ShowNoConnection(board);
    Invoke("RetryPost", retryTime, [this] {
        if (PageShown() && !postRunning_) StartCoroutine(PostScoreRoutine());
    });
}

void PageAchievement::PostScoreWorld() {
    if (!statusPost) {
        Invoke("PostScoreWorld", kCheckPeriod, [this] { PostScoreWorld(); });
        return;
    }
    if (!PageShown()) return;
    // The world table is read as well: its tab is offered like the other two.
    StartBoardRead(Board::country);
    StartBoardRead(Board::multiplayer);
    StartBoardRead(Board::world);
}

void PageAchievement::StartBoardRead(Board board) {
    BoardRefs b = Refs(board);
    if (b.read) StopCoroutine(b.read);
    auto take = [this, board](const std::string& answer) {
        Refs(board).read = 0;
        ShowScoreRows(board, answer);
        // A failed read is tried again while the page is shown; the list or "NO CONNECTION" stays.
        if (answer.empty()) Invoke(RetryName(board), retryTime, [this, board] { RetryRead(board); });
    };
    switch (board) {
        case Board::country: b.read = StartCoroutine(ScoreRequests::GetScoreCountry(take)); break;
        case Board::world: b.read = StartCoroutine(ScoreRequests::GetScore(take)); break;
        case Board::multiplayer: b.read = StartCoroutine(ScoreRequests::GetDataMultiplayer(take)); break;
    }
}

void PageAchievement::RetryRead(Board board) {
    if (PageShown()) StartBoardRead(board);
}

PageAchievement::BoardRefs PageAchievement::Refs(Board board) {
    switch (board) {
        case Board::world:
            return {listTempWorld, parentListWorld, pointListWorld, panelLoadingB, panelTopWorld, listAvatarWorld,
                    generationWorld_, readWorld_, offlineWorld_};
        case Board::multiplayer:
            return {listTempMultiplayer, parentListMultiplayer, pointListMultiplayer, panelLoadingD,
                    panelTopMultiplayer, listAvatarMultiPlayer, generationMultiplayer_, readMultiplayer_,
                    offlineMultiplayer_};
        case Board::country:
        default:
            return {listTempCountry, parentListCountry, pointListCountry, panelLoadingC, panelTopCountry,
                    listAvatarCountry, generationCountry_, readCountry_, offlineCountry_};
    }
}

GameObject* PageAchievement::BuiltList(Board board) const {
    switch (board) {
        case Board::world: return panelTopWorld.get();
        case Board::multiplayer: return panelTopMultiplayer.get();
        case Board::country:
        default: return panelTopCountry.get();
    }
}

bool PageAchievement::ShowScoreRows(Board board, std::string_view answer) {
    BoardRefs b = Refs(board);
    bool complete = true;
    if (answer.empty()) {  // the request failed: what is on show stays, else the panel says so
        ShowNoConnection(board);
        return false;
    }
    const std::vector<ScoreRows::Row> rows = ScoreRows::Parse(answer, &complete);
    if (ScoreRows::IsNoData(answer) || (complete && rows.empty())) {
        // No data: the loading panel in place of an older list (it comes back with the next opening).
        if (GameObject* old = b.built.get()) old->SetActive(false);
        b.offline = false;
        ShowLoading(b.loading, true);
        return false;
    }
    // A broken answer (a line of fewer than three fields) is not shown in part: the rows before the
    // bad line would be taken for the whole table. What was shown stays.
    if (!complete) return false;
    GameObject* temp = b.temp.get();
    if (!temp) return false;

    GameObject* list = Instantiate(temp, b.parent.get());
    GameObject* content = Modules::FindChildObject(list, "Content");
    GameObject* item = Modules::FindChildObject(content, "Item");
    if (!item) {
        Destroy(list);
        return false;
    }
    const Image* itemImage = item->GetComponent<Image>();
    const glm::vec4 rowColor = itemImage ? itemImage->color : glm::vec4(1.0f);
    const std::string noName = DialogTexts::Get("topNoName", Modules::indexLanguage);

    ++b.generation;
    b.avatars.clear();
    const int generation = b.generation;
    const bool shown = PageShown();
    for (size_t k = 0; k < rows.size(); ++k) {
        const ScoreRows::Row& r = rows[k];
        // The template row is the first row even when the answer starts with a blank line.
        GameObject* row = k == 0 ? item : Instantiate(item, content);
        if (Image* bg = row->GetComponent<Image>()) bg->color = (r.rank - 1) % 2 == 1 ? colorListLine : rowColor;
        if (Text* name = Modules::FindChildText(row, "Name")) name->SetText(r.name == kNullName ? noName : r.name);
        const size_t slot = b.avatars.size();
        b.avatars.emplace_back();
        if (shown)
            if (GameObject* a = Modules::FindChildObject(row, "Avatar"))
                if (Image* avatar = a->GetComponent<Image>())
                    StartCoroutine(AvatarPicture::Load(r.avatar, Handle<Image>(avatar),
                                                       [this, board, generation, slot](TexturePtr picture) {
                                                           BoardRefs now = Refs(board);
                                                           if (now.generation == generation &&
                                                               slot < now.avatars.size())
                                                               now.avatars[slot] = std::move(picture);
                                                       }));
        if (Text* score = Modules::FindChildText(row, "Score")) score->SetText(r.score);
        if (Text* index = Modules::FindChildText(row, "Index")) index->SetText(std::to_string(r.rank));
    }
    if (RectTransform* rt = list->GetComponent<RectTransform>())
        rt->anchoredPosition = glm::vec2(b.point.x, b.point.y);
    else
        list->transform().localPosition = b.point;
    list->SetActive(true);
    if (GameObject* old = b.built.get()) Destroy(old);
    b.built = list;
    b.offline = false;
    ShowLoading(b.loading, false);
    return true;
}

// ------------------------------------------------------------------ tabs

void PageAchievement::ShowTab(int tab) {
    const Handle<GameObject>* parents[] = {&parentListFriend, &parentListCountry, &parentListWorld,
                                           &parentListMultiplayer};
    const Handle<Button>* tabs[] = {&butTabFriend, &butTabCountry, &butTabWorld, &butTabMultiplayer};
    // Each tab shows its own table only (the world table included, so two never overlap).
    for (int i = 0; i < 4; ++i) {
        Show(*parents[i], i == tab);
        if (Button* b = tabs[i]->get())
            if (Image* img = b->gameObject()->GetComponent<Image>()) img->color = i == tab ? colorTabOn : colorTabOff;
    }
}

void PageAchievement::ButtonTopFacebookClick() {
    DialogHelpers::PlayButtonSound();
    ShowTab(0);
}
void PageAchievement::ButtonTopCountryClick() {
    DialogHelpers::PlayButtonSound();
    ShowTab(1);
}
void PageAchievement::ButtonTopWorldClick() {
    DialogHelpers::PlayButtonSound();
    ShowTab(2);
}
void PageAchievement::ButtonTopMultiplayerClick() {
    DialogHelpers::PlayButtonSound();
    ShowTab(3);
}

// ------------------------------------------------------------------ leaving

void PageAchievement::ButtonPlayClick() {
    DialogHelpers::PlaySound(Modules::audioTapPlay);
    Modules::autoTapPlay = true;
    Show(Modules::containMainGame, true);
    Show(Modules::containAchievement, false);
    PageMainGame* main = PageMainGame::Find();
    if (!main) return;
    if (Modules::statusGame == StatusGame::over) main->ResetGame();
    else main->CheckTapNow();
}

void PageAchievement::ButtonGoHomeClick() {
    DialogHelpers::PlayButtonSound();
    Show(Modules::containMainGame, true);
    Show(Modules::containAchievement, false);
    if (Modules::statusGame != StatusGame::over) return;
    if (PageMainGame* main = PageMainGame::Find()) main->ResetGame();
}

void PageAchievement::ButtonShopClick() {
    DialogHelpers::PlayButtonSound();
    GameObject* shop = Modules::containShopItem.get();
    if (!shop) return;  // the shop page is not in the scene (its button is disabled then)
    shop->SetActive(true);
    Show(Modules::containAchievement, false);
    OperationRegistry::Invoke(Modules::FindChildObject(shop, "MainCamera"), "CallStart");
}

void PageAchievement::ButtonLoginFacebook() {
    DialogHelpers::PlayButtonSound();
    if (!LoginPossible()) return;
    const Handle<PageAchievement> self(this);
    if (FacebookController* social = Social(fbController))
        social->FBlogin([self] {
            if (PageAchievement* page = self.get(); page && page->PageShown())
                SetLabel(page->textCoin, WholeText(Modules::totalCoin));  // the login gift, if it was paid
        });
}

// ------------------------------------------------------------------ "Double coins"

bool PageAchievement::RewardedVideoAvailable() {
    // Videos come through the scene's ad controller; without one the offer stays disabled after a
    // run too, since a button that can never pay would only disappoint.
    return ADSController::Instance.get() != nullptr;
}

void PageAchievement::DoubleCoins() {
    // The network may answer after the page is gone: the handler holds the page by handle.
    const Handle<PageAchievement> self(this);
    ADSController::WatchRewardedVideo("DoubleCoins", [self](bool watched) {
        if (PageAchievement* page = self.get()) page->ReceiveDoubleCoins(watched);
    });
}

void PageAchievement::ReceiveDoubleCoins(bool watched) {
    if (!watched || doublePaid_ || !PageShown()) return;
    doublePaid_ = true;  // one offer pays once, whatever the ad network reports after it
    Modules::totalCoin += Modules::coinPlayer;
    // Saved now: the page may be the last thing the player sees before closing the game.
    Modules::SaveCoin();
    SetLabel(textCoin, WholeText(Modules::totalCoin));
    StartCount(textHighCoin, 2.0f * static_cast<float>(Modules::coinPlayer));
    SetDoubleCoinColors(false);
    if (Button* b = doubleCoin.get()) b->SetInteractable(false);
    CancelInvoke("BlinkDoubleCoin");
}

void PageAchievement::SetDoubleCoinColors(bool colorsB) {
    Button* b = doubleCoin.get();
    if (!b) return;
    if (Image* img = b->gameObject()->GetComponent<Image>()) img->color = colorsB ? colorBlinkCoinB : colorBlinkCoinA;
    if (Text* t = Modules::FindChildText(b->gameObject(), "Text"))
        t->color = colorsB ? colorBlinkTextB : colorBlinkTextA;
}

void PageAchievement::BlinkDoubleCoin() {
    Button* b = doubleCoin.get();
    const Image* img = b ? b->gameObject()->GetComponent<Image>() : nullptr;
    SetDoubleCoinColors(img && img->color == colorBlinkCoinA);
    Invoke("BlinkDoubleCoin", kBlinkPeriod, [this] { BlinkDoubleCoin(); });
}

// ------------------------------------------------------------------ frame and lifetime

void PageAchievement::Update() {
    // Not on the frame that opened the page: the key that led here must not lead straight back.
    // A dialog over the page (the social login) takes the back key first.
    if (Time::frameCount() != startedFrame_ && Input::GetKeyDown(KeyCode::Escape) && !DialogKeys::AnyOpen())
        ButtonGoHomeClick();
}

void PageAchievement::OnDisable() {
    // Hiding ends the page's routines (the post and the reads) along with the timers.
    CancelInvoke();
    postRunning_ = false;
    readCountry_ = readWorld_ = readMultiplayer_ = 0;
}

void PageAchievement::RemapRefs(const RefRemapper& r) {
    r(textKey), r(textCoin), r(textHighScore), r(textHighCoin), r(fbAvatar), r(fbName), r(fbScore), r(fbIndex);
    r(doubleCoin), r(listTempFriend), r(listTempCountry), r(listTempWorld), r(listTempMultiplayer);
    r(parentListFriend), r(parentListCountry), r(parentListWorld), r(parentListMultiplayer), r(panelFBLogin);
    r(panelLoadingA), r(panelLoadingB), r(panelLoadingC), r(panelLoadingD), r(fbController);
    r(panelTopCountry), r(panelTopWorld), r(panelTopMultiplayer), r(mainCharacter);
    r(textPlay), r(textScore), r(textDoubleCoin), r(textNoName);
    r(textTopFriendA), r(textTopFriendB), r(textTopFriendC), r(textTopCountryA), r(textTopCountryB);
    r(textTopCountryC), r(textTopWorldA), r(textTopWorldB), r(textTopWorldC), r(textTopMultiplayerA);
    r(textTopMultiplayerB), r(textTopMultiplayerC), r(textLoginFB), r(textNoteBonus);
    r(textLoadingA), r(textLoadingB), r(textLoadingC), r(textLoadingD);
    r(butTabFriend), r(butTabCountry), r(butTabWorld), r(butTabMultiplayer), r(butShop), r(butLoginFB);
}

}  // namespace rl
