// The shop page: bright upgrade and item rows on a blue-violet backdrop, big bold labels with dark
// rims, every price next to a coin.
#include "content/ui/shop_page.h"

#include <string>

#include "content/dialogs/dialog_parts.h"
#include "content/dialogs/stage_parts.h"
#include "content/ui/fit_label_width.h"
#include "content/ui/icon_painter.h"
#include "content/ui/ui_look.h"
#include "content/ui/unfold_fade.h"
#include "core/effect_up_score.h"
#include "frontend/page_main_game.h"
#include "localization/localized_text.h"
#include "platform/core/game_object.h"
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
#include "progression/button_buy_stock_item.h"
#include "progression/button_down_item.h"
#include "progression/button_upgrades_item.h"
#include "progression/buy_item_controller.h"
#include "progression/page_shop_items.h"
#include "progression/upgrades_controller.h"

namespace rl::content::ui {
namespace {

using dialogs::Label;
using dialogs::Rt;
using dialogs::Tr;

// Far from the track and from the new-best stage: the page's camera sees nothing but its colour.
constexpr glm::vec3 kShopStage{0.0f, 400.0f, 4000.0f};
constexpr int kCanvasOrder = 20;  // above the menu and the HUD

constexpr float kTopBarHeight = 150.0f;
// The tabs run from 156 to 210 below the top edge, 6 under the top bar and 12 above the lists at
// 222. Changing one of these heights means moving the ones below it too.
constexpr float kTabsTop = 156.0f;
constexpr float kTabHeight = 54.0f;
constexpr float kPanelTop = 222.0f;     // the lists start this far below the top edge
constexpr float kBottomBarHeight = 104.0f;

constexpr float kRowFolded = 88.0f;
// Unfolding adds 62, which makes room for the detail text: a box 52 high, set 8 above the row's
// bottom edge.
constexpr float kRowUnfolded = 150.0f;
constexpr int kRowSteps = 10;           // physics steps of one fold or unfold
constexpr float kScrollAlongBelow = 300.0f;  // taps this low also scroll an unfolding row into view
constexpr float kBarWidth = 196.0f;
constexpr float kBarHeight = 18.0f;

// Coin prices of one single-use item bought in the shop.
constexpr int kPriceHoverboard = 1000;
constexpr int kPriceHeadStart = 2000;
constexpr int kPriceScoreBooster = 3000;

constexpr glm::vec4 kBackTop{0.13f, 0.58f, 1.0f, 1.0f};
constexpr glm::vec4 kBackBottom{0.46f, 0.24f, 0.9f, 1.0f};
constexpr glm::vec4 kRowFace{0.1f, 0.12f, 0.36f, 0.94f};
constexpr glm::vec4 kBarBack{0.03f, 0.04f, 0.14f, 0.9f};
constexpr glm::vec4 kBarFill{0.55f, 1.0f, 0.3f, 1.0f};
constexpr glm::vec4 kBuyGreen{0.2f, 0.8f, 0.32f, 1.0f};
constexpr glm::vec4 kMaxGrey{0.45f, 0.5f, 0.62f, 1.0f};
constexpr glm::vec4 kNoteRed{1.0f, 0.25f, 0.25f, 1.0f};
constexpr glm::vec4 kTabOn{1.0f, 0.74f, 0.1f, 1.0f};
constexpr glm::vec4 kTabOff{0.16f, 0.24f, 0.6f, 1.0f};

// One upgrade row as data. The title is a localization key, the icon a name for IconSprite, and
// the code goes unchanged to both the row's controller and its buy button.
struct UpgradeRow {
    const char* name;
    int code;
    const char* icon;
    const char* title;
    glm::vec4 color;
};
// Codes as the shop counts them: 0 jetpack … 5 hoverboard.
const UpgradeRow kUpgradeRows[] = {
    {"RowJetpack", 0, "jetpack", "shopJetpack", look::kOrange},
    {"RowSneaker", 1, "sneaker", "shopSneaker", look::kGreen},
    {"RowMagnet", 2, "magnet", "shopCoinMagnet", look::kRed},
    {"RowMultiplier", 3, "multiplier", "shop2xMultiplier", look::kPurple},
    {"RowHoverbike", 4, "hoverbike", "shopHoverbike", look::kSkyBlue},
    {"RowHoverboard", 5, "hoverboard", "shopHoverboard", look::kPink},
};

// One single-use item row as data; title and detail are localization keys. The codes are a
// different numbering from UpgradeRow: the hoverboard is 2 here and 5 there, so the two tables
// can't share codes.
struct StockRow {
    const char* name;
    int code;
    const char* icon;
    const char* title;
    const char* detail;
    int price;
    glm::vec4 color;
};
const StockRow kStockRows[] = {
    {"RowHoverboard", 2, "hoverboard", "shopHoverboard", "shopDetailHoverboard", kPriceHoverboard, look::kPink},
    {"RowHeadStart", 4, "headStart", "shopHeadStart", "shopDetailHeadstart", kPriceHeadStart, look::kOrange},
    {"RowScoreBooster", 5, "scoreBooster", "shopScoreBooster", "shopDetailScoreBooster", kPriceScoreBooster,
     look::kNavy},
};

// A fixed label that follows the language.
Text* Fixed(GameObject* parent, const char* name, const char* key, float size, glm::vec4 color, glm::vec2 box,
            FontRole font = FontRole::A) {
    // The text is looked up now and the same key is kept on LocalizedText, so the caller must pass
    // a key, not finished text. Numbers and notes go through Label instead, because they have no
    // key to follow.
    Text* t = Label(parent, name, Tr(key), size, color, box, font);
    t->gameObject()->AddComponent<LocalizedText>()->key = key;
    return t;
}

// One line that shrinks to its box in every language.
Text* OneLine(Text* t) {
    // With wrapping on, a long translation would break into a second line instead of running past
    // its box, which leaves no excess width to shrink.
    t->wrap = false;
    t->gameObject()->AddComponent<FitLabelWidth>();
    return t;
}

Image* Disc(GameObject* parent, const char* name, float diameter, glm::vec4 color) {
    return UiBuilder::AddImage(name, parent, {diameter, diameter}, color, SpriteFactory::Circle(128));
}

Image* Pictogram(GameObject* parent, const char* name, const std::string& icon, float size,
                 glm::vec4 color = look::kWhite) {
    Image* img = UiBuilder::AddImage(name, parent, {size, size}, color, IconSprite(icon));
    // The box is square, so without this a picture of another shape would be stretched to fill it.
    img->preserveAspect = true;
    return img;
}

// A round button with a white rim and a pictogram.
Button* RoundButton(GameObject* parent, const char* name, const char* icon, glm::vec4 color, float diameter) {
    Image* disc = Disc(parent, name, diameter, color);
    auto* drop = disc->gameObject()->AddComponent<Shadow>();
    drop->effectColor = {0.02f, 0.03f, 0.12f, 0.45f};
    drop->effectDistance = {0.0f, -4.0f};
    Image* rim = UiBuilder::AddImage("Rim", disc->gameObject(), {diameter, diameter}, {1.0f, 1.0f, 1.0f, 0.95f},
                                     SpriteFactory::Ring(128, 10.0f));
    // Stretching ties the rim to the disc, so it still fits after the caller places the disc with
    // a size of its own.
    Rt(rim)->Stretch();
    Pictogram(disc->gameObject(), "Icon", icon, diameter * 0.56f);
    auto* b = disc->gameObject()->AddComponent<Button>();
    // The disc shows the press feedback. It shares its object with the Button, so it is also the
    // graphic that OnlyControlsTakePresses leaves able to take presses, while the rim and the
    // pictogram lose theirs.
    b->targetGraphic = disc;
    return b;
}

// A dark pill with an icon and a number.
Text* CounterPill(GameObject* parent, const char* name, const char* icon, const char* textName, glm::vec4 numberColor,
                  glm::vec2 anchor, glm::vec2 pos, float width) {
    Image* pill = UiBuilder::AddPanel(name, parent, {width, 48.0f}, look::kHudBack, 24.0f);
    // The pivot takes the anchor's x, so a pill hangs from the edge it is anchored to: anchor 0
    // grows to the right, 1 to the left and 0.5 both ways. A positive x offset therefore insets a
    // left pill and a negative one a right pill.
    Rt(pill)->Place(anchor, pos, {width, 48.0f}, {anchor.x, 1.0f});
    Image* pic = Pictogram(pill->gameObject(), "Icon", icon, 38.0f);
    Rt(pic)->Place({0.0f, 0.5f}, {6.0f, 0.0f}, {38.0f, 38.0f}, {0.0f, 0.5f});
    Text* number = Label(pill->gameObject(), textName, "0", 26.0f, numberColor, {width - 52.0f, 44.0f});
    Rt(number)->Place({1.0f, 0.5f}, {-10.0f, 0.0f}, {width - 52.0f, 44.0f}, {1.0f, 0.5f});
    number->alignH = TextAlignH::Right;
    return number;
}

// The coloured disc with the item's picture at a row's left.
void RowIcon(GameObject* parent, const char* icon, glm::vec4 color) {
    Image* disc = Disc(parent, "IconBack", 64.0f, color);
    Rt(disc)->Place({0.0f, 1.0f}, {12.0f, -12.0f}, {64.0f, 64.0f}, {0.0f, 1.0f});
    Image* ring = UiBuilder::AddImage("Rim", disc->gameObject(), {64.0f, 64.0f}, {1.0f, 1.0f, 1.0f, 0.9f},
                                      SpriteFactory::Ring(128, 9.0f));
    Rt(ring)->Stretch();
    Image* pic = Pictogram(disc->gameObject(), "Icon", icon, 40.0f);
    Rt(pic)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
}

// What MakeRow hands back for the caller to finish: the row to carry a controller, the layer for
// further children, and the buy button, which has no listener yet.
struct RowParts {
    GameObject* row = nullptr;
    GameObject* all = nullptr;
    Text* note = nullptr;
    Button* buy = nullptr;
    GameObject* price = nullptr;
    Text* cost = nullptr;
};

// The parts every row shares: the folding frame, the unfold tap, icon, name, note, buy button with
// a coin and a price, and the details under the fold.
RowParts MakeRow(GameObject* content, ScrollRect* scroll, const char* name, const char* icon, glm::vec4 color,
                 const char* title, const char* detail) {
    RowParts p;
    RectTransform* row = UiBuilder::AddElement(name, content, {440.0f, kRowFolded});
    // The starting height the stacking layout gives the row. It has to match the folded height
    // passed to the fold below, or the row would begin in neither of its two states.
    row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = kRowFolded;
    p.row = row->gameObject();
    RectTransform* all = UiBuilder::AddElement("AllElements", p.row, {440.0f, kRowFolded});
    // This layer follows the row's height as it folds. Children anchored to the top stay put, the
    // face grows with it, and the detail text, anchored to the bottom, moves down.
    all->Stretch();
    p.all = all->gameObject();

    // The row's face is the unfold tap.
    Image* face = UiBuilder::AddPanel("ButDown", p.all, {440.0f, kRowFolded}, kRowFace, 20.0f);
    Rt(face)->Stretch();
    face->gameObject()->AddComponent<Outline>()->effectColor = {1.0f, 1.0f, 1.0f, 0.28f};
    auto* tap = face->gameObject()->AddComponent<Button>();
    // A scale of 1 keeps the whole wide row from shrinking under the finger; the tint below is its
    // only press feedback.
    tap->pressedScale = 1.0f;
    tap->colors.pressedColor = {0.85f, 0.85f, 0.95f, 1.0f};
    auto* fold = face->gameObject()->AddComponent<ButtonDownItem>();
    fold->listItems = content;
    fold->objParent = content->GetComponent<RectTransform>();
    fold->myScrollrect = scroll;
    // The same two heights go to UnfoldFade further down, so the text fades over exactly the range
    // the row travels.
    fold->minHeightItem = kRowFolded;
    fold->maxHeightItem = kRowUnfolded;
    fold->timeRun = kRowSteps;
    fold->pointWorld = kScrollAlongBelow;
    tap->onClick.AddListener(fold, &ButtonDownItem::ButtonClick);

    RowIcon(p.all, icon, color);
    Text* label = Fixed(p.all, "TextName", title, 23.0f, look::kWhite, {214.0f, 32.0f});
    Rt(label)->Place({0.0f, 1.0f}, {88.0f, -10.0f}, {214.0f, 32.0f}, {0.0f, 1.0f});
    label->alignH = TextAlignH::Left;
    OneLine(label);

    // Starts empty and lies in the same strip as the level bar of an upgrade row or the total of a
    // stock row. That is why the buy components receive both the note and the thing it would
    // cover.
    p.note = Label(p.all, "TextNote", "", 19.0f, look::kWhite, {220.0f, 30.0f});
    Rt(p.note)->Place({0.0f, 1.0f}, {88.0f, -46.0f}, {220.0f, 30.0f}, {0.0f, 1.0f});
    p.note->alignH = TextAlignH::Left;
    OneLine(p.note);

    // The button's own label stays empty because the Price group draws the coin and the number. As
    // a separate group it can be swapped as a whole for the "MAX" one.
    p.buy = UiBuilder::AddButton("ButBuy", p.all, "", {124.0f, 58.0f}, kBuyGreen, 24.0f, 22.0f);
    Rt(p.buy)->Place({1.0f, 1.0f}, {-12.0f, -15.0f}, {124.0f, 58.0f}, {1.0f, 1.0f});
    p.buy->gameObject()->AddComponent<Outline>()->effectColor = {1.0f, 1.0f, 1.0f, 0.7f};
    RectTransform* price = UiBuilder::AddElement("Price", p.buy->gameObject(), {124.0f, 58.0f});
    price->Stretch();
    p.price = price->gameObject();
    Image* coin = Pictogram(p.price, "Coin", "coin", 30.0f);
    Rt(coin)->Place({0.0f, 0.5f}, {9.0f, 0.0f}, {30.0f, 30.0f}, {0.0f, 0.5f});
    // Clear of the coin (which ends 39 in): a six-digit price shrinks rather than touching it.
    p.cost = Label(p.price, "TextCost", "0", 23.0f, look::kWhite, {72.0f, 40.0f});
    // The box starts at 124 - 8 - 72 = 44 inside the button, 5 past the coin.
    Rt(p.cost)->Place({1.0f, 0.5f}, {-8.0f, 0.0f}, {72.0f, 40.0f}, {1.0f, 0.5f});
    OneLine(p.cost);

    Text* more = Fixed(p.all, "TextDetail", detail, 18.0f, {0.86f, 0.92f, 1.0f, 1.0f}, {410.0f, 52.0f}, FontRole::B);
    // Anchored to the row's bottom, its top edge is 60 above that. In an unfolded row of 150 it
    // starts 90 below the row's top, clear of the icon, which ends at 76. In a folded row of 88 it
    // would start at 28, right across the name and the note, so it must be invisible there.
    Rt(more)->Place({0.0f, 0.0f}, {16.0f, 8.0f}, {410.0f, 52.0f}, {0.0f, 0.0f});
    more->alignH = TextAlignH::Left;
    more->alignV = TextAlignV::Top;
    auto* fade = more->gameObject()->AddComponent<UnfoldFade>();
    fade->foldedHeight = kRowFolded;
    fade->unfoldedHeight = kRowUnfolded;
    // Rows start folded, so the text starts transparent rather than waiting for the fade to hide
    // it.
    more->SetAlpha(0.0f);
    return p;
}

// The ten-step level bar: a dark track, the fill and nine notches.
GameObject* LevelBar(GameObject* parent, Image*& fill) {
    Image* back = UiBuilder::AddPanel("ProgressBox", parent, {kBarWidth, kBarHeight}, kBarBack, 6.0f);
    // The bar spans 88 to 284. In a row 440 wide the buy button starts at 440 - 12 - 124 = 304,
    // which leaves a gap of 20.
    Rt(back)->Place({0.0f, 1.0f}, {88.0f, -50.0f}, {kBarWidth, kBarHeight}, {0.0f, 1.0f});
    back->gameObject()->AddComponent<Outline>()->effectColor = {1.0f, 1.0f, 1.0f, 0.35f};
    fill = UiBuilder::AddImage("Fill", back->gameObject(), {kBarWidth, kBarHeight}, kBarFill);
    Rt(fill)->Stretch(2.0f, 2.0f, 2.0f, 2.0f);
    // A filled image shows its level through fillAmount, from 0 to 1, so the level can change
    // without resizing the rectangle.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    fill->gameObject()->AddComponent<Gradient>()->SetColors(kBarFill, {0.2f, 0.75f, 0.2f, 1.0f});
    // Notches sit at tenths of the width, from 19.6 for i = 1 to 176.4 for i = 9, with none at
    // either end. They are added after the fill so that they draw over it and keep the steps
    // visible at any level.
    for (int i = 1; i < 10; ++i) {
        Image* notch = UiBuilder::AddImage("Notch", back->gameObject(), {3.0f, kBarHeight}, kBarBack);
        Rt(notch)->Place({0.0f, 0.5f}, {kBarWidth * static_cast<float>(i) / 10.0f, 0.0f}, {3.0f, kBarHeight});
    }
    return back->gameObject();
}

// A scroll view filling `panel` below `top` and above `bottom`, and its stacking content.
GameObject* ScrollList(GameObject* panel, float top, ScrollRect*& scroll) {
    RectTransform* view = UiBuilder::AddElement("List", panel, {456.0f, 400.0f});
    // The order is left, bottom, right, top. The top inset leaves space for a header: the buy-item
    // panel passes 42 to clear one 38 high, the upgrades panel passes 0.
    view->Stretch(12.0f, 0.0f, 12.0f, top);
    // The viewport takes presses in the gaps between rows, so dragging there scrolls too.
    UiBuilder::AddImage("Hit", view->gameObject(), {456.0f, 400.0f}, glm::vec4(0.0f))->rectTransform()->Stretch();
    // Clips the rows that scroll past the viewport, which would otherwise draw over the tabs and
    // the bottom bar.
    view->gameObject()->AddComponent<RectMask>();
    RectTransform* content = UiBuilder::AddElement("Content", view->gameObject(), {0.0f, 0.0f});
    // Anchored across the viewport's top edge with no extra width, the content is as wide as the
    // viewport. The pivot at the top makes it grow downward, so unfolding a row doesn't push the
    // rows above it.
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, 0.0f};
    auto* stack = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    stack->padding = {4.0f, 4.0f, 6.0f, 16.0f};
    stack->spacing = 10.0f;
    // Lets the layout set the content's height, which starts at 0 and from which the scroll range
    // follows. Six folded upgrade rows need 6 x 88 + 5 x 10 = 578 plus padding; an unfolded one
    // adds 62.
    stack->fitHeight = true;
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    return content->gameObject();
}

// Fills the upgrades list from its table. Each row gets a controller on the row and a purchase
// component on the buy button; the two share code, cost label and note, so both must be given the
// same ones. The coin total is the single label in the top bar.
void BuildUpgrades(GameObject* panel, Text* coinTotal) {
    ScrollRect* scroll = nullptr;
    GameObject* content = ScrollList(panel, 0.0f, scroll);
    for (const UpgradeRow& r : kUpgradeRows) {
        RowParts p = MakeRow(content, scroll, r.name, r.icon, r.color, r.title, "shopDetailUpgrades");
        Image* fill = nullptr;
        GameObject* bar = LevelBar(p.all, fill);
        // At the top level the button turns grey under its "MAX".
        RectTransform* maxGroup = UiBuilder::AddElement("MaxGroup", p.buy->gameObject(), {124.0f, 58.0f});
        // Added after the Price group and stretched over the button, so its grey face covers the
        // green one. The controller receives both groups, price and "MAX".
        maxGroup->Stretch();
        Rt(UiBuilder::AddPanel("MaxFace", maxGroup->gameObject(), {124.0f, 58.0f}, kMaxGrey, 22.0f))->Stretch();
        Rt(Label(maxGroup->gameObject(), "Max", "MAX", 26.0f, look::kWhite, {124.0f, 58.0f}))->Stretch();

        auto* controller = p.row->AddComponent<UpgradesController>();
        controller->codeItem = r.code;
        controller->progressBox = fill;
        controller->textCost = p.cost;
        controller->textNote = p.note;
        controller->objPrice = p.price;
        controller->objMax = maxGroup->gameObject();

        auto* buy = p.buy->gameObject()->AddComponent<ButtonUpgradesItem>();
        buy->codeItem = r.code;
        // Not the same object as the controller's field of this name: the controller gets the fill
        // image, whose amount shows the level, while the button gets the whole bar with its track
        // and notches.
        buy->progressBox = bar;
        buy->textCost = p.cost;
        buy->textNote = p.note;
        buy->textCoin = coinTotal;
        buy->colorError = kNoteRed;
        p.buy->onClick.AddListener(buy, &ButtonUpgradesItem::ButtonClick);
    }
}

// Fills the single-use list from its table, under a fixed header. These prices are constant, so
// the cost label is written once here, unlike the upgrade rows, whose components are handed that
// label.
void BuildBuyItems(GameObject* panel, Text* coinTotal) {
    Text* header = Fixed(panel, "TextSingleUse", "shopSingleUse", 26.0f, look::kGold, {440.0f, 38.0f});
    Rt(header)->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {440.0f, 38.0f}, {0.5f, 1.0f});
    OneLine(header);
    ScrollRect* scroll = nullptr;
    GameObject* content = ScrollList(panel, 42.0f, scroll);
    for (const StockRow& r : kStockRows) {
        RowParts p = MakeRow(content, scroll, r.name, r.icon, r.color, r.title, r.detail);
        p.cost->SetText(std::to_string(r.price));
        Text* total = Label(p.all, "TextTotal", "", 21.0f, look::kGold, {220.0f, 30.0f});
        // The same position and size as TextNote from MakeRow, so the two may not show at once.
        Rt(total)->Place({0.0f, 1.0f}, {88.0f, -46.0f}, {220.0f, 30.0f}, {0.0f, 1.0f});
        total->alignH = TextAlignH::Left;
        OneLine(total);

        auto* owned = p.row->AddComponent<BuyItemController>();
        owned->codeItem = r.code;
        owned->textTotal = total;

        auto* buy = p.buy->gameObject()->AddComponent<ButtonBuyStockItem>();
        buy->codeItem = r.code;
        // The amount handed to the purchase comes from the same table field as the label above, so
        // the price shown and this cost can't drift apart.
        buy->cost = r.price;
        buy->objTotal = total->gameObject();
        buy->textNote = p.note;
        buy->textCoin = coinTotal;
        buy->colorError = kNoteRed;
        p.buy->onClick.AddListener(buy, &ButtonBuyStockItem::ButtonClick);
        // The total holds the shared box at first. The buy component has both objects, the total
        // to clear away and the note to show.
        p.note->gameObject()->SetActive(false);
    }
}

