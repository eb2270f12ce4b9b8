/*
 * Copies the loading scene's resource members into the static hub, so code that reads Modules
 * needs no reference to this object. Start runs HandOver first, then writes the waiting label in
 * the language the hub holds at that moment, then sets the frame pacing. The copies are plain
 * assignments: they replace what the hub held, and a later change to a member here reaches the hub
 * only through another HandOver.
 */
#include "core/list_resources_game.h"

#include "localization/all_languages.h"
#include "platform/app/application.h"
#include "platform/ui/text.h"

namespace rl {

std::string ListResourcesGame::WaitMomentText(int indexLanguage) {
    return std::string(AllLanguages::Text("menuWaitMoment", indexLanguage));
}

void ListResourcesGame::HandOver() const {
    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listIconLang = listIconLang;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    // These are weak handles, so the hub gets a way to reach the players but does not keep them
    // alive.
    Modules::audioSource = audioSource;

    // Clips are shared pointers: the hub becomes a co-owner, and a clip left unset here arrives as
    // null.
    Modules::audioBackgrond = audioBackgrond;
    Modules::audioRoadBonus = audioRoadBonus;
    Modules::audioButton = audioButton;
    Modules::audioTapPlay = audioTapPlay;
    Modules::audioOpenBox = audioOpenBox;
    Modules::audioSwipeMove = audioSwipeMove;
    Modules::audioSwipeUp = audioSwipeUp;
    Modules::audioSwipeDown = audioSwipeDown;
    Modules::audioUpSkis = audioUpSkis;
    Modules::audioCollider = audioCollider;
    Modules::audioColliderDie = audioColliderDie;
    Modules::audioSurprise = audioSurprise;
    Modules::audioShowMessage = audioShowMessage;
    Modules::audioRocket = audioRocket;
    Modules::audioCable = audioCable;
    Modules::audioTrapoline = audioTrapoline;
    Modules::audioBrokenGlass = audioBrokenGlass;
    Modules::audioParReborn = audioParReborn;
    Modules::audioParColSkis = audioParColSkis;
    Modules::audioBonusText = audioBonusText;
    Modules::audioEatBonusBox = audioEatBonusBox;
    Modules::audioPoStart = audioPoStart;
    Modules::audioPoNear = audioPoNear;
    Modules::audioPoFar = audioPoFar;
}

void ListResourcesGame::Start() {
    HandOver();
    // The label is optional; without it the frame settings below still apply.
    if (Text* label = textWaitAMoment.get()) {
        label->font = FontRole::A;
        label->language = Modules::indexLanguage;
        label->SetText(WaitMomentText(Modules::indexLanguage));
    }
    Application::SetTargetFrameRate(60);
    Application::SetVSync(false);
}

}  // namespace rl
