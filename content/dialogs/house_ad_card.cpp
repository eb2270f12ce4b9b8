/*
 * Shows the house adverts as a full-screen card that a HouseAdsProvider drives. The provider gets
 * its view from LiveHouseAdCard, which builds the card on first need and then reuses it. Open
 * stores the provider's close callback and shows the card, Refresh redraws it from a HouseAdFrame,
 * and Dismiss hides it and drops the callback. The card keeps no clock of its own: slide, progress
 * and seconds left arrive with the frame. Both buttons end in ClosePressed, which hands one press
 * back to the provider.
 */
#include "content/dialogs/house_ad_card.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "content/dialogs/dialog_parts.h"
#include "content/ui/icon_painter.h"
#include "core/modules.h"
#include "frontend/key_focus.h"
#include "platform/ads/ads_provider.h"
#include "platform/ads/house_ads_provider.h"
#include "platform/ads/video_ads_provider.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl::content::dialogs {
namespace {

// For comparison, the new-best page's canvas uses 20.
constexpr int kCanvasOrder = 100;  // over the HUD, the dialogs and every page
constexpr glm::vec2 kSlideSize{420.0f, 470.0f};
constexpr glm::vec4 kNight{0.04f, 0.05f, 0.16f, 1.0f};
constexpr glm::vec4 kDusk{0.2f, 0.12f, 0.4f, 1.0f};

// icons[i] and colors[i] belong together: the colour fills the round badge, and the icon on it is
// drawn white.
struct SlideLook {
    const char* titleKey;
    glm::vec4 band;
    const char* hero;  // the big picture
    glm::vec4 heroColor;
    const char* icons[4];
    glm::vec4 colors[4];
};

// The row number is the slide number used by BuildSlide, Open and Refresh. If kSlides grows, add a
// row as well: a missing one would be zero-filled and leave null keys and icon names.
const SlideLook kLooks[HouseAdCard::kSlides] = {
    {"shopUpgrades", look::kHeaderBlue, "jetpack", look::kGold,
     {"sneaker", "magnet", "multiplier", "hoverbike"},
     {{0.3f, 0.85f, 0.4f, 1.0f}, {0.95f, 0.3f, 0.3f, 1.0f}, {1.0f, 0.6f, 0.15f, 1.0f}, {0.45f, 0.6f, 1.0f, 1.0f}}},
    {"menuShop", look::kHeaderGreen, "coin", look::kWhite,
     {"headStart", "scoreBooster", "key", "hoverboard"},
     {{1.0f, 0.5f, 0.2f, 1.0f}, {0.7f, 0.4f, 1.0f, 1.0f}, {0.3f, 0.55f, 1.0f, 1.0f}, {0.2f, 0.75f, 0.95f, 1.0f}}},
    {"heroCharacters", look::kHeaderPink, "hero", look::kWhite,
     {"hoverboard", "sneaker", "toprun", "challenge"},
     {{0.2f, 0.75f, 0.95f, 1.0f}, {0.3f, 0.85f, 0.4f, 1.0f}, {1.0f, 0.75f, 0.1f, 1.0f}, {0.6f, 0.35f, 0.95f, 1.0f}}},
};

Image* Disc(GameObject* parent, const char* name, float size, glm::vec2 pos, glm::vec4 color) {
    Image* d = UiBuilder::AddImage(name, parent, {size, size}, color, SpriteFactory::Circle(128));
    Rt(d)->Place({0.5f, 0.5f}, pos, {size, size});
    d->raycastTarget = false;
    return d;
}

// One slide: a coloured card with its title band, a glowing big picture and four round badges.
GameObject* BuildSlide(GameObject* cardObj, int index, Handle<Text>& title) {
    const SlideLook& l = kLooks[index];
    Image* panel = UiBuilder::AddPanel("Slide" + std::to_string(index), cardObj, kSlideSize, look::kPanel, 30.0f);
    // Raised by 40, the card reaches from -195 to 275 around the screen's centre. The dots at
    // -215, 14 units across, thus sit 13 units below it.
    Rt(panel)->Place({0.5f, 0.5f}, {0.0f, 40.0f}, kSlideSize);
    panel->raycastTarget = false;
    GameObject* s = panel->gameObject();
    Image* band = UiBuilder::AddPanel("Band", s, {kSlideSize.x, 76.0f}, l.band, 30.0f);
    Rt(band)->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {kSlideSize.x, 76.0f}, {0.5f, 1.0f});
    band->raycastTarget = false;
    Text* t = Label(band->gameObject(), "Title", Tr(l.titleKey), 38.0f, look::kWhite, {kSlideSize.x - 40.0f, 76.0f});
    Rt(t)->Stretch(20.0f, 0.0f, 20.0f, 0.0f);
    // Goes straight into the view's slideTitles, so that Open can set the text again later.
    title = t;

