#pragma once
// Calls the track makes into parts of the game that are built elsewhere (the runner, the run
// feedback helpers, the language tables). Each slot is set once by the layer that owns the
// operation; an empty slot makes the call do nothing (or give the stated default).
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace rl {

class GameObject;

class TrackHooks {
public:
    // Height of the ground under the runner (GetGroundNear of HeroController); default 0.
    static inline std::function<float()> getGroundNear;
    // The shared sound pool (PlayAudioClipFree of Modules); coin sounds rise in pitch.
    static inline std::function<void(const std::shared_ptr<const AudioClip>& clip, bool typeCoin)> playAudioClipFree;
    // The bonus-road banner (ShowMessageBonusRoad of Modules); 2 = "BONUS" / "ROAD".
    static inline std::function<void(int typeMessage)> showMessageBonusRoad;
    // The word `playHighScore` in a language; default: the language tables' text.
    static inline std::function<std::string(int indexLanguage)> playHighScoreText;
    // Whether a magnet is pulling this coin in (it carries MoveToMagnet); default false.
    static inline std::function<bool(const GameObject* coin)> isPulledByMagnet;

    // Convenience wrappers that apply the defaults above.
    static float GroundNear();
    static void PlayAudioClipFree(const std::shared_ptr<const AudioClip>& clip, bool typeCoin = false);
    static void ShowMessageBonusRoad(int typeMessage);
    static std::string PlayHighScore(int indexLanguage);
    static bool IsPulledByMagnet(const GameObject* coin);
    // Every slot empty again (tests).
    static void Clear();
};

}  // namespace rl
