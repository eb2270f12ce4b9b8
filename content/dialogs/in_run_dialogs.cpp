/*
 * Builds the pop-up dialogs of a run and two animated banners under one canvas, then gives them to
 * the main page. BuildInRunDialogs registers the operations, calls one builder per object and
 * gathers the roots in an InRunDialogs. A builder creates the objects, attaches the components
 * that run them and switches the root off. WireInRunDialogs comes second: it copies the handles to
 * the page and looks labels up by object path, so a name given while building must match the path
 * used there. The pause dialog and the countdown share one number object, which is linked once
 * both exist.
 */
#include "content/dialogs/in_run_dialogs.h"

#include <string>

#include "content/dialogs/dialog_look.h"
#include "content/dialogs/dialog_parts.h"
#include "content/ui/icon_painter.h"
#include "core/disable_me.h"
#include "core/modules.h"
#include "core/play_audio_bonus_text.h"
#include "frontend/button_status.h"
#include "frontend/deactive_message_box.h"
#include "frontend/dialog_texts.h"
#include "frontend/in_run_dialog_operations.h"
#include "frontend/message_bonus_first.h"
#include "frontend/message_buy_keys.h"
#include "frontend/message_pause_game.h"
#include "frontend/message_rate.h"
#include "frontend/message_save_me.h"
#include "frontend/message_time_count.h"
#include "frontend/page_main_game.h"
#include "frontend/update_count_time.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/dialog_animator.h"
#include "platform/animation/ease.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl::content::dialogs {
namespace {


// A share-video button that is shown but never reacts.
Button* ShareVideoButton(GameObject* panel, glm::vec2 pos, Text** label) {
    Button* b = AddButton(panel, "ButShareVideo", Tr("menuUpVideo"), {250.0f, 56.0f}, look::kBlue, pos, 22.0f);
    auto* status = b->gameObject()->AddComponent<ButtonStatus>();
    status->myBackground = b->gameObject()->GetComponent<Image>();
    status->myText = ButtonLabel(b);
    status->enableColorBackground = look::kBlue;
    status->disableColorBackground = look::kGrey;
    // Called after the image, the label and both colours are set, so whatever Disable() takes from
    // the component is already there.
    status->Disable();
    // `label` is optional: with null this write is skipped, and the text can still be reached
    // through the returned button.
    if (label) *label = ButtonLabel(b);
    return b;
}

// Returns the root, switched off, and gives its component through `out`, because the countdown it
// refers to is built later: BuildInRunDialogs then fills countTimeResume and effectCount. The
// settings button gets no listener here; its press goes to the page, which is known only in
// WireInRunDialogs.
GameObject* BuildPause(GameObject* canvas, MessagePauseGame*& out) {
    Dialog d = MakeDialog(canvas, "MesPauseGame", {360.0f, 400.0f}, look::kHeaderBlue, "");
    AddIcon(d.panel->FindChildPath("Header"), "IconPause", "pause", 40.0f, {0.0f, 0.0f});
    auto* pause = d.root->AddComponent<MessagePauseGame>();
    Button* resume = AddButton(d.panel, "ButResume", "", {120.0f, 120.0f}, look::kGreen, {0.0f, 75.0f});
    Rt(resume)->Place({0.5f, 0.5f}, {0.0f, 75.0f}, {120.0f, 120.0f});
    // The button is square, 120 by 120, so the circle sprite is drawn as a disc and not as an
    // oval.
    if (Image* img = resume->gameObject()->GetComponent<Image>()) img->SetSprite(SpriteFactory::Circle(128));
    // The arrow icon points left; turned, it reads as "play on".
    AddIcon(resume->gameObject(), "Icon", "arrow", 64.0f, {4.0f, 0.0f})->gameObject()->transform().SetLocalEulerAngles(
        {0.0f, 0.0f, 180.0f});
    // Playing on is the same action as closing the dialog, so the resume button uses the close
    // handler.
    resume->onClick.AddListener(pause, &MessagePauseGame::ButtonCloseClick);
    FocusByKeys(d.root, resume);
    Button* home = AddButton(d.panel, "ButHome", Tr("playGoHome"), {150.0f, 56.0f}, look::kRed, {-82.0f, -45.0f}, 22.0f);
    home->onClick.AddListener(pause, &MessagePauseGame::ButtonHomeClick);
    Button* setting = AddButton(d.panel, "ButSetting", Tr("playSetting"), {150.0f, 56.0f}, look::kHeaderOrange,
                                {82.0f, -45.0f}, 22.0f);
    Text* share = nullptr;
    Button* video = ShareVideoButton(d.panel, {0.0f, -125.0f}, &share);
    pause->butShareVideo = video->gameObject();
    pause->textGoHome = ButtonLabel(home);
    pause->textSetting = ButtonLabel(setting);
    pause->textButUpVideo = share;
    // The home, settings and resume buttons take every press; the backdrop only blocks the run.
    out = pause;
    d.root->SetActive(false);
    return d.root;
}

// The countdown number: pops every second on real time and counts down at the end of each pop.
GameObject* BuildCountNumber(GameObject* parent) {
    Text* number = Label(parent, "EffectCount", "3", 120.0f, look::kGold, {200.0f, 160.0f});
    GameObject* g = number->gameObject();
    // Sits on the same object as the Animator below, whose event names the operation
    // UpdateValueCount, and gets the label to work on as myText.
    g->AddComponent<UpdateCountTime>()->myText = number;
    auto c = std::make_shared<AnimatorController>();
    AnimatorState& count = c->AddState("Count");
    count.length = look::kCountStep;
    // Looping turns the single state into a steady beat: each pass is one pop and one step of the
    // count.
    count.loop = true;
    count.tween = [](GameObject* self, float t) {
        // Written for t from 0 to 1. The scale starts at 0.6, overshoots 1 and is back at exactly
        // 1 at t = 0.25, where the second branch takes over without a jump; then it shrinks
        // evenly, to 0.925 at t = 0.625 and 0.85 at t = 1. The next pass starts at 0.6 again.
        const float pop = t < 0.25f ? 0.6f + 0.4f * Ease::OutBack(t / 0.25f, 3.0f) : 1.0f - 0.15f * (t - 0.25f) / 0.75f;
        self->transform().localScale = glm::vec3(pop, pop, 1.0f);
    };
    // Placed at the state's full length, so the value changes just as the next pop begins and the
    // new number comes in small.
    count.Event(look::kCountStep, "UpdateValueCount");
    auto* animator = g->AddComponent<Animator>();
    // Real time, so the count goes on while scaled game time stands still.
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    animator->SetController(c);
    g->SetActive(false);
    return g;
}

// The number is returned through `numberTemplate` as well as given to the timer, since the pause
// dialog needs the same object. It is a child of this root and is switched off separately, so both
// must be on before it shows.
GameObject* BuildCountTime(GameObject* canvas, GameObject*& numberTemplate) {
    RectTransform* root = UiBuilder::AddElement("MesCountTime", canvas, {480.0f, 800.0f});
    root->Stretch();
    UiBuilder::AddBackdrop("Backdrop", root->gameObject(), 0.3f);
    auto* timer = root->gameObject()->AddComponent<MessageTimeCount>();
    // Narrow enough to stay clear of the power-up bars down the right edge; a longer text shrinks.
    Text* startIn = Label(root->gameObject(), "TextStartIn", Tr("playStartIn"), 40.0f, look::kWhite, {150.0f, 60.0f});
    Rt(startIn)->Place({0.5f, 0.5f}, {0.0f, 70.0f}, {150.0f, 60.0f});
    timer->textStartIn = startIn;
    numberTemplate = BuildCountNumber(root->gameObject());
    timer->effectTimeShow = numberTemplate;
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

// There are two ways out. Accepting is a press on the round button or the confirm key; declining
// goes through PanelOutsideClick, for which the whole backdrop is made a button that the back key
// presses too.
GameObject* BuildSaveMe(GameObject* canvas) {
    Dialog d = MakeDialog(canvas, "MesSaveMeBox", {340.0f, 430.0f}, look::kHeaderOrange, Tr("playSaveMe"), 0.45f);
    auto* save = d.root->AddComponent<MessageSaveMe>();
    save->textSaveMe = d.title;
    // A tap outside the panel declines.
    Button* outside = d.backdrop->gameObject()->AddComponent<Button>();
    // A scale of 1 keeps the full-screen backdrop from shrinking while it is pressed.
    outside->pressedScale = 1.0f;
    // Leaves the backdrop out of the arrow keys' choice; the keyboard reaches it through the back
    // key instead.
    outside->keyFocusable = false;
    outside->onClick.AddListener(save, &MessageSaveMe::PanelOutsideClick);

    Button* button = AddButton(d.panel, "ButSaveMe", "", {170.0f, 170.0f}, look::kBlue, {0.0f, 40.0f});
    if (Image* img = button->gameObject()->GetComponent<Image>()) img->SetSprite(SpriteFactory::Circle(128));
    button->onClick.AddListener(save, &MessageSaveMe::ButtonSaveMeClick);
    ConfirmOnKey(d.root, button);
    CloseOnBackKey(d.root, outside);  // the back key declines, like a tap outside
    // The dim track goes in before the gold ring, so the gold is drawn over it and the track shows
    // where the gold has run out. At 196 across against the button's 170, both rings stand 13
    // units outside the disc.
    Image* back = UiBuilder::AddImage("RingBack", button->gameObject(), {196.0f, 196.0f}, look::kRingBack,
                                      SpriteFactory::Ring(256, 22.0f));
    Rt(back)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {196.0f, 196.0f});
    // Without this the ring would take part in hit tests over its whole 196-unit square, beyond
    // the button itself.
    back->raycastTarget = false;
    Image* ring = UiBuilder::AddImage("IconCooldown", button->gameObject(), {196.0f, 196.0f}, look::kGold,
                                      SpriteFactory::Ring(256, 22.0f));
    Rt(ring)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {196.0f, 196.0f});
    // These four settings work together: the ring is filled from the top, counter-clockwise. At a
    // fill of 0.75 the missing quarter lies between twelve and three o'clock, so a falling fill
    // empties the ring clockwise, like a clock hand.
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = Image::kRadialTop;
    ring->fillClockwise = false;
    ring->raycastTarget = false;
    save->iconCooldown = ring;
    AddIcon(button->gameObject(), "IconKey", "key", 70.0f, {-22.0f, 0.0f});
    Text* cost = Label(button->gameObject(), "TextKey", "1", 44.0f, look::kWhite, {70.0f, 60.0f});
    Rt(cost)->Place({0.5f, 0.5f}, {34.0f, 0.0f}, {70.0f, 60.0f});
    save->textKey = cost;

