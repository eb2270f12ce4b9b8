/*
 * Runs the box page as a two-flag cycle: a closed box waits for a tap, the tap starts two timers,
 * and the revealed reward waits for the next tap. CallStart resets the cycle, TapScene picks the
 * step from allowTap_ and openDone_, and CreateItemBonus draws, credits and counts the box down in
 * one go. The wallet totals and the box count live in Modules, so the labels are rewritten from
 * there after each change. A box is spent at the reveal, not at the tap, so an opening cancelled
 * by CallStart costs no box and credits nothing.
 */
#include "progression/page_open_mystery_box.h"

#include <algorithm>
#include <string>

#include "core/modules.h"
#include "core/run_feedback.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "frontend/page_main_game.h"
#include "localization/all_languages.h"
#include "platform/animation/animator.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/debug/inspector.h"
#include "platform/input/input.h"
#include "progression/item_bonus_information.h"

namespace rl {
namespace {

constexpr float kDestroyBoxDelay = 0.4f;  // the burst plays on the box this long
// Must stay longer than timeCreateItem (0.5 s by default): a tap accepted while openDone_ is still
// false would start a second opening of the same box.
constexpr float kAllowTapDelay = 1.0f;    // after the opening tap

// Stock items ("x" before the name) and their limits; coins and keys have none.
const char* TitlePrefix(int codeItem) { return codeItem >= 2 ? "x" : ""; }

// The font is set on each call, so a label given no font goes back to FontRole::A.
void SetLabel(const Handle<Text>& label, std::string text, FontRole font = FontRole::A) {
    if (Text* t = label.get()) {
        t->font = font;
        t->SetText(std::move(text));
    }
}

void ShowLabel(const Handle<Text>& label, bool shown) {
    if (Text* t = label.get()) t->gameObject()->SetActive(shown);
}

void Retrigger(GameObject* object, std::string_view trigger) {
    if (!object) return;
    if (Animator* a = object->GetComponent<Animator>()) {
        a->ResetTrigger(trigger);
        a->SetTrigger(trigger);
    }
}

// Clears the handle as well, so calling it again, or on a handle never filled, does nothing.
void DestroyHeld(Handle<GameObject>& held) {
    if (GameObject* g = held.get()) Destroy(g);
    held = nullptr;
}

// Null when the template or the parent is missing, which lets optional effects be left empty. The
// copy is activated explicitly, so the template itself may be kept inactive.
GameObject* CreateUnder(const Handle<GameObject>& templ, GameObject* parent) {
    const GameObject* t = templ.get();
    if (!t || !parent) return nullptr;
    GameObject* copy = Instantiate(t, parent);
    copy->SetActive(true);
    return copy;
}


// The page that woke last. The inspector callback captures no page and looks it up here on each
// read.
Handle<PageOpenMysteryBox>& Current() {
    static Handle<PageOpenMysteryBox> current;
    return current;
}

}  // namespace

// The bounds are cumulative, giving chances of 40, 20, 15, 15 and 10 percent. Moving one bound
// changes two neighbouring kinds: 59 is still kind 1, 60 is already kind 2.
int PageOpenMysteryBox::KindOfDraw(int r) {
    if (r < 40) return 0;
    if (r < 60) return 1;
    if (r < 75) return 2;
    if (r < 90) return 3;
    return 4;
}

int PageOpenMysteryBox::RoundCoinReward(int amount) {
    // Dividing by 100.0 keeps the fraction for the rounding: 40 is raised to 100, 250 gives 2.5
    // and so 200, 350 gives 3.5 and so 400.
    return RoundToInt(std::max(amount, 100) / 100.0) * 100;
}

// For stock items the result is the drawn amount, not what fitted: with room for 2 more, a reward
// of 5 adds 2 and still returns 5. Each case saves just the total it changed.
int PageOpenMysteryBox::CreditReward(int codeItem, int amount) {
    switch (codeItem) {
        case 0:
            amount = RoundCoinReward(amount);
            Modules::totalCoin += amount;
            Modules::SaveCoin();
            break;
        case 1:
            Modules::totalKey += amount;
            Modules::SaveKey();
            break;
        case 2:
            Modules::totalSkis = std::min(Modules::totalSkis + amount, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case 3:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + amount, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case 4:
            Modules::totalScoreBooster = std::min(Modules::totalScoreBooster + amount, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            break;
        default:
            break;
    }
    return amount;
}

void PageOpenMysteryBox::Awake() {
    Current() = Handle<PageOpenMysteryBox>(this);
    Inspector::RegisterPrefix("boxPage", [](std::string_view f) -> std::optional<nlohmann::json> {
        const PageOpenMysteryBox* p = Current().get();
        if (!p) return std::nullopt;
        if (f == "openDone") return p->openDone_;
        if (f == "allowTap") return p->allowTap_;
        if (f == "lastCodeItem") return p->lastCodeItem_;
        if (f == "lastAmount") return p->lastAmount_;
        return std::nullopt;
    });
}

void PageOpenMysteryBox::OnDestroy() {
    // If a newer page has already woken, Current() and the "boxPage" prefix belong to it and must
    // survive this one's end.
    if (Current().get() == this) {
        Current() = nullptr;
        Inspector::UnregisterPrefix("boxPage");
    }
}

void PageOpenMysteryBox::ShowWallet() {
    SetLabel(textKey, std::to_string(Modules::totalKey));
    SetLabel(textCoin, std::to_string(Modules::totalCoin));
    SetLabel(textBox, std::to_string(Modules::totalMysteryBox));
}

void PageOpenMysteryBox::CallStart() {
    // Update compares against this, so the key press that brought the page up cannot also open the
    // box in the same frame.
    startedFrame_ = Time::frameCount();
    // A page left half-way (a new run started meanwhile) must not reveal a stale reward later.
    CancelInvoke("CreateItemBonus");
    // A timer left from an earlier opening would otherwise lift the tap lock too early in the next
    // one.
    CancelInvoke("AllowClickTap");
    openDone_ = false;
    allowTap_ = true;
    ShowWallet();
    DestroyHeld(mysteryBoxUse_);
    DestroyHeld(effectAuraUse_);
    DestroyHeld(itemBonus_);
    GameObject* container = Modules::containOpenBox.get();
    mysteryBoxUse_ = CreateUnder(mysteryBox, container);
    effectAuraUse_ = CreateUnder(effectAura, container);
    ShowLabel(textTitleItem, false);
    ShowLabel(textNoteItem, false);
    SetLabel(textStatus, DialogTexts::Get("otherTapOpen", Modules::indexLanguage));
}

void PageOpenMysteryBox::TapScene() {
    if (!allowTap_) return;
    if (!openDone_) {
        // Locks taps until AllowClickTap, so a quick double tap neither opens twice nor skips the
        // reward.
        allowTap_ = false;
        RunFeedback::PlayAudioClipFree(Modules::audioOpenBox);
        if (GameObject* box = mysteryBoxUse_.get()) {
            DialogHelpers::Trigger(box, "TriOpen");
            Destroy(box, kDestroyBoxDelay);
        }
        CreateUnder(effectExplosion, Modules::containOpenBox.get());
        // The names given to both timers are the ones CallStart cancels; keep them in step.
        Invoke("CreateItemBonus", timeCreateItem, [this] { CreateItemBonus(); });
        Invoke("AllowClickTap", kAllowTapDelay, [this] { AllowClickTap(); });
        return;
    }
    DialogHelpers::PlayButtonSound();
    // The box just opened has already been subtracted, so this counts only those still waiting.
    if (Modules::totalMysteryBox > 0) {
        CallStart();
        return;
    }
    LeavePage();
}

void PageOpenMysteryBox::CreateItemBonus() {
    Retrigger(effectAuraUse_.get(), "TriOpen");
    const int kind = KindOfDraw(Random::RangeInt(0, 100));
    DestroyHeld(itemBonus_);
    // A list shorter than the drawn kind yields an empty handle, and CreateUnder then returns
    // null.
    const Handle<GameObject> templ =
        kind < static_cast<int>(listItemBonus.size()) ? listItemBonus[static_cast<size_t>(kind)] : Handle<GameObject>();
    GameObject* reward = CreateUnder(templ, containItemBonus.get());
    if (reward) {
        reward->transform().localPosition = glm::vec3(0.0f);
        reward->transform().SetLocalEulerAngles(glm::vec3(0.0f));
        itemBonus_ = reward;
        Retrigger(containItemBonus.get(), "TriOpen");
    }
    // Without its template the reward is unknown: the box still counts as opened, so the page never
    // sticks, but nothing is credited.
    if (const ItemBonusInformation* info = reward ? reward->GetComponent<ItemBonusInformation>() : nullptr) {
        // The position in listItemBonus sets the odds, but the template's own codeItem decides
        // which total is credited, so the two must agree. Crediting comes before the title, which
        // shows the returned amount: 250 drawn coins read as 200.
        const int amount = CreditReward(info->codeItem, info->DrawAmount());
        lastCodeItem_ = info->codeItem;
        lastAmount_ = amount;
        const int lang = Modules::indexLanguage;
        SetLabel(textTitleItem,
                 std::to_string(amount) + TitlePrefix(info->codeItem) + " " +
                     std::string(AllLanguages::Text("otherNameItemBonus", info->indexInfo, lang)),
                 FontRole::A);
        SetLabel(textNoteItem, std::string(AllLanguages::Text("otherInfoItemBonus", info->indexInfo, lang)),
                 FontRole::B);
        ShowLabel(textTitleItem, true);
        ShowLabel(textNoteItem, true);
    }
    // Runs even when no reward could be made, and before ShowWallet so the label shows the boxes
    // left.
    Modules::totalMysteryBox = std::max(Modules::totalMysteryBox - 1, 0);
    ShowWallet();
    SetLabel(textStatus, DialogTexts::Get("otherTapContinue", Modules::indexLanguage));
    openDone_ = true;
}

// The next page is opened before this one is hidden. Any other page name leaves opened false and
// ends in the menu, just like a failed OpenPage.
void PageOpenMysteryBox::LeavePage() {
    bool opened = false;
    if (Modules::nextPageOpenBox == "ShowAchievement") opened = Modules::OpenPage(Modules::containAchievement);
    else if (Modules::nextPageOpenBox == "ShopItems") opened = Modules::OpenPage(Modules::containShopItem);
    if (GameObject* page = Modules::containOpenBox.get()) page->SetActive(false);
    if (opened) return;
    // The next page is not in the scene: back to the menu, as every result page ends.
    if (GameObject* main = Modules::containMainGame.get()) main->SetActive(true);
    if (PageMainGame* mainPage = PageMainGame::Find()) mainPage->ResetGame();
}

void PageOpenMysteryBox::Update() {
    // The back key, Enter or space (a pad's B or A) are the tap.
    const bool key = Input::GetKeyDown(KeyCode::Escape) || Input::GetConfirmKeyDown();
    if (Time::frameCount() != startedFrame_ && key) TapScene();
}

// Covers the objects created at run time as well as the scene references; a new handle member has
// to be added here too.
void PageOpenMysteryBox::RemapRefs(const RefRemapper& r) {
    r(listItemBonus), r(containItemBonus), r(mysteryBox), r(effectExplosion), r(effectAura);
    r(textKey), r(textCoin), r(textBox), r(textStatus), r(textTitleItem), r(textNoteItem);
    r(mysteryBoxUse_), r(effectAuraUse_), r(itemBonus_);
}

void PageOpenMysteryBox::RegisterOperations() {
    OperationRegistry::Register<PageOpenMysteryBox>("CallStart", &PageOpenMysteryBox::CallStart);
    OperationRegistry::Register<PageOpenMysteryBox>("TapScene", &PageOpenMysteryBox::TapScene);
    OperationRegistry::Register<PageOpenMysteryBox>("CreateItemBonus", &PageOpenMysteryBox::CreateItemBonus);
    OperationRegistry::Register<PageOpenMysteryBox>("AllowClickTap", &PageOpenMysteryBox::AllowClickTap);
}

}  // namespace rl
