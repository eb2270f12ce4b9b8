/*
 * Builds the leaderboards page: a small 3D stage with its own camera and, over it, a canvas with
 * counters, a score card, four tabs, the tables and the bottom buttons. BuildLeaderboardsPage
 * creates the root, the camera and the canvas, then passes one Parts through the section builders,
 * which store handles in the shared PageAchievement component and bind buttons to its methods. No
 * table rows are filled here: each table gets a hidden list template, the point where a copy
 * belongs and the tab that is to hold it. The template holder must exist before the board is
 * built, and it is switched off only afterwards.
 */
#include "content/dialogs/leaderboards_page.h"

#include <cmath>
#include <string>

#include "content/dialogs/dialog_look.h"
#include "content/dialogs/dialog_parts.h"
#include "content/dialogs/stage_parts.h"
#include "content/ui/icon_painter.h"
#include "core/effect_up_score.h"
#include "frontend/page_achievement.h"
#include "frontend/page_main_game.h"
#include "frontend/text_loading.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/gradient.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/shadow.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/vertical_layout_group.h"

namespace rl::content::dialogs {
namespace {

// ---- The stage: beside the new-best page's, so neither shows in the other's view.
constexpr glm::vec3 kBoardStage = look::kStage + glm::vec3(300.0f, 0.0f, 0.0f);
// Relative to the page's root, which itself stands at kBoardStage: the camera is 10 units in front
// of the hero and a little below his feet line.
constexpr glm::vec3 kCameraOffset{0.0f, -1.2f, -10.0f};
constexpr float kCameraFov = 40.0f;
constexpr glm::vec3 kHeroSpot{1.3f, 0.0f, 0.0f};  // top right of the view, beside the score card
constexpr float kHeroScale = 0.72f;
constexpr glm::vec4 kSky{0.2f, 0.36f, 0.9f, 1.0f};
constexpr glm::vec4 kRay{0.3f, 0.5f, 1.0f, 1.0f};
constexpr int kCanvasOrder = 20;  // above the run's HUD

// ---- The canvas (480 wide, at least 800 tall)
constexpr float kSide = 12.0f;
constexpr float kTopBar = 52.0f;
constexpr glm::vec2 kScoreCard{272.0f, 206.0f};
// These distances fit together by hand. The score card starts at 52 + 18 = 70 and is 206 tall, so
// it ends at 276, 14 above the tabs; the tabs end at 290 + 52 = 342, 8 above the table panel at
// 350. Changing one means checking the others.
constexpr float kTabsTop = 290.0f;   // from the top
constexpr float kTabHeight = 52.0f;
constexpr float kBoardTop = 350.0f;  // the table panel, from the top …
// On the smallest canvas the panel is 800 - 350 - 128 = 322 units tall. Any extra height goes to
// the panel, since it is stretched between these two insets.
constexpr float kBoardBottom = 128.0f;  // … and from the bottom
constexpr float kBoardHeader = 46.0f;
constexpr float kRowHeight = 58.0f;
constexpr float kOwnRowGap = 10.0f;  // between the friends tab's header and the player's own row
constexpr float kRowGap = 6.0f;

constexpr glm::vec4 kCard{0.08f, 0.1f, 0.3f, 0.88f};
constexpr glm::vec4 kBoard{0.08f, 0.1f, 0.3f, 0.94f};
constexpr glm::vec4 kRowText{0.1f, 0.13f, 0.32f, 1.0f};
constexpr glm::vec4 kRowScore{0.92f, 0.42f, 0.06f, 1.0f};
constexpr glm::vec4 kRankBack{0.16f, 0.5f, 0.98f, 1.0f};
constexpr glm::vec4 kPlayGreen{0.2f, 0.8f, 0.34f, 1.0f};
constexpr glm::vec4 kHomeBlue{0.16f, 0.54f, 0.98f, 1.0f};
constexpr glm::vec4 kShopPurple{0.6f, 0.33f, 0.95f, 1.0f};
constexpr glm::vec4 kFacebookBlue{0.23f, 0.35f, 0.6f, 1.0f};
constexpr glm::vec4 kLightLine{235.0f / 255.0f, 235.0f / 255.0f, 235.0f / 255.0f, 1.0f};

// ---- 3D

// Light rays fanning out behind the hero.
void BuildBackdrop(GameObject* root) {
    // The fan stands 12 units beyond the hero, on the side away from the camera, so it shows
    // behind him. The point is relative to `root`.
    AddRayFan(root, "BoardRays", kHeroSpot + glm::vec3(0.0f, 1.2f, 12.0f), 16, 50.0f, kRay);

}

// ---- UI helpers

Sprite HomeIcon() {
    // Painted on the first call and kept; later calls return the same sprite for as long as it has
    // a texture.
    static Sprite sprite;
    if (sprite.texture) return sprite;
    ui::IconPainter p(128);
    // The roof is an open chevron: the outer edge peaks at 0.84 and the inner one at 0.74, in
    // fractions of the icon with y pointing up.
    p.Polygon({{0.14f, 0.5f}, {0.5f, 0.84f}, {0.86f, 0.5f}, {0.76f, 0.5f}, {0.5f, 0.74f}, {0.24f, 0.5f}});
    p.Box({0.5f, 0.36f}, {0.25f, 0.2f}, 0.03f);
    p.Box({0.5f, 0.28f}, {0.07f, 0.12f}, 0.03f, glm::vec4(1.0f), 0.0f, true);
    sprite = p.ToSprite();
    return sprite;
}

// A label without an outline, for dark text on the light rows. It stays on one line and lets
// presses through to whatever lies behind it.
Text* Plain(GameObject* parent, const char* name, const std::string& text, float size, glm::vec4 color,
            glm::vec2 box, TextAlignH align = TextAlignH::Center) {
    Text* t = UiBuilder::AddLabel(name, parent, text, size, box, color);
    t->alignH = align;
    t->wrap = false;
    t->raycastTarget = false;
    return t;
}

// The outlined counterpart of Plain. `rim` is the outline's offset in both directions; if the
// label has no Outline, the text is returned without that change.
Text* Rimmed(GameObject* parent, const char* name, const std::string& text, float size, glm::vec4 color,
             glm::vec2 box, float rim = 2.0f) {
    Text* t = Label(parent, name, text, size, color, box);
    t->raycastTarget = false;
    if (Outline* o = t->gameObject()->GetComponent<Outline>()) o->effectDistance = {rim, rim};
    return t;
}

// A corner radius of half the height makes both ends full half circles, for example 23 for a
// height of 46.
Image* Pill(GameObject* parent, const char* name, glm::vec2 size, glm::vec4 color) {
    Image* img = UiBuilder::AddPanel(name, parent, size, color, size.y * 0.5f);
    img->raycastTarget = false;
    return img;
}

// The disc is the button's graphic and takes the presses; rim and icon are laid over it and let
// them through. The icon is 56 percent of the diameter, about 47 units on an 84-unit button.
Button* RoundButton(GameObject* parent, const char* name, Sprite icon, glm::vec4 color, float diameter) {
    Image* disc = UiBuilder::AddImage(name, parent, {diameter, diameter}, color, SpriteFactory::Circle(128));
    auto* drop = disc->gameObject()->AddComponent<Shadow>();
    drop->effectColor = {0.02f, 0.03f, 0.12f, 0.5f};
    drop->effectDistance = {0.0f, -5.0f};
    GameObject* g = disc->gameObject();
    Image* rim = UiBuilder::AddImage("Rim", g, {diameter, diameter}, look::kWhite, SpriteFactory::Ring(128, 10.0f));
    Rt(rim)->Stretch();
    rim->raycastTarget = false;
    Image* pict = UiBuilder::AddImage("Icon", g, {diameter * 0.56f, diameter * 0.56f}, look::kWhite, std::move(icon));
    pict->preserveAspect = true;
    pict->raycastTarget = false;
    auto* b = g->AddComponent<Button>();
    b->targetGraphic = disc;
    return b;
}

// A row the arrow keys can choose, so they walk a table and scroll it; Enter on it does nothing. It
// takes no presses (its panel is no raycast target): a finger on it still drags the list.
void KeyRow(GameObject* row) {
    auto* b = row->AddComponent<Button>();
    // Keeps the row at its full size when Enter presses it, since nothing follows from the press.
    b->pressedScale = 1.0f;
}

// ---- The page's parts

struct Parts {
    // The component that the builders fill. They use it without a null check, so it must be set
    // before the first of them runs; the same holds for the canvas.
    PageAchievement* page = nullptr;
    GameObject* canvas = nullptr;
    GameObject* templates = nullptr;  // hidden holder of the list templates
};

// Both counters come from one loop. `anchor` picks the canvas edge, 0 for left and 1 for right,
// and `dir` turns the inset towards the middle: 12 * 1 on the left, 12 * -1 on the right. `label`
// points at the component's field that receives the finished text.
void BuildTopBar(Parts& p) {
    PageAchievement* pa = p.page;
    struct Side {
        const char* name;
        const char* icon;
        float anchor, dir;
        Handle<Text>* label;
    };
    for (const Side& s : {Side{"PanelCoin", "coin", 0.0f, 1.0f, &pa->textCoin},
                          Side{"PanelKey", "key", 1.0f, -1.0f, &pa->textKey}}) {
        Image* pill = Pill(p.canvas, s.name, {176.0f, 46.0f}, {0.05f, 0.07f, 0.2f, 0.7f});
        Rt(pill)->Place({s.anchor, 1.0f}, {kSide * s.dir, -12.0f}, {176.0f, 46.0f}, {s.anchor, 1.0f});
        // The coin needs no disc, so its background is fully transparent and only holds the icon,
        // which fills it at 44. The key is drawn at 30 to leave a blue edge around it. The name is
        // turned into a std::string because == on two char pointers would compare addresses.
        Image* back = UiBuilder::AddImage("IconBack", pill->gameObject(), {46.0f, 46.0f},
                                          std::string(s.icon) == "key" ? glm::vec4(0.25f, 0.45f, 1.0f, 1.0f)
                                                                       : glm::vec4(0.0f),
                                          SpriteFactory::Circle(128));
        Rt(back)->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {46.0f, 46.0f}, {0.0f, 0.5f});
        back->raycastTarget = false;
        AddIcon(back->gameObject(), "Icon", s.icon, std::string(s.icon) == "key" ? 30.0f : 44.0f, {0.0f, 0.0f});
        Text* t = Rimmed(pill->gameObject(), "Text", "0", 26.0f, look::kWhite, {120.0f, 46.0f});
        t->alignH = TextAlignH::Right;
        // The left inset of 52 clears the 46-unit icon by 6. The text is right-aligned, so longer
        // numbers grow towards the icon.
        Rt(t)->Stretch(52.0f, 0.0f, 16.0f, 0.0f);
        *s.label = t;
    }
}

// Measured from the card's top, the band takes 0 to 40, the score 44 to 106 and the coins 108 to
// 152. The button is placed from the centre instead: -103 + 32 = -71 puts its middle 174 below the
// top, so it covers 152 to 196 and leaves 10 units under it.
void BuildScoreCard(Parts& p) {
    PageAchievement* pa = p.page;
    Image* card = UiBuilder::AddPanel("ScoreCard", p.canvas, kScoreCard, kCard, 24.0f);
    card->raycastTarget = false;
    Rt(card)->Place({0.0f, 1.0f}, {kSide, -(kTopBar + 18.0f)}, kScoreCard, {0.0f, 1.0f});
    GameObject* c = card->gameObject();

    Image* band = UiBuilder::AddPanel("Band", c, {kScoreCard.x, 40.0f}, look::kHeaderOrange, 24.0f);
    band->raycastTarget = false;
    Rt(band)->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {kScoreCard.x, 40.0f}, {0.5f, 1.0f});
    AddIcon(band->gameObject(), "Icon", "toprun", 28.0f, {-kScoreCard.x * 0.5f + 26.0f, 0.0f});
    pa->textScore = Rimmed(band->gameObject(), "TextScore", Tr("topScore"), 26.0f, look::kWhite, {200.0f, 40.0f});

