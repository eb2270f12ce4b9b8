/*
 * Static steps that dialogs share for animation triggers, sounds, label texts and the end of a
 * run. They keep no state of their own: language, clips and the bonus counter are read from
 * Modules at each call.
 */
#include "frontend/dialog_helpers.h"

#include "core/modules.h"
#include "core/run_feedback.h"
#include "frontend/dialog_texts.h"
#include "platform/animation/animator.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace rl {

void DialogHelpers::Trigger(GameObject* object, std::string_view trigger) {
    if (!object) return;
    if (Animator* a = object->GetComponent<Animator>()) a->SetTrigger(trigger);
}

void DialogHelpers::Open(GameObject* dialog) {
    if (!dialog) return;
    dialog->SetActive(true);
    Trigger(dialog, "TriOpen");
}

void DialogHelpers::Close(GameObject* dialog) {
    if (!dialog) return;
    // "TriClose" only starts the closing animation, so the object is still active on return. Under
    // a hidden parent, or without an animator, it is switched off here instead.
    Animator* a = dialog->GetComponent<Animator>();
    if (a && dialog->activeInHierarchy()) a->SetTrigger("TriClose");
    else dialog->SetActive(false);
}

void DialogHelpers::PlaySound(const std::shared_ptr<const AudioClip>& clip) { RunFeedback::PlayAudioClipFree(clip); }
void DialogHelpers::PlayButtonSound() { PlaySound(Modules::audioButton); }

void DialogHelpers::EndRunAfterOffer() {
    // With bonusFirst at 0 the bonus is shown; from 1 on the run ends.
    if (Modules::bonusFirst < 1) Modules::ShowBonusFirst();
    else Modules::HandleGameOver();
}

void DialogHelpers::SetText(Text* label, std::string_view key, FontRole font) {
    if (!label) return;
    label->font = font;
    label->SetText(DialogTexts::Get(key, Modules::indexLanguage));
}

}  // namespace rl