    AddIcon(d.panel, "IconKeyOwned", "key", 30.0f, {-40.0f, -85.0f}, look::kWhite);
    Text* owned = Label(d.panel, "TotalTextKey", "0", 28.0f, look::kGold, {90.0f, 40.0f});
    Rt(owned)->Place({0.5f, 0.5f}, {14.0f, -85.0f}, {90.0f, 40.0f});
    // Left-aligned, so a longer number grows to the right, away from the key icon.
    owned->alignH = TextAlignH::Left;
    save->totalTextKey = owned;

    Text* share = nullptr;
    save->butShareVideo = ShareVideoButton(d.panel, {0.0f, -155.0f}, &share)->gameObject();
    save->textButUpVideo = share;
    d.root->SetActive(false);
    return d.root;
}

// What BuildBuyKeys hands back. The pointers are plain ones, meant for use right after building;
// references that must last are the Handles in InRunDialogs.
struct BuyKeys {
    GameObject* root;
    Text *need, *owned, *apply, *cancel;
};

BuyKeys BuildBuyKeys(GameObject* canvas) {
    // The page writes the whole need ("NEED KEYS: 2") into TextNeedKeys, so the band shows a key
    // rather than the same words again; the keys owned sit under it beside a small key.
    Dialog d = MakeDialog(canvas, "MesNotEnoughKey", {340.0f, 330.0f}, look::kHeaderPink, "");
    AddIcon(d.panel->FindChildPath("Header"), "IconKeyHeader", "key", 44.0f, {0.0f, 0.0f});
    auto* buy = d.root->AddComponent<MessageBuyKeys>();
    // The labels start as null and are filled in as each one is made below, so `out` is complete
    // only at the return.
    BuyKeys out{d.root, nullptr, nullptr, nullptr, nullptr};
    AddIcon(d.panel, "IconKey", "key", 64.0f, {0.0f, 66.0f}, look::kWhite);
    out.need = Label(d.panel, "TextNeedKeys", "1", 32.0f, look::kWhite, {300.0f, 48.0f});
    Rt(out.need)->Place({0.5f, 0.5f}, {0.0f, 10.0f}, {300.0f, 48.0f});
    // The box is 48 units tall, room for one line at size 32; a second line would not fit.
    out.need->wrap = false;
    AddIcon(d.panel, "IconKeyOwned", "key", 30.0f, {-22.0f, -38.0f}, look::kWhite);
    out.owned = Label(d.panel, "TextTotalKeySave", "0", 26.0f, look::kGold, {90.0f, 36.0f});
    Rt(out.owned)->Place({0.5f, 0.5f}, {40.0f, -38.0f}, {90.0f, 36.0f});
    // The 90-unit box centred at 40 starts at -5, just past the key icon, whose right edge is at
    // -22 + 15 = -7. Left-aligned digits therefore begin beside the icon, however many there are.
    out.owned->alignH = TextAlignH::Left;
    Button* apply = AddButton(d.panel, "ButApply", Tr("menuApply"), {140.0f, 58.0f}, look::kGreen, {-78.0f, -105.0f}, 24.0f);
    Button* cancel = AddButton(d.panel, "ButCancel", Tr("menuCancel"), {140.0f, 58.0f}, look::kRed, {78.0f, -105.0f}, 24.0f);
    apply->onClick.AddListener(buy, &MessageBuyKeys::ButtonApply);
    cancel->onClick.AddListener(buy, &MessageBuyKeys::ButtonCancel);
    // Both keys are tied to the buttons rather than to the component, so a key press and a tap end
    // in the same handler.
    CloseOnBackKey(d.root, cancel);
    ConfirmOnKey(d.root, apply);
    out.apply = ButtonLabel(apply);
    out.cancel = ButtonLabel(cancel);
    d.root->SetActive(false);
    return out;
}