    // The ramp colours the digits first, so the outline drawn around them stays dark.
    Text* score = UiBuilder::AddLabel("TextHighScore", c, "0", 50.0f, {kScoreCard.x - 20.0f, 62.0f}, look::kWhite);
    score->raycastTarget = false;
    Rt(score)->Place({0.5f, 1.0f}, {0.0f, -44.0f}, {kScoreCard.x - 20.0f, 62.0f}, {0.5f, 1.0f});
    score->gameObject()->AddComponent<Gradient>()->SetColors({1.0f, 1.0f, 0.8f, 1.0f}, {1.0f, 0.78f, 0.12f, 1.0f});
    auto* scoreRim = score->gameObject()->AddComponent<Outline>();
    scoreRim->effectColor = look::kRim;
    scoreRim->effectDistance = {3.0f, 3.0f};
    score->gameObject()->AddComponent<EffectUpScore>()->addSizeFont = 10;
    pa->textHighScore = score;

    RectTransform* coins = UiBuilder::AddElement("Coins", c, {kScoreCard.x, 44.0f});
    coins->Place({0.5f, 1.0f}, {0.0f, -108.0f}, {kScoreCard.x, 44.0f}, {0.5f, 1.0f});
    AddIcon(coins->gameObject(), "Icon", "coin", 38.0f, {-62.0f, 0.0f});
    Text* coinCount = Rimmed(coins->gameObject(), "TextHighCoin", "0", 34.0f, look::kGold, {140.0f, 44.0f});
    coinCount->alignH = TextAlignH::Left;
    // The pivot is the left edge, so the number starts at -36 whatever its length, 7 units past
    // the coin icon, which ends at -62 + 19 = -43.
    Rt(coinCount)->Place({0.5f, 0.5f}, {-36.0f, 0.0f}, {150.0f, 44.0f}, {0.0f, 0.5f});
    coinCount->gameObject()->AddComponent<EffectUpScore>()->addSizeFont = 8;
    pa->textHighCoin = coinCount;