    // Rays of light behind the big picture.
    Image* glow = Disc(s, "Glow", 250.0f, {0.0f, 60.0f}, {l.band.r, l.band.g, l.band.b, 0.35f});
    Disc(glow->gameObject(), "Core", 170.0f, {0.0f, 0.0f}, {l.band.r, l.band.g, l.band.b, 0.55f});
    // Each bar passes through the centre and shows on both sides of it, so eight bars at steps of
    // 22.5 degrees, from 0 to 157.5, give sixteen evenly spaced rays.
    for (int r = 0; r < 8; ++r) {
        Image* ray = UiBuilder::AddImage("Ray", glow->gameObject(), {16.0f, 250.0f}, {1.0f, 1.0f, 1.0f, 0.08f});
        Rt(ray)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {16.0f, 250.0f});
        ray->transform().SetLocalEulerAngles({0.0f, 0.0f, 22.5f * static_cast<float>(r)});
        ray->raycastTarget = false;
    }
    AddIcon(s, "Hero", l.hero, 140.0f, {0.0f, 60.0f}, l.heroColor);

    for (int i = 0; i < 4; ++i) {
        // Centres four badges: x becomes -144, -48, 48 and 144. Being 78 wide, they stand 18 units
        // apart, and the outer ones end at 183, inside the card's half width of 210.
        const float x = (static_cast<float>(i) - 1.5f) * 96.0f;
        Image* badge = Disc(s, "Badge", 78.0f, {x, -122.0f}, l.colors[i]);
        Image* rim = UiBuilder::AddImage("Rim", badge->gameObject(), {78.0f, 78.0f}, look::kWhite,
                                         SpriteFactory::Ring(128, 10.0f));
        Rt(rim)->Stretch();
        rim->raycastTarget = false;
        AddIcon(badge->gameObject(), "Icon", l.icons[i], 46.0f, {0.0f, 0.0f});
    }
    Text* brand = Label(s, "Brand", "Rushline", 26.0f, look::kGold, {kSlideSize.x, 40.0f});
    Rt(brand)->Place({0.5f, 0.0f}, {0.0f, 30.0f}, {kSlideSize.x, 40.0f});
    return s;
}

