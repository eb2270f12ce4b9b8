/*
 * Runs the page where heroes and hoverboards are browsed, bought, selected and previewed.
 * CallStart opens it: the codes in use become the chosen codes and the hero tab is loaded. A
 * browsing click changes one chosen code and calls LoadHeroChoose or LoadSkisChoose, which renew
 * the preview, labels and price. The coin buttons act on the chosen code, write the result to
 * Modules and set statusGame to over, which makes the play and home buttons reset the main game.
 * Both tabs share one preview copy, heroChooseShow, and its angle turn_.
 */
#include "progression/page_construct_hero.h"

#include <algorithm>
#include <cmath>

#include "core/effect_up_score.h"
#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/page_main_game.h"
#include "localization/all_languages.h"
#include "platform/animation/operation_registry.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/debug/inspector.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/skis_controller.h"
#include "runner/hero_controller.h"

namespace rl {
namespace {

constexpr float kErrorSeconds = 1.0f;
constexpr float kSkisTilt = 20.0f;  // the rider leans toward the camera on the hoverboard tab

// Null for an index outside the list, an empty handle or a template without a HeroController.
// Callers can therefore pass the -1 of a failed IndexOfHero straight in.
HeroController* HeroAt(int i) {
    if (i < 0 || i >= static_cast<int>(Modules::listHeroUse.size())) return nullptr;
    GameObject* t = Modules::listHeroUse[static_cast<size_t>(i)].get();
    return t ? t->GetComponent<HeroController>() : nullptr;
}

int IndexOfHero(const std::string& code) {
    for (int i = 0; i < static_cast<int>(Modules::listHeroUse.size()); ++i)
        if (const HeroController* h = HeroAt(i); h && h->idHero == code) return i;
    return -1;
}

GameObject* SkisAt(int i) {
    if (i < 0 || i >= static_cast<int>(Modules::listSkisUse.size())) return nullptr;
    return Modules::listSkisUse[static_cast<size_t>(i)].get();
}

// A board's code: its SkisController's, else the template's name (boards are named by code).
std::string SkisCode(const GameObject* t) {
    if (!t) return {};
    if (const SkisController* s = t->GetComponent<SkisController>()) return s->idSkis;
    return t->name;
}

int IndexOfSkis(const std::string& code) {
    for (int i = 0; i < static_cast<int>(Modules::listSkisUse.size()); ++i)
        if (GameObject* t = SkisAt(i); t && SkisCode(t) == code) return i;
    return -1;
}

bool Owns(const Modules::StringList& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

void Show(const Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get()) g->SetActive(on);
}

void SetLabel(const Handle<Text>& t, const std::string& text) {
    if (Text* label = t.get()) label->SetText(text);
}

std::string Tr(std::string_view key) { return std::string(AllLanguages::Text(key, Modules::indexLanguage)); }

// Rounded in the same way as the price in the coin button handlers, so the label shows exactly
// what is charged.
std::string PriceText(float cost) { return std::to_string(RoundToInt(static_cast<double>(cost))); }

// The badge shows the entry's offer picture, or is made fully transparent without one.
void ShowBadge(const Handle<Image>& badge, const TexturePtr& picture) {
    Image* img = badge.get();
    if (!img) return;
    if (picture) {
        img->SetSprite(Sprite::FromTexture(picture));
        img->SetAlpha(1.0f);
    } else {
        img->SetAlpha(0.0f);
    }
}


// The main page's menu layer draws over every camera: it steps aside while this page is open.
void ShowMainMenu(bool on) {
    if (PageMainGame* main = PageMainGame::Find()) {
        Show(main->containUIMenu, on);
        Show(main->butPlay, on);
    }
}

}  // namespace

void PageConstructHero::RegisterOperations() {
    OperationRegistry::Register<PageConstructHero>("CallStart", &PageConstructHero::CallStart);
    OperationRegistry::Register<PageConstructHero>("ChangeAllLanguage", &PageConstructHero::ChangeAllLanguage);
}

void PageConstructHero::Awake() {
    RegisterOperations();
    voice_ = gameObject()->AddComponent<AudioSource>();
    RegisterInspector();
}

// The flag keeps an instance that never registered from removing the prefix on its way out.
void PageConstructHero::OnDestroy() {
    if (inspectorRegistered_) Inspector::UnregisterPrefix("heroPage");
}

void PageConstructHero::ChangeAllLanguage() {
    DialogHelpers::SetText(textPlay.get(), "menuPlay");
    for (Handle<Text>* t : {&textCharactersA, &textCharactersB}) DialogHelpers::SetText(t->get(), "heroCharacters");
    for (Handle<Text>* t : {&textHoverboardA, &textHoverboardB}) DialogHelpers::SetText(t->get(), "heroHoverboard");
    // The note and price labels get only their fonts here. Their texts depend on the chosen entry
    // and are written by the two load methods, so after a language change they stay as they are
    // until the next load.
    for (Handle<Text>* t : {&textNoteHero, &textNoteSkis})
        if (Text* label = t->get()) label->font = FontRole::B;
    for (Handle<Text>* t : {&textValueHero, &textValueSkis})
        if (Text* label = t->get()) label->font = FontRole::A;
}

void PageConstructHero::CallStart() {
    startedFrame_ = Time::frameCount();
    ChangeAllLanguage();
    // An error still on a button from the last visit must not become its resting look.
    if (showErrorHero) ResetValueOriginHero();
    if (showErrorSkis) ResetValueOriginSkis();
    CancelInvoke("ResetValueOriginHero");
    CancelInvoke("ResetValueOriginSkis");
    if (Text* t = textValueHero.get()) colorOriginButBuyHero = t->color;
    if (Text* t = textValueSkis.get()) colorOriginButBuySkis = t->color;
    SetLabel(textKey, std::to_string(Modules::totalKey));
    SetLabel(textCoin, std::to_string(Modules::totalCoin));
    // Whatever was browsed but not taken on the last visit is forgotten: each visit starts from
    // the hero and hoverboard in use.
    codeHeroChoose = Modules::codeHeroUse;
    codeSkisChoose = Modules::codeSkisUse;
    if (Text* score = textHighScore.get()) {
        EffectUpScore* count = score->gameObject()->GetComponent<EffectUpScore>();
        if (!count) count = score->gameObject()->AddComponent<EffectUpScore>();
        count->StartEffect(Modules::totalScore);
    }
    ShowMainMenu(false);
    // Opens the hero tab without a click sound. The hoverboard tab is loaded only when the player
    // switches to it.
    ButtonBuyHeroClick(false);
}

// ---------------------------------------------------------------- tabs

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
    if (playAudio) DialogHelpers::PlayButtonSound();
    // Update reads this flag to choose the tilt of the preview, so it has to agree with the panel
    // on show.
    skisTab_ = false;
    Show(panelBuyHero, true);
    Show(panelBuySkis, false);
    if (Image* i = imageTabHero.get()) i->color = colorTabOn;
    if (Image* i = imageTabSkis.get()) i->color = colorTabOff;
    LoadHeroChoose();
}

