#pragma once
// The invite dialog of the main page: every friend invited pays coinBonusInvite coins, within the
// day's allowance coinMaxInvite.
#include "platform/core/component.h"
#include "platform/social/social_network.h"
#include "platform/ui/text.h"

namespace rl {

class MessageInviteFB : public Behaviour<MessageInviteFB> {
public:
    Handle<Text> textTitle, textNote, textButton;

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
    void RemapRefs(const RefRemapper& r) override { r(textTitle), r(textNote), r(textButton); }
};

}  // namespace rl