    // White to begin with; the colours it blinks between are handed to the component below.
    Button* twice = AddButton(c, "ButDoubleCoin", Tr("topDoubleCoin"), {226.0f, 44.0f}, look::kWhite,
                              {0.0f, -kScoreCard.y * 0.5f + 32.0f}, 22.0f);
    twice->onClick.AddListener(pa, &PageAchievement::DoubleCoins);
    pa->doubleCoin = twice;
    pa->textDoubleCoin = ButtonLabel(twice);
    // The blink's two looks: gold with dark text, green with white text.
    pa->colorBlinkCoinA = look::kGold;
    pa->colorBlinkTextA = kRowText;
    pa->colorBlinkCoinB = look::kGreen;
    pa->colorBlinkTextB = look::kWhite;
    // Alpha 0 hides the label's outline in both looks, above all around the dark text on gold,
    // while leaving the component in place.
    if (Text* t = ButtonLabel(twice))
        if (Outline* o = t->gameObject()->GetComponent<Outline>()) o->effectColor = {0.0f, 0.0f, 0.0f, 0.0f};
}

// A list template: a masked scroll view whose "Content" stacks copies of the row "Item"; it fills
// its tab below the header band and `topInset` more.
GameObject* BuildListTemplate(Parts& p, const char* name, float topInset = 0.0f) {
    // The nesting matters: the list holds the masking viewport, the viewport holds the catcher and
    // then the content, and the content holds the rows. `topInset` leaves room for something fixed
    // above the list; the friends tab uses it.
    RectTransform* list = UiBuilder::AddElement(name, p.templates, {436.0f, 300.0f});
    // The last inset is the top one: 46 + 2 = 48 below the tab's top edge for a plain table, 48 +
    // 68 = 116 for the friends'.
    list->Stretch(6.0f, 6.0f, 6.0f, kBoardHeader + 2.0f + topInset);
    GameObject* l = list->gameObject();
    auto* scroll = l->AddComponent<ScrollRect>();
    // Elastic lets the list be pulled past its ends and spring back.
    scroll->movementType = ScrollRect::MovementType::Elastic;

    RectTransform* viewport = UiBuilder::AddElement("Viewport", l);
    viewport->Stretch();
    viewport->gameObject()->AddComponent<RectMask>();
    // Presses anywhere in the list start a drag, also between the rows.
    Image* catcher = UiBuilder::AddImage("Catcher", viewport->gameObject(), {10.0f, 10.0f}, glm::vec4(0.0f));
    // The image is transparent yet still takes presses. It is created before the content, so it
    // lies behind the rows, and a press on a row reaches it because the rows are no raycast
    // targets.
    Rt(catcher)->Stretch();
    RectTransform* content = UiBuilder::AddElement("Content", viewport->gameObject());
    // Anchored along the viewport's top edge with the pivot at the top, the content grows
    // downwards as rows are added and starts out showing the first one. A width delta of 0 means
    // the full width of the viewport.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->pivot = {0.5f, 1.0f};
    content->anchoredPosition = {0.0f, 0.0f};
    content->sizeDelta = {0.0f, kRowHeight};
    auto* stack = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    stack->padding = {4.0f, 4.0f, 4.0f, 8.0f};
    stack->spacing = kRowGap;
    // Lets the content's height follow its rows, which gives the scroll view its range. Ten rows
    // need 10 * 58 + 9 * 6 = 634 units plus the padding; without this the height would stay at one
    // row.
    stack->fitHeight = true;
    scroll->content = content;
    scroll->viewport = viewport;

    // White, so that a tint put on a copy shows as that very colour.
    Image* row = UiBuilder::AddPanel("Item", content->gameObject(), {420.0f, kRowHeight}, look::kWhite, 14.0f);
    row->raycastTarget = false;
    // The layout group sets the size of its children, so the row's height has to be stated here
    // for the group to keep it.
    row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = kRowHeight;
    GameObject* r = row->gameObject();
    KeyRow(r);
    // Across the row, the disc takes 10 to 52, the avatar 60 to 104 and the name 114 to 294. The
    // score hangs on the right edge instead: in a 436-unit row it takes 302 to 422, so a wider row
    // adds free space between name and score.
    Image* rank = UiBuilder::AddImage("RankBack", r, {42.0f, 42.0f}, kRankBack, SpriteFactory::Circle(128));
    rank->raycastTarget = false;
    Rt(rank)->Place({0.0f, 0.5f}, {10.0f, 0.0f}, {42.0f, 42.0f}, {0.0f, 0.5f});
    Text* index = Rimmed(r, "Index", "1", 22.0f, look::kWhite, {42.0f, 42.0f}, 1.5f);
    Rt(index)->Place({0.0f, 0.5f}, {10.0f, 0.0f}, {42.0f, 42.0f}, {0.0f, 0.5f});
    Image* avatar = UiBuilder::AddImage("Avatar", r, {44.0f, 44.0f}, look::kWhite, ui::IconSprite("avatarNull"));
    avatar->raycastTarget = false;
    avatar->preserveAspect = true;
    Rt(avatar)->Place({0.0f, 0.5f}, {60.0f, 0.0f}, {44.0f, 44.0f}, {0.0f, 0.5f});
    Text* nameLabel = Plain(r, "Name", "", 24.0f, kRowText, {190.0f, kRowHeight}, TextAlignH::Left);
    nameLabel->richText = false;  // a player's name, shown as written
    Rt(nameLabel)->Place({0.0f, 0.5f}, {114.0f, 0.0f}, {180.0f, kRowHeight}, {0.0f, 0.5f});
    Text* score = Plain(r, "Score", "0", 26.0f, kRowScore, {120.0f, kRowHeight}, TextAlignH::Right);
    Rt(score)->Place({1.0f, 0.5f}, {-14.0f, 0.0f}, {120.0f, kRowHeight}, {1.0f, 0.5f});
    return l;
}

