/*
 * Builds the hero page as a hidden scene root and hands the finished widgets to a
 * PageConstructHero on its camera, whose methods answer the buttons. The stage, camera and podium
 * come first, then that component, then a canvas under the same root. Heroes and boards share one
 * panel builder, run twice with different name suffixes. The widget pointers are copied into the
 * component before its texts are set, and the root is hidden last.
 */
#include "content/ui/hero_page.h"

#include <cmath>

#include "content/audio/sound_bank.h"
#include "content/audio/sound_names.h"
#include "content/dialogs/dialog_parts.h"
#include "content/dialogs/stage_parts.h"
#include "content/ui/icon_painter.h"
#include "content/ui/ui_look.h"
#include "core/effect_up_score.h"
#include "core/modules.h"
#include "frontend/page_main_game.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "progression/page_construct_hero.h"

namespace rl::content::ui {
namespace {

using dialogs::AddButton;
using dialogs::AddIcon;
using dialogs::ButtonLabel;
using dialogs::Label;
using dialogs::Rt;

// The page's stage: far from the track and from the new-best page's stage (0, 400, -2000).
constexpr glm::vec3 kStage{800.0f, 400.0f, -2000.0f};
// Over 12.5 units a pitch of 6.5 degrees shifts the centre of the view by 12.5 * tan(6.5°), about
// 1.4 units at the podium, so distance and pitch have to be tuned together.
constexpr glm::vec3 kCameraOffset{0.0f, 2.8f, -12.5f};
constexpr float kCameraPitch = 6.5f;
constexpr float kCameraFov = 36.0f;
constexpr glm::vec3 kHeroSpot{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kRiderSpot{0.0f, 0.6f, 0.0f};  // the board hovers over the podium
constexpr float kHeroScale = 1.12f;
constexpr float kRiderScale = 0.95f;
constexpr float kPodiumRadius = 2.0f;
constexpr int kCanvasOrder = 20;  // above the main page's canvas
constexpr glm::vec4 kStageSky{0.16f, 0.22f, 0.52f, 1.0f};
// A voice per hero: one cheerful call, pitched to each hero's age and manner.
constexpr float kVoicePitch[] = {1.0f, 0.9f, 1.15f, 0.82f, 1.08f, 1.25f, 1.12f};

// A round two-step podium with a glowing rim.
void BuildPodium(GameObject* root) {
    // With y as the middle of each cylinder, the lower step spans -0.75 to -0.25 and the upper one
    // -0.25 to 0.01, so they meet without a gap. The disc at 0.012 lies just above the top face;
    // at the same height the two surfaces would flicker.
    MeshBuilder b;
    b.AddCylinder({0.0f, -0.5f, 0.0f}, kPodiumRadius + 0.35f, 0.5f, 40, {0.12f, 0.6f, 0.85f, 1.0f});
    b.AddCylinder({0.0f, -0.12f, 0.0f}, kPodiumRadius, 0.26f, 40, {0.95f, 0.97f, 1.0f, 1.0f});
    b.AddDisc({0.0f, 0.012f, 0.0f}, kPodiumRadius * 0.7f, 32, {0.55f, 0.62f, 0.78f, 1.0f}, {0.95f, 0.97f, 1.0f, 1.0f});
    MeshRenderer::CreateObject("Podium", root, b.Build("HeroPodium"),
                               Material::Create("HeroPodium", Material::Shader::Lit, glm::vec4(1.0f)));
    // The rim is a mesh of its own because emission belongs to the material, and the steps must
    // not glow. Its radius of 2.05 falls between the steps' 2.0 and 2.35, so it shows around the
    // foot of the upper one.
    MeshBuilder rim;
    rim.AddCylinder({0.0f, -0.26f, 0.0f}, kPodiumRadius + 0.05f, 0.05f, 40, {0.45f, 1.0f, 1.0f, 1.0f});
    auto glow = Material::Create("HeroPodiumRim", Material::Shader::Lit, glm::vec4(1.0f));
    glow->SetFloat("_Emission", 0.9f);
    MeshRenderer::CreateObject("PodiumRim", root, rim.Build("HeroPodiumRim"), glow);
}

// A dark pill with an icon and a number (coins, keys).
Text* Counter(GameObject* canvas, const char* name, const char* icon, glm::vec2 pos) {
    // The pill hangs from the canvas's top-right corner and lets clicks through, as does its
    // number. The returned text is the part the page rewrites.
    Image* pill = UiBuilder::AddPanel(name, canvas, {150.0f, 44.0f}, look::kHudBack, 22.0f);
    Rt(pill)->Place({1.0f, 1.0f}, pos, {150.0f, 44.0f});
    pill->raycastTarget = false;
    AddIcon(pill->gameObject(), "Icon", icon, 38.0f, {-52.0f, 0.0f}, std::string(icon) == "key" ? look::kKeyBlue : look::kWhite);
    // Both names are compared as strings, not as pointers. A name other than "PanelCoin" gets
    // "TextKey", so a third counter needs its own case here.
    Text* t = Label(pill->gameObject(), name == std::string("PanelCoin") ? "TextCoin" : "TextKey", "0", 26.0f,
                    look::kWhite, {100.0f, 44.0f});
    Rt(t)->Place({0.5f, 0.5f}, {18.0f, 0.0f}, {100.0f, 44.0f});
    t->alignH = TextAlignH::Right;
    t->raycastTarget = false;
    return t;
}

// A corner radius of half the size turns the square button into a circle. Position and anchor come
// from Place, so `pos` counts from the anchor point of the parent.
Button* RoundButton(GameObject* parent, const char* name, const char* icon, glm::vec2 anchor, glm::vec2 pos,
                    glm::vec4 color, float size, bool mirrored = false) {
    Button* b = UiBuilder::AddButton(name, parent, "", {size, size}, color, 26.0f, size * 0.5f);
    Rt(b)->Place(anchor, pos, {size, size});
    Image* i = AddIcon(b->gameObject(), "Icon", icon, size * 0.62f, {0.0f, 0.0f});
    // The painted arrow points left, so a button for the other direction flips its icon on x. Only
    // the icon is scaled; the button keeps its own shape and placement.
    if (mirrored) i->gameObject()->transform().localScale = {-1.0f, 1.0f, 1.0f};
    return b;
}

// Plain pointers into one panel's objects, which belong to the scene. The struct only carries them
// from MakeBuyPanel to BuildHeroPage, which connects the three buttons and copies the rest into
// the page component.
struct BuyPanel {
    GameObject* root = nullptr;
    Button* prev = nullptr;
    Button* next = nullptr;
    Button* buy = nullptr;
    Text* value = nullptr;
    Text* note = nullptr;
    Text* title = nullptr;
    Text* index = nullptr;
    GameObject* lock = nullptr;
    GameObject* coin = nullptr;
    Image* badge = nullptr;
};

// One tab's panel: the arrows beside the stage, the profile card, the buy button.
BuyPanel MakeBuyPanel(GameObject* canvas, const char* name, const char* suffix) {
    // The suffix keeps the two panels' widget names apart: "ButBuy" becomes "ButBuyHero" or
    // "ButBuySkis". Names without it, such as "PanelNote" and "IconLock", occur in both panels and
    // are told apart only by the panel above them.
    BuyPanel p;
    RectTransform* root = UiBuilder::AddElement(name, canvas, {480.0f, 800.0f});
    root->Stretch();
    root->maxWidth = dialogs::look::kListMaxWidth;  // the arrows stay by the stage on a wide screen
    p.root = root->gameObject();
    const std::string s = suffix;
    p.prev = RoundButton(p.root, ("ButPrev" + s).c_str(), "arrow", {0.0f, 0.5f}, {46.0f, 40.0f}, look::kBlue, 64.0f);
    p.next = RoundButton(p.root, ("ButNext" + s).c_str(), "arrow", {1.0f, 0.5f}, {-46.0f, 40.0f}, look::kBlue, 64.0f,
                         true);
    // The profile card with its header band: the title, and which of how many on the right (clear
    // of the figure on the stage).
    Image* card = UiBuilder::AddPanel("PanelNote", p.root, {440.0f, 150.0f}, dialogs::look::kPanel, 20.0f);
    // The card is 150 high around y 182, so it spans 107 to 257 and stays 11 above the buy button,
    // which ends at 96.
    Rt(card)->Place({0.5f, 0.0f}, {0.0f, 182.0f}, {440.0f, 150.0f});
    card->raycastTarget = false;
    p.title = Label(card->gameObject(), ("TextTitle" + s).c_str(), "", 18.0f, look::kGold, {290.0f, 26.0f});
    // The last pair sets the pivot: the title is held by its left edge and the index by its right.
    // On the 440 wide card the title covers 18 to 308 and the index 312 to 422, so a wider title
    // would run into the index.
    Rt(p.title)->Place({0.0f, 1.0f}, {18.0f, -17.0f}, {290.0f, 26.0f}, {0.0f, 0.5f});
    p.title->alignH = TextAlignH::Left;
    p.index = Label(card->gameObject(), ("TextIndex" + s).c_str(), "1 / 1", 18.0f, look::kWhite, {110.0f, 26.0f});
    Rt(p.index)->Place({1.0f, 1.0f}, {-18.0f, -17.0f}, {110.0f, 26.0f}, {1.0f, 0.5f});
    p.index->alignH = TextAlignH::Right;
    p.index->raycastTarget = false;
    p.note = Label(card->gameObject(), ("TextNote" + s).c_str(), "", 20.0f, look::kWhite, {360.0f, 112.0f},
                   FontRole::B);
    // Pinned by its bottom-left corner, the note covers x 20 to 380 and y 6 to 118. That leaves 4
    // units to the lock icon, which starts at 384, and 2 to the title band, which starts at 120.
    Rt(p.note)->Place({0.0f, 0.0f}, {20.0f, 6.0f}, {360.0f, 112.0f}, {0.0f, 0.0f});
    p.note->lineSpacing = 0.95f;
    p.note->SetAlignment(TextAlignH::Left, TextAlignV::Middle);
    p.note->raycastTarget = false;
    Image* lock = AddIcon(card->gameObject(), "IconLock", "lock", 40.0f, {184.0f, 20.0f}, look::kGold);
    p.lock = lock->gameObject();

    // Buy or select: the price with a coin, or the status.
    p.buy = AddButton(p.root, ("ButBuy" + s).c_str(), "0", {250.0f, 68.0f}, look::kGoldButton, {-70.0f, 0.0f}, 28.0f);
    // This replaces the position given to AddButton. The button spans x -203 to 47 from the
    // middle, leaving 11 units to the play button, which starts at 58.
    Rt(p.buy)->Place({0.5f, 0.0f}, {-78.0f, 62.0f}, {250.0f, 68.0f});
    p.value = ButtonLabel(p.buy);
    // Narrowed and moved right to make room for the coin: the label starts at -72 and the coin
    // ends at -74.
    Rt(p.value)->Place({0.5f, 0.5f}, {8.0f, 0.0f}, {160.0f, 60.0f});
    p.coin = AddIcon(p.buy->gameObject(), "Coin", "coin", 40.0f, {-94.0f, 0.0f})->gameObject();

    // The offer badge over the stage's top-left, transparent without an offer.
    p.badge = UiBuilder::AddImage(("IconSale" + s).c_str(), p.root, {84.0f, 84.0f}, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    Rt(p.badge)->Place({0.5f, 1.0f}, {-160.0f, -230.0f}, {84.0f, 84.0f});
    p.badge->preserveAspect = true;
    p.badge->raycastTarget = false;
    return p;
}

// Returns the button and passes its label out through `label`, which must not be null. With a
// width of 206 and centres at -113 and 113, the two tabs leave 20 units between them.
Button* Tab(GameObject* canvas, const char* name, float x, Text** label) {
    Button* b = AddButton(canvas, name, "-", {206.0f, 54.0f}, look::kWhite, {x, 0.0f}, 24.0f);
    Rt(b)->Place({0.5f, 1.0f}, {x, -150.0f}, {206.0f, 54.0f});
    *label = ButtonLabel(b);
    return b;
}

}  // namespace

// The caller gets the root already hidden and has to activate it to show the page. Each call
// builds a new page, and a null `page` is allowed.
GameObject* BuildHeroPage(PageMainGame* page) {
    PageConstructHero::RegisterOperations();
    GameObject* root = GameObject::Create("ContainHeroConstruct");
    dialogs::FocusByKeys(root);
    root->transform().localPosition = kStage;
    GameObject* camObj = GameObject::Create("MainCamera", root);
    camObj->transform().localPosition = kCameraOffset;
    camObj->transform().SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    dialogs::AddStageCamera(camObj, kStageSky, kCameraFov);
    // Slow rays fanning out behind the podium, in a cool tone over the stage colour.
    dialogs::AddRayFan(root, "HeroPageRays", {0.0f, 1.8f, 16.0f}, 16, 60.0f, {0.26f, 0.36f, 0.72f, 1.0f});
    BuildPodium(root);

    auto* hp = camObj->AddComponent<PageConstructHero>();
    // These points are in world space, while the camera and podium are placed relative to the
    // root. The root has no parent, so adding kStage gives the same frame: the rider's spot
    // becomes (800, 400.6, -2000). Moving the stage therefore means changing kStage alone.
    hp->pointShowHero = kStage + kHeroSpot;
    hp->pointShowSkis = kStage + kRiderSpot;
    hp->scaleShowHero = glm::vec3(kHeroScale);
    hp->scaleShowSkis = glm::vec3(kRiderScale);
    hp->colorButPrice = look::kGoldButton;
    hp->colorButOwned = look::kGreen;
    hp->colorTabOn = look::kOrange;
    hp->colorTabOff = look::kSlate;
    // The same sound is added once per pitch. Both lists grow in step, so entry i of one belongs
    // to entry i of the other, and a further value in kVoicePitch extends both.
    const auto voice = SoundBank::Shared().Get(sounds::kSurprise);
    for (float pitch : kVoicePitch) {
        hp->audioHero.push_back(voice);
        hp->pitchHero.push_back(pitch);
    }

    // The canvas is a child of the root, so hiding the root hides the controls together with the
    // stage.
    Canvas* canvas = Canvas::Create("CanvasHero", root);
    canvas->sortingOrder = kCanvasOrder;
    GameObject* c = canvas->gameObject();

    Button* back = RoundButton(c, "ButBack", "arrow", {0.0f, 1.0f}, {46.0f, -46.0f}, look::kRed, 62.0f);
    back->onClick.AddListener(hp, &PageConstructHero::ButtonGoHomeClick);
    Text* best = Label(c, "TextHighScore", "0", 30.0f, look::kGold, {180.0f, 44.0f});
    Rt(best)->Place({0.5f, 1.0f}, {-20.0f, -46.0f}, {180.0f, 44.0f});
    best->raycastTarget = false;
    // The crown beside the best score opens the leaderboards.
    Button* rank = RoundButton(c, "ButRank", "toprun", {0.5f, 1.0f}, {-118.0f, -46.0f}, look::kPurple, 50.0f);
    rank->onClick.AddListener(hp, &PageConstructHero::ButtonRankClick);
    best->gameObject()->AddComponent<EffectUpScore>()->addSizeFont = 8;
    // The counters are 44 high and 50 apart, which leaves 6 units between them.
    Text* coin = Counter(c, "PanelCoin", "coin", {-88.0f, -34.0f});
    Text* key = Counter(c, "PanelKey", "key", {-88.0f, -84.0f});

    Text* tabHeroLabel = nullptr;
    Text* tabSkisLabel = nullptr;
    // Far enough apart that the key-focus frame round one stays clear of the other.
    Button* tabHero = Tab(c, "ButTabHero", -113.0f, &tabHeroLabel);
    Button* tabSkis = Tab(c, "ButTabSkis", 113.0f, &tabSkisLabel);
    tabHero->onClick.AddListener(hp, [](PageConstructHero* p) { p->ButtonBuyHeroClick(); });
    tabSkis->onClick.AddListener(hp, [](PageConstructHero* p) { p->ButtonBuySkisClick(); });

    // Both panels occupy the same place on the canvas, so only one should be active at a time; the
    // component receives both roots for that.
    const BuyPanel heroes = MakeBuyPanel(c, "PanelBuyHero", "Hero");
    const BuyPanel boards = MakeBuyPanel(c, "PanelBuySkis", "Skis");
    // The lambdas supply the step, -1 for the left arrow and 1 for the right, because a click
    // carries no argument of its own.
    heroes.prev->onClick.AddListener(hp, [](PageConstructHero* p) { p->ButtonNextHeroClick(-1); });
    heroes.next->onClick.AddListener(hp, [](PageConstructHero* p) { p->ButtonNextHeroClick(1); });
    heroes.buy->onClick.AddListener(hp, &PageConstructHero::ButtonCoinHeroClick);
    boards.prev->onClick.AddListener(hp, [](PageConstructHero* p) { p->ButtonNextSkisClick(-1); });
    boards.next->onClick.AddListener(hp, [](PageConstructHero* p) { p->ButtonNextSkisClick(1); });
    boards.buy->onClick.AddListener(hp, &PageConstructHero::ButtonCoinSkisClick);

    Button* play = AddButton(c, "ButPlay", "-", {160.0f, 68.0f}, look::kGreen, {0.0f, 0.0f}, 30.0f);
    Rt(play)->Place({0.5f, 0.0f}, {138.0f, 62.0f}, {160.0f, 68.0f});
    play->onClick.AddListener(hp, &PageConstructHero::ButtonPlayClick);

    // From here on the component gets its widgets. A new widget that it uses must be assigned in
    // this block, before the language call below.
    hp->textKey = key;
    hp->textCoin = coin;
    hp->textHighScore = best;
    hp->panelBuyHero = heroes.root;
    hp->panelBuySkis = boards.root;
    hp->textValueHero = heroes.value;
    hp->textValueSkis = boards.value;
    hp->textNoteHero = heroes.note;
    hp->textNoteSkis = boards.note;
    hp->textIndexHero = heroes.index;
    hp->textIndexSkis = boards.index;
    hp->iconHeroSale = heroes.badge;
    hp->iconSkisSale = boards.badge;
    hp->lockHero = heroes.lock;
    hp->lockSkis = boards.lock;
    hp->coinHero = heroes.coin;
    hp->coinSkis = boards.coin;
    hp->imageBuyHero = heroes.buy->gameObject()->GetComponent<Image>();
    hp->imageBuySkis = boards.buy->gameObject()->GetComponent<Image>();
    hp->imageTabHero = tabHero->gameObject()->GetComponent<Image>();
    hp->imageTabSkis = tabSkis->gameObject()->GetComponent<Image>();
    hp->textCharactersA = tabHeroLabel;
    hp->textCharactersB = heroes.title;
    hp->textHoverboardA = tabSkisLabel;
    hp->textHoverboardB = boards.title;
    hp->textPlay = ButtonLabel(play);
    // Runs after the text pointers are set; any earlier and it would meet fields that are still
    // unassigned.
    hp->ChangeAllLanguage();

    // Hidden only when complete, so the components are added and connected while the root is still
    // active.
    root->SetActive(false);
    if (page) page->containHeroConstruct = root;
    return root;
}

}  // namespace rl::content::ui
