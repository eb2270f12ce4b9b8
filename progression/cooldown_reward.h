#pragma once
// A free reward on a timer, behind a rewarded video: its dialog's progress bar fills as the
// cooldown since the last claim passes, and once it is full the player may watch a video for the
// reward. The cooldown lives only in the saved time stamp (so closing the dialog or the game does
// not stop it) and restarts at the click on the watch button, whether or not the video is then
// watched. CooldownKey and CooldownSkis differ only in their stamp, texts and reward.
#include <string_view>

#include "platform/core/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rl {

class CooldownReward : public Component {
public:
    int secondsCooldown = 15;        // cooldown length in seconds
    Handle<Image> runProgress;       // the bar; fill 0 to 1
    Handle<Text> textNumMenu;        // the menu's owned count (the main page refreshes it)
    Handle<GameObject> messageBox;   // the dialog, with its animator
    bool allowClick = false;         // the cooldown is over
    Handle<Text> textTitle, textInfo, textStatus;

    // Prepares the dialog just before the main page shows it: texts and fonts in the current
    // language, then UpdateTime now and every second.
    void ShowMessageBox();
    // Reads the cooldown off the clock: the bar, the status line and allowClick. A device clock set
    // back before the stamp renews the stamp to now and closes the dialog, paying nothing.
    void UpdateTime();
    void ButtonCloseClick();
    // When allowed: the stamp renewed, the reward marker set, a rewarded video shown as soon as it
    // is ready; the reward is paid only when it is watched to the end.
    void ButtonViewAdsClick();

    // The name of the saved time stamp ("GetKey", "GetSkis").
    virtual std::string_view StampPrefix() const = 0;
    virtual std::string_view TitleKey() const = 0;
    virtual std::string_view InfoKey() const = 0;
    // What the video pays, for Modules::itemBonusViewAds ("Key", "Skis").
    virtual std::string_view RewardMarker() const = 0;

    void OnDisable() override;
    void RemapRefs(const RefRemapper& r) override;
    // "ShowMessageBox" (also as the main page's "StartShowMessage"), "ButtonCloseClick",
    // "ButtonViewAdsClick" for CooldownKey and CooldownSkis; repeatable.
    static void RegisterOperations();

private:
    void SetStatus(std::string_view key);
};

}  // namespace rl