// Makes the canvas, the HouseAdCard component on it and the whole widget tree, then returns with
// the card hidden. Nothing shows until Open.
HouseAdCard* BuildCard() {
    Canvas* canvas = Canvas::Create("HouseAdCanvas");
    canvas->sortingOrder = kCanvasOrder;
    GameObject* root = canvas->gameObject();
    // Keeps the card across scene loads, so the handle in LiveHouseAdCard stays usable.
    DontDestroyOnLoad(root);
    auto* view = root->AddComponent<HouseAdCard>();

    // The card takes every press: nothing under an advert can be touched.
    Image* back = UiBuilder::AddImage("Card", root, {480.0f, 800.0f}, look::kWhite,
                                      SpriteFactory::VerticalRamp(kDusk, kNight));
    Rt(back)->Stretch();
    GameObject* c = back->gameObject();
    // Showing and hiding switches this child, not the canvas root, so the object that carries the
    // HouseAdCard component stays active.
    view->card = c;

    for (int i = 0; i < HouseAdCard::kSlides; ++i) view->slides[i] = BuildSlide(c, i, view->slideTitles[i]);
    for (int i = 0; i < HouseAdCard::kSlides; ++i) {
        // Subtracting 1 centres three dots, at -26, 0 and 26. Another number of slides needs
        // another middle.
        Image* dot = Disc(c, "Dot", 14.0f, {(static_cast<float>(i) - 1.0f) * 26.0f, -215.0f}, look::kWhite);
        view->dots[i] = dot->gameObject();
    }

    // "AD" tag in the top-left corner, as every advert carries one.
    Image* tag = UiBuilder::AddPanel("Tag", c, {64.0f, 34.0f}, look::kGold, 10.0f);
    Rt(tag)->Place({0.0f, 1.0f}, {18.0f, -18.0f}, {64.0f, 34.0f}, {0.0f, 1.0f});
    tag->raycastTarget = false;
    Text* ad = UiBuilder::AddLabel("Text", tag->gameObject(), "AD", 22.0f, {64.0f, 34.0f}, kNight);
    Rt(ad)->Stretch();

    // The countdown ring; the collect button takes its place when it is over.
    RectTransform* cd = UiBuilder::AddElement("Countdown", c, {110.0f, 110.0f});
    cd->Place({0.5f, 0.0f}, {0.0f, 110.0f}, {110.0f, 110.0f});
    view->countdown = cd->gameObject();
    Disc(cd->gameObject(), "Back", 110.0f, {0.0f, 0.0f}, look::kRingBack);
    Image* ring = UiBuilder::AddImage("Ring", cd->gameObject(), {110.0f, 110.0f}, look::kGold,
                                      SpriteFactory::Ring(256, 26.0f));
    Rt(ring)->Stretch();
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = Image::kRadialTop;
    // Refresh lowers the fill from full to empty. Filled anticlockwise from the top, the ring
    // opens its gap clockwise: at 0.75 the upper right quarter is missing.
    ring->fillClockwise = false;
    ring->raycastTarget = false;
    view->ring = ring;
    Text* secs = Label(cd->gameObject(), "Text", "5", 44.0f, look::kWhite, {110.0f, 110.0f});
    Rt(secs)->Stretch();
    view->seconds = secs;

    Button* collect = AddButton(c, "ButCollect", "", {240.0f, 76.0f}, look::kGreen, {0.0f, 0.0f});
    Rt(collect)->Place({0.5f, 0.0f}, {0.0f, 110.0f}, {240.0f, 76.0f});
    // The key is only a first picture; Open swaps in the one for the current reward.
    Image* icon = AddIcon(collect->gameObject(), "Icon", "key", 44.0f, {-70.0f, 0.0f});
    view->collectIcon = icon;
    Text* okay = Label(collect->gameObject(), "Text", Tr("playBonusButton"), 30.0f, look::kWhite, {150.0f, 70.0f});
    Rt(okay)->Place({0.5f, 0.5f}, {22.0f, 0.0f}, {150.0f, 70.0f});
    collect->onClick.AddListener(view, &HouseAdCard::ClosePressed);
    view->butCollect = collect;

    Button* close = AddButton(c, "ButClose", "", {48.0f, 48.0f}, {0.0f, 0.0f, 0.0f, 0.45f}, {0.0f, 0.0f});
    Rt(close)->Place({1.0f, 1.0f}, {-16.0f, -16.0f}, {48.0f, 48.0f}, {1.0f, 1.0f});
    if (Image* img = close->gameObject()->GetComponent<Image>()) img->SetSprite(SpriteFactory::Circle(64));
    Rt(Label(close->gameObject(), "Text", "X", 24.0f, look::kWhite, {48.0f, 48.0f}))->Stretch();
    close->onClick.AddListener(view, &HouseAdCard::ClosePressed);
    view->butClose = close;
    auto* keys = c->AddComponent<FocusScope>();
    // The arrows start from the collect button, which Refresh keeps inactive until a rewarded card
    // has finished.
    keys->firstButton = collect;
    keys->coversAll = true;
    view->keys = keys;

    c->SetActive(false);
    return view;
}

// Any value other than "Key" or "DoubleCoins" gets the hoverboard, including "Skis" and an empty
// string.
const char* RewardIcon() {
    if (Modules::itemBonusViewAds == "Key") return "key";
    if (Modules::itemBonusViewAds == "DoubleCoins") return "coin";
    return "hoverboard";
}

}  // namespace

