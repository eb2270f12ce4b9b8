/*
 * Builds the share, invite and login dialogs and ties them to the page, the leaderboards and the
 * FacebookController. BuildSocialDialogs is the only way in: it registers the share and invite
 * operations, builds the dialogs hidden, stores two of them in the page, then finds or creates the
 * controller and links it with the leaderboards page. The three helpers follow one pattern: make
 * the dialog, put its message component on the root, fill the component's pointers, connect the
 * clicks and hide the root.
 */
#include "content/dialogs/social_dialogs.h"

#include "content/dialogs/dialog_look.h"
#include "content/dialogs/dialog_parts.h"
#include "frontend/page_achievement.h"
#include "frontend/page_main_game.h"
#include "online/facebook_controller.h"
#include "online/message_invite_fb.h"
#include "online/message_login_fb.h"
#include "online/message_share_fb.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace rl::content::dialogs {
namespace {

constexpr glm::vec4 kSocialBlue{0.23f, 0.35f, 0.6f, 1.0f};  // the friends tab's colour
constexpr glm::vec4 kFieldFocused{0.3f, 0.38f, 0.72f, 1.0f};  // the name field while typing
constexpr glm::vec4 kHintGrey{0.66f, 0.7f, 0.8f, 1.0f};       // the placeholder

// The component on the root receives pointers to the title, note, button and button label, so a
// new text in this dialog needs a pointer here too if the component is to change it. The caller
// stores the returned root in the page.
GameObject* BuildShare(GameObject* canvas) {
    Dialog d = MakeDialog(canvas, "ShareFBBox", {380.0f, 340.0f}, kSocialBlue, Tr("menuShare"));
    auto* share = d.root->AddComponent<MessageShareFB>();
    share->textTitle = d.title;
    AddIcon(d.panel, "IconShare", "share", 64.0f, {-45.0f, 80.0f});
    AddIcon(d.panel, "IconHero", "hero", 64.0f, {45.0f, 80.0f}, look::kGold);
    Text* note = Label(d.panel, "TextNote", Tr("menuNoteShare"), 22.0f, look::kWhite, {340.0f, 90.0f}, FontRole::B);
    // The label's own size and this rectangle are both 340 by 90; change them together.
    Rt(note)->Place({0.5f, 0.5f}, {0.0f, -5.0f}, {340.0f, 90.0f});
    share->textNote = note;
    Button* go = AddButton(d.panel, "ButShare", Tr("menuButtonShare"), {220.0f, 60.0f}, look::kGreen, {0.0f, -110.0f});
    go->onClick.AddListener(share, &MessageShareFB::ButtonShareClick);
    ConfirmOnKey(d.root, go);
    share->textButton = ButtonLabel(go);
    share->buttonShare = go;
    AddCloseButton(d.panel)->onClick.AddListener(share, &MessageShareFB::ButtonCloseClick);
    d.root->SetActive(false);
    return d.root;
}

// Wired like the share dialog but 40 units taller, because its note is 120 high instead of 90; the
// icons and the button sit further from the middle to make room.
GameObject* BuildInvite(GameObject* canvas) {
    Dialog d = MakeDialog(canvas, "InviteFBBox", {380.0f, 380.0f}, kSocialBlue, Tr("menuInvite"));
    auto* invite = d.root->AddComponent<MessageInviteFB>();
    invite->textTitle = d.title;
    AddIcon(d.panel, "IconInvite", "invite", 60.0f, {-45.0f, 105.0f});
    AddIcon(d.panel, "IconCoin", "coin", 56.0f, {45.0f, 105.0f});
    // Four lines in some languages: the coins per friend are in the note.
    Text* note = Label(d.panel, "TextNote", Tr("menuNoteInvite"), 22.0f, look::kWhite, {340.0f, 120.0f}, FontRole::B);
    Rt(note)->Place({0.5f, 0.5f}, {0.0f, -5.0f}, {340.0f, 120.0f});
    invite->textNote = note;
    Button* go = AddButton(d.panel, "ButInvite", Tr("menuButtonInvite"), {220.0f, 60.0f}, look::kGreen, {0.0f, -130.0f});
    go->onClick.AddListener(invite, &MessageInviteFB::ButtonInviteClick);
    ConfirmOnKey(d.root, go);
    invite->textButton = ButtonLabel(go);
    invite->buttonInvite = go;
    AddCloseButton(d.panel)->onClick.AddListener(invite, &MessageInviteFB::ButtonCloseClick);
    d.root->SetActive(false);
    return d.root;
}

// Returns nothing, unlike the two builders above: the page keeps no pointer to a login dialog, and
// the component's Install call ends the job instead. It runs once per canvas, so nothing in it may
// count on being the only login dialog.
void BuildLogin(GameObject* canvas) {
    Dialog d = MakeDialog(canvas, "LoginFBBox", {440.0f, 320.0f}, kSocialBlue, Tr("topLoginFacebook"));
    auto* login = d.root->AddComponent<MessageLoginFB>();
    login->textTitle = d.title;
    AddIcon(d.panel, "IconAvatar", "avatar", 56.0f, {0.0f, 75.0f});
    Image* frame = UiBuilder::AddPanel("NameField", d.panel, {300.0f, 56.0f}, look::kPanelInner, 14.0f);
    Rt(frame)->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 56.0f});
    Text* name = Label(frame->gameObject(), "TextName", "", 26.0f, look::kWhite, {280.0f, 50.0f}, FontRole::B);
    Rt(name)->Stretch(12.0f, 0.0f, 12.0f, 0.0f);
    Text* hint = Label(frame->gameObject(), "TextPlaceholder", Tr("menuEnterName"), 24.0f, kHintGrey,
                       {280.0f, 50.0f}, FontRole::B);
    Rt(hint)->Stretch(17.0f, 0.0f, 12.0f, 0.0f);  // just past the caret of an empty field
    name->alignH = hint->alignH = TextAlignH::Left;  // the caret starts where the typing starts
    auto* field = frame->gameObject()->AddComponent<InputField>();
    field->textComponent = name;
    field->placeholder = hint;
    // The same colour the frame was painted with, so the field looks alike before its first focus
    // and after losing it.
    field->normalColor = look::kPanelInner;
    field->focusedColor = kFieldFocused;
    login->fieldName = field;
    // Comes after fieldName is set and the field has its text and placeholder.
    login->SetupField();
    Button* go = AddButton(d.panel, "ButLogin", Tr("menuLogIn"), {220.0f, 60.0f}, kSocialBlue, {0.0f, -95.0f});
    go->onClick.AddListener(login, &MessageLoginFB::ButtonLoginClick);
    ConfirmOnKey(d.root, go);
    login->textButton = ButtonLabel(go);
    login->buttonLogin = go;
    AddCloseButton(d.panel)->onClick.AddListener(login, &MessageLoginFB::ButtonCloseClick);
    d.root->SetActive(false);
    // Last of all, when the component's pointers are filled and the root is already hidden.
    login->Install();
}

}  // namespace

