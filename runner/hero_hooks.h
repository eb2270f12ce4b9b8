#pragma once
// Calls the runner makes into parts of the game built elsewhere (the run lifecycle, the sound
// pool, the language tables) and the entry points where contact reactions and power-ups plug in.
// Each slot is set once by the layer that owns the operation; an empty slot gives the stated
// default. Static: they outlive World::Reset(), so tests call Clear().
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "runner/type_collider.h"

namespace rl {

class GameObject;
class HeroController;
struct Collision;

class HeroHooks {
public:
    // The run ends without a save-me offer (HandleGameOver of the lifecycle); default: nothing.
    static inline std::function<void()> handleGameOver;
    // SetAllowHoverbike of the lifecycle; default: Modules::allowUseHoverbike = allow.
    static inline std::function<void(bool allow)> setAllowHoverbike;
    // The shared sound pool (PlayAudioClipFree); default: the track's slot of the same name.
    static inline std::function<void(const std::shared_ptr<const AudioClip>& clip, bool typeCoin)> playAudioClipFree;
    // Music that loops on an object (PlayAudioClipLoop); default: nothing.
    static inline std::function<void(const std::shared_ptr<const AudioClip>& clip, GameObject* object)> playAudioClipLoop;
    // A text of the current language by its key ("playSwipeRight"); default: the English text.
    static inline std::function<std::string(std::string_view key)> languageText;
    // Replaces the runner's own reaction to a classified contact other than a landing (side bumps,
    // head-on crashes, stumbles, wall rides); default: HeroController::ReactContact.
    static inline std::function<void(HeroController& hero, TypeCollider type, const Collision& collision)> reactContact;
    // Replaces the double tap's hoverboard (UseSkis); default: HeroController's own UseSkis.
    static inline std::function<void(HeroController& hero)> useSkis;
    // The pursuer is shown again when the runner comes back from the bonus road; default: nothing.
    static inline std::function<void()> showEnemy;

    // Wrappers that apply the defaults above.
    static void HandleGameOver();
    static void SetAllowHoverbike(bool allow);
    static void PlayAudioClipFree(const std::shared_ptr<const AudioClip>& clip, bool typeCoin = false);
    static void PlayAudioClipLoop(const std::shared_ptr<const AudioClip>& clip, GameObject* object);
    static std::string LanguageText(std::string_view key);
    // The English texts of the tutorial steps ("" for an unknown key).
    static std::string EnglishText(std::string_view key);
    // Every slot empty again (tests).
    static void Clear();
};

}  // namespace rl