void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
    if (playAudio) DialogHelpers::PlayButtonSound();
    skisTab_ = true;
    Show(panelBuySkis, true);
    Show(panelBuyHero, false);
    if (Image* i = imageTabHero.get()) i->color = colorTabOff;
    if (Image* i = imageTabSkis.get()) i->color = colorTabOn;
    LoadSkisChoose();
}

// ---------------------------------------------------------------- choosing

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
    DialogHelpers::PlayButtonSound();
    codeHeroChoose = codeHero;
    LoadHeroChoose();
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
    DialogHelpers::PlayButtonSound();
    codeSkisChoose = codeSkis;
    LoadSkisChoose();
}

void PageConstructHero::ButtonNextHeroClick(int step) {
    const int n = static_cast<int>(Modules::listHeroUse.size());
    if (n == 0) return;
    // A chosen code that is not in the list counts as the first entry, so stepping still works
    // from there.
    const int from = std::max(IndexOfHero(codeHeroChoose), 0);
    // The double modulo wraps in both directions, as a C++ remainder can be negative. With 5
    // heroes, stepping -1 from index 0 gives -1, then 4, the last hero; stepping +1 from 4 gives
    // 5, then 0.
    if (const HeroController* h = HeroAt(((from + step) % n + n) % n)) ButtonHeroClick(h->idHero);
}

void PageConstructHero::ButtonNextSkisClick(int step) {
    const int n = static_cast<int>(Modules::listSkisUse.size());
    if (n == 0) return;
    const int from = std::max(IndexOfSkis(codeSkisChoose), 0);
    if (GameObject* t = SkisAt(((from + step) % n + n) % n)) ButtonSkisClick(SkisCode(t));
}