// Where a copy of the template goes: the template's own place under the header band.
glm::vec3 ListPoint(GameObject* temp) {
    // The position is relative to the parent, so it suits a copy only if that copy's parent has
    // the size of the template holder. The tabs do, as BuildLeaderboardsPage gives the holder the
    // same insets as the board. Call this after the template has been stretched.
    const glm::vec2 at = temp->GetComponent<RectTransform>()->anchoredPosition;
    return {at.x, at.y, 0.0f};
}

// The loading panel of a table: the table's name, a faded trophy and the animated text.
GameObject* BuildLoading(GameObject* tab, const char* name, const char* title, Handle<Text>& caption,
                         Handle<Text>& loadingText) {
    // `caption` and `loadingText` are references to the component's own handles, so this function
    // fills those fields directly.
    RectTransform* panel = UiBuilder::AddElement(name, tab);
    // Starts below the header band, so the table's title stays in view while its rows are on the
    // way.
    panel->Stretch(0.0f, 0.0f, 0.0f, kBoardHeader);
    GameObject* g = panel->gameObject();
    AddIcon(g, "Trophy", "toprun", 120.0f, {0.0f, 60.0f}, {1.0f, 0.84f, 0.2f, 0.35f});
    caption = Rimmed(g, "TextCaption", Tr(title), 24.0f, {0.75f, 0.82f, 1.0f, 1.0f}, {400.0f, 36.0f});
    Rt(caption.get())->Place({0.5f, 0.5f}, {0.0f, -24.0f}, {400.0f, 36.0f});
    Text* t = Rimmed(g, "TextLoading", Tr("topLoading"), 30.0f, look::kWhite, {300.0f, 44.0f});
    // With the left edge fixed at -70, the words stay in place while the dots behind them come and
    // go; centred text would shift with every dot.
    t->alignH = TextAlignH::Left;
    Rt(t)->Place({0.5f, 0.5f}, {-70.0f, -66.0f}, {300.0f, 44.0f}, {0.0f, 0.5f});
    // The animation runs on the panel's own object, so it is switched on and off together with the
    // panel.
    auto* anim = g->AddComponent<TextLoading>();
    anim->textLoading = t;
    loadingText = t;
    // In the animated text's place when the server cannot be reached (centred: no dots follow it).
    Text* off = Rimmed(g, "TextNoConnection", Tr("menuNoConnection"), 30.0f, look::kWhite, {420.0f, 44.0f});
    Rt(off)->Place({0.5f, 0.5f}, {0.0f, -66.0f}, {420.0f, 44.0f});
    // Hidden apart from the panel: switching the panel on shows the loading text alone. No handle
    // to this label is stored here, so its object name is the way to find it.
    off->gameObject()->SetActive(false);
    g->SetActive(false);
    return g;
}

