/*
 * Forwards the runner's calls to whichever handler another layer has put in the matching static
 * slot, and falls back to a fixed default when the slot is empty. The slots are tested on each
 * call, so a handler can be set or removed at any time between calls.
 */
#include "runner/hero_hooks.h"

#include "core/modules.h"
#include "track/track_hooks.h"

namespace rl {

void HeroHooks::HandleGameOver() {
    if (handleGameOver) handleGameOver();
}

void HeroHooks::SetAllowHoverbike(bool allow) {
    if (setAllowHoverbike)
        setAllowHoverbike(allow);
    else
        Modules::allowUseHoverbike = allow;
}

// A null clip is dropped before the choice of route, so neither the slot nor the track's hook
// receives one from here.
void HeroHooks::PlayAudioClipFree(const std::shared_ptr<const AudioClip>& clip, bool typeCoin) {
    if (!clip) return;
    if (playAudioClipFree)
        playAudioClipFree(clip, typeCoin);
    else
        TrackHooks::PlayAudioClipFree(clip, typeCoin);
}

void HeroHooks::PlayAudioClipLoop(const std::shared_ptr<const AudioClip>& clip, GameObject* object) {
    if (playAudioClipLoop) playAudioClipLoop(clip, object);
}

// A set slot has the last word: its result is returned even when empty, and the English table is
// not tried after it.
std::string HeroHooks::LanguageText(std::string_view key) {
    if (languageText) return languageText(key);
    return EnglishText(key);
}

std::string HeroHooks::EnglishText(std::string_view key) {
    if (key == "playSwipeLeft") return "Swipe <color=lime>LEFT</color>\nto move left";
    if (key == "playSwipeRight") return "Swipe <color=lime>RIGHT</color>\nto move right";
    if (key == "playSwipeUp") return "Swipe <color=lime>UP</color>\nto jump";
    if (key == "playSwipeDown") return "Swipe <color=lime>DOWN</color>\nto roll";
    if (key == "playUseHoverboard") return "Double tap to\nuse <color=lime>HOVERBOARD</color>";
    if (key == "playUseHoverbike") return "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon";
    if (key == "playBeginMove") return "Gorgeous moves!\n<color=lime>Let's GO!</color>";
    return {};
}

// Also empties reactContact, useSkis and showEnemy, which have no wrapper here. A new slot must be
// added to this list, or its handler survives into the next test.
void HeroHooks::Clear() {
    handleGameOver = nullptr;
    setAllowHoverbike = nullptr;
    playAudioClipFree = nullptr;
    playAudioClipLoop = nullptr;
    languageText = nullptr;
    reactContact = nullptr;
    useSkis = nullptr;
    showEnemy = nullptr;
}

}  // namespace rl