// Makes a live copy of a hero template under the page's container. The caller must keep it in
// heroChooseShow, since that handle is how the next load finds and destroys it.
GameObject* PageConstructHero::MakeShownHero(int index) {
    HeroController* templ = HeroAt(index);
    if (!templ) return nullptr;
    GameObject* copy = Instantiate(templ->gameObject(), Modules::containHeroConstruct.get());
    copy->SetActive(true);
    Modules::SetLayer(copy, "ZQR-Hero", true);
    if (HeroController* hero = copy->GetComponent<HeroController>()) hero->SetupShowMenu(2);
    return copy;
}

void PageConstructHero::LoadHeroChoose() {
    // The old copy goes before the code is looked up, so an unknown code leaves the page with no
    // preview and with the labels of the previous entry.
    if (GameObject* old = heroChooseShow.get()) Destroy(old);
    heroChooseShow = nullptr;
    const int i = IndexOfHero(codeHeroChoose);
    if (i < 0) return;
    indexChooseHero = i;
    // This cannot be null: IndexOfHero returns an index only when HeroAt found a hero there. The
    // uses of templ below rely on that.
    const HeroController* templ = HeroAt(i);
    if (GameObject* copy = MakeShownHero(i)) {
        copy->transform().SetPosition(pointShowHero);
        copy->transform().localScale = scaleShowHero;
        copy->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        turn_ = 0.0f;
        heroChooseShow = copy;
        if (HeroController* hero = copy->GetComponent<HeroController>())
            hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true);
    }
    ShowBadge(iconHeroSale, templ->iconSale);
    SetLabel(textNoteHero, std::string(AllLanguages::Text("heroInfoHero", templ->noteHero, Modules::indexLanguage)));
    const bool owned = Owns(Modules::listHeroUnlock, codeHeroChoose);
    std::string value = PriceText(templ->costHero);
    // The hero in use is tested first because it is normally owned as well; the other way round it
    // would read as merely unlocked.
    if (codeHeroChoose == Modules::codeHeroUse) value = Tr("heroSelected");
    else if (owned) value = Tr("heroUnlocked");
    // Stored before EndErrorHero, which writes this value back to the label when an error was
    // showing. The SetLabel after it covers the case where there was no error and EndErrorHero did
    // nothing.
    valueOriginButBuyHero = value;
    // A "not enough" from another hero (or from before a tab switch) does not carry over.
    EndErrorHero();
    SetLabel(textValueHero, value);
    ShowBuyState(false, owned);
    // Indexes count from 0 and the label from 1, so index 0 of 6 heroes reads "1 / 6".
    SetLabel(textIndexHero, std::to_string(i + 1) + " / " + std::to_string(Modules::listHeroUse.size()));
    PlayVoice(i);
}

// Shows the chosen board under the hero in use. Unlike LoadHeroChoose it keeps the current copy
// when that is already the right hero and swaps only the board, so browsing boards does not
// rebuild the rider each time.
void PageConstructHero::LoadSkisChoose() {
    const int j = IndexOfSkis(codeSkisChoose);
    if (j < 0) return;
    indexChooseSkis = j;
    // Not null here, because IndexOfSkis matches existing templates only. The SkisController may
    // still be absent, so info is tested at each use.
    GameObject* board = SkisAt(j);
    const SkisController* info = board->GetComponent<SkisController>();
    // The rider is the hero in use, not the one last browsed (which may not even be owned).
    GameObject* copy = heroChooseShow.get();
    const HeroController* shown = copy ? copy->GetComponent<HeroController>() : nullptr;
    if (!shown || shown->idHero != Modules::codeHeroUse) {
        if (copy) Destroy(copy);
        // If the code in use is not in the list, the first hero stands in as the rider. With no
        // heroes at all copy is null and only the labels are filled.
        copy = MakeShownHero(std::max(IndexOfHero(Modules::codeHeroUse), 0));
        heroChooseShow = copy;
    }
    if (copy) {
        copy->SetParent(Modules::containHeroConstruct.get(), true);
        copy->transform().SetPosition(pointShowSkis);
        copy->transform().localScale = scaleShowSkis;
        copy->transform().SetLocalEulerAngles({kSkisTilt, 180.0f, 0.0f});
        turn_ = 0.0f;
        if (HeroController* hero = copy->GetComponent<HeroController>()) {
            // This holds the template, not the copy attached below; the inspector reads the shown
            // board's code from it.
            hero->mySkis = board;
            hero->CallAniMenu(hero->aniRunSkis, 1.0f, true);
            // The old board goes at the end of the frame: renamed first, so choosing twice in one
            // frame still leaves one board under the feet.
            while (GameObject* old = Modules::FindChildObject(copy, "Skis")) {
                // The rename also ends the loop: an object waiting to be destroyed would otherwise
                // be found again under the same name.
                old->name = "SkisGone";
                old->SetActive(false);
                Destroy(old);
            }
            Modules::SetModelUseItem(copy, hero->codeBody, board, "Skis");
            // MakeShownHero set the layer before this board was attached, so it is applied again
            // to take in the new child.
            Modules::SetLayer(copy, "ZQR-Hero", true);
            for (const Handle<GameObject>& h : hero->listObjectHide)
                if (GameObject* g = h.get()) g->SetActive(false);
        }
    }
    ShowBadge(iconSkisSale, info ? info->iconSale : nullptr);
    const int note = info ? info->noteSkis : 0;
    SetLabel(textNoteSkis, std::string(AllLanguages::Text("heroInfoHoverboard", note, Modules::indexLanguage)));
    const bool owned = Owns(Modules::listSkisUnlock, codeSkisChoose);
    // A board without a SkisController costs 10000. ButtonCoinSkisClick repeats this number, and
    // the two must stay equal or the player would be charged something other than the shown price.
    std::string value = PriceText(info ? info->costSkis : 10000.0f);
    if (codeSkisChoose == Modules::codeSkisUse) value = Tr("heroSelected");
    else if (owned) value = Tr("heroUnlocked");
    valueOriginButBuySkis = value;
    EndErrorSkis();
    SetLabel(textValueSkis, value);
    ShowBuyState(true, owned);
    SetLabel(textIndexSkis, std::to_string(j + 1) + " / " + std::to_string(Modules::listSkisUse.size()));
}