// A tab container with its header band.
GameObject* BuildTab(GameObject* board, const char* name, const char* title, glm::vec4 color, Handle<Text>& header) {
    // A tab covers the whole board, so the four of them lie on top of one another and only one
    // should be active at a time.
    RectTransform* tab = UiBuilder::AddElement(name, board);
    tab->Stretch();
    Image* band = UiBuilder::AddPanel("Header", tab->gameObject(), {456.0f, kBoardHeader}, color, 22.0f);
    band->raycastTarget = false;
    Rt(band)->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {456.0f, kBoardHeader}, {0.5f, 1.0f});
    // Comes after Place, which had fixed the band to a point in the middle of the top edge. With
    // the anchors spread over the full width and a width delta of 0, the band follows the tab's
    // width; the 456 given above no longer counts.
    Rt(band)->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    Rt(band)->sizeDelta = {0.0f, kBoardHeader};
    header = Rimmed(band->gameObject(), "Title", Tr(title), 26.0f, look::kWhite, {400.0f, kBoardHeader});
    Rt(header.get())->Stretch(16.0f, 0.0f, 16.0f, 0.0f);
    return tab->gameObject();
}

// The four buttons come from one table. Each entry names the component's fields for the label and
// the button and the method a press calls, so a new tab needs an entry here, a matching width
// below and its own part in BuildBoard.
void BuildTabs(Parts& p) {
    PageAchievement* pa = p.page;
    RectTransform* tabs = UiBuilder::AddElement("Tabs", p.canvas, {480.0f - 2.0f * kSide, kTabHeight});
    tabs->Place({0.5f, 1.0f}, {0.0f, -kTabsTop}, {480.0f - 2.0f * kSide, kTabHeight}, {0.5f, 1.0f});
    struct Tab {
        const char* name;
        const char* key;
        Handle<Text>* label;
        Handle<Button>* button;
        void (PageAchievement::*click)();
    };
    // The order is that on screen, from left to right. The first entry gets the colour of the
    // chosen tab, which must agree with BuildBoard, where the country table alone is left switched
    // on.
    const Tab list[] = {
        {"ButTabCountry", "topTopCountry", &pa->textTopCountryA, &pa->butTabCountry,
         &PageAchievement::ButtonTopCountryClick},
        {"ButTabWorld", "topTopWorld", &pa->textTopWorldA, &pa->butTabWorld, &PageAchievement::ButtonTopWorldClick},
        {"ButTabMultiplayer", "topTopMultiplayer", &pa->textTopMultiplayerA, &pa->butTabMultiplayer,
         &PageAchievement::ButtonTopMultiplayerClick},
        {"ButTabFriend", "topTopFriend", &pa->textTopFriendA, &pa->butTabFriend,
         &PageAchievement::ButtonTopFacebookClick},
    };
    // Three gaps of 6 between four buttons: (480 - 24 - 18) / 4 = 109.5. They start at 0, 115.5,
    // 231 and 346.5, and the last one ends at 456, the full width of the strip.
    const float width = (480.0f - 2.0f * kSide - 3.0f * 6.0f) / 4.0f;
    for (int i = 0; i < 4; ++i) {
        const Tab& t = list[i];
        // The two colours are read from the component while building, so they must have their
        // values by now.
        Button* b = UiBuilder::AddButton(t.name, tabs->gameObject(), "", {width, kTabHeight},
                                         i == 0 ? pa->colorTabOn : pa->colorTabOff, 16.0f, 18.0f);
        Rt(b)->Place({0.0f, 0.5f}, {static_cast<float>(i) * (width + 6.0f), 0.0f}, {width, kTabHeight},
                     {0.0f, 0.5f});
        b->onClick.AddListener(pa, t.click);
        Text* label = Rimmed(b->gameObject(), "Text", Tr(t.key), 13.0f, look::kWhite, {width - 4.0f, kTabHeight});
        // A button is only 109.5 units wide, so a longer table name breaks into lines instead of
        // running over its neighbour.
        label->wrap = true;
        label->lineSpacing = 0.9f;
        Rt(label)->Stretch(2.0f, 0.0f, 2.0f, 0.0f);
        *t.label = label;
        *t.button = b;
    }
}

