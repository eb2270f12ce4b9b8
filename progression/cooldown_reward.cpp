/*
 * Turns a saved time stamp into a progress bar and a flag that allows a claim. ShowMessageBox
 * fills in the texts and repeats UpdateTime every second; since UpdateTime subtracts the stamp
 * from the clock instead of counting ticks, a missed tick loses nothing. ButtonViewAdsClick renews
 * the stamp and then asks for the video. Subclasses supply the stamp name, the text keys and the
 * reward marker.
 */
#include "progression/cooldown_reward.h"

#include <string>

#include "ads/ads_controller.h"
#include "core/modules.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_texts.h"
#include "platform/animation/operation_registry.h"
#include "platform/device/device_clock.h"

namespace rl {

void CooldownReward::RegisterOperations() {
    OperationRegistry::Register<CooldownReward>("ShowMessageBox", &CooldownReward::ShowMessageBox);
    OperationRegistry::Register<CooldownReward>("StartShowMessage", &CooldownReward::ShowMessageBox);
    OperationRegistry::Register<CooldownReward>("ButtonCloseClick", &CooldownReward::ButtonCloseClick);
    OperationRegistry::Register<CooldownReward>("ButtonViewAdsClick", &CooldownReward::ButtonViewAdsClick);
}

void CooldownReward::SetStatus(std::string_view key) { DialogHelpers::SetText(textStatus.get(), key, FontRole::A); }

void CooldownReward::ShowMessageBox() {
    DialogHelpers::SetText(textTitle.get(), TitleKey(), FontRole::A);
    DialogHelpers::SetText(textInfo.get(), InfoKey(), FontRole::B);
    const Image* bar = runProgress.get();
    SetStatus(bar && bar->fillAmount >= 1.0f ? "menuClickView" : "menuPleaseWait");
    CancelInvoke("UpdateTime");
    UpdateTime();
    InvokeRepeating("UpdateTime", 1.0f, 1.0f, [this] { UpdateTime(); });
}

void CooldownReward::UpdateTime() {
    const double elapsed = static_cast<double>(DeviceClock::Now().ToSeconds() -
                                               Modules::LoadOldDateTime(StampPrefix()).ToSeconds());
    if (elapsed < 0.0) {
        // The clock was set back before the last claim: the cooldown starts again from now.
        Modules::SaveNewDateTime(StampPrefix());
        ButtonCloseClick();
        return;
    }
    // With a cooldown of 15 s and 6 s elapsed the bar stands at 0.4. A length of zero or less
    // counts as already over, which also avoids a division by zero.
    const double progress = secondsCooldown > 0 ? elapsed / secondsCooldown : 1.0;
    allowClick = progress >= 1.0;
    SetStatus(allowClick ? "menuClickView" : "menuPleaseWait");
    if (Image* bar = runProgress.get()) bar->SetFillAmount(allowClick ? 1.0f : static_cast<float>(progress));
}

void CooldownReward::ButtonCloseClick() {
    DialogHelpers::PlayButtonSound();
    CancelInvoke("UpdateTime");
    DialogHelpers::Trigger(messageBox.get(), "TriClose");
}

void CooldownReward::ButtonViewAdsClick() {
    DialogHelpers::PlayButtonSound();
    if (!allowClick) return;
    // The stamp is renewed before the video is requested, so the UpdateTime call below clears
    // allowClick for any positive cooldown and a second click pays nothing. The callback captures
    // nothing, so it does not need this dialog to exist when the video ends.
    Modules::SaveNewDateTime(StampPrefix());
    ADSController::WatchRewardedVideo(RewardMarker(), [](bool watched) {
        if (watched) Modules::RewardKeysSkis();
    });
    // The bar starts filling again at once rather than at the next tick.
    UpdateTime();
}

void CooldownReward::OnDisable() { CancelInvoke("UpdateTime"); }

void CooldownReward::RemapRefs(const RefRemapper& r) {
    r(runProgress), r(textNumMenu), r(messageBox), r(textTitle), r(textInfo), r(textStatus);
}

}  // namespace rl
