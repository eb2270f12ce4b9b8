/*
 * Runs the invite dialog and pays for the invitations sent from it. A click goes through
 * SendInvite, which logs the player in first if needed, then to the social network's request; the
 * answer comes back later to RewardInviteFB, which works on the shared coin total and allowance
 * and needs no dialog, so the dialog can close right after the click.
 */
#include "online/message_invite_fb.h"

#include <algorithm>

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "online/facebook_controller.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/debug/log.h"

namespace rl {
namespace {

constexpr int kMaxRecipients = 100;

void Send(bool rewarded) {
    SocialNetwork::Callback reward;
    // Without a reward the callback stays empty, so the answer pays nothing.
    if (rewarded) reward = [](const SocialNetwork::Result& r) { MessageInviteFB::RewardInviteFB(r); };
    SocialNetwork::AppRequest(DialogTexts::Get("menuMessageInvite", Modules::indexLanguage), {}, kMaxRecipients, "",
                              DialogTexts::Get("menuTitleInvite", Modules::indexLanguage), reward);
}

}  // namespace

void MessageInviteFB::StartShowMessage() {
    DialogHelpers::SetText(textTitle.get(), "menuInvite");
    DialogHelpers::SetText(textNote.get(), "menuNoteInvite");
    if (Text* note = textNote.get()) note->font = FontRole::B;
    DialogHelpers::SetText(textButton.get(), "menuButtonInvite");
    // Sets the button's state at once instead of leaving it stale until the next frame.
    Update();
}

void MessageInviteFB::Update() {
    if (Button* b = buttonInvite.get()) b->SetInteractable(FacebookController::PostPossible());
}

void MessageInviteFB::ButtonInviteClick() {
    if (!FacebookController::PostPossible()) return;  // the button is greyed then; a key press finds nothing to do either
    SendInvite(true);
    ButtonCloseClick();
}

void MessageInviteFB::ButtonCloseClick() {
    DialogHelpers::Trigger(gameObject(), "TriClose");
    DialogHelpers::PlayButtonSound();
}

void MessageInviteFB::SendInvite(bool rewarded) {
    if (SocialNetwork::IsLoggedIn()) return Send(rewarded);
    FacebookController* controller = FacebookController::Instance();
    if (!controller) return Log::Warning("social: no social-network controller; nobody invited");
    // Captures only the flag, not the dialog, which may be closed by the time the login completes.
    controller->FBlogin([rewarded] { Send(rewarded); });
}

void MessageInviteFB::RewardInviteFB(const SocialNetwork::Result& result) {
    if (!result.error.empty()) return Log::Warning("social: invitation: " + result.error);
    // Exceptions are off: malformed text gives a discarded value, which the object test below
    // turns away.
    const nlohmann::json answer = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (!answer.is_object()) return;
    const auto to = answer.find("to");
    // An empty "to" must stop here, since the comma count below would take it for one invited
    // friend.
    if (to == answer.end() || !to->is_string() || to->get<std::string>().empty()) return;
    const std::string ids = to->get<std::string>();
    const long count = std::count(ids.begin(), ids.end(), ',') + 1;
    // "a,b,c" has two commas, so three ids. At 50 coins each with 120 left in the allowance,
    // min(150, 120) pays 120 and leaves 0. A negative allowance counts as 0.
    const long reward = std::min<long>(count * Modules::coinBonusInvite, std::max(0, Modules::coinMaxInvite));
    if (reward <= 0) return;
    Modules::totalCoin += static_cast<int>(reward);
    Modules::SaveCoin();
    // Lowered by the amount paid, not the amount earned, so the allowance cannot drop below zero
    // here.
    Modules::coinMaxInvite -= static_cast<int>(reward);
    Modules::SaveCheckInviteFB();
}

void MessageInviteFB::RegisterOperations() {
    OperationRegistry::Register<MessageInviteFB>("StartShowMessage", &MessageInviteFB::StartShowMessage);
}

}  // namespace rl