// Unlike the other tabs, this one holds the player's own row and a login offer besides the table.
// Neither is switched off here, so the component has to hide whichever should not show.
void BuildFriendsTab(Parts& p, GameObject* tab) {
    PageAchievement* pa = p.page;
    // The player's own row, in the look of the table rows.
    Image* own = UiBuilder::AddPanel("OwnRow", tab, {436.0f, kRowHeight}, {1.0f, 0.95f, 0.7f, 1.0f}, 14.0f);
    own->raycastTarget = false;
    // The row runs from 46 + 10 = 56 to 114 below the tab's top. The friends' list starts at 116,
    // so the two do not touch.
    Rt(own)->Place({0.5f, 1.0f}, {0.0f, -(kBoardHeader + kOwnRowGap)}, {436.0f, kRowHeight}, {0.5f, 1.0f});
    GameObject* r = own->gameObject();
    KeyRow(r);
    Image* rank = UiBuilder::AddImage("RankBack", r, {42.0f, 42.0f}, kRankBack, SpriteFactory::Circle(128));
    rank->raycastTarget = false;
    Rt(rank)->Place({0.0f, 0.5f}, {10.0f, 0.0f}, {42.0f, 42.0f}, {0.0f, 0.5f});
    // The dash stands in the rank's place until a number is written.
    Text* index = Rimmed(r, "Index", "-", 22.0f, look::kWhite, {42.0f, 42.0f}, 1.5f);
    Rt(index)->Place({0.0f, 0.5f}, {10.0f, 0.0f}, {42.0f, 42.0f}, {0.0f, 0.5f});
    Image* avatar = UiBuilder::AddImage("Avatar", r, {44.0f, 44.0f}, look::kWhite, ui::IconSprite("avatarNull"));
    avatar->raycastTarget = false;
    avatar->preserveAspect = true;
    Rt(avatar)->Place({0.0f, 0.5f}, {60.0f, 0.0f}, {44.0f, 44.0f}, {0.0f, 0.5f});
    // Shows "No name" until a login gives the player's name.
    Text* name = Plain(r, "Name", Tr("topNoName"), 24.0f, kRowText, {180.0f, kRowHeight}, TextAlignH::Left);
    name->richText = false;  // a player's name, shown as written
    Rt(name)->Place({0.0f, 0.5f}, {114.0f, 0.0f}, {180.0f, kRowHeight}, {0.0f, 0.5f});
    Text* score = Plain(r, "Score", "0", 26.0f, kRowScore, {120.0f, kRowHeight}, TextAlignH::Right);
    Rt(score)->Place({1.0f, 0.5f}, {-14.0f, 0.0f}, {120.0f, kRowHeight}, {1.0f, 0.5f});
    pa->fbAvatar = avatar;
    pa->fbName = name;
    // The same label as fbName: a write through either field replaces what the other one shows, so
    // the order of such writes decides what is seen.
    pa->textNoName = name;
    pa->fbScore = score;
    pa->fbIndex = index;

    // The login offer with its coin bonus.
    RectTransform* login = UiBuilder::AddElement("PanelFBLogin", tab, {436.0f, 170.0f});
    login->Place({0.5f, 0.5f}, {0.0f, -40.0f}, {436.0f, 170.0f});
    GameObject* l = login->gameObject();
    RectTransform* note = UiBuilder::AddElement("Note", l, {436.0f, 48.0f});
    note->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {436.0f, 48.0f}, {0.5f, 1.0f});
    AddIcon(note->gameObject(), "Coin", "coin", 40.0f, {-190.0f, 0.0f});
    // Left empty here; the text comes through textNoteBonus.
    Text* bonus = Rimmed(note->gameObject(), "TextNoteBonus", "", 20.0f, look::kGold, {370.0f, 48.0f});
    Rt(bonus)->Place({0.5f, 0.5f}, {20.0f, 0.0f}, {370.0f, 48.0f});
    pa->textNoteBonus = bonus;
    Button* fb = AddButton(l, "ButLoginFB", Tr("topLoginFacebook"), {320.0f, 62.0f}, kFacebookBlue, {0.0f, -20.0f},
                           24.0f);
    fb->onClick.AddListener(pa, &PageAchievement::ButtonLoginFacebook);
    pa->butLoginFB = fb;
    pa->textLoginFB = ButtonLabel(fb);
    pa->panelFBLogin = l;
    // The letters of the loading panels do not follow the order of the tabs: A is friends, B
    // world, C country and D multiplayer. The panel and its loading text carry the same letter, so
    // keep the pairs together.
    pa->panelLoadingA = BuildLoading(tab, "LoadingFriend", "topTopFriend", pa->textTopFriendC, pa->textLoadingA);
    // The friends' list starts below the player's own row, which stays in view above it.
    pa->listTempFriend = BuildListTemplate(p, "ListTempFriend", kOwnRowGap + kRowHeight);
    pa->pointListFriend = ListPoint(pa->listTempFriend.get());
}

