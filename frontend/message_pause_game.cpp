#include "frontend/message_pause_game.h"

#include "core/modules.h"
#include "frontend/button_status.h"
#include "frontend/dialog_helpers.h"
#include "frontend/dialog_keys.h"
#include "frontend/message_time_count.h"
#include "frontend/page_main_game.h"
#include "platform/animation/operation_registry.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace rl {
namespace {

// The share-video button stays visible but never reacts.
void DisableButton(GameObject* button) {
    if (!button) return;
    if (ButtonStatus* status = button->GetComponent<ButtonStatus>()) status->Disable();
    else if (Button* b = button->GetComponent<Button>()) b->SetInteractable(false);
}

}  // namespace

void MessagePauseGame::ShowMessageBox() {
    openedFrame_ = Time::frameCount();
    DisableButton(butShareVideo.get());
    UpdateLanguages();
    Time::SetTimeScale(0.0f);
}

void MessagePauseGame::UpdateLanguages() {
    DialogHelpers::SetText(textSetting.get(), "playSetting");
    DialogHelpers::SetText(textGoHome.get(), "playGoHome");
    DialogHelpers::SetText(textButUpVideo.get(), "menuUpVideo");
}

void MessagePauseGame::ButtonCloseClick() {
    DialogHelpers::Trigger(gameObject(), "TriClose");
    if (GameObject* count = countTimeResume.get()) {
        count->SetActive(true);
        if (MessageTimeCount* timer = count->GetComponent<MessageTimeCount>()) {
            timer->effectTimeShow = effectCount;
            timer->StartCount();
        }
    } else {
        // Without a countdown the run goes on at once rather than staying frozen.
        Time::SetTimeScale(1.0f);
    }
    DialogHelpers::PlayButtonSound();
}

void MessagePauseGame::ButtonHomeClick() {
    DialogHelpers::PlayButtonSound();
    gameObject()->SetActive(false);
    Modules::HandleExitRun();
}

bool MessagePauseGame::CoveredByDialog() {
    // The settings (and the language list they open) can sit on top of the pause dialog.
    const PageMainGame* page = PageMainGame::Find();
    const auto shown = [](const Handle<GameObject>& h) { return h && h->activeInHierarchy(); };
    return DialogKeys::AnyOpen() || (page && (shown(page->mesSetting) || shown(page->listLanguageBox)));
}

void MessagePauseGame::Update() {
    // A dialog on top takes the back key; one that closed on this very press may already be gone,
    // so a dialog on top in the last frame counts as well.
    const bool covered = CoveredByDialog();
    const bool wasCovered = coveredLastFrame_;
    coveredLastFrame_ = covered;
    if (Time::frameCount() == openedFrame_ || covered || wasCovered) return;
    // Only while the dialog is up, not while it closes into the countdown.
    if (Time::timeScale() != 0.0f || (countTimeResume && countTimeResume->activeSelf())) return;
    if (Input::GetKeyDown(KeyCode::Escape)) ButtonCloseClick();
}

void MessagePauseGame::RemapRefs(const RefRemapper& r) {
    r(countTimeResume), r(effectCount), r(butShareVideo), r(textSetting), r(textGoHome), r(textButUpVideo);
}

void MessagePauseGame::RegisterOperations() {
    OperationRegistry::Register<MessagePauseGame>("ShowMessageBox", &MessagePauseGame::ShowMessageBox);
    OperationRegistry::Register<MessagePauseGame>("UpdateLanguages", &MessagePauseGame::UpdateLanguages);
}

}  // namespace rl