Button* Tab(GameObject* tabs, const char* name, const char* key, float x) {
    // Tabs are placed by their centre. With x at -112 and 112 on a bar 480 wide they cover 22 to
    // 234 and 246 to 458, 12 apart. Both start in the off colour.
    Button* b = UiBuilder::AddButton(name, tabs, "", {212.0f, kTabHeight}, kTabOff, 24.0f, 22.0f);
    Rt(b)->Place({0.5f, 0.5f}, {x, 0.0f}, {212.0f, kTabHeight});
    b->gameObject()->AddComponent<Outline>()->effectColor = {1.0f, 1.0f, 1.0f, 0.8f};
    Text* t = Fixed(b->gameObject(), "Text", key, 24.0f, look::kWhite, {200.0f, kTabHeight});
    Rt(t)->Stretch(10.0f, 0.0f, 10.0f, 0.0f);
    OneLine(t);
    return b;
}

// Only what reacts to a press takes it: buttons, the lists' viewports and the backdrop.
void OnlyControlsTakePresses(GameObject* g) {
    // The two names are part of the rule: they mark the graphics that take presses without being
    // buttons. Renaming "Hit" would stop drags that begin between rows, and renaming "Background"
    // would let presses fall through the page.
    const bool takes = g->GetComponent<Button>() || g->name == "Hit" || g->name == "Background";
    // The flag is set on the object's own graphics, whether image or text. Icons and labels inside
    // a button are separate objects without a Button, so they are switched off and the press
    // reaches the button's face beneath them.
    for (size_t i = 0; i < g->componentCount(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(g->component(i))) graphic->raycastTarget = takes;
    for (size_t i = 0; i < g->childCount(); ++i) OnlyControlsTakePresses(g->child(i));
}

}  // namespace

