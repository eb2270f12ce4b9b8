#pragma once
// The race result box (resultOnlineBox): shown after a race with the runner cheering or sorry; its
// button banks the run (best score, coins) and goes back to the menu, by way of the mystery box
// page when the run found boxes.
#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace rl {

class Image;
class Text;

class MessageResultOnline : public Behaviour<MessageResultOnline> {
public:
    Handle<Text> textButOkay;
    Handle<Text> textTitle;   // "YOU WIN!"
    Handle<Text> textRival;   // the beaten rival
    Handle<Text> textScore;   // the run's score
    Handle<Text> textCoins;   // the run's coins
    Handle<Text> textBonus;   // a win streak's title and its coins; hidden without one
    Handle<Image> imageRibbon;  // behind the title: green for a win, red for a loss
    glm::vec4 colorWin{0.2f, 0.78f, 0.36f, 1.0f}, colorLose{0.92f, 0.24f, 0.26f, 1.0f};

    // The texts in the current language, with the run's score and coins and the rival's name.
    void UpdateLanguages();
    void ShowMessageBox();
    // Adverts, the track position, a new best score, the run's coins; then the boxes or the menu.
    void ButtonOkayClick();

    // Registers "UpdateLanguages" and "ShowMessageBox"; repeatable.
    static void RegisterOperations();
    void Awake() override;
    // Coins still landing after the race was won keep the shown count right; the title and bonus
    // line wait while the shared win/lose banner is up.
    void Update() override;
    void RemapRefs(const RefRemapper& r) override {
        r(textButOkay);
        r(textTitle);
        r(textRival);
        r(textScore);
        r(textCoins);
        r(textBonus);
        r(imageRibbon);
    }

private:
    int shownCoins_ = -1;
    bool hasBonus_ = false;  // a win streak's bonus line is due
};

}  // namespace rl