// Without a canvas nothing is built or registered. Without a page the dialogs and the controller
// are still made, only the two page pointers are skipped.
void BuildSocialDialogs(GameObject* canvas, PageMainGame* page) {
    if (!canvas) return;
    MessageShareFB::RegisterOperations();
    MessageInviteFB::RegisterOperations();
    GameObject* share = BuildShare(canvas);
    GameObject* invite = BuildInvite(canvas);
    if (page) {
        page->shareFBBox = share;
        page->inviteFBBox = invite;
    }
    // A login is asked for from the menu (share, invite) and from the leaderboards page (its
    // button), which hides the menu's canvas: each gets a dialog of its own, and the login opens the
    // one over the screen the player is on.
    BuildLogin(canvas);
    // If the leaderboards canvas is not in the world, the menu's login dialog is the only one.
    if (GameObject* boardCanvas = World::Get().FindPath("ContainAchievement/CanvasAchievement"))
        BuildLogin(boardCanvas);

    // The controller outlives scene loads: a scene built again hands its page to the one there is.
    FacebookController* controller = FacebookController::Instance();
    if (!controller) controller = GameObject::Create("FacebookController")->AddComponent<FacebookController>();
    if (GameObject* cam = World::Get().FindPath("ContainAchievement/MainCamera"))
        if (PageAchievement* board = cam->GetComponent<PageAchievement>()) {
            // Set on each build, also for a controller that was already there, so that it uses the
            // list template and line colours of the current leaderboards page.
            controller->panelListFriend = board->listTempFriend;
            controller->colorListLine = board->colorListLine;
            board->fbController = Handle<Component>(controller);
        }
}

}  // namespace rl::content::dialogs