// Lock and coin icon go together: both show for an entry still to be bought and both hide once it
// is owned, while the button face changes colour.
void PageConstructHero::ShowBuyState(bool skis, bool owned) {
    Show(skis ? lockSkis : lockHero, !owned);
    Show(skis ? coinSkis : coinHero, !owned);
    if (Image* face = (skis ? imageBuySkis : imageBuyHero).get()) face->color = owned ? colorButOwned : colorButPrice;
}

void PageConstructHero::PlayVoice(int index) {
    AudioSource* v = voice_.get();
    // The index is the hero's place in listHeroUse, so audioHero and pitchHero have to be in that
    // same order. A hero without a clip stays silent, and one without a pitch entry plays at
    // normal pitch.
    if (!v || Modules::volumeAction < 1 || index < 0 || index >= static_cast<int>(audioHero.size())) return;
    if (!audioHero[static_cast<size_t>(index)]) return;
    v->clip = audioHero[static_cast<size_t>(index)];
    v->pitch = index < static_cast<int>(pitchHero.size()) ? pitchHero[static_cast<size_t>(index)] : 1.0f;
    v->loop = false;
    v->Play();
}

// ---------------------------------------------------------------- buy or select

void PageConstructHero::ButtonCoinHeroClick() {
    // Selects the chosen hero if it is owned and buys it otherwise. Both paths end with the hero
    // in use and the button reading as selected; a failed purchase returns early with coins and
    // ownership unchanged.
    const HeroController* templ = HeroAt(IndexOfHero(codeHeroChoose));
    const bool owned = Owns(Modules::listHeroUnlock, codeHeroChoose);
    const int price = templ ? RoundToInt(static_cast<double>(templ->costHero)) : 0;
    // While "not enough" shows, a click that would only fail again leaves it to run its time.
    if (showErrorHero && !owned && Modules::totalCoin < price) return;
    DialogHelpers::PlayButtonSound();
    if (!templ) return;
    if (owned) {
        // Ending the error writes the old value back to the label, so it has to come before the
        // new text is set, or it would overwrite it.
        EndErrorHero();
        SetLabel(textValueHero, Tr("heroSelected"));
        Modules::codeHeroUse = codeHeroChoose;
        Modules::SaveBodyHero();
        // This status makes ButtonPlayClick and ButtonGoHomeClick reset the main game when the
        // player leaves. It is set even if the hero was already the one in use.
        Modules::statusGame = StatusGame::over;
    } else {
        if (Modules::totalCoin < price) {
            ShowMessageErrorHero(Tr("heroNotEnough"));
            return;
        }
        EndErrorHero();
        // The price was checked just above, so the total cannot go negative: 12000 coins and a
        // price of 10000 leave 2000, which are saved and shown at once.
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        SetLabel(textCoin, std::to_string(Modules::totalCoin));
        SetLabel(textValueHero, Tr("heroSelected"));
        Modules::listHeroUnlock.push_back(codeHeroChoose);
        Modules::SaveListHeroUnlock();
        // In use until the program ends; the saved choice changes only by selecting.
        Modules::codeHeroUse = codeHeroChoose;
        Modules::statusGame = StatusGame::over;
    }
    // Brings the stored resting text up to date, so that a later reset does not put the old price
    // back on the button.
    valueOriginButBuyHero = Tr("heroSelected");
    ShowBuyState(false, true);
}

