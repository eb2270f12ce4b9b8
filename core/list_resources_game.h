#pragma once
// The loading scene's resource lists, set up with the scene: icons, mission and challenge models,
// the pool of sound players and every sound clip of Modules. When it starts it hands them all to
// Modules, shows the waiting label in the current language and asks for 60 frames a second with
// vertical sync off. Its object is kept across scenes (the opponents' loader lives on it too).
#include <functional>
#include <memory>
#include <string>

#include "core/modules.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace rl {

class ListResourcesGame : public Behaviour<ListResourcesGame> {
public:
    using AudioClipPtr = Modules::AudioClipPtr;

    Modules::TextureList listIconItem, listIconBonus;
    Modules::TextureList listIconLang;  // a flag per language
    Modules::MissionsList listMissions;
    Modules::ChallengeList listChallenge;
    TexturePtr iconHeadStart, iconScoreBooster, iconAvatarNull;
    Handle<Text> textWaitAMoment;     // the loading screen's "Wait a moment..."
    Modules::SourceList audioSource;  // the pool of sound players

    AudioClipPtr audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox, audioSwipeMove, audioSwipeUp,
        audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie, audioSurprise, audioShowMessage, audioRocket,
        audioCable, audioTrapoline, audioBrokenGlass, audioParReborn, audioParColSkis, audioBonusText, audioEatBonusBox,
        audioPoStart, audioPoNear, audioPoFar;

    // The text `menuWaitMoment` in a language.
    static std::string WaitMomentText(int indexLanguage);

    // Hands every list, icon, player and clip to Modules (also done by Start).
    void HandOver() const;

    void Start() override;
    void RemapRefs(const RefRemapper& r) override {
        r(textWaitAMoment);
        r(audioSource);
    }
};

}  // namespace rl