struct BonusFirst {
    GameObject* root;
    Text *title, *content, *button;
};

BonusFirst BuildBonusFirst(GameObject* canvas) {
    Dialog d = MakeDialog(canvas, "BonusFirstBox", {380.0f, 380.0f}, look::kHeaderGreen, Tr("playBonusTitle"));
    auto* bonus = d.root->AddComponent<MessageBonusFirst>();
    AddIcon(d.panel, "IconCoin", "coin", 64.0f, {-50.0f, 75.0f});
    AddIcon(d.panel, "IconBoard", "hoverboard", 72.0f, {50.0f, 75.0f}, look::kGold);
    Text* content = Label(d.panel, "TextContent", Tr("playBonusContent"), 22.0f, look::kWhite, {330.0f, 110.0f});
    Rt(content)->Place({0.5f, 0.5f}, {0.0f, -25.0f}, {330.0f, 110.0f});
    Button* collect = AddButton(d.panel, "ButCollect", Tr("playBonusButton"), {200.0f, 60.0f}, look::kGreen,
                                {0.0f, -135.0f});
    collect->onClick.AddListener(bonus, &MessageBonusFirst::ButtonCloseBox);
    ConfirmOnKey(d.root, collect);
    CloseOnBackKey(d.root, collect);  // its only way on
    d.root->SetActive(false);
    // The values follow the field order of BonusFirst. The last three are all Text pointers, so
    // changing the order in one place only would still compile and swap the texts.
    return {d.root, d.title, content, ButtonLabel(collect)};
}