// Follows the same steps as the hero button with the hoverboard's own lists, labels and error
// state. A board without a SkisController can be bought too, and its template name is then the
// code that goes into the unlocked list.
void PageConstructHero::ButtonCoinSkisClick() {
    GameObject* board = SkisAt(IndexOfSkis(codeSkisChoose));
    const SkisController* info = board ? board->GetComponent<SkisController>() : nullptr;
    const bool owned = Owns(Modules::listSkisUnlock, codeSkisChoose);
    const int price = RoundToInt(static_cast<double>(info ? info->costSkis : 10000.0f));
    if (showErrorSkis && !owned && Modules::totalCoin < price) return;
    DialogHelpers::PlayButtonSound();
    if (!board) return;
    if (owned) {
        EndErrorSkis();
        SetLabel(textValueSkis, Tr("heroSelected"));
        Modules::codeSkisUse = codeSkisChoose;
        Modules::SaveSkisHero();
        Modules::statusGame = StatusGame::over;
    } else {
        if (Modules::totalCoin < price) {
            ShowMessageErrorSkis(Tr("heroNotEnough"));
            return;
        }
        EndErrorSkis();
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        SetLabel(textCoin, std::to_string(Modules::totalCoin));
        SetLabel(textValueSkis, Tr("heroSelected"));
        Modules::listSkisUnlock.push_back(codeSkisChoose);
        Modules::SaveListSkisUnlock();
        Modules::codeSkisUse = codeSkisChoose;
        Modules::statusGame = StatusGame::over;
    }
    valueOriginButBuySkis = Tr("heroSelected");
    ShowBuyState(true, true);
}

// Puts the message on the price button for kErrorSeconds. The resting text need not be saved here,
// since the load methods already stored it in valueOriginButBuyHero. Timers do not pile up,
// because the coin button ignores further failing clicks while the flag is set.
void PageConstructHero::ShowMessageErrorHero(const std::string& text) {
    showErrorHero = true;
    if (Text* t = textValueHero.get()) {
        t->SetText(text);
        t->color = colorError;
    }
    Invoke("ResetValueOriginHero", kErrorSeconds, [this] { ResetValueOriginHero(); });
}

void PageConstructHero::ShowMessageErrorSkis(const std::string& text) {
    // The flag and timer name are separate from the hero's, so an error on one tab can run out
    // without touching the other.
    showErrorSkis = true;
    if (Text* t = textValueSkis.get()) {
        t->SetText(text);
        t->color = colorError;
    }
    Invoke("ResetValueOriginSkis", kErrorSeconds, [this] { ResetValueOriginSkis(); });
}

void PageConstructHero::ResetValueOriginHero() {
    showErrorHero = false;
    if (Text* t = textValueHero.get()) {
        t->SetText(valueOriginButBuyHero);
        t->color = colorOriginButBuyHero;
    }
}

void PageConstructHero::EndErrorHero() {
    // Does nothing when no error is showing, so callers that want a new text must still set the
    // label themselves.
    if (!showErrorHero) return;
    CancelInvoke("ResetValueOriginHero");  // a stale timer would cut a later error short
    ResetValueOriginHero();
}

void PageConstructHero::EndErrorSkis() {
    if (!showErrorSkis) return;
    CancelInvoke("ResetValueOriginSkis");
    ResetValueOriginSkis();
}

void PageConstructHero::ResetValueOriginSkis() {
    showErrorSkis = false;
    if (Text* t = textValueSkis.get()) {
        t->SetText(valueOriginButBuySkis);
        t->color = colorOriginButBuySkis;
    }
}

// ---------------------------------------------------------------- leaving

void PageConstructHero::LeavePage() {
    // The preview copy is not destroyed on leaving; it stays under the hidden page until the next
    // CallStart replaces it through LoadHeroChoose.
    Show(Modules::containMainGame, true);
    Show(Modules::containHeroConstruct, false);
    ShowMainMenu(true);
}

