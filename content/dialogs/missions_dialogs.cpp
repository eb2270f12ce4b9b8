/*
 * Builds the main menu's missions and challenge dialogs from one common frame. BuildFrame creates
 * the widgets both have and returns them as Parts, each builder adds its own controller and fills
 * the content box, and Wire finally copies the shared parts into the controller, connects the two
 * buttons and hides the dialog. Wire has to come last because it already calls into the
 * controller, whose own fields must be set by then.
 */
#include "content/dialogs/missions_dialogs.h"

#include <string>

#include "content/dialogs/dialog_parts.h"
#include "frontend/challenge_controller.h"
#include "frontend/missions_controller.h"
#include "frontend/page_main_game.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite_factory.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl::content::dialogs {
namespace {

constexpr glm::vec2 kPanel{430.0f, 600.0f};
constexpr glm::vec2 kContent{390.0f, 150.0f};
constexpr float kContentY = 95.0f;  // centre of the mission or word box
// Positions count from the panel's centre with y up, so kPanel.y / 2 = 300 is the top edge and
// this line's centre lies 34 units under the header.
constexpr float kInfoY = kPanel.y / 2.0f - look::kHeaderHeight - 34.0f;
constexpr glm::vec2 kNote{360.0f, 150.0f};
constexpr float kNoteY = -95.0f;
constexpr glm::vec2 kButton{220.0f, 62.0f};
// -300 + 58 = -242, so the 62 high button spans -273 to -211. The note above it ends at -95 - 75 =
// -170, which leaves a gap of 41 units.
constexpr float kButtonY = -kPanel.y / 2.0f + 58.0f;
constexpr float kIcon = 84.0f;
constexpr glm::vec4 kWord{1.0f, 0.84f, 0.2f, 1.0f};

// What both dialogs share: frame, info line, content box, "No …" text, note, the two buttons.
struct Parts {
    Dialog dialog;
    Text* info = nullptr;
    GameObject* content = nullptr;
    Text* noContent = nullptr;
    Text* note = nullptr;
    Button* applyCancel = nullptr;
    Button* close = nullptr;
};

Parts BuildFrame(GameObject* canvas, const char* name, glm::vec4 header, const char* titleKey, const char* infoKey,
                 const char* noKey, const char* noteKey) {
    Parts p;
    p.dialog = MakeDialog(canvas, name, kPanel, header, Tr(titleKey));
    GameObject* panel = p.dialog.panel;
    p.close = AddCloseButton(panel);

    p.info = Label(panel, "TextInfo", Tr(infoKey), 24.0f, look::kGold, {kPanel.x - 40.0f, 40.0f}, FontRole::B);
    Rt(p.info)->Place({0.5f, 0.5f}, {0.0f, kInfoY}, {kPanel.x - 40.0f, 40.0f});

    Image* box = UiBuilder::AddPanel("Content", panel, kContent, look::kPanelInner, 20.0f);
    Rt(box)->Place({0.5f, 0.5f}, {0.0f, kContentY}, kContent);
    box->raycastTarget = false;
    p.content = box->gameObject();

    // Has the same place and size as the content box but is a child of the panel, so it can stay
    // visible while the box is hidden.
    p.noContent = Label(panel, "TextNoContent", Tr(noKey), 30.0f, look::kSlate, kContent);
    Rt(p.noContent)->Place({0.5f, 0.5f}, {0.0f, kContentY}, kContent);

    p.note = Label(panel, "TextNote", Tr(noteKey), 18.0f, look::kWhite, kNote, FontRole::B);
    Rt(p.note)->Place({0.5f, 0.5f}, {0.0f, kNoteY}, kNote);
    p.note->lineSpacing = 1.1f;

    p.applyCancel = AddButton(panel, "ButApplyCancel", Tr("menuApply"), kButton, look::kGreen, {0.0f, kButtonY}, 28.0f);
    return p;
}

// An icon with its "x" amount beside it, centred at `x` in the content box.
void IconWithAmount(GameObject* content, const char* iconName, const char* textName, float x, Image*& icon,
                    Text*& amount) {
    // With x = -95 the 84 wide icon is centred at -129 and reaches -87, and the 90 wide amount is
    // centred at -47 and starts at -92. Left alignment therefore keeps the number close to its
    // icon however many digits it has.
    icon = AddIcon(content, iconName, "missions", kIcon, {x - 34.0f, 0.0f});
    amount = Label(content, textName, "x0", 28.0f, look::kWhite, {90.0f, 50.0f});
    Rt(amount)->Place({0.5f, 0.5f}, {x + 48.0f, -24.0f}, {90.0f, 50.0f});
    amount->alignH = TextAlignH::Left;
}

// What both dialogs take from their frame: the parts of the shared flow and its two buttons.
GameObject* Wire(DailyRecordDialog* c, const Parts& p) {
    // The parameter is the base type DailyRecordDialog, so the same wiring serves both
    // controllers.
    c->messageBox = p.dialog.root;
    c->parentContent = p.content;
    // The controller gets the image, both colours and the label of this one button, which is what
    // it needs to show it as either apply or cancel.
    c->imageButApplyCancel = p.applyCancel->gameObject()->GetComponent<Image>();
    c->butApplyCancel = p.applyCancel;
    c->colorApply = look::kGreen;
    c->colorCancel = look::kRed;
    c->textTitle = p.dialog.title;
    c->textInfo = p.info;
    c->textNote = p.note;
    c->textNoContent = p.noContent;
    c->textApplyCancel = ButtonLabel(p.applyCancel);
    p.applyCancel->onClick.AddListener(c, &DailyRecordDialog::ButtonApplyCancelClick);
    p.close->onClick.AddListener(c, &DailyRecordDialog::ButtonCloseClick);
    // Called once all shared fields above are filled and while the dialog is still active; keep it
    // after the assignments.
    c->HandleFailLoad();
    p.dialog.root->SetActive(false);
    return p.dialog.root;
}

GameObject* BuildMissions(GameObject* canvas) {
    Parts p = BuildFrame(canvas, "MissionsBox", look::kHeaderBlue, "menuMissions", "menuTitleMissions",
                         "menuNoMissions", "menuNoteMissions");
    auto* c = p.dialog.root->AddComponent<MissionsController>();
    Image* require = nullptr;
    Image* result = nullptr;
    Text* numRequire = nullptr;
    Text* numResult = nullptr;
    IconWithAmount(p.content, "IconRequire", "NumRequire", -95.0f, require, numRequire);
    IconWithAmount(p.content, "IconResult", "NumResult", 95.0f, result, numResult);
    // What the mission asks for, then what it gives: the arrow points at the reward.
    Image* arrow = AddIcon(p.content, "Arrow", "arrow", 40.0f, {0.0f, 0.0f}, look::kGold);
    arrow->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});

    // These fields belong to MissionsController alone and are set before Wire, which calls
    // HandleFailLoad on the same object.
    c->iconRequire = require;
    c->numRequire = numRequire;
    c->iconResult = result;
    c->numResult = numResult;
    return Wire(c, p);
}