// The five stars are plain icons without listeners, so no rating is chosen here: the dialog offers
// one button that goes to rate and one that closes it.
GameObject* BuildRate(GameObject* canvas) {
    Dialog d = MakeDialog(canvas, "RateBox", {360.0f, 320.0f}, look::kHeaderOrange, Tr("menuRate"));
    auto* rate = d.root->AddComponent<MessageRate>();
    rate->textTitle = d.title;
    // The stars sit 50 units apart, at -100, -50, 0, 50 and 100, which centres the row on the
    // panel.
    for (int i = 0; i < 5; ++i)
        AddIcon(d.panel, ("Star" + std::to_string(i)).c_str(), "challenge", 44.0f, {-100.0f + 50.0f * i, 70.0f}, look::kGold);
    Text* note = Label(d.panel, "TextNote", Tr("menuNoteRate"), 24.0f, look::kWhite, {320.0f, 60.0f}, FontRole::B);
    Rt(note)->Place({0.5f, 0.5f}, {0.0f, 5.0f}, {320.0f, 60.0f});
    rate->textNote = note;
    Button* go = AddButton(d.panel, "ButRate", Tr("menuButtonRate"), {200.0f, 60.0f}, look::kGreen, {0.0f, -95.0f});
    go->onClick.AddListener(rate, &MessageRate::ButtonRateClick);
    rate->textButton = ButtonLabel(go);
    Button* close = AddButton(d.panel->FindChildPath("Header"), "ButClose", "", {44.0f, 44.0f}, look::kRed, {0.0f, 0.0f});
    // Anchor and pivot are both the middle of the right edge, so the button keeps its 12-unit
    // inset whatever the band's width.
    Rt(close)->Place({1.0f, 0.5f}, {-12.0f, 0.0f}, {44.0f, 44.0f}, {1.0f, 0.5f});
    AddIcon(close->gameObject(), "Icon", "plus", 28.0f, {0.0f, 0.0f});
    // A plus turned by 45 degrees reads as a cross. The button itself is turned, so its background
    // turns with the icon.
    close->gameObject()->transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    close->onClick.AddListener(rate, &MessageRate::ButtonCloseClick);
    CloseOnBackKey(d.root, close);
    ConfirmOnKey(d.root, go);
    ClearCloseButton(d.panel);
    // The rate dialog lives in the menu: its object is found by name (d.root) when wired.
    d.root->SetActive(false);
    return d.root;
}

