/*
 * Builds the widget trees and the 3D stage of the online races and wires them to the components
 * that run them. BuildRaceDialogs drives the local builders in turn: each creates its objects in
 * code, attaches the component, fills that component's fields with the new widgets and leaves its
 * root hidden. The list of rooms, the room dialog and the race panel join canvases passed in,
 * while the result box makes a canvas of its own and the stage is a scene root. Nothing here shows
 * a dialog or fills in a rival's data; the finished roots are handed to the page, which holds them
 * from then on.
 */
#include "content/dialogs/race_dialogs.h"

#include <cmath>
#include <string>

#include "content/audio/sound_bank.h"
#include "content/audio/sound_names.h"
#include "content/dialogs/dialog_look.h"
#include "content/dialogs/dialog_parts.h"
#include "content/dialogs/stage_parts.h"
#include "content/ui/icon_painter.h"
#include "content/ui/ui_tweens.h"
#include "frontend/page_main_game.h"
#include "online/button_room.h"
#include "online/color_bg_win_lose.h"
#include "online/message_result_online.h"
#include "online/message_room.h"
#include "online/network_manager.h"
#include "online/run_effect_view_enemy.h"
#include "platform/animation/animator.h"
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

namespace rl::content::dialogs {
namespace {

constexpr glm::vec4 kOnlineRed{0.9f, 0.22f, 0.3f, 1.0f};
constexpr glm::vec4 kCard{0.18f, 0.22f, 0.45f, 1.0f};

// The won race's stage, away from the other pages' stages. The hero stands at its origin facing
// +z; the camera, backdrop and rays sit in a half-turned child so they face the hero.
constexpr glm::vec3 kRaceStage = look::kStage + glm::vec3(-400.0f, 0.0f, 0.0f);
// Given in the half-turned child's space: the turn about y maps z -12 to +12 from the stage's
// origin, which puts the camera in front of a hero who faces +z.
constexpr glm::vec3 kCameraOffset{0.0f, 1.1f, -12.0f};
constexpr int kCanvasOrder = 20;

// Starts with the placeholder picture. Raycasts are off so a tap on the picture reaches what lies
// behind it, which matters in a room card, where the whole card is the button.
Image* Avatar(GameObject* parent, const char* name, float size) {
    Image* avatar = UiBuilder::AddImage(name, parent, {size, size}, look::kWhite, ui::IconSprite("avatarNull"));
    avatar->raycastTarget = false;
    return avatar;
}

void Pulse(GameObject* g, float period, float amount) { ui::AddTween(g, ui::PulseController(period, amount)); }

// One room: the rival's picture, name and best score, its stars and a go arrow; the whole card is
// the room's button.
GameObject* RoomCard(GameObject* panel, int slot, GameObject* manager) {
    // Slot 0 becomes "Room1". The same string names the object and goes into ButtonRoom's nameRoom
    // below, so changing it here changes both.
    const std::string name = "Room" + std::to_string(slot + 1);
    Image* card = UiBuilder::AddPanel(name.c_str(), panel, {400.0f, 112.0f}, kCard, 18.0f);
    // The cards hang from the panel's top edge, 124 apart at a height of 112, which leaves a gap
    // of 12. Slot 0 starts 96 down, slot 1 220 and slot 2 344, so the third card ends at 456
    // inside the 500-high panel.
    Rt(card)->Place({0.5f, 1.0f}, {0.0f, -96.0f - 124.0f * static_cast<float>(slot)}, {400.0f, 112.0f}, {0.5f, 1.0f});
    GameObject* g = card->gameObject();
    Image* avatar = Avatar(g, "Avatar", 84.0f);
    Rt(avatar)->Place({0.0f, 0.5f}, {14.0f, 0.0f}, {84.0f, 84.0f}, {0.0f, 0.5f});
    Text* who = Label(g, "TextName", "", 24.0f, look::kWhite, {200.0f, 34.0f}, FontRole::B);
    who->richText = false;  // a player's name, shown as written
    who->alignH = TextAlignH::Left;
    Rt(who)->Place({0.0f, 1.0f}, {112.0f, -16.0f}, {200.0f, 34.0f}, {0.0f, 1.0f});
    Image* crown = AddIcon(g, "IconScore", "toprun", 26.0f, {0.0f, 0.0f}, look::kGold);
    Rt(crown)->Place({0.0f, 0.0f}, {112.0f, 18.0f}, {26.0f, 26.0f}, {0.0f, 0.0f});
    Text* score = Label(g, "TextScore", "", 24.0f, look::kGold, {150.0f, 32.0f});
    score->alignH = TextAlignH::Left;
    Rt(score)->Place({0.0f, 0.0f}, {144.0f, 15.0f}, {150.0f, 32.0f}, {0.0f, 0.0f});
    RectTransform* stars = UiBuilder::AddElement("Stars", g, {72.0f, 24.0f});
    stars->Place({1.0f, 1.0f}, {-64.0f, -14.0f}, {72.0f, 24.0f}, {1.0f, 1.0f});
    // One star for each room slot. They are laid from the right edge leftwards, so Star0 is the
    // rightmost, and three of them at 24 each fill the 72-wide strip.
    for (int i = 0; i < NetworkManager::kRooms; ++i) {
        Image* star = AddIcon(stars->gameObject(), ("Star" + std::to_string(i)).c_str(), "scoreBooster", 24.0f, {0.0f, 0.0f},
                              look::kGold);
        Rt(star)->Place({1.0f, 0.5f}, {-24.0f * static_cast<float>(i), 0.0f}, {24.0f, 24.0f}, {1.0f, 0.5f});
    }
    Image* go = UiBuilder::AddImage("Go", g, {48.0f, 48.0f}, look::kGreen, ui::IconSprite("arrow"));
    go->raycastTarget = false;
    go->preserveAspect = true;
    go->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    // The pivot is the arrow's centre, unlike the card's other parts, so the half turn above spins
    // it in place instead of swinging it away from the corner.
    Rt(go)->Place({1.0f, 0.0f}, {-38.0f, 36.0f}, {48.0f, 48.0f}, {0.5f, 0.5f});

    auto* button = g->AddComponent<Button>();
    button->targetGraphic = card;
    auto* room = g->AddComponent<ButtonRoom>();
    room->nameRoom = name;
    // This is the dialog's root object, the one that carries the NetworkManager, and not the
    // component itself.
    room->networkManagerBox = manager;
    button->onClick.AddListener(room, [](ButtonRoom* r) { r->ClickButton(); });
    // Each card starts hidden with an empty name and score, so a slot shows nothing until it is
    // filled and activated.
    g->SetActive(false);
    return g;
}

// Builds the dialog with its room cards and waiting panel. It returns the manager and gives the
// dialog's root and the waiting panel back through the two reference parameters.
NetworkManager* BuildOnline(GameObject* canvas, GameObject*& root, GameObject*& waiting) {
    Dialog d = MakeDialog(canvas, "NetworkBox", {440.0f, 500.0f}, kOnlineRed, Tr("menuOnline"));
    root = d.root;
    auto* manager = d.root->AddComponent<NetworkManager>();
    manager->textTitle = d.title;
    // The manager has to be attached by now: its listRooms takes the cards by slot, and each card
    // keeps a reference to the manager's object.
    for (int slot = 0; slot < NetworkManager::kRooms; ++slot) manager->listRooms[slot] = RoomCard(d.panel, slot, d.root);
    // The waiting panel is centred over the area of the cards. Unlike them it is left active, so
    // it is visible as soon as the dialog opens, unless other code hides it first.
    RectTransform* wait = UiBuilder::AddElement("FindOpponents", d.panel, {400.0f, 300.0f});
    wait->Place({0.5f, 0.5f}, {0.0f, -20.0f}, {400.0f, 300.0f});
    Image* globe = AddIcon(wait->gameObject(), "IconOnline", "online", 110.0f, {0.0f, 50.0f});
    Pulse(globe->gameObject(), 1.0f, 0.1f);
    Text* finding = Label(wait->gameObject(), "TextFindOpponents", Tr("menuFindOpponents"), 28.0f, look::kWhite,
                          {400.0f, 50.0f});
    Rt(finding)->Place({0.5f, 0.5f}, {0.0f, -60.0f}, {400.0f, 50.0f});
    manager->findOpponents = wait->gameObject();
    manager->textFindOpponents = finding;
    waiting = wait->gameObject();
    AddCloseButton(d.panel)->onClick.AddListener(manager, &NetworkManager::ButtonCloseClick);
    d.root->SetActive(false);
    return manager;
}

// One side of the room dialog: picture, name and best score.
void Side(GameObject* panel, const char* prefix, float x, Handle<Image>& avatar, Handle<Text>& name,
          Handle<Text>& score) {
    // The prefix names the object, so it is part of the path scripts use. At x -110 and 110 the
    // two 170-wide sides span -195 to -25 and 25 to 195, inside a panel that reaches 220 either
    // way.
    RectTransform* side = UiBuilder::AddElement(prefix, panel, {170.0f, 220.0f});
    side->Place({0.5f, 0.5f}, {x, 30.0f}, {170.0f, 220.0f});
    Image* picture = Avatar(side->gameObject(), "Avatar", 110.0f);
    Rt(picture)->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {110.0f, 110.0f}, {0.5f, 1.0f});
    Text* who = Label(side->gameObject(), "TextName", "", 22.0f, look::kWhite, {170.0f, 34.0f}, FontRole::B);
    who->richText = false;  // a player's name, shown as written
    Rt(who)->Place({0.5f, 1.0f}, {0.0f, -118.0f}, {170.0f, 34.0f}, {0.5f, 1.0f});
    Text* best = Label(side->gameObject(), "TextScore", "", 24.0f, look::kGold, {170.0f, 34.0f});
    Rt(best)->Place({0.5f, 1.0f}, {0.0f, -152.0f}, {170.0f, 34.0f}, {0.5f, 1.0f});
    // The references are the caller's own component fields, so the same code fills the player's
    // half and the rival's half of MessageRoom.
    avatar = picture;
    name = who;
    score = best;
}

// Builds the dialog in which the two racers face each other above the count. Names, scores and the
// count start as empty texts, to be set through the fields filled here.
GameObject* BuildRoom(GameObject* canvas) {
    Dialog d = MakeDialog(canvas, "RoomBox", {440.0f, 440.0f}, kOnlineRed, Tr("menuOnline"));
    auto* room = d.root->AddComponent<MessageRoom>();
    room->textTitle = d.title;
    Side(d.panel, "Player", -110.0f, room->avatarPlayer, room->textNamePlayer, room->textScorePlayer);
    Side(d.panel, "Enemy", 110.0f, room->avatarEnemy, room->textNameEnemy, room->textScoreEnemy);
    Text* versus = Label(d.panel, "TextVersus", "VS", 46.0f, look::kGold, {90.0f, 60.0f});
    // A height of 85 is the middle of the pictures: each side is 220 high around y 30, so its top
    // is at 140, and the 110-high picture below that is centred at 85.
    Rt(versus)->Place({0.5f, 0.5f}, {0.0f, 85.0f}, {90.0f, 60.0f});
    Text* count = Label(d.panel, "TextCount", "", 72.0f, look::kWhite, {200.0f, 90.0f});
    Rt(count)->Place({0.5f, 0.0f}, {0.0f, 20.0f}, {200.0f, 90.0f}, {0.5f, 0.0f});
    Pulse(count->gameObject(), 1.0f, 0.12f);
    room->textCount = count;
    AddCloseButton(d.panel)->onClick.AddListener(room, &MessageRoom::ButtonCloseClick);
    d.root->SetActive(false);
    return d.root;
}

// The race panel takes the score-to-beat panel's place at the top of the HUD; its big result
// text shows over the middle of the screen.
GameObject* BuildRacePanel(GameObject* hud) {
    Image* panel = UiBuilder::AddPanel("PanelViewEnemy", hud, {180.0f, 64.0f}, {0.55f, 0.08f, 0.16f, 0.75f}, 18.0f);
    Rt(panel)->Place({0.5f, 1.0f}, {-52.0f, -12.0f}, {180.0f, 64.0f}, {0.5f, 1.0f});
    panel->raycastTarget = false;
    GameObject* g = panel->gameObject();
    auto* view = g->AddComponent<RunEffectViewEnemy>();
    Image* avatar = Avatar(g, "Avatar", 50.0f);
    Rt(avatar)->Place({0.0f, 0.5f}, {7.0f, 0.0f}, {50.0f, 50.0f}, {0.0f, 0.5f});
    Image* loading = AddIcon(g, "ImageLoading", "online", 22.0f, {0.0f, 0.0f});
    // The loading icon and the check mark below sit on the same lower right corner of the picture,
    // so they overlap if both are shown at once.
    Rt(loading)->Place({0.0f, 0.0f}, {42.0f, 2.0f}, {22.0f, 22.0f}, {0.0f, 0.0f});
    Pulse(loading->gameObject(), 0.8f, 0.18f);
    Image* check = AddIcon(g, "ImageCheck", "check", 30.0f, {0.0f, 0.0f}, look::kGreen);
    Rt(check)->Place({0.0f, 0.0f}, {36.0f, -2.0f}, {30.0f, 30.0f}, {0.0f, 0.0f});
    Text* name = Label(g, "TextName", "", 15.0f, look::kWhite, {112.0f, 24.0f});
    name->richText = false;  // a player's name, shown as written
    Rt(name)->Place({1.0f, 1.0f}, {-5.0f, -5.0f}, {112.0f, 24.0f}, {1.0f, 1.0f});
    name->raycastTarget = false;
    Text* points = Label(g, "TextPoints", "0", 24.0f, look::kGold, {112.0f, 28.0f});
    Rt(points)->Place({1.0f, 0.0f}, {-5.0f, 5.0f}, {112.0f, 28.0f}, {1.0f, 0.0f});
    points->raycastTarget = false;
    Text* message = Label(g, "TextMessage", "", 84.0f, look::kWhite, {440.0f, 220.0f});
    // The message is a child of the panel, which stands 52 left of the HUD's centre; the +52 here
    // cancels that and centres the text on the screen. Vertically it starts 12 + 300 = 312 below
    // the HUD's top. Moving the panel means adjusting both numbers.
    Rt(message)->Place({0.5f, 1.0f}, {52.0f, -300.0f}, {440.0f, 220.0f}, {0.5f, 1.0f});
    message->raycastTarget = false;
    // The rim is widened for the 84-point text. A label without an Outline is left as it is.
    if (Outline* rim = message->gameObject()->GetComponent<Outline>()) rim->effectDistance = {3.5f, 3.5f};

    view->avatarEnemy = avatar;
    view->imageLoading = loading->gameObject();
    view->imageCheck = check;
    view->spriteCheck = ui::IconSprite("check");
    view->textName = name;
    view->textPoints = points;
    view->textMessage = message;
    view->audioEffect = SoundBank::Shared().Get(sounds::kRaceResult);
    g->SetActive(false);
    return g;
}

// Builds the stage around its root's origin, where the hero stands. The camera, backdrop and rays
// go under the turned child, and the podium stays on the root. The materials go to ColorBGWinLose
// together with both colour sets, so no colour set is chosen here.
GameObject* BuildResultStage() {
    GameObject* root = GameObject::Create("ParentResultOnline");
    root->transform().localPosition = kRaceStage;
    auto* colors = root->AddComponent<ColorBGWinLose>();
    GameObject* facing = GameObject::Create("Stage", root);
    facing->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    GameObject* camObj = GameObject::Create("Camera", facing);
    camObj->transform().localPosition = kCameraOffset;
    camObj->transform().SetLocalEulerAngles({1.0f, 0.0f, 0.0f});
    AddStageCamera(camObj, {0.05f, 0.07f, 0.2f, 1.0f}, 40.0f);
    // The backdrop and the rays take the win or loss colours.
    MeshBuilder back;
    // The quad lies at z 30 and the camera at z -12 of the same child, so they are 42 apart, with
    // the rays between the hero and the backdrop at z 14. White vertices leave the tint to the
    // material.
    back.AddQuad({0.0f, 2.0f, 30.0f}, {120.0f, 80.0f}, glm::vec4(1.0f));
    auto backMat = Material::Create("ResultBackground", Material::Shader::Unlit);
    // At that distance the scene's fog would blend into the backdrop and shift the result's
    // colours.
    backMat->fog = false;
    MeshRenderer::CreateObject("Background", facing, back.Build("ResultBackground"), backMat);
    GameObject* rays = AddRayFan(facing, "Glow", {0.0f, 2.0f, 14.0f}, 16, 50.0f, glm::vec4(1.0f));
    // Deep tones, so the figure and the result's texts stand out in front of them.
    colors->winBackground = {0.08f, 0.3f, 0.2f, 1.0f};
    colors->winGlow = {0.22f, 0.62f, 0.36f, 1.0f};
    colors->loseBackground = {0.32f, 0.08f, 0.12f, 1.0f};
    colors->loseGlow = {0.66f, 0.22f, 0.26f, 1.0f};
    colors->matBackground = backMat;
    // This must be the material the rays are drawn with, as a colour set on a copy would not reach
    // them. Without a renderer matGlow stays unset.
    if (auto* r = rays->GetComponent<MeshRenderer>()) colors->matGlow = r->sharedMaterial();
    AddPodium(root, 1.9f);
    root->SetActive(false);
    return root;
}

// Builds the box on a separate canvas with its own sorting order, so hiding or showing it does not
// touch the main canvas. The component comes back through the reference, the root as the return
// value.
GameObject* BuildResultBox(MessageResultOnline*& box) {
    Canvas* canvas = Canvas::Create("ResultOnlineBox");
    canvas->sortingOrder = kCanvasOrder;
    GameObject* root = canvas->gameObject();
    box = root->AddComponent<MessageResultOnline>();
    Image* ribbon = UiBuilder::AddPanel("Ribbon", root, {400.0f, 84.0f}, look::kGreen, 24.0f);
    Rt(ribbon)->Place({0.5f, 1.0f}, {0.0f, -100.0f}, {400.0f, 84.0f}, {0.5f, 1.0f});
    ribbon->raycastTarget = false;
    Text* title = Label(ribbon->gameObject(), "TextTitle", Tr("playYouWin"), 44.0f, look::kWhite, {380.0f, 84.0f});
    // Stretching replaces the size given above: with 10 free on the left and right, the title is
    // 380 wide in the 400-wide ribbon.
    Rt(title)->Stretch(10.0f, 0.0f, 10.0f, 0.0f);
    Text* bonus = Label(root, "TextBonus", "", 28.0f, look::kGold, {440.0f, 44.0f});
    Rt(bonus)->Place({0.5f, 1.0f}, {0.0f, -196.0f}, {440.0f, 44.0f}, {0.5f, 1.0f});
    bonus->wrap = false;
    // The bonus line is hidden on its own, so activating the box does not bring it up; it needs
    // its own activation.
    bonus->gameObject()->SetActive(false);

    Image* card = UiBuilder::AddPanel("Panel", root, {420.0f, 210.0f}, look::kPanel, look::kPanelRadius);
    Rt(card)->Place({0.5f, 0.0f}, {0.0f, 24.0f}, {420.0f, 210.0f}, {0.5f, 0.0f});
    Text* rival = Label(card->gameObject(), "TextRival", "", 24.0f, look::kGold, {400.0f, 36.0f}, FontRole::B);
    Rt(rival)->Place({0.5f, 1.0f}, {0.0f, -12.0f}, {400.0f, 36.0f}, {0.5f, 1.0f});
    // Score and coins share one row at y 35. The score icon ends at -131 and its text runs from
    // -125 to 15; the coin icon spans 21 to 59 and its text 70 to 190, within the card's half
    // width of 210.
    AddIcon(card->gameObject(), "IconScore", "toprun", 38.0f, {-150.0f, 35.0f}, look::kGold);
    Text* score = Label(card->gameObject(), "TextScore", "0", 32.0f, look::kWhite, {140.0f, 44.0f});
    score->alignH = TextAlignH::Left;
    Rt(score)->Place({0.5f, 0.5f}, {-55.0f, 35.0f}, {140.0f, 44.0f});
    AddIcon(card->gameObject(), "IconCoin", "coin", 38.0f, {40.0f, 35.0f});
    Text* coins = Label(card->gameObject(), "TextCoins", "0", 32.0f, look::kGold, {120.0f, 44.0f});
    coins->alignH = TextAlignH::Left;
    Rt(coins)->Place({0.5f, 0.5f}, {130.0f, 35.0f}, {120.0f, 44.0f});
    Button* okay = AddButton(card->gameObject(), "ButOkay", Tr("playBonusButton"), {220.0f, 64.0f}, look::kGreen,
                             {0.0f, -55.0f});
    okay->onClick.AddListener(box, &MessageResultOnline::ButtonOkayClick);
    // Keyboard and gamepad: either key goes on, as the box has no other way.
    ConfirmOnKey(root, okay);
    CloseOnBackKey(root, okay);
    box->textButOkay = ButtonLabel(okay);
    box->textTitle = title;
    box->textRival = rival;
    box->textScore = score;
    box->textCoins = coins;
    box->textBonus = bonus;
    box->imageRibbon = ribbon;
    root->SetActive(false);
    return root;
}

}  // namespace

