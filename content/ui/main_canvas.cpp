// The main scene's canvas: the menu and the in-run HUD on the 480 x 800 reference canvas.
#include "content/dialogs/dialog_parts.h"
#include "content/ui/main_canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/ui/icon_painter.h"
#include "content/ui/ui_look.h"
#include "content/ui/ui_tweens.h"
#include "core/modules.h"
#include "frontend/check_active_canvas.h"
#include "frontend/key_focus.h"
#include "frontend/main_page_texts.h"
#include "frontend/page_main_game.h"
#include "localization/localized_text.h"
#include "platform/animation/animator.h"
#include "platform/animation/dialog_animator.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/play_area_input.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shadow.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progression/button_item_buy.h"
#include "track/terrain_controller.h"

namespace rl::content::ui {
namespace {

// The score-to-beat panel, top-centre left of the score: its centre's offset and its width.
constexpr float kBeatX = -52.0f, kBeatWidth = 154.0f;

using look::kWhite;

RectTransform* Rt(Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

std::string Tr(const char* key) { return std::string(MainPageTexts::Get(key)); }

// A label with the HUD's dark rim, so it reads over any background.
Text* Label(GameObject* parent, const char* name, std::string text, float size, glm::vec4 color, glm::vec2 box,
            TextAlignH align = TextAlignH::Center) {
    Text* t = UiBuilder::AddLabel(name, parent, std::move(text), size, box, color);
    t->alignH = align;
    auto* o = t->gameObject()->AddComponent<Outline>();
    o->effectColor = look::kRim;
    o->effectDistance = {1.6f, 1.6f};
    auto* s = t->gameObject()->AddComponent<Shadow>();
    s->effectColor = {0.0f, 0.0f, 0.05f, 0.45f};
    s->effectDistance = {0.0f, -3.0f};
    return t;
}

Image* Disc(GameObject* parent, const char* name, float diameter, glm::vec4 color) {
    return UiBuilder::AddImage(name, parent, {diameter, diameter}, color, SpriteFactory::Circle(128));
}

Image* Icon(GameObject* parent, const char* name, const std::string& icon, float size, glm::vec4 color = kWhite) {
    Image* img = UiBuilder::AddImage(name, parent, {size, size}, color, IconSprite(icon));
    img->preserveAspect = true;
    return img;
}

// A big round button: a coloured disc with a white rim, a soft highlight, a white pictogram and an
// optional caption underneath.
Button* RoundButton(GameObject* parent, const char* name, const std::string& icon, glm::vec4 color, float diameter,
                    Text** caption = nullptr, const std::string& captionText = {}) {
    Image* disc = Disc(parent, name, diameter, color);
    auto* drop = disc->gameObject()->AddComponent<Shadow>();
    drop->effectColor = {0.02f, 0.03f, 0.12f, 0.45f};
    drop->effectDistance = {0.0f, -4.0f};
    GameObject* g = disc->gameObject();
    Image* gloss = Disc(g, "Gloss", diameter, {1.0f, 1.0f, 1.0f, 0.18f});
    Rt(gloss)->Place({0.5f, 1.0f}, {0.0f, -diameter * 0.08f}, {diameter * 0.72f, diameter * 0.42f}, {0.5f, 1.0f});
    Image* rim = UiBuilder::AddImage("Rim", g, {diameter, diameter}, {1.0f, 1.0f, 1.0f, 0.95f},
                                     SpriteFactory::Ring(128, 10.0f));
    Rt(rim)->Stretch();
    Image* pict = Icon(g, "Icon", icon, diameter * 0.56f);
    pict->gameObject()->AddComponent<Shadow>()->effectColor = {0.0f, 0.0f, 0.1f, 0.3f};
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = disc;
    if (caption) {
        Text* t = Label(g, "Text", captionText, 16.0f, kWhite, {120.0f, 24.0f});
        Rt(t)->Place({0.5f, 0.0f}, {0.0f, -4.0f}, {120.0f, 24.0f}, {0.5f, 1.0f});
        *caption = t;
    }
    return b;
}

// Rises by `rise` units and fades out over `length` seconds (floating labels).
AnimatorControllerPtr RiseController(float length, float rise) {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState& s = c->AddState("Rise");
    s.length = length;
    s.tween = [rise](GameObject* self, float t) {
        for (size_t i = 0; i < self->childCount(); ++i) {
            GameObject* child = self->child(i);
            if (RectTransform* rt = child->GetComponent<RectTransform>()) rt->anchoredPosition.y = rise * t;
        }
        const float k = t < 0.15f ? 0.6f + 0.4f * (t / 0.15f) * 1.15f : 1.0f + 0.06f * (1.0f - t);
        self->transform().localScale = glm::vec3(k, k, 1.0f);
    };
    return c;
}

// The two pills over the button rows ("ButOnline" and "ButRate" under the menu) share one width:
// the width they are built at, or what the longer caption needs at its own size, but no more than
// leaves the runner's legs clear between them on a portrait canvas; a caption still too long
// shrinks on its one line. Checked every frame, as a new language or a turned screen changes it.
constexpr float kPillLeast = 168.0f;  // the width they are built at
constexpr float kPillChrome = 58.0f;  // the pill's icon end and inset around the caption's box
constexpr float kPillInset = 14.0f;   // from the canvas edge
constexpr float kPillMiddle = 80.0f;  // kept free between them
constexpr float kPillSlack = 20.0f;   // round the caption: 6 units either side, the box's step clear

AnimatorControllerPtr PillWidthController() {
    struct Fitted {
        std::string online, rate;
        float canvasWidth = -1.0f;
    };
    auto c = std::make_shared<AnimatorController>();
    AnimatorState& s = c->AddState("FitPills");
    s.loop = true;
    s.length = 1.0f;
    s.tween = [fitted = std::make_shared<Fitted>()](GameObject* self, float) {
        GameObject* pills[2] = {self->FindChildPath("ButOnline"), self->FindChildPath("ButRate")};
        Text* texts[2] = {};
        for (int i = 0; i < 2; ++i) {
            GameObject* t = pills[i] ? pills[i]->FindChildPath("Text") : nullptr;
            texts[i] = t ? t->GetComponent<Text>() : nullptr;
            if (!texts[i]) return;
        }
        const Canvas* canvas = self->GetComponent<RectTransform>()->rootCanvas();
        const float canvasWidth = canvas ? canvas->size().x : 480.0f;
        if (texts[0]->text() == fitted->online && texts[1]->text() == fitted->rate &&
            canvasWidth == fitted->canvasWidth)
            return;
        fitted->online = texts[0]->text();
        fitted->rate = texts[1]->text();
        fitted->canvasWidth = canvasWidth;
        const float need =
            std::max(texts[0]->PreferredSize().x, texts[1]->PreferredSize().x) + kPillSlack + kPillChrome;
        const float most = std::max(kPillLeast, canvasWidth * 0.5f - kPillInset - kPillMiddle * 0.5f);
        const float width = std::clamp(need, kPillLeast, most);
        // The built caption box reaches 4 units under the icon's disc; a widened one steps clear.
        const float box = width - kPillChrome - std::min(8.0f, width - kPillLeast);
        for (int i = 0; i < 2; ++i) {
            pills[i]->GetComponent<RectTransform>()->SetWidth(width);
            Rt(texts[i])->SetWidth(box);
        }
    };
    return c;
}

// Decorations never take presses: only buttons do, so a swipe that starts on a HUD panel still
// reaches the play area.
void OnlyButtonsTakePresses(GameObject* g) {
    const bool isButton = g->GetComponent<Button>() != nullptr;
    for (size_t i = 0; i < g->componentCount(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(g->component(i))) graphic->raycastTarget = isButton;
    for (size_t i = 0; i < g->childCount(); ++i) OnlyButtonsTakePresses(g->child(i));
}

// ------------------------------------------------------------------ menu

struct MenuParts {
    GameObject* layer = nullptr;
};

// A counter pill in a top corner: the item's icon, the count and a free-reward "+" button on the
// inner side. `right` mirrors it into the top-right corner.
GameObject* Counter(GameObject* menu, const char* name, const char* buttonName, const char* icon, glm::vec4 iconBack,
                    bool right, Handle<Text>& label, Button*& plus) {
    const float side = right ? 1.0f : 0.0f, dir = right ? -1.0f : 1.0f;
    Image* pill = UiBuilder::AddPanel(name, menu, {164.0f, 50.0f}, look::kHudBack, 25.0f);
    Rt(pill)->Place({side, 1.0f}, {12.0f * dir, -14.0f}, {164.0f, 50.0f}, {side, 1.0f});
    GameObject* g = pill->gameObject();
    Image* back = Disc(g, "IconBack", 50.0f, iconBack);
    Rt(back)->Place({side, 0.5f}, {0.0f, 0.0f}, {50.0f, 50.0f}, {side, 0.5f});
    Image* ring = UiBuilder::AddImage("Rim", back->gameObject(), {50.0f, 50.0f}, kWhite, SpriteFactory::Ring(128, 10.0f));
    Rt(ring)->Stretch();
    Icon(back->gameObject(), "Icon", icon, 32.0f);
    Text* t = Label(g, "Text", "0", 28.0f, kWhite, {64.0f, 44.0f});
    Rt(t)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 44.0f}, {0.5f, 0.5f});
    label = t;
    plus = RoundButton(g, buttonName, "plus", look::kGreen, 38.0f);
    Rt(plus)->Place({1.0f - side, 0.5f}, {-6.0f * dir, 0.0f}, {38.0f, 38.0f}, {1.0f - side, 0.5f});
    return g;
}

void BuildMenu(GameObject* canvas, GameObject* layer, PageMainGame* page) {
    // Shade behind the title and behind the button rows.
    Image* topShade = UiBuilder::AddImage("ShadeTop", layer, {10.0f, 10.0f}, kWhite,
                                          SpriteFactory::VerticalRamp({0.03f, 0.05f, 0.2f, 0.55f}, {0.03f, 0.05f, 0.2f, 0.0f}));
    topShade->rectTransform()->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    topShade->rectTransform()->pivot = {0.5f, 1.0f};
    topShade->rectTransform()->sizeDelta = {0.0f, 250.0f};
    topShade->rectTransform()->anchoredPosition = {0.0f, 0.0f};
    Image* bottomShade = UiBuilder::AddImage("ShadeBottom", layer, {10.0f, 10.0f}, kWhite,
                                             SpriteFactory::VerticalRamp({0.03f, 0.05f, 0.2f, 0.0f}, {0.03f, 0.05f, 0.2f, 0.7f}));
    bottomShade->rectTransform()->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bottomShade->rectTransform()->pivot = {0.5f, 0.0f};
    bottomShade->rectTransform()->sizeDelta = {0.0f, 300.0f};
    bottomShade->rectTransform()->anchoredPosition = {0.0f, 0.0f};

    // The title.
    RectTransform* titleBox = UiBuilder::AddElement("Title", layer, {460.0f, 120.0f});
    titleBox->Place({0.5f, 1.0f}, {0.0f, -150.0f}, {460.0f, 120.0f}, {0.5f, 0.5f});
    titleBox->transform().SetLocalEulerAngles({0.0f, 0.0f, 4.0f});
    Text* titleBack = UiBuilder::AddLabel("TitleDepth", titleBox->gameObject(), "Rushline", 86.0f, {460.0f, 120.0f},
                                          look::kTitleDepth);
    Rt(titleBack)->anchoredPosition = {0.0f, -6.0f};
    titleBack->gameObject()->AddComponent<Outline>()->effectColor = look::kTitleDepth;
    Text* title = UiBuilder::AddLabel("TextTitle", titleBox->gameObject(), "Rushline", 86.0f, {460.0f, 120.0f}, kWhite);
    auto* grad = title->gameObject()->AddComponent<Gradient>();
    grad->SetColors(look::kTitleTop, look::kTitleBottom);
    auto* rim = title->gameObject()->AddComponent<Outline>();
    rim->effectColor = look::kRim;
    rim->effectDistance = {2.5f, 2.5f};
    Image* ribbon = UiBuilder::AddPanel("Ribbon", titleBox->gameObject(), {250.0f, 30.0f}, look::kRibbon, 15.0f);
    Rt(ribbon)->Place({0.5f, 0.0f}, {0.0f, -14.0f}, {250.0f, 30.0f}, {0.5f, 0.5f});
    Text* tagline = UiBuilder::AddLabel("Tagline", ribbon->gameObject(), Tr("menuTagline"), 18.0f, {240.0f, 28.0f}, kWhite);
    Rt(tagline)->Stretch();
    tagline->gameObject()->AddComponent<LocalizedText>()->key = "menuTagline";

    // Hoverboards and keys, each with its free-reward button.
    Handle<Text> skisLabel, keysLabel;
    Button* butSkis = nullptr;
    Button* butKeys = nullptr;
    GameObject* skis = Counter(layer, "ParentSkis", "ButSkis", "hoverboard", look::kSkyBlue, false, skisLabel, butSkis);
    GameObject* keys = Counter(layer, "ParentKey", "ButKeys", "key", look::kKeyBlue, true, keysLabel, butKeys);

    // The two rows of round buttons.
    struct Round {
        const char* name;
        const char* icon;
        glm::vec4 color;
        const char* key;
        Handle<Text> PageMainGame::*pageLabel;
        void (PageMainGame::*click)();
    };
    const Round rounds[8] = {
        {"ButMissions", "missions", look::kBlue, "menuMissions", &PageMainGame::textButMission, &PageMainGame::ButtonMissionsClick},
        {"ButChallenge", "challenge", look::kPurple, "menuChallenge", &PageMainGame::textButChallenge,
         &PageMainGame::ButtonChallengeClick},
        {"ButTopRun", "toprun", look::kGoldButton, "menuTopRun", &PageMainGame::textButTopRun, &PageMainGame::ButtonRankingClick},
        {"ButHero", "hero", look::kOrange, "menuHero", &PageMainGame::textButHero, &PageMainGame::ButtonHeroClick},
        {"ButShop", "shop", look::kGreen, "menuShop", &PageMainGame::textButShop, &PageMainGame::ButtonShopClick},
        {"ButSetting", "settings", look::kSlate, "menuSetting", nullptr, &PageMainGame::ButtonSettingClick},
        {"ButShare", "share", look::kNavy, "menuShare", nullptr, &PageMainGame::ButtonShareFacebook},
        {"ButInvite", "invite", look::kPink, "menuInvite", nullptr, &PageMainGame::ButtonInviteFacebook},
    };
    constexpr float kDiameter = 78.0f, kStep = 112.0f;
    // A screen wider than the 480-unit portrait canvas parts the two left columns from the two
    // right ones, so the runner standing over the middle stays clear of them: each half hangs from
    // an anchor a little off the centre, which moves nothing on the portrait canvas itself.
    constexpr float kSpread = 0.125f;
    for (int i = 0; i < 8; ++i) {
        const Round& r = rounds[i];
        Text* caption = nullptr;
        Button* b = RoundButton(layer, r.name, r.icon, r.color, kDiameter, &caption, Tr(r.key));
        // Captions the page does not relabel follow the language by themselves.
        if (caption && !r.pageLabel) caption->gameObject()->AddComponent<LocalizedText>()->key = r.key;
        const float x = (static_cast<float>(i % 4) - 1.5f) * kStep;
        const float y = i < 4 ? 214.0f : 92.0f;
        const float side = i % 4 < 2 ? -1.0f : 1.0f;
        Rt(b)->Place({0.5f + side * kSpread, 0.0f}, {x - side * kSpread * 480.0f, y}, {kDiameter, kDiameter},
                     {0.5f, 0.5f});
        if (page) {
            b->onClick.AddListener(page, r.click);
            if (r.pageLabel) page->*r.pageLabel = caption;
        }
    }

    // The online races: a red pill over the left of the button rows, clear of the runner.
    Image* online = UiBuilder::AddPanel("ButOnline", layer, {168.0f, 58.0f}, look::kRed, 29.0f);
    Rt(online)->Place({0.0f, 0.0f}, {14.0f, 300.0f}, {168.0f, 58.0f}, {0.0f, 0.5f});
    online->gameObject()->AddComponent<Shadow>()->effectColor = {0.02f, 0.03f, 0.12f, 0.45f};
    Image* onlineBack = Disc(online->gameObject(), "IconBack", 50.0f, {1.0f, 1.0f, 1.0f, 0.2f});
    Rt(onlineBack)->Place({0.0f, 0.5f}, {4.0f, 0.0f}, {50.0f, 50.0f}, {0.0f, 0.5f});
    Image* onlineIcon = Icon(online->gameObject(), "Icon", "online", 40.0f);
    Rt(onlineIcon)->Place({0.0f, 0.5f}, {9.0f, 0.0f}, {40.0f, 40.0f}, {0.0f, 0.5f});
    AddTween(onlineIcon->gameObject(), PulseController(1.2f, 0.08f));
    Text* onlineText = Label(online->gameObject(), "Text", Tr("menuOnline"), 22.0f, kWhite, {110.0f, 50.0f});
    Rt(onlineText)->Place({1.0f, 0.5f}, {-8.0f, 0.0f}, {110.0f, 50.0f}, {1.0f, 0.5f});
    auto* onlineButton = online->gameObject()->AddComponent<Button>();
    onlineButton->targetGraphic = online;

    // Rating the game, mirrored on the right (the same dialog is also offered by itself later).
    Image* rate = UiBuilder::AddPanel("ButRate", layer, {168.0f, 58.0f}, look::kGoldButton, 29.0f);
    Rt(rate)->Place({1.0f, 0.0f}, {-14.0f, 300.0f}, {168.0f, 58.0f}, {1.0f, 0.5f});
    rate->gameObject()->AddComponent<Shadow>()->effectColor = {0.02f, 0.03f, 0.12f, 0.45f};
    Image* rateBack = Disc(rate->gameObject(), "IconBack", 50.0f, {1.0f, 1.0f, 1.0f, 0.2f});
    Rt(rateBack)->Place({1.0f, 0.5f}, {-4.0f, 0.0f}, {50.0f, 50.0f}, {1.0f, 0.5f});
    Image* rateIcon = Icon(rate->gameObject(), "Icon", "scoreBooster", 36.0f);
    Rt(rateIcon)->Place({1.0f, 0.5f}, {-11.0f, 0.0f}, {36.0f, 36.0f}, {1.0f, 0.5f});
    Text* rateText = Label(rate->gameObject(), "Text", Tr("menuRate"), 22.0f, kWhite, {110.0f, 50.0f});
    Rt(rateText)->Place({0.0f, 0.5f}, {8.0f, 0.0f}, {110.0f, 50.0f}, {0.0f, 0.5f});
    rateText->wrap = false;  // a long text shrinks on its one line
    onlineText->wrap = false;
    rateText->gameObject()->AddComponent<LocalizedText>()->key = "menuRate";
    auto* rateButton = rate->gameObject()->AddComponent<Button>();
    rateButton->targetGraphic = rate;
    AddTween(layer, PillWidthController());

    if (page) {
        rateButton->onClick.AddListener(page, &PageMainGame::ButtonRateClick);
        page->textButOnline = onlineText;
        onlineButton->onClick.AddListener(page, &PageMainGame::ButtonOnlineClick);
        page->parentSkis = skis;
        page->parentKey = keys;
        page->textSkis = skisLabel;
        page->textKey = keysLabel;
        butSkis->onClick.AddListener(page, &PageMainGame::ButtonSkisMenuClick);
        butKeys->onClick.AddListener(page, &PageMainGame::ButtonKeyMenuClick);
    }
    (void)canvas;
}

// The play button: the whole screen behind the menu's own buttons, with "Tap to play" beating
// between the title and the runner.
GameObject* BuildPlayButton(GameObject* canvas, PageMainGame* page) {
    Image* area = UiBuilder::AddImage("ButPlay", canvas, {10.0f, 10.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
    area->rectTransform()->Stretch();
    auto* b = area->gameObject()->AddComponent<Button>();
    b->targetGraphic = area;
    b->colors.pressedColor = {1.0f, 1.0f, 1.0f, 1.0f};
    b->pressedScale = 0.97f;  // the beating label dips a little under the finger
    RectTransform* beat = UiBuilder::AddElement("Beat", area->gameObject(), {420.0f, 64.0f});
    beat->Place({0.5f, 1.0f}, {0.0f, -290.0f}, {420.0f, 64.0f}, {0.5f, 0.5f});
    b->focusArea = beat;  // chosen with the keys, the frame goes round "Tap to play", not the screen
    AddTween(beat->gameObject(), PulseController(1.1f, 0.07f));
    // One line between the two arrows (their inner edges are 133 from the centre).
    Text* tap = Label(beat->gameObject(), "TextTapToPlay", Tr("menuTapToPlay"), 42.0f, kWhite, {256.0f, 64.0f});
    Rt(tap)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {256.0f, 64.0f}, {0.5f, 0.5f});
    tap->wrap = false;
    Image* hand = Icon(beat->gameObject(), "Finger", "arrow", 34.0f, look::kGold);
    Rt(hand)->Place({0.5f, 0.5f}, {-150.0f, 0.0f}, {34.0f, 34.0f}, {0.5f, 0.5f});
    hand->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    Image* hand2 = Icon(beat->gameObject(), "Finger2", "arrow", 34.0f, look::kGold);
    Rt(hand2)->Place({0.5f, 0.5f}, {150.0f, 0.0f}, {34.0f, 34.0f}, {0.5f, 0.5f});
    if (page) {
        b->onClick.AddListener(page, [](PageMainGame* pg) { pg->ClickPlayGame(true); });
        page->butPlay = area->gameObject();
        page->textTapToPlay = tap;
    }
    return area->gameObject();
}

// ------------------------------------------------------------------ HUD

GameObject* TimerBarTemplate(GameObject* parent, const char* name, float anchorX, float pivotX) {
    RectTransform* slot = UiBuilder::AddElement(name, parent, {150.0f, 48.0f});
    slot->anchorMin = slot->anchorMax = {anchorX, 0.0f};
    slot->pivot = {pivotX, 0.0f};
    Image* panel = UiBuilder::AddPanel("Panel", slot->gameObject(), {150.0f, 48.0f}, look::kHudBack, 16.0f);
    Rt(panel)->Stretch();
    Image* back = Disc(panel->gameObject(), "IconBack", 42.0f, look::kPurple);
    Rt(back)->Place({0.0f, 0.5f}, {3.0f, 0.0f}, {42.0f, 42.0f}, {0.0f, 0.5f});
    Image* icon = Icon(back->gameObject(), "Icon", "scoreBooster", 30.0f);
    (void)icon;
    Image* track = UiBuilder::AddPanel("Track", panel->gameObject(), {92.0f, 14.0f}, {0.1f, 0.12f, 0.25f, 0.9f}, 7.0f);
    Rt(track)->Place({0.0f, 0.5f}, {50.0f, -6.0f}, {92.0f, 14.0f}, {0.0f, 0.5f});
    Image* fill = UiBuilder::AddImage("RunTime", track->gameObject(), {10.0f, 10.0f}, look::kGold);
    Rt(fill)->Stretch(2.0f, 2.0f, 2.0f, 2.0f);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    Text* number = Label(panel->gameObject(), "Number", "", 16.0f, kWhite, {60.0f, 20.0f}, TextAlignH::Left);
    Rt(number)->Place({0.0f, 1.0f}, {52.0f, -2.0f}, {60.0f, 20.0f}, {0.0f, 1.0f});
    DialogAnimatorSettings settings;
    settings.panelPath = "Panel";
    DialogAnimator::Make(slot->gameObject(), settings);
    slot->gameObject()->SetActive(false);
    return slot->gameObject();
}

GameObject* ItemButtonTemplate(GameObject* parent) {
    Button* b = RoundButton(parent, "PanelShowBuyItems", "headStart", look::kOrange, 84.0f);
    Rt(b)->anchorMin = Rt(b)->anchorMax = {0.5f, 0.0f};
    Rt(b)->pivot = {0.5f, 0.0f};
    GameObject* g = b->gameObject();
    Image* badge = Disc(g, "Badge", 30.0f, look::kRed);
    Rt(badge)->Place({1.0f, 1.0f}, {4.0f, 4.0f}, {30.0f, 30.0f}, {1.0f, 1.0f});
    Text* number = UiBuilder::AddLabel("Number", badge->gameObject(), "1", 17.0f, {30.0f, 30.0f}, kWhite);
    Rt(number)->Stretch();
    Image* lock = Disc(g, "IconLock", 84.0f, {0.05f, 0.06f, 0.15f, 0.62f});
    Rt(lock)->Stretch();
    Image* padlock = Icon(lock->gameObject(), "Lock", "lock", 40.0f);
    // Unlocked until the head start is forbidden (Modules::SetAllowHoverbike).
    lock->SetEnabled(false);
    padlock->gameObject()->SetActive(false);
    // Each copy uses its own item (its code is set when the main page makes it).
    auto* use = g->AddComponent<ButtonItemBuy>();
    b->onClick.AddListener(use, &ButtonItemBuy::ClickButton);
    DialogAnimator::Make(g);
    g->SetActive(false);
    return g;
}

GameObject* FloatingLabelTemplate(GameObject* parent) {
    RectTransform* root = UiBuilder::AddElement("PanelEffectAddPoint", parent, {140.0f, 44.0f});
    Text* t = Label(root->gameObject(), "TextXPoint", "+1", 30.0f, look::kGold, {140.0f, 44.0f});
    (void)t;
    AddTween(root->gameObject(), RiseController(0.45f, 46.0f));
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

GameObject* AvatarEffectTemplate(GameObject* parent) {
    // Under the score-to-beat panel and as wide, so it rises clear of the coins on the right.
    Image* panel = UiBuilder::AddPanel("EffectAvatar", parent, {kBeatWidth, 60.0f}, look::kHudBack, 18.0f);
    Rt(panel)->Place({0.5f, 1.0f}, {kBeatX, -90.0f}, {kBeatWidth, 60.0f}, {0.5f, 1.0f});
    Image* avatar = UiBuilder::AddImage("Avatar", panel->gameObject(), {48.0f, 48.0f}, kWhite, IconSprite("avatarNull"));
    Rt(avatar)->Place({0.0f, 0.5f}, {6.0f, 0.0f}, {48.0f, 48.0f}, {0.0f, 0.5f});
    Text* name = Label(panel->gameObject(), "TextHighScore", "", 17.0f, look::kGreenText, {94.0f, 50.0f});
    name->richText = false;  // a player's name, shown as written
    Rt(name)->Place({1.0f, 0.5f}, {-6.0f, 0.0f}, {94.0f, 50.0f}, {1.0f, 0.5f});
    AddTween(panel->gameObject(), RiseController(1.0f, 30.0f));
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

void BuildHud(GameObject* canvas, GameObject* hud, PageMainGame* page, MainCanvas& out) {
    // Pause, top-left.
    Button* pause = RoundButton(hud, "ButtonPause", "pause", look::kBlue, 62.0f);
    Rt(pause)->Place({0.0f, 1.0f}, {12.0f, -12.0f}, {62.0f, 62.0f}, {0.0f, 1.0f});

    // Score, coins and multiplier, top-right.
    Image* score = UiBuilder::AddPanel("PanelScore", hud, {196.0f, 52.0f}, look::kHudBack, 16.0f);
    Rt(score)->Place({1.0f, 1.0f}, {-10.0f, -12.0f}, {196.0f, 52.0f}, {1.0f, 1.0f});
    Text* scoreText = Label(score->gameObject(), "TextScorePlay", "0000000", 38.0f, kWhite, {10.0f, 10.0f},
                            TextAlignH::Right);
    Rt(scoreText)->Stretch(8.0f, 2.0f, 10.0f, 2.0f);
    Image* coins = UiBuilder::AddPanel("PanelCoins", hud, {150.0f, 42.0f}, look::kHudBack, 14.0f);
    Rt(coins)->Place({1.0f, 1.0f}, {-10.0f, -70.0f}, {150.0f, 42.0f}, {1.0f, 1.0f});
    Image* coinIcon = UiBuilder::AddImage("Icon", coins->gameObject(), {34.0f, 34.0f}, kWhite, IconSprite("coin"));
    Rt(coinIcon)->Place({0.0f, 0.5f}, {5.0f, 0.0f}, {34.0f, 34.0f}, {0.0f, 0.5f});
    Text* coinText = Label(coins->gameObject(), "TextCoinPlay", "0", 30.0f, look::kGold, {10.0f, 10.0f}, TextAlignH::Right);
    Rt(coinText)->Stretch(42.0f, 2.0f, 10.0f, 2.0f);
    Text* multiplier = Label(hud, "TextXPointPlay", "x1", 32.0f, look::kOrangeText, {90.0f, 40.0f}, TextAlignH::Right);
    Rt(multiplier)->Place({1.0f, 1.0f}, {-14.0f, -116.0f}, {90.0f, 40.0f}, {1.0f, 1.0f});

    // The score to beat, top-centre (shifted left to clear the score on a 480-wide canvas).
    Image* beat = UiBuilder::AddPanel("PanelHighScoreNow", hud, {kBeatWidth, 64.0f}, look::kHudBack, 18.0f);
    Rt(beat)->Place({0.5f, 1.0f}, {kBeatX, -12.0f}, {kBeatWidth, 64.0f}, {0.5f, 1.0f});
    Image* avatar = UiBuilder::AddImage("Avatar", beat->gameObject(), {50.0f, 50.0f}, kWhite, IconSprite("avatarNull"));
    Rt(avatar)->Place({0.0f, 0.5f}, {7.0f, 0.0f}, {50.0f, 50.0f}, {0.0f, 0.5f});
    Text* beatName = Label(beat->gameObject(), "TextHighScore", Tr("playHighScore"), 15.0f, kWhite, {92.0f, 24.0f});
    Rt(beatName)->Place({1.0f, 1.0f}, {-5.0f, -5.0f}, {92.0f, 24.0f}, {1.0f, 1.0f});
    beatName->wrap = false;  // a long name shrinks on its one line, clear of the points under it
    beatName->richText = false;  // a player's name, shown as written
    Text* beatPoints = Label(beat->gameObject(), "TextPoints", "0", 24.0f, look::kGold, {92.0f, 28.0f});
    Rt(beatPoints)->Place({1.0f, 0.0f}, {-5.0f, 5.0f}, {92.0f, 28.0f}, {1.0f, 0.0f});
    beat->gameObject()->SetActive(false);

    // Mission and letters panels under the score. The routines that fill them look for these
    // names: "IconMissions", "TextMissions"/"TextMissions", and the letter template "Content"/"Text".
    Image* missions = UiBuilder::AddPanel("PanelMissions", hud, {150.0f, 56.0f}, look::kHudBack, 16.0f);
    Rt(missions)->Place({1.0f, 1.0f}, {-10.0f, -160.0f}, {150.0f, 56.0f}, {1.0f, 1.0f});
    Image* mBack = Disc(missions->gameObject(), "IconBack", 46.0f, {1.0f, 1.0f, 1.0f, 0.16f});
    Rt(mBack)->Place({0.0f, 0.5f}, {5.0f, 0.0f}, {46.0f, 46.0f}, {0.0f, 0.5f});
    Image* mIcon = Icon(missions->gameObject(), "IconMissions", "missions", 38.0f);
    Rt(mIcon)->Place({0.0f, 0.5f}, {9.0f, 0.0f}, {38.0f, 38.0f}, {0.0f, 0.5f});
    RectTransform* mTextBox = UiBuilder::AddElement("TextMissions", missions->gameObject(), {88.0f, 30.0f});
    mTextBox->Place({0.0f, 1.0f}, {56.0f, -3.0f}, {88.0f, 30.0f}, {0.0f, 1.0f});
    Text* mText = Label(mTextBox->gameObject(), "TextMissions", "0/0", 24.0f, kWhite, {88.0f, 30.0f});
    Rt(mText)->Stretch();
    Image* mBar = UiBuilder::AddPanel("Bar", missions->gameObject(), {86.0f, 10.0f}, {0.1f, 0.12f, 0.25f, 0.9f}, 5.0f);
    Rt(mBar)->Place({0.0f, 0.0f}, {56.0f, 8.0f}, {86.0f, 10.0f}, {0.0f, 0.0f});
    Image* mFill = UiBuilder::AddImage("Fill", mBar->gameObject(), {10.0f, 10.0f}, look::kGreen);
    Rt(mFill)->Stretch(1.0f, 1.0f, 1.0f, 1.0f);
    mFill->type = Image::Type::Filled;
    mFill->fillAmount = 0.0f;
    missions->gameObject()->SetActive(false);
    // A light card, so the word's dark blue letters read as well as the yellow collected ones.
    Image* letters = UiBuilder::AddPanel("PanelChallenge", hud, {270.0f, 50.0f}, {0.94f, 0.97f, 1.0f, 0.9f}, 16.0f);
    Rt(letters)->Place({1.0f, 1.0f}, {-10.0f, -222.0f}, {270.0f, 50.0f}, {1.0f, 1.0f});
    RectTransform* lContent = UiBuilder::AddElement("Content", letters->gameObject(), {10.0f, 10.0f});
    lContent->Stretch(10.0f, 2.0f, 10.0f, 2.0f);
    Text* lText = Label(lContent->gameObject(), "Text", "", 32.0f, {0.0f, 40.0f / 255.0f, 70.0f / 255.0f, 1.0f},
                        {26.0f, 46.0f});
    lText->wrap = false;
    Rt(lText)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {26.0f, 46.0f}, {0.5f, 0.5f});
    letters->gameObject()->SetActive(false);

    // The reward banner of missions, challenges and the bonus road's chests. Its child 1 holds the
    // reward icon, the amount and the title, in that order.
    // It stays up for the rest of the run, so it sits top-left under pause, clear of the track.
    RectTransform* bonus = UiBuilder::AddElement("PanelBonus", hud, {170.0f, 56.0f});
    bonus->Place({0.0f, 1.0f}, {12.0f, -88.0f}, {170.0f, 56.0f}, {0.0f, 1.0f});
    Image* bBack = UiBuilder::AddPanel("Back", bonus->gameObject(), {170.0f, 56.0f}, {0.98f, 0.52f, 0.1f, 0.94f}, 20.0f);
    Rt(bBack)->Stretch();
    bBack->gameObject()->AddComponent<Outline>()->effectColor = look::kRim;
    RectTransform* bContent = UiBuilder::AddElement("Content", bonus->gameObject(), {10.0f, 10.0f});
    bContent->Stretch();
    Image* bIcon = Icon(bContent->gameObject(), "Icon", "coin", 46.0f);
    Rt(bIcon)->Place({0.0f, 0.5f}, {6.0f, 0.0f}, {46.0f, 46.0f}, {0.0f, 0.5f});
    AddTween(bIcon->gameObject(), PulseController(0.8f, 0.08f));
    Text* bValue = Label(bContent->gameObject(), "TextValue", "x0", 30.0f, kWhite, {110.0f, 46.0f});
    Rt(bValue)->Place({1.0f, 0.5f}, {-6.0f, 0.0f}, {110.0f, 46.0f}, {1.0f, 0.5f});
    Text* bTitle = Label(bContent->gameObject(), "TextTitle", "", 18.0f, look::kGold, {220.0f, 26.0f}, TextAlignH::Left);
    Rt(bTitle)->Place({0.0f, 0.0f}, {0.0f, -2.0f}, {220.0f, 26.0f}, {0.0f, 1.0f});
    bTitle->gameObject()->SetActive(false);
    bonus->gameObject()->SetActive(false);

    // The tutorial's instructions, over the track ahead of the runner.
    RectTransform* guide = UiBuilder::AddElement("PanelGameGuide", hud, {440.0f, 220.0f});
    guide->Place({0.5f, 0.5f}, {0.0f, 150.0f}, {440.0f, 220.0f}, {0.5f, 0.5f});
    Text* guideText = Label(guide->gameObject(), "TextGuide", Tr("playSwipeLeft"), 40.0f, kWhite, {440.0f, 110.0f});
    Rt(guideText)->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {440.0f, 110.0f}, {0.5f, 1.0f});
    Image* arrow = Icon(guide->gameObject(), "ArrowGuide", "arrow", 96.0f, look::kGold);
    Rt(arrow)->Place({0.5f, 0.0f}, {0.0f, 50.0f}, {96.0f, 96.0f}, {0.5f, 0.5f});
    arrow->gameObject()->AddComponent<Outline>()->effectColor = look::kRim;
    Image* itemIcon = Icon(guide->gameObject(), "IconItemBuy", "headStart", 70.0f, look::kOrange);
    Rt(itemIcon)->Place({0.5f, 0.0f}, {0.0f, 50.0f}, {70.0f, 70.0f}, {0.5f, 0.5f});
    itemIcon->SetEnabled(false);
    guide->gameObject()->SetActive(false);

    // Power-up timer bars, across the screen above the run-start buttons, four rows clear of the
    // letters panel: a left column slot (x = -490) lands a bar's left edge 8 units from the left
    // edge, a right column slot (x = 250) its right edge 8 units from the right edge, however
    // wide the screen is.
    RectTransform* bars = UiBuilder::AddElement("ContainMesItems", hud, {0.0f, 0.0f});
    bars->Place({0.0f, 0.0f}, {0.0f, 300.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    bars->anchorMax = {1.0f, 0.0f};
    GameObject* leftBar = TimerBarTemplate(hud, "PanelShowEatItemsLeft", 0.0f, -498.0f / 150.0f);
    GameObject* rightBar = TimerBarTemplate(hud, "PanelShowEatItemsRight", 1.0f, 408.0f / 150.0f);

    // Run-start item buttons, bottom-right, and their template.
    RectTransform* buy = UiBuilder::AddElement("ContainButtonBuy", hud, {90.0f, 210.0f});
    buy->Place({1.0f, 0.0f}, {-16.0f, 66.0f}, {90.0f, 210.0f}, {1.0f, 0.0f});  // under the timer bars
    GameObject* itemTemplate = ItemButtonTemplate(hud);

    // Floating labels and the passed-opponent effect.
    RectTransform* effects = UiBuilder::AddElement("ContainEffectAddPoint", hud, {10.0f, 10.0f});
    effects->Stretch();
    RectTransform* avatarEffects = UiBuilder::AddElement("ContainEffectAvatar", hud, {10.0f, 10.0f});
    avatarEffects->Stretch();
    GameObject* avatarTemplate = AvatarEffectTemplate(hud);
    GameObject* floating = FloatingLabelTemplate(canvas);

    out.effectAvatar = avatarTemplate;
    out.containEffectAvatar = avatarEffects->gameObject();
    if (!page) return;
    page->buttonPause = pause;
    pause->onClick.AddListener(page, &PageMainGame::ButtonPauseGameClick);
    page->textScorePlay = scoreText;
    page->textCoinPlay = coinText;
    page->textXPointPlay = multiplier;
    page->textHighScore = beatPoints;
    page->panelHighScoreNow = beat->gameObject();
    page->panelMissions = missions->gameObject();
    page->panelChallenge = letters->gameObject();
    page->panelBonus = bonus->gameObject();
    page->panelGameGuide = guide->gameObject();
    page->containMesItems = bars->gameObject();
    page->panelShowEatItemsLeft = leftBar;
    page->panelShowEatItemsRight = rightBar;
    page->containButtonBuy = buy->gameObject();
    page->panelShowBuyItems = itemTemplate;
    page->containEffectAddPoint = effects->gameObject();
    page->panelEffectAddPoint = floating;
}

}  // namespace

MainCanvas BuildMainCanvas(PageMainGame* page) {
    MainCanvas out;
    Canvas* canvas = Canvas::Create("CanvasMain");
    GameObject* root = canvas->gameObject();
    out.root = root;
    auto* area = root->AddComponent<PlayAreaInput>();

    GameObject* play = BuildPlayButton(root, page);
    out.butPlay = play;

    RectTransform* menu = UiBuilder::AddElement("UIMenu", root, {10.0f, 10.0f});
    menu->Stretch();
    BuildMenu(root, menu->gameObject(), page);
    // The arrows walk the menu's buttons and "Tap to play" (the first they choose), which lives
    // beside the menu; Enter or space plays whenever nothing is chosen.
    FocusScope* keys = dialogs::FocusByKeys(menu->gameObject(), play->GetComponent<Button>());
    keys->moreButtons.emplace_back(play->GetComponent<Button>());

    RectTransform* hud = UiBuilder::AddElement("UIPlay", root, {10.0f, 10.0f});
    hud->Stretch();
    BuildHud(root, hud->gameObject(), page, out);
    hud->gameObject()->SetActive(false);

    OnlyButtonsTakePresses(root);
    // The play button's area stays pressable although it draws nothing.
    if (Image* img = play->GetComponent<Image>()) img->raycastTarget = true;

    if (!page) return out;
    page->containUIMenu = menu->gameObject();
    page->containUIPlay = hud->gameObject();
    page->playArea = area;
    if (!page->containMainGame) {
        GameObject* holder = GameObject::Create("ContainMainGame");
        page->containMainGame = holder;
    }
    if (GameObject* holder = page->containMainGame.get())
        if (!holder->GetComponent<CheckActiveCanvas>()) holder->AddComponent<CheckActiveCanvas>()->target = root;
    if (Modules::iconHeadStart == nullptr) Modules::iconHeadStart = IconSprite("headStart").texture;
    if (Modules::iconScoreBooster == nullptr) Modules::iconScoreBooster = IconSprite("scoreBooster").texture;
    if (Modules::iconAvatarNull == nullptr) Modules::iconAvatarNull = IconSprite("avatarNull").texture;
    if (TerrainController* tc = page->gameObject()->GetComponent<TerrainController>()) {
        tc->effectAvatar = out.effectAvatar;
        tc->containEffectAvatar = out.containEffectAvatar;
    }
    return out;
}

}  // namespace rl::content::ui