// Each table follows the same steps: the tab, its loading panel, a list template under the hidden
// holder, the point read from that template, and the tab as the parent for the copy. The tab must
// come first, since the loading panel is its child, and the template must exist before its point
// is read.
void BuildBoard(Parts& p) {
    PageAchievement* pa = p.page;
    Image* board = UiBuilder::AddPanel("Board", p.canvas, {456.0f, 300.0f}, kBoard, 24.0f);
    Rt(board)->Stretch(kSide, kBoardBottom, kSide, kBoardTop);
    // On a wide canvas the stretched panel stops growing at this width; the template holder has
    // the same limit.
    Rt(board)->maxWidth = look::kListMaxWidth;
    board->raycastTarget = false;
    GameObject* b = board->gameObject();

    // A table's name stands in three places, kept apart by the last letter of the field: A on the
    // tab button, B on this header band and C on the loading panel. A change of language has to
    // reach each of them.
    GameObject* country = BuildTab(b, "TabCountry", "topTopCountry", look::kHeaderOrange, pa->textTopCountryB);
    pa->panelLoadingC = BuildLoading(country, "LoadingCountry", "topTopCountry", pa->textTopCountryC, pa->textLoadingC);
    pa->listTempCountry = BuildListTemplate(p, "TopCountry");
    pa->pointListCountry = ListPoint(pa->listTempCountry.get());
    pa->parentListCountry = country;

    GameObject* world = BuildTab(b, "TabWorld", "topTopWorld", look::kHeaderGreen, pa->textTopWorldB);
    pa->panelLoadingB = BuildLoading(world, "LoadingWorld", "topTopWorld", pa->textTopWorldC, pa->textLoadingB);
    pa->listTempWorld = BuildListTemplate(p, "TopWorld");
    pa->pointListWorld = ListPoint(pa->listTempWorld.get());
    pa->parentListWorld = world;
    world->SetActive(false);

    GameObject* multi = BuildTab(b, "TabMultiplayer", "topTopMultiplayer", look::kHeaderPink, pa->textTopMultiplayerB);
    pa->panelLoadingD =
        BuildLoading(multi, "LoadingMultiplayer", "topTopMultiplayer", pa->textTopMultiplayerC, pa->textLoadingD);
    pa->listTempMultiplayer = BuildListTemplate(p, "TopMultiplayer");
    pa->pointListMultiplayer = ListPoint(pa->listTempMultiplayer.get());
    pa->parentListMultiplayer = multi;
    multi->SetActive(false);

    GameObject* friends = BuildTab(b, "TabFriend", "topTopFriend", kFacebookBlue, pa->textTopFriendB);
    BuildFriendsTab(p, friends);
    pa->parentListFriend = friends;
    friends->SetActive(false);
    pa->colorListLine = kLightLine;
}