// A null canvas builds and registers nothing. The other two may be null: without a HUD there is no
// race panel, and without a page the objects are still built but are not handed on.
void BuildRaceDialogs(GameObject* canvas, GameObject* hud, PageMainGame* page) {
    if (!canvas) return;
    NetworkManager::RegisterOperations();
    MessageRoom::RegisterOperations();
    RunEffectViewEnemy::RegisterOperations();
    MessageResultOnline::RegisterOperations();
    GameObject* online = nullptr;
    GameObject* waiting = nullptr;
    NetworkManager* manager = BuildOnline(canvas, online, waiting);
    GameObject* room = BuildRoom(canvas);
    // Set only now because the room dialog is built after the manager.
    manager->roomBox = room;
    GameObject* panel = hud ? BuildRacePanel(hud) : nullptr;
    GameObject* stage = BuildResultStage();
    MessageResultOnline* result = nullptr;
    GameObject* box = BuildResultBox(result);
    if (!page) return;
    page->networkBox = online;
    page->findOpponentsBox = waiting;
    // The page and the manager hold the same text object, so a change made through one shows
    // through the other.
    page->textFindOpponents = manager->textFindOpponents;
    page->roomBox = room;
    page->panelViewEnemy = panel;
    page->parentResultOnline = stage;
    page->resultOnlineBox = box;
}

}  // namespace rl::content::dialogs
