#pragma once
// The social network's login dialog: the player types the display name friends know them by
// (prefilled with the player's online name) and answers the network's login prompt with it.
// While it lives, SocialNetwork::loginPrompt opens it.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace rl {

class MessageLoginFB : public Behaviour<MessageLoginFB> {
public:
    Handle<Text> textTitle, textButton;
    Handle<InputField> fieldName;  // its placeholder and limits are set here (SetupField)
    Handle<Button> buttonLogin;    // usable only while the name holds a visible character

    // Opens the dialog; `answer` gets the name on LOG IN, nothing on close (at most once).
    void Ask(std::function<void(std::optional<std::string>)> answer);
    // Puts a name in the field; name() is what the dialog will log in with (cleaned as the social
    // service cleans it: control characters removed, blanks made single spaces, trimmed, limited).
    void SetName(const std::string& name);
    const std::string& name() const { return name_; }
    // The field's limits are the social service's, so what the player sees is what it keeps.
    void SetupField();
    void NameChanged(const std::string& typed);
    void ButtonLoginClick();
    void ButtonCloseClick();

    // Makes this dialog the network's login prompt (also done when it wakes; a dialog built hidden
    // wakes only when first shown, so its builder calls this).
    void Install();
    void Awake() override { Install(); }
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override { r(textTitle), r(textButton), r(fieldName), r(buttonLogin); }

private:
    void Finish(std::optional<std::string> name);

    std::string name_;
    std::function<void(std::optional<std::string>)> answer_;
};

}  // namespace rl
