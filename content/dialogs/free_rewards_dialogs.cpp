/*
 * Builds two reward dialogs from one recipe; they differ only in their Look values and in the
 * CooldownReward component they carry. BuildOne puts that component on the dialog root, points it
 * at the texts and the progress fill, connects the buttons to it and leaves the dialog inactive.
 * BuildFreeRewardsDialogs sets up the adverts and their controller first, then builds the dialogs
 * and links them with the page in both directions.
 */
#include "content/dialogs/free_rewards_dialogs.h"

#include <string>

#include "ads/ads_controller.h"
#include "content/dialogs/dialog_parts.h"
#include "content/dialogs/house_ad_card.h"
#include "frontend/page_main_game.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progression/cooldown_key.h"
#include "progression/cooldown_skis.h"

namespace rl::content::dialogs {
namespace {

// A size in canvas units, unlike the colour look::kPanel.
constexpr glm::vec2 kPanel{400.0f, 470.0f};
constexpr glm::vec2 kBar{320.0f, 26.0f};

// Filled by position in BuildFreeRewardsDialogs, so the order of the fields matters. The two keys
// are looked up through Tr while the dialog is built.
struct Look {
    const char* name;
    const char* titleKey;
    const char* infoKey;
    glm::vec4 header;
    const char* icon;
    glm::vec4 iconColor;
    glm::vec4 disc;
};

// `add` attaches the concrete component, and the rest works through the base class, so a further
// reward needs only another adder and another Look. The title must not come out empty, because
// d.title is used below without a test.
GameObject* BuildOne(GameObject* canvas, CooldownReward* (*add)(GameObject*), const Look& l) {
    Dialog d = MakeDialog(canvas, l.name, kPanel, l.header, Tr(l.titleKey));
    CooldownReward* cool = add(d.root);
    cool->messageBox = d.root;
    cool->textTitle = d.title;
    // Longer titles ("FREE HOVERBOARD") keep clear of the close button.
    d.title->fontSize = 28.0f;
    Rt(d.title)->Stretch(56.0f, 0.0f, 56.0f, 0.0f);
    Button* close = AddCloseButton(d.panel);
    // The back key presses this same button, so both ways out end in ButtonCloseClick.
    close->onClick.AddListener(cool, &CooldownReward::ButtonCloseClick);

    // The reward: its picture on a disc, with a small "play" badge for the video that pays it.
    Image* disc = UiBuilder::AddImage("IconBack", d.panel, {124.0f, 124.0f}, l.disc, SpriteFactory::Circle(128));
    Rt(disc)->Place({0.5f, 0.5f}, {0.0f, 110.0f}, {124.0f, 124.0f});
    disc->raycastTarget = false;
    Image* rim = UiBuilder::AddImage("Rim", disc->gameObject(), {124.0f, 124.0f}, look::kWhite,
                                     SpriteFactory::Ring(128, 8.0f));
    Rt(rim)->Stretch();
    rim->raycastTarget = false;
    AddIcon(disc->gameObject(), "Icon", l.icon, 78.0f, {0.0f, 0.0f}, l.iconColor);
    Image* badge = UiBuilder::AddImage("Play", disc->gameObject(), {46.0f, 46.0f}, look::kRed, SpriteFactory::Circle(64));
    // The offset (46, -44) is about 63.7 units from the centre of a disc with radius 62, so the
    // badge straddles the rim at the lower right.
    Rt(badge)->Place({0.5f, 0.5f}, {46.0f, -44.0f}, {46.0f, 46.0f});
    badge->raycastTarget = false;
    Image* play = AddIcon(badge->gameObject(), "Icon", "arrow", 26.0f, {2.0f, 0.0f});
    play->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});  // the arrow points back; a play sign points on

    Text* info = Label(d.panel, "TextInfo", Tr(l.infoKey), 20.0f, look::kWhite, {340.0f, 96.0f}, FontRole::B);
    Rt(info)->Place({0.5f, 0.5f}, {0.0f, -8.0f}, {340.0f, 96.0f});
    cool->textInfo = info;

    // The cooldown bar: a dark track and a gold fill that grows to the right.
    Image* track = UiBuilder::AddPanel("RunProgress", d.panel, kBar + glm::vec2(8.0f), look::kRingBack, 17.0f);
    // The track is 328 by 34 around a bar of 320 by 26, which leaves a dark margin of 4 units on
    // each side.
    Rt(track)->Place({0.5f, 0.5f}, {0.0f, -86.0f}, kBar + glm::vec2(8.0f));
    track->raycastTarget = false;
    Image* fill = UiBuilder::AddImage("Fill", track->gameObject(), kBar, look::kGold);
    Rt(fill)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, kBar);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::kOriginLeft;
    // Starts empty; the component moves the fill through runProgress.
    fill->fillAmount = 0.0f;
    fill->raycastTarget = false;
    cool->runProgress = fill;

    // The watch button carries the status line.
    Button* watch = AddButton(d.panel, "ButViewAds", Tr("menuPleaseWait"), {300.0f, 64.0f}, look::kGreen,
                              {0.0f, -168.0f}, 24.0f);
    watch->onClick.AddListener(cool, &CooldownReward::ButtonViewAdsClick);
    cool->textStatus = ButtonLabel(watch);
    ConfirmOnKey(d.root, watch);

    d.root->SetActive(false);
    return d.root;
}

// Wrapped in plain functions so that both component types fit the one function pointer BuildOne
// takes.
CooldownReward* AddKey(GameObject* g) { return g->AddComponent<CooldownKey>(); }
CooldownReward* AddSkis(GameObject* g) { return g->AddComponent<CooldownSkis>(); }

}  // namespace

// Without a canvas the adverts and the controller are still set up, but no dialog is. Without a
// page the dialogs are built and stay unlinked.
void BuildFreeRewardsDialogs(GameObject* canvas, PageMainGame* page) {
    InstallHouseAds();
    GameObject::Create("ADSController")->AddComponent<ADSController>();
    if (!canvas) return;
    CooldownReward::RegisterOperations();
    GameObject* keys = BuildOne(canvas, &AddKey,
                                {"GetKeysBox", "menuGetKeys", "menuNoteKeys", look::kHeaderBlue, "key", look::kWhite,
                                 {0.25f, 0.45f, 1.0f, 1.0f}});
    GameObject* skis = BuildOne(canvas, &AddSkis,
                                {"GetSkisBox", "menuGetHoverboard", "menuNoteHoverboard", look::kHeaderOrange,
                                 "hoverboard", look::kGold, {0.2f, 0.7f, 0.95f, 1.0f}});
    if (page) {
        page->getKeysBox = keys;
        page->getSkisBox = skis;
        // The page's counter labels are read at this moment, so textKey and textSkis must be set
        // before this call; a later change on the page does not reach the components.
        keys->GetComponent<CooldownKey>()->textNumMenu = page->textKey;
        skis->GetComponent<CooldownSkis>()->textNumMenu = page->textSkis;
    }
}

}  // namespace rl::content::dialogs