// A banner over the track: a glow behind (first child) and its labels (second child).
GameObject* BuildBanner(GameObject* canvas, const char* name, const char* state, int labels, float y) {
    RectTransform* root = UiBuilder::AddElement(name, canvas, {440.0f, 200.0f});
    // `y` is measured from the middle of the canvas, so the banner keeps its distance from the
    // centre on a taller screen.
    root->Place({0.5f, 0.5f}, {0.0f, y}, {440.0f, 200.0f});
    Image* glow = UiBuilder::AddImage("Glow", root->gameObject(), {440.0f, 180.0f}, {0.05f, 0.06f, 0.2f, 0.35f},
                                      SpriteFactory::Circle(128));
    Rt(glow)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 180.0f});
    glow->raycastTarget = false;
    RectTransform* holder = UiBuilder::AddElement("Labels", root->gameObject(), {440.0f, 200.0f});
    holder->Stretch();
    // Two layouts share this loop. With two labels these tables apply: size 62 at heights 40 and
    // -30. With three, one large line stands over two small ones. `labels` may be at most 3, the
    // length of the tables.
    const float sizes[] = {62.0f, 62.0f, 30.0f};
    const float ys[] = {40.0f, -30.0f, -85.0f};
    for (int i = 0; i < labels; ++i) {
        // For three labels this gives sizes 62, 30 and 30, and the next line gives heights 30, -25
        // and -62.
        const float size = labels == 3 && i > 0 ? 30.0f : sizes[i];
        const float ly = labels == 3 ? (i == 0 ? 30.0f : (i == 1 ? -25.0f : -62.0f)) : ys[i];
        // The run paints the ramp's colours when it shows the banner.
        Text* t = RampLabel(holder->gameObject(), ("Text" + std::to_string(i)).c_str(), "", size, {440.0f, 70.0f},
                            look::kWhite, look::kWhite, 2.5f);
        // Replaces the 440 x 70 box from creation with one that follows the text: 80.6 units tall
        // for size 62, 39 for size 30.
        Rt(t)->Place({0.5f, 0.5f}, {0.0f, ly}, {440.0f, size * 1.3f});
        t->raycastTarget = false;
    }
    auto c = std::make_shared<AnimatorController>();
    // Has no length, tween or event, so nothing moves in it; the whole show is in the state named
    // by `state`.
    AnimatorState& idle = c->AddState("Idle");
    idle.length = 0.0f;
    AnimatorState& run = c->AddState(state);
    run.length = look::kBannerLength;
    run.tween = [](GameObject* self, float t) {
        // The pop takes the first 12 percent of the length: the scale rises from 0.3, overshoots
        // and settles at 1.
        const float in = Ease::Clamp01(t / 0.12f);
        const float s = t < 0.12f ? 0.3f + 0.7f * Ease::OutBack(in, 3.0f) : 1.0f;
        self->transform().localScale = glm::vec3(s, s, 1.0f);
        // Fades over the last fifth: alpha is 1 up to t = 0.8, 0.5 at t = 0.9 and 0 at t = 1. One
        // CanvasGroup on the root fades glow and labels together.
        if (auto* g = self->GetComponent<CanvasGroup>()) g->alpha = t > 0.8f ? 1.0f - (t - 0.8f) / 0.2f : 1.0f;
    };
    // Comes at the very end, when the fade has reached 0, so nothing visible vanishes with a jump.
    run.Event(look::kBannerLength, "DisableObjects");
    // The banner lies over a run in play, so presses must pass through it.
    root->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    root->gameObject()->AddComponent<DisableMe>();
    root->gameObject()->AddComponent<Animator>()->SetController(c);
    root->gameObject()->SetActive(false);
    // Added while hidden, so building the banner makes no sound.
    root->gameObject()->AddComponent<PlayAudioBonusText>();
    return root->gameObject();
}

}  // namespace

