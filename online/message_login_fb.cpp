#include "online/message_login_fb.h"

#include <algorithm>
#include <vector>

#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "platform/core/game_object.h"
#include "platform/debug/log.h"
#include "platform/social/social_network.h"
#include "platform/ui/canvas.h"

namespace rl {
namespace {

std::vector<Handle<MessageLoginFB>>& Installed() {
    static std::vector<Handle<MessageLoginFB>> dialogs;
    return dialogs;
}

void Forget(const MessageLoginFB* gone) {
    auto& all = Installed();
    all.erase(std::remove_if(all.begin(), all.end(), [gone](const Handle<MessageLoginFB>& h) {
                  return !h || h.get() == gone;
              }),
              all.end());
}

// The drawing order of the root canvas a dialog lies on (0 off any canvas).
int CanvasOrder(const GameObject* g) {
    int order = 0;
    for (const GameObject* p = g; p; p = p->parent())
        if (const Canvas* c = p->GetComponent<Canvas>(); c && c->isRoot()) order = c->sortingOrder;
    return order;
}

bool ParentOnScreen(const GameObject* g) { return !g->parent() || g->parent()->activeInHierarchy(); }

}  // namespace

void MessageLoginFB::Install() {
    Forget(this);
    Installed().emplace_back(this);
    SocialNetwork::loginPrompt = [](std::function<void(std::optional<std::string>)> answer) {
        MessageLoginFB* shown = OnScreen();
        // One login at a time: a dialog elsewhere still waiting gives up its older one.
        for (const Handle<MessageLoginFB>& h : std::vector<Handle<MessageLoginFB>>(Installed()))
            if (MessageLoginFB* d = h.get(); d && d != shown) d->Cancel();
        if (shown) return shown->Ask(std::move(answer));
        Log::Warning("social: no login dialog on screen; the login is cancelled");
        answer(std::nullopt);
    };
}

MessageLoginFB* MessageLoginFB::OnScreen() {
    MessageLoginFB* best = nullptr;
    int bestOrder = 0;
    for (const Handle<MessageLoginFB>& h : Installed()) {
        MessageLoginFB* d = h.get();
        if (!d || !ParentOnScreen(d->gameObject())) continue;
        const int order = CanvasOrder(d->gameObject());
        if (!best || order >= bestOrder) best = d, bestOrder = order;
    }
    return best;
}

bool MessageLoginFB::AnyShown() {
    return std::any_of(Installed().begin(), Installed().end(), [](const Handle<MessageLoginFB>& h) {
        return h && h->gameObject()->activeInHierarchy();
    });
}

void MessageLoginFB::Cancel() {
    if (!answer_) return;
    auto answer = std::exchange(answer_, nullptr);  // closing may hide the dialog at once
    DialogHelpers::Close(gameObject());
    answer(std::nullopt);
}

void MessageLoginFB::OnDisable() {
    // Hidden with its page while it waited: the login ends here, and the dialog with it, rather than
    // popping up when the page comes back.
    if (!answer_) return;
    auto answer = std::exchange(answer_, nullptr);
    gameObject()->SetActive(false);
    answer(std::nullopt);
}

void MessageLoginFB::OnDestroy() {
    Forget(this);
    if (Installed().empty()) SocialNetwork::loginPrompt = nullptr;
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