// Builds the whole page under one root: a camera that also carries the PageShopItems component,
// and a canvas with the bars, tabs and two lists. Buttons are bound to that component while the
// tree grows; its references are filled in at the end, once the labels and panels exist. The root
// is returned inactive, and a null page just skips handing it over.
GameObject* BuildShopPage(PageMainGame* page) {
    PageShopItems::RegisterOperations();
    GameObject* root = GameObject::Create("ContainShopItem");
    dialogs::FocusByKeys(root);
    root->transform().localPosition = kShopStage;
    GameObject* camObj = GameObject::Create("MainCamera", root);
    dialogs::AddStageCamera(camObj, kBackBottom);
    auto* shop = camObj->AddComponent<PageShopItems>();
    shop->colorTabOn = kTabOn;
    shop->colorTabOff = kTabOff;

    Canvas* canvas = Canvas::Create("CanvasShop", root);
    canvas->sortingOrder = kCanvasOrder;
    GameObject* c = canvas->gameObject();
    // Added first so that everything else on the canvas draws over it.
    Image* back = UiBuilder::AddImage("Background", c, {480.0f, 800.0f}, look::kWhite);
    Rt(back)->Stretch();
    back->gameObject()->AddComponent<Gradient>()->SetColors(kBackTop, kBackBottom);

    // ---- Top bar: home, title, rank; the coin, key and best-score pills.
    RectTransform* top = UiBuilder::AddElement("TopBar", c, {480.0f, kTopBarHeight});
    top->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {480.0f, kTopBarHeight}, {0.5f, 1.0f});
    Button* home = RoundButton(top->gameObject(), "ButHome", "arrow", look::kRed, 62.0f);
    // Home covers 14 to 76, the title 90 to 390 and rank 404 to 466, so the title keeps 14 clear
    // on both sides.
    Rt(home)->Place({0.0f, 1.0f}, {14.0f, -12.0f}, {62.0f, 62.0f}, {0.0f, 1.0f});
    home->onClick.AddListener(shop, &PageShopItems::ButtonGoHomeClick);
    Button* rank = RoundButton(top->gameObject(), "ButRank", "toprun", look::kGoldButton, 62.0f);
    Rt(rank)->Place({1.0f, 1.0f}, {-14.0f, -12.0f}, {62.0f, 62.0f}, {1.0f, 1.0f});
    rank->onClick.AddListener(shop, &PageShopItems::ButtonRankClick);
    Text* title = dialogs::RampLabel(top->gameObject(), "TextTitle", Tr("menuShop"), 46.0f, {300.0f, 62.0f},
                                     look::kTitleTop, look::kTitleBottom, 2.5f);
    // RampLabel is given finished text, so the key that follows the language is attached here, as
    // Fixed does for plain labels.
    title->gameObject()->AddComponent<LocalizedText>()->key = "menuShop";
    Rt(title)->Place({0.5f, 1.0f}, {0.0f, -12.0f}, {300.0f, 62.0f}, {0.5f, 1.0f});
    OneLine(title);
    // Across the 480 wide bar the pills cover 14 to 170 for coins, 182 to 286 for keys and 300 to
    // 466 for the best score. They end 88 + 48 = 136 down, inside the bar's 150. A wider pill has
    // to take its room from a neighbour.
    Text* coins = CounterPill(top->gameObject(), "PanelCoin", "coin", "TextCoin", look::kGold, {0.0f, 1.0f},
                              {14.0f, -88.0f}, 156.0f);
    Text* keys = CounterPill(top->gameObject(), "PanelKey", "key", "TextKey", look::kWhite, {0.5f, 1.0f},
                             {-6.0f, -88.0f}, 104.0f);
    Text* best = CounterPill(top->gameObject(), "PanelBest", "toprun", "TextHighScore", look::kWhite, {1.0f, 1.0f},
                             {-14.0f, -88.0f}, 166.0f);
    auto* count = best->gameObject()->AddComponent<EffectUpScore>();
    count->addSizeFont = 6;
    // CounterPill leaves its pictogram white, so two of them are tinted afterwards. The paths must
    // match the names used there: the pill's own name, then "Icon".
    if (Image* keyIcon = top->gameObject()->FindChildPath("PanelKey/Icon")->GetComponent<Image>())
        keyIcon->color = look::kKeyBlue;
    if (Image* bestIcon = top->gameObject()->FindChildPath("PanelBest/Icon")->GetComponent<Image>())
        bestIcon->color = look::kGold;

    // ---- Tabs.
    RectTransform* tabs = UiBuilder::AddElement("Tabs", c, {480.0f, kTabHeight});
    tabs->Place({0.5f, 1.0f}, {0.0f, -kTabsTop}, {480.0f, kTabHeight}, {0.5f, 1.0f});
    Button* tabUp = Tab(tabs->gameObject(), "TabUpgrades", "shopUpgrades", -112.0f);
    tabUp->onClick.AddListener(shop, &PageShopItems::ButtonUpgradesClick);
    Button* tabItems = Tab(tabs->gameObject(), "TabBuyItem", "shopBuyItem", 112.0f);
    tabItems->onClick.AddListener(shop, &PageShopItems::ButtonBuyItemClick);

    // ---- The two panels between the tabs and the bottom bar.
    RectTransform* upgrades = UiBuilder::AddElement("PanelUpgrades", c, {480.0f, 400.0f});
    // Both panels fill the same area between tabs and bottom bar: on a canvas 800 high that is 800
    // - 222 - 104 = 474.
    upgrades->Stretch(0.0f, kBottomBarHeight, 0.0f, kPanelTop);
    // Caps the list's width, so rows don't stretch without limit on a wide screen.
    upgrades->maxWidth = dialogs::look::kListMaxWidth;
    BuildUpgrades(upgrades->gameObject(), coins);
    RectTransform* items = UiBuilder::AddElement("PanelBuyItem", c, {480.0f, 400.0f});
    items->Stretch(0.0f, kBottomBarHeight, 0.0f, kPanelTop);
    items->maxWidth = dialogs::look::kListMaxWidth;
    BuildBuyItems(items->gameObject(), coins);
    // The panels overlap exactly, so one has to be off; the page starts on the upgrades.
    items->gameObject()->SetActive(false);

    // ---- Bottom bar: play at once.
    RectTransform* bottom = UiBuilder::AddElement("BottomBar", c, {480.0f, kBottomBarHeight});
    bottom->Place({0.5f, 0.0f}, {0.0f, 0.0f}, {480.0f, kBottomBarHeight}, {0.5f, 0.0f});
    Button* play = dialogs::AddButton(bottom->gameObject(), "ButPlay", Tr("menuPlay"), {280.0f, 74.0f}, kBuyGreen,
                                      {0.0f, 0.0f}, 38.0f);
    play->gameObject()->AddComponent<Outline>()->effectColor = {1.0f, 1.0f, 1.0f, 0.85f};
    // The label is created inside dialogs::AddButton, so it is fetched back to receive its key,
    // and skipped if there is none.
    if (Text* t = dialogs::ButtonLabel(play)) t->gameObject()->AddComponent<LocalizedText>()->key = "menuPlay";
    play->onClick.AddListener(shop, &PageShopItems::ButtonPlayClick);

    // Has to come after the last child is added, because it walks the tree just once; graphics
    // added later would keep their own press setting.
    OnlyControlsTakePresses(c);

    shop->textCoin = coins;
    shop->textKey = keys;
    shop->textHighScore = best;
    shop->panelUpgrades = upgrades->gameObject();
    shop->panelBuyItem = items->gameObject();
    // The image on each tab's button object is its coloured face, the one the page's on and off
    // colours are meant for.
    shop->tabUpgrades = tabUp->gameObject()->GetComponent<Image>();
    shop->tabBuyItem = tabItems->gameObject()->GetComponent<Image>();
    // Switches off the page's camera and canvas together, after all the references are set, so
    // that activating this one object brings up a complete page.
    root->SetActive(false);
    if (page) page->containShopItem = root;
    return root;
}

}  // namespace rl::content::ui