// The strip is as tall as the inset the board leaves at the bottom, since both use kBoardBottom.
// On a 480-wide canvas the home button covers 28 to 112, play 130 to 350 and shop 368 to 452, with
// 18 units between them.
void BuildBottom(Parts& p) {
    PageAchievement* pa = p.page;
    RectTransform* bottom = UiBuilder::AddElement("Bottom", p.canvas, {480.0f, kBoardBottom});
    bottom->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {480.0f, kBoardBottom}, {0.5f, 0.0f});
    GameObject* g = bottom->gameObject();

    Button* home = RoundButton(g, "ButHome", HomeIcon(), kHomeBlue, 84.0f);
    Rt(home)->Place({0.0f, 0.5f}, {28.0f, 0.0f}, {84.0f, 84.0f}, {0.0f, 0.5f});
    home->onClick.AddListener(pa, &PageAchievement::ButtonGoHomeClick);

    Button* shop = RoundButton(g, "ButShop", ui::IconSprite("shop"), kShopPurple, 84.0f);
    Rt(shop)->Place({1.0f, 0.5f}, {-28.0f, 0.0f}, {84.0f, 84.0f}, {1.0f, 0.5f});
    shop->onClick.AddListener(pa, &PageAchievement::ButtonShopClick);
    pa->butShop = shop;

    Button* play = AddButton(g, "ButPlay", Tr("menuPlay"), {220.0f, 86.0f}, kPlayGreen, {0.0f, 0.0f}, 42.0f);
    auto* drop = play->gameObject()->AddComponent<Shadow>();
    drop->effectColor = {0.02f, 0.03f, 0.12f, 0.5f};
    drop->effectDistance = {0.0f, -5.0f};
    play->onClick.AddListener(pa, &PageAchievement::ButtonPlayClick);
    pa->textPlay = ButtonLabel(play);
    // A wider rim than the default, in keeping with the large 42-unit text.
    if (Text* t = ButtonLabel(play))
        if (Outline* o = t->gameObject()->GetComponent<Outline>()) o->effectDistance = {3.0f, 3.0f};
}

}  // namespace

// A null `mainPage` is allowed: the page is then built and returned without being linked to
// anything. The root ends up switched off, and since the camera and the canvas are its children,
// switching it on or off covers the whole page.
GameObject* BuildLeaderboardsPage(PageMainGame* mainPage) {
    PageAchievement::RegisterOperations();
    GameObject* root = GameObject::Create("ContainAchievement");
    FocusByKeys(root);
    root->transform().localPosition = kBoardStage;
    GameObject* camObj = GameObject::Create("MainCamera", root);
    camObj->transform().localPosition = kCameraOffset;
    AddStageCamera(camObj, kSky, kCameraFov);
    BuildBackdrop(root);

    Parts p;
    // The component sits on the camera's object, not on the root, and must be added before the
    // section builders run, because they write into it.
    p.page = camObj->AddComponent<PageAchievement>();
    // A world position, unlike the ray fan's point: the root has no parent and stands at
    // kBoardStage, so the sum is the same spot seen from outside.
    p.page->pointShowHero = kBoardStage + kHeroSpot;
    p.page->scaleShowHero = glm::vec3(kHeroScale);

    Canvas* canvas = Canvas::Create("CanvasAchievement", root);
    canvas->sortingOrder = kCanvasOrder;
    p.canvas = canvas->gameObject();
    RectTransform* templates = UiBuilder::AddElement("Templates", p.canvas);
    // The same insets and the same width limit as the board, so a template has the size and the
    // place that its copy will have inside a tab.
    templates->Stretch(kSide, kBoardBottom, kSide, kBoardTop);
    templates->maxWidth = look::kListMaxWidth;
    p.templates = templates->gameObject();

    BuildTopBar(p);
    BuildScoreCard(p);
    BuildTabs(p);
    BuildBoard(p);
    BuildBottom(p);
    // Switching off the holder hides the templates while leaving each one active in itself, so a
    // copy placed under a tab shows without being switched on.
    p.templates->SetActive(false);

    root->SetActive(false);
    if (mainPage) mainPage->containAchievement = root;
    return root;
}

}  // namespace rl::content::dialogs