void PageConstructHero::ButtonPlayClick() {
    DialogHelpers::PlayButtonSound();
    // Has to be set before ResetGame, which reads it to start the run straight away.
    Modules::autoTapPlay = true;
    LeavePage();
    PageMainGame* main = PageMainGame::Find();
    if (!main) return;
    if (Modules::statusGame == StatusGame::over) main->ResetGame();  // starts the run: autoTapPlay
    else main->CheckTapNow();
}

void PageConstructHero::ButtonGoHomeClick() {
    DialogHelpers::PlayButtonSound();
    LeavePage();
    // Without a purchase or selection the status is usually unchanged and the main game is left as
    // it was. autoTapPlay is not set here, so going home does not ask for a run to start.
    if (Modules::statusGame == StatusGame::over)
        if (PageMainGame* main = PageMainGame::Find()) main->ResetGame();
}

void PageConstructHero::ButtonRankClick() {
    DialogHelpers::PlayButtonSound();
    GameObject* page = Modules::containHeroConstruct.get();
    // This page is hidden only after the leaderboards have opened; if they cannot, the player
    // stays here with everything in place.
    if (!Modules::OpenPage(Modules::containAchievement)) return;  // the leaderboards are not in this scene
    if (page) page->SetActive(false);
    // The leaderboards lead back to the main page without passing here: the menu must be there.
    ShowMainMenu(true);
}

// ---------------------------------------------------------------- every frame

void PageConstructHero::Update() {
    if (GameObject* copy = heroChooseShow.get()) {
        // Scaling by the frame time keeps the turning speed independent of the frame rate. The
        // remainder keeps the angle below 360 degrees, for example 359 + 2 becomes 1, so it does
        // not lose precision during a long visit.
        turn_ = std::fmod(turn_ + speedTurn * Time::deltaTime(), 360.0f);
        copy->transform().SetLocalEulerAngles({skisTab_ ? kSkisTilt : 0.0f, 180.0f + turn_, 0.0f});
    }
    // Escape is ignored in the frame in which CallStart ran, so a key press from that same frame
    // cannot close the page at once.
    if (Time::frameCount() != startedFrame_ && Input::GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}

void PageConstructHero::RemapRefs(const RefRemapper& r) {
    r(textKey), r(textCoin), r(textHighScore), r(panelBuyHero), r(panelBuySkis), r(textValueHero), r(textValueSkis);
    r(textNoteHero), r(textNoteSkis), r(textCharactersA), r(textCharactersB), r(textHoverboardA), r(textHoverboardB);
    r(textPlay), r(textIndexHero), r(textIndexSkis), r(iconHeroSale), r(iconSkisSale), r(lockHero), r(lockSkis);
    r(imageBuyHero), r(imageBuySkis), r(coinHero), r(coinSkis), r(imageTabHero), r(imageTabSkis);
    r(heroChooseShow), r(voice_);
}

void PageConstructHero::RegisterInspector() {
    // The callback keeps a handle instead of a bare pointer, so a query that arrives after the
    // page is gone gets no value rather than reading a dead object.
    Handle<PageConstructHero> self(this);
    Inspector::RegisterPrefix("heroPage", [self](std::string_view f) -> std::optional<nlohmann::json> {
        const PageConstructHero* p = self.get();
        if (!p) return std::nullopt;
        if (f == "codeHeroChoose") return p->codeHeroChoose;
        if (f == "codeSkisChoose") return p->codeSkisChoose;
        if (f == "indexChooseHero") return p->indexChooseHero;
        if (f == "indexChooseSkis") return p->indexChooseSkis;
        if (f == "showErrorHero") return p->showErrorHero;
        if (f == "showErrorSkis") return p->showErrorSkis;
        if (f == "skisTab") return p->skisTab_;
        if (f == "shownHero") {
            const GameObject* copy = p->heroChooseShow.get();
            const HeroController* h = copy ? copy->GetComponent<HeroController>() : nullptr;
            // JSON null means the field exists but no hero is on show, while nullopt at the end
            // means the field name is unknown.
            return h ? nlohmann::json(h->idHero) : nlohmann::json(nullptr);
        }
        if (f == "shownSkis") {
            const GameObject* copy = p->heroChooseShow.get();
            const HeroController* h = copy ? copy->GetComponent<HeroController>() : nullptr;
            return h && h->mySkis ? nlohmann::json(SkisCode(h->mySkis.get())) : nlohmann::json(nullptr);
        }
        return std::nullopt;
    });
    inspectorRegistered_ = true;
}

}  // namespace rl