// With a null canvas the operations are still registered, but the returned handles are empty. The
// banners are created first, so the dialogs, later children of the same canvas, are drawn over
// them.
InRunDialogs BuildInRunDialogs(GameObject* canvas) {
    InRunDialogOperations::Register();
    DisableMe::RegisterOperations();
    InRunDialogs out;
    if (!canvas) return out;
    out.bannerBonusRoad = BuildBanner(canvas, "PanelTextEffectBonus", "TextEffectBonusRoadRun", 2, 140.0f);
    out.bannerWinLose = BuildBanner(canvas, "PanelTextEffectWinLose", "TextEffectWinLoseRun", 3, 140.0f);
    MessagePauseGame* pause = nullptr;
    out.pause = BuildPause(canvas, pause);
    GameObject* number = nullptr;
    out.countTime = BuildCountTime(canvas, number);
    out.effectCount = number;
    // The pause dialog was built before the countdown, so its two links can be set only now.
    // `pause` is not null here, because BuildPause sets it on its one path.
    pause->countTimeResume = out.countTime;
    pause->effectCount = number;
    out.saveMe = BuildSaveMe(canvas);
    const BuyKeys buy = BuildBuyKeys(canvas);
    out.notEnoughKey = buy.root;
    const BonusFirst bonus = BuildBonusFirst(canvas);
    out.bonusFirst = bonus.root;
    out.rate = BuildRate(canvas);
    return out;
}

// A null page makes this do nothing, and empty handles in `d` are passed on as they are. Call it
// once per page: every call adds another listener to the settings button, and a press would then
// run the handler that many times.
void WireInRunDialogs(PageMainGame* page, const InRunDialogs& d) {
    if (!page) return;
    page->mesPauseGame = d.pause;
    page->mesCountTime = d.countTime;
    page->mesSaveMeBox = d.saveMe;
    page->mesNotEnoughKey = d.notEnoughKey;
    page->bonusFirstBox = d.bonusFirst;
    page->rateBox = d.rate;
    page->panelTextEffectBonus = d.bannerBonusRoad;
    page->panelTextEffectWinLose = d.bannerWinLose;
    // Gives null when the root is empty, the path finds nothing or the object has no Text. Nothing
    // is reported, so a renamed object shows up only as an empty reference on the page.
    auto label = [](const Handle<GameObject>& root, const char* path) -> Text* {
        GameObject* o = root ? root->FindChildPath(path) : nullptr;
        return o ? o->GetComponent<Text>() : nullptr;
    };
    page->textNeedKeys = label(d.notEnoughKey, "Panel/TextNeedKeys");
    page->textTotalKeySave = label(d.notEnoughKey, "Panel/TextTotalKeySave");
    // The last step of the path is the label child inside the button, not the button object
    // itself.
    page->textButApply = label(d.notEnoughKey, "Panel/ButApply/Text");
    page->textButCancel = label(d.notEnoughKey, "Panel/ButCancel/Text");
    page->textTitleBonusFirst = label(d.bonusFirst, "Panel/Header/Title");
    page->textContentBonusFirst = label(d.bonusFirst, "Panel/TextContent");
    page->textButtonBonusFirst = label(d.bonusFirst, "Panel/ButCollect/Text");
    // Bound here because the handler belongs to the page; the other buttons call their own
    // dialog's component and were bound while building.
    if (GameObject* setting = d.pause ? d.pause->FindChildPath("Panel/ButSetting") : nullptr)
        if (Button* b = setting->GetComponent<Button>()) b->onClick.AddListener(page, &PageMainGame::ButtonSettingClick);
}

}  // namespace rl::content::dialogs
