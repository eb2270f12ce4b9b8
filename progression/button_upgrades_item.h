#pragma once
// The buy button of an upgrade row: pays the price shown in the row and raises the level by one
// (coins and level saved at once), or reports "Not enough coin" / "Maximum level" in the row for
// 1 s in colorError in place of the level bar. The coin test comes first, so at the top level a
// player short of the shown price reads "Not enough coin".
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class Text;

class ButtonUpgradesItem : public Behaviour<ButtonUpgradesItem> {
public:
    int codeItem = 0;
    Handle<GameObject> progressBox;  // the row's level bar object
    Handle<Text> textCost, textNote;
    Handle<Text> textCoin;  // the page's coin total
    glm::vec4 colorError{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 originColorNote{1.0f};  // taken from textNote when the row starts

    void ButtonClick();
    // Ends a message: the bar back, the note hidden and emptied in its own colour ("ReturnValueTotal").
    void ReturnValueTotal();
    // Whether a message is on show.
    bool messageShown() const { return IsInvoking("ReturnValueTotal"); }

    void Start() override;
    void RemapRefs(const RefRemapper& r) override;
    static void RegisterOperations();

private:
    void ShowMessage(const char* key);
};

}  // namespace rl