GameObject* BuildChallenge(GameObject* canvas) {
    Parts p = BuildFrame(canvas, "ChallengeBox", look::kHeaderPink, "menuChallenge", "menuTitleChallenge",
                         "menuNoChallenge", "menuNoteChallenge");
    auto* c = p.dialog.root->AddComponent<ChallengeController>();
    AddIcon(p.content, "Icon", "challenge", 56.0f, {-kContent.x / 2.0f + 44.0f, 0.0f});
    Text* word = Label(p.content, "TextValue", "", 52.0f, kWord, {kContent.x - 100.0f, kContent.y});
    // The label is 390 - 100 = 290 wide and centred at 30, so it starts at -115, just right of the
    // icon, which ends at -151 + 28 = -123.
    Rt(word)->Place({0.5f, 0.5f}, {30.0f, 0.0f}, {kContent.x - 100.0f, kContent.y});
    word->wrap = false;

    c->textValueText = word;
    return Wire(c, p);
}

}  // namespace

void BuildMissionsDialogs(GameObject* canvas, PageMainGame* page) {
    // Without a canvas nothing is built, no operations are registered and the page keeps its old
    // pointers.
    if (!canvas) return;
    MissionsController::RegisterOperations();
    ChallengeController::RegisterOperations();
    GameObject* missions = BuildMissions(canvas);
    GameObject* challenge = BuildChallenge(canvas);
    // The page is optional: without one the dialogs still exist under the canvas, hidden, but no
    // page field refers to them.
    if (page) {
        page->missionsBox = missions;
        page->challengeBox = challenge;
    }
}

}  // namespace rl::content::dialogs