// Since one card serves every advert, the texts are looked up again here to follow a change of
// language, and the reward picture to follow Modules::itemBonusViewAds, which must be set before
// the call. Refresh comes last so that the card does not show the state of the previous advert.
void HouseAdCard::Open(const HouseAdFrame& frame, std::function<void()> close) {
    close_ = std::move(close);
    for (int i = 0; i < kSlides; ++i)
        if (Text* t = slideTitles[i].get()) t->SetText(Tr(kLooks[i].titleKey));
    if (Image* icon = collectIcon.get()) {
        icon->SetSprite(ui::IconSprite(RewardIcon()));
        // Gold tints the hoverboard only for "Skis"; other rewards keep a white tint.
        icon->color = Modules::itemBonusViewAds == "Skis" ? look::kGold : look::kWhite;
    }
    if (Button* b = butCollect.get())
        if (GameObject* label = b->gameObject()->FindChildPath("Text"))
            if (Text* t = label->GetComponent<Text>()) t->SetText(Tr("playBonusButton"));
    if (GameObject* g = card.get()) g->SetActive(true);
    Refresh(frame);
}

void HouseAdCard::Refresh(const HouseAdFrame& frame) {
    // Exactly one slide is active while frame.slide lies in 0 to kSlides - 1. A number outside
    // that range hides all the slides and dims every dot.
    for (int i = 0; i < kSlides; ++i) {
        if (GameObject* s = slides[i].get()) s->SetActive(i == frame.slide);
        if (GameObject* d = dots[i].get())
            if (Image* img = d->GetComponent<Image>())
                img->color = i == frame.slide ? look::kGold : glm::vec4{1.0f, 1.0f, 1.0f, 0.35f};
    }
    const bool rewarded = frame.kind == VideoAdKind::Rewarded;
    if (GameObject* cd = countdown.get()) cd->SetActive(!frame.finished);
    // Progress runs from 0 to 1 and the ring shows what is left: 0.25 done leaves it at 0.75.
    if (Image* r = ring.get()) r->SetFillAmount(1.0f - frame.progress);
    // Rounding up makes 4.2 seconds read "5", and "0" appears only when no time is left.
    if (Text* t = seconds.get()) t->SetText(std::to_string(static_cast<int>(std::ceil(frame.secondsLeft))));
    // While it runs, a rewarded card shows the countdown and the X; when finished, the collect
    // button and the X. An interstitial shows the countdown alone, then the X alone.
    if (Button* b = butCollect.get()) b->gameObject()->SetActive(rewarded && frame.finished);
    // An interstitial can be skipped once its countdown is over; a rewarded card may always be left.
    if (Button* b = butClose.get()) b->gameObject()->SetActive(rewarded || frame.finished);
}

// Dropping the callback makes a press that arrives after this do nothing.
void HouseAdCard::Dismiss() {
    close_ = nullptr;
    if (GameObject* g = card.get()) g->SetActive(false);
}

// The callback is moved out before it runs, because it may lead back into Dismiss, which clears
// close_. The local copy keeps the function alive until the call returns.
void HouseAdCard::ClosePressed() {
    // The provider dismisses the card in answer; a second press before then does nothing.
    if (std::function<void()> close = std::exchange(close_, nullptr)) close();
}

// Hands each stored reference to the remapper. A new handle member must be added here too, or it
// keeps its old target.
void HouseAdCard::RemapRefs(const RefRemapper& r) {
    r(card), r(countdown), r(ring), r(collectIcon), r(seconds), r(butCollect), r(butClose), r(keys);
    for (int i = 0; i < kSlides; ++i) r(slides[i]), r(slideTitles[i]), r(dots[i]);
}

// The handle yields null before the first build, and also if the card has been destroyed; in both
// cases a new one is built.
HouseAdCard* LiveHouseAdCard() {
    static Handle<HouseAdCard> live;
    if (!live.get()) live = Handle<HouseAdCard>(BuildCard());
    return live.get();
}

// One provider object serves both the general and the video interface and lives until the program
// ends. Comparing addresses makes repeated calls harmless: it is installed again only where
// another provider is current. The lambda looks the card up when it is asked for, so the provider
// never holds a pointer to a card that has gone.
void InstallHouseAds() {
    static std::shared_ptr<HouseAdsProvider> house =
        std::make_shared<HouseAdsProvider>([]() -> HouseAdView* { return LiveHouseAdCard(); });
    if (&AdsProvider::Current() != house.get()) AdsProvider::Install(house);
    if (&VideoAdsProvider::Current() != house.get()) VideoAdsProvider::Install(house);
}

}  // namespace rl::content::dialogs
