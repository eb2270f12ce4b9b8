/*
 * Hands the clip to RunFeedback, which drops it if sound effects are off or every player is busy.
 */
#include "core/play_audio_bonus_text.h"

#include "core/modules.h"
#include "core/run_feedback.h"

namespace rl {

void PlayAudioBonusText::OnEnable() { RunFeedback::PlayAudioClipFree(Modules::audioBonusText); }

}  // namespace rl
