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

void MessageLoginFB::SetupField() {
    InputField* field = fieldName.get();
    if (!field) return;
    field->characterLimit = static_cast<int>(SocialNetwork::kMaxNameBytes);
    field->byteLimit = static_cast<int>(SocialNetwork::kMaxNameBytes);
    field->onValueChanged.RemoveListeners(this);
    field->onSubmit.RemoveListeners(this);
    field->onValueChanged.AddListener(this, &MessageLoginFB::NameChanged);
    field->onSubmit.AddListener(this, [](MessageLoginFB* dialog) { dialog->ButtonLoginClick(); });
}

void MessageLoginFB::NameChanged(const std::string& typed) {
    name_ = SocialNetwork::CleanName(typed);
    if (Button* b = buttonLogin.get()) b->SetInteractable(!name_.empty());
}

void MessageLoginFB::SetName(const std::string& name) {
    const std::string clean = SocialNetwork::CleanName(name);
    if (InputField* field = fieldName.get()) field->SetText(clean);
    NameChanged(clean);
}

void MessageLoginFB::Ask(std::function<void(std::optional<std::string>)> answer) {
    // A login asked while another waits: the older one is cancelled.
    if (answer_) std::exchange(answer_, nullptr)(std::nullopt);
    answer_ = std::move(answer);
    DialogHelpers::SetText(textTitle.get(), "topLoginFacebook");
    DialogHelpers::SetText(textButton.get(), "menuLogIn");
    if (InputField* field = fieldName.get())
        DialogHelpers::SetText(field->placeholder.get(), "menuEnterName", FontRole::B);
    SetName(Modules::namePlayOnline);
    DialogHelpers::Open(gameObject());
}

void MessageLoginFB::Finish(std::optional<std::string> name) {
    DialogHelpers::Trigger(gameObject(), "TriClose");
    DialogHelpers::PlayButtonSound();
    if (answer_) std::exchange(answer_, nullptr)(std::move(name));
}

void MessageLoginFB::ButtonLoginClick() {
    // An empty name logs nobody in: the dialog stays open for the player to type one.
    if (name_.empty()) return;
    Finish(name_);
}

void MessageLoginFB::ButtonCloseClick() { Finish(std::nullopt); }

}  // namespace rl
