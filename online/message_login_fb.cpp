#include "online/message_login_fb.h"

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "platform/core/game_object.h"
#include "platform/social/social_network.h"

namespace rl {
namespace {

Handle<MessageLoginFB>& Prompting() {
    static Handle<MessageLoginFB> dialog;
    return dialog;
}

}  // namespace

void MessageLoginFB::Install() {
    Prompting() = Handle<MessageLoginFB>(this);
    SocialNetwork::loginPrompt = [](std::function<void(std::optional<std::string>)> answer) {
        if (MessageLoginFB* dialog = Prompting().get()) return dialog->Ask(std::move(answer));
        answer(std::nullopt);
    };
}

void MessageLoginFB::OnDestroy() {
    if (Prompting().get() != this) return;
    Prompting() = nullptr;
    SocialNetwork::loginPrompt = nullptr;
    if (answer_) std::exchange(answer_, nullptr)(std::nullopt);
}

void MessageLoginFB::SetName(const std::string& name) {
    name_ = SocialNetwork::CleanName(name);
    if (Text* t = textName.get()) t->SetText(name_);
}

void MessageLoginFB::Ask(std::function<void(std::optional<std::string>)> answer) {
    // A login asked while another waits: the older one is cancelled.
    if (answer_) std::exchange(answer_, nullptr)(std::nullopt);
    answer_ = std::move(answer);
    DialogHelpers::SetText(textTitle.get(), "topLoginFacebook");
    SetName(Modules::namePlayOnline.empty() ? std::string("Player") : Modules::namePlayOnline);
    DialogHelpers::Open(gameObject());
}

void MessageLoginFB::Finish(std::optional<std::string> name) {
    DialogHelpers::Trigger(gameObject(), "TriClose");
    DialogHelpers::PlayButtonSound();
    if (answer_) std::exchange(answer_, nullptr)(std::move(name));
}

void MessageLoginFB::ButtonLoginClick() { Finish(name_.empty() ? std::nullopt : std::optional<std::string>(name_)); }

void MessageLoginFB::ButtonCloseClick() { Finish(std::nullopt); }

}  // namespace rl
