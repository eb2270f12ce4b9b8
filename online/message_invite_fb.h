#pragma once
// The invite dialog of the main page: every friend invited pays coinBonusInvite coins, within the
// day's allowance coinMaxInvite. Its invite button is greyed while no login could be asked for
// (no social service) and the player is not logged in; it comes alive once the service has an
// address.
#include "platform/core/component.h"
#include "platform/social/social_network.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace rl {

class MessageInviteFB : public Behaviour<MessageInviteFB> {
public:
    Handle<Text> textTitle, textNote, textButton;
    Handle<Button> buttonInvite;

    void StartShowMessage();
    // Sends the invitation with the reward and closes.
    void ButtonInviteClick();
    void ButtonCloseClick();
    // Sends the game's invitation (logging in first when needed), paid through RewardInviteFB when
    // `rewarded`.
    static void SendInvite(bool rewarded);
    // The invitation's answer: the ids in its "to" (separated by ",") × coinBonusInvite, at most
    // coinMaxInvite, paid and saved; the allowance shrinks by the same. Anything else pays nothing.
    static void RewardInviteFB(const SocialNetwork::Result& result);

    static void RegisterOperations();
    void Awake() override { RegisterOperations(); }
    void Update() override;
    void RemapRefs(const RefRemapper& r) override { r(textTitle), r(textNote), r(textButton), r(buttonInvite); }
};

}  // namespace rl
