#pragma once
// The social network's login dialog: it asks for the display name the player is known by to
// friends (prefilled with the player's online name) and answers the network's login prompt.
// While it lives, SocialNetwork::loginPrompt opens it.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace rl {

class MessageLoginFB : public Behaviour<MessageLoginFB> {
public:
    Handle<Text> textTitle, textName, textButton;

    // Opens the dialog; `answer` gets the name on LOG IN, nothing on close (at most once).
    void Ask(std::function<void(std::optional<std::string>)> answer);
    // The name the dialog will log in with (cleaned: no control characters, length limited).
    void SetName(const std::string& name);
    const std::string& name() const { return name_; }
    void ButtonLoginClick();
    void ButtonCloseClick();

    // Makes this dialog the network's login prompt (also done when it wakes; a dialog built hidden
    // wakes only when first shown, so its builder calls this).
    void Install();
    void Awake() override { Install(); }
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override { r(textTitle), r(textName), r(textButton); }

private:
    void Finish(std::optional<std::string> name);

    std::string name_;
    std::function<void(std::optional<std::string>)> answer_;
};

}  // namespace rl
