#pragma once
// The social network's login dialog: the player types the display name friends know them by
// (prefilled with the player's online name) and answers the network's login prompt with it.
// Several may be installed (one per canvas a login can be asked from); while any lives,
// SocialNetwork::loginPrompt opens the one over the screen the player is on. A login asked with
// none on screen is cancelled at once, and a dialog hidden with its canvas while it waits cancels
// its login: no prompt is ever left waiting to pop up later.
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

    // Makes this dialog one the network's login prompt may open (also done when it wakes; a dialog
    // built hidden wakes only when first shown, so its builder calls this). Repeatable.
    void Install();
    // The installed dialog a login shows on now: of those whose parent is on screen (a dialog
    // without a parent always is), the one on the canvas drawn last; null when none is.
    static MessageLoginFB* OnScreen();
    // Whether any installed dialog is shown (pages under it leave their keys to it).
    static bool AnyShown();
    // Closes the dialog and cancels the login it waits for, if any.
    void Cancel();
    void Awake() override { Install(); }
    void OnDisable() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemapper& r) override { r(textTitle), r(textButton), r(fieldName), r(buttonLogin); }

private:
    void Finish(std::optional<std::string> name);

    std::string name_;
    std::function<void(std::optional<std::string>)> answer_;
};

}  // namespace rl
