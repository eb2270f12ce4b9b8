#pragma once
// The shared feedback of a run, as operations of the hub: the sound pool with its rising coin
// sound, looping music, floating "+N" labels, the power-up timer bars, the bonus-road and
// race-result banners. Game thread only. Everything reads and writes Modules fields.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/type_items.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/texture.h"

namespace rl {

class GameObject;

class RunFeedback {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    // One sound on the first idle player of Modules::audioSource (dropped when all are busy or sound
    // effects are off). Coin sounds closer than 0.1 s to the last one are dropped; a quick run of
    // coins rises by numChangePith up to maxPitchCoin and falls back to minPitchCoin after 0.5 s.
    static void PlayAudioClipFree(const ClipPtr& clip, bool typeCoin = false);
    // Loops `clip` as music on `object` (a player is added when it has none) at volumeBackground.
    static void PlayAudioClipLoop(const ClipPtr& clip, GameObject* object);
    // A copy of panelEffectAddPoint under `parent` at `location` showing "+pointAdd", destroyed after
    // timeDestroy seconds. Nothing without the template or the parent.
    static void ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, GameObject* parent, float timeDestroy);
    // Opens (or restarts) the timer bar of a power-up in containMesItems.
    static void SetPanelShowItem(TypeItems codeItem, const TexturePtr& icon);
    // The bar slot a new bar takes given the bars shown (the head-start/booster rule).
    static int ChooseSlot(const std::vector<int>& usedSlots, bool ownsRunStartItems);
    // The bonus-road banner: 0 won (green), 1 lost (red), other kinds "BONUS ROAD" (orange).
    static void ShowMessageBonusRoad(int typeMessage);
    // The race-result banner; with a title and a reward ≥ 1 the reward line shows and the coins
    // are credited and saved.
    static void ShowMessageWinLose(int typeMessage, const std::string& textTitle = "", int valueBonus = 0);

    // Fills the track's and the runner's hooks with the operations above and registers the named
    // operations of the feedback components. Call once at start-up (repeatable; tests after Clear()).
    static void InstallFeedbackHooks();
    // The two values the hub keeps privately for this code (the last coin sound's time and the
    // previous banner kind) back to their start values (tests; a fresh world).
    static void ResetState();

    // The language text of a feedback key ("playBonus", …) in English until the language tables
    // arrive; replaceable by the language layer.
    static std::string LanguageText(const std::string& key);
    static inline std::function<std::string(const std::string& key)> languageText;

private:
    static inline float oldTimePlayCoin = 0.0f;
    static inline int oldTypeMessage = 2;
    static inline bool coinPlayed = false;
};

}  // namespace rl
