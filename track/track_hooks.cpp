/*
 * Each wrapper tests its static slot before calling it, because invoking an empty std::function
 * throws std::bad_function_call. Clear empties the slots, so later calls fall back to the
 * defaults.
 */
#include "track/track_hooks.h"

#include "localization/all_languages.h"

namespace rl {

float TrackHooks::GroundNear() { return getGroundNear ? getGroundNear() : 0.0f; }

void TrackHooks::PlayAudioClipFree(const std::shared_ptr<const AudioClip>& clip, bool typeCoin) {
    // A null clip is dropped here, so the slot's function never receives one through this wrapper.
    if (playAudioClipFree && clip) playAudioClipFree(clip, typeCoin);
}

void TrackHooks::ShowMessageBonusRoad(int typeMessage) {
    if (showMessageBonusRoad) showMessageBonusRoad(typeMessage);
}

std::string TrackHooks::PlayHighScore(int indexLanguage) {
    if (playHighScoreText) return playHighScoreText(indexLanguage);
    return std::string(AllLanguages::Text("playHighScore", indexLanguage));
}

bool TrackHooks::IsPulledByMagnet(const GameObject* coin) { return isPulledByMagnet && isPulledByMagnet(coin); }

void TrackHooks::Clear() {
    getGroundNear = nullptr;
    playAudioClipFree = nullptr;
    showMessageBonusRoad = nullptr;
    playHighScoreText = nullptr;
    isPulledByMagnet = nullptr;
}

}  // namespace rl
