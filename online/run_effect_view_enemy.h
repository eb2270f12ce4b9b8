#pragma once
// The race panel (panelViewEnemy): during a race it shows the raced opponent with a waiting
// indicator, then the result, once per reset.
//
// When a race is on and how it ends: a run is a race when it was started from an online room with a
// rival (the page's opponent set-up trims the opponent list to that rival, sets startViewOnline and
// resets this panel). The race is against the rival, the last entry of the opponent list. It is
// won when the track controller passes that opponent (the list gets shorter than it was at the
// reset) while the run is still going: the result shows, and HideEffect, 1.5 s later, freezes the
// runner and opens the result stage and box. It is lost when the run ends for good first (the
// save-me offer declined or lapsed): the game-over handling hands the end to LoseRace instead of
// opening its result pages, the loss shows and HideEffect opens the same stage and box in the
// loss colours. Either way the box's OKAY banks the run.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/ui/sprite.h"

namespace rl {

class Image;
class Text;

class RunEffectViewEnemy : public Behaviour<RunEffectViewEnemy> {
public:
    Handle<Text> textMessage;
    glm::vec4 colorWin{0.0f, 1.0f, 0.0f, 1.0f};
    glm::vec4 colorLose{1.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<const AudioClip> audioEffect;
    Handle<Image> avatarEnemy;
    Handle<Image> imageCheck;
    Handle<GameObject> imageLoading;
    float timeShowResult = 1.5f;  // seconds the result shows before the panel closes
    Handle<Text> textName;        // the rival's name
    Handle<Text> textPoints;      // the points still missing to pass the rival
    Sprite spriteCheck;           // what imageCheck shows once the race is won

    // One win-streak step (see the .cpp for the table). Only while totalWin <= 99: totalWin + 1 and
    // perhaps a bonus; bonusCoins and the tier reached ("3", "10", "30"; empty: no bonus) come back.
    // False when totalWin was already past 99: then nothing changes and nothing is to be saved.
    static bool WinStreakStep(int& totalWin, int& bonusWin, int& bonusCoins, std::string& tier);

    // Back to the start of a race: the opponent's picture, the waiting indicator, no result.
    void ResetView();
    // Shows the result; only the first call after a reset counts.
    void StartView(bool gameWin);
    // Closes the panel into the result stage and box.
    void HideEffect();
    // The run ended for good during the race: the loss, unless the win is already showing.
    void LoseRace();

    bool statusRun() const { return statusRun_; }
    bool mesWin() const { return mesWin_; }
    const std::string& stringTitle() const { return stringTitle_; }
    int bonusCoins() const { return bonusCoins_; }

    // Registers "ResetView", "HideEffect" and "LoseRace"; repeatable.
    static void RegisterOperations();
    void Awake() override;
    void Update() override;
    void RemapRefs(const RefRemapper& r) override {
        r(textMessage);
        r(avatarEnemy);
        r(imageCheck);
        r(imageLoading);
        r(textName);
        r(textPoints);
    }

private:
    bool statusRun_ = false;
    Handle<GameObject> modelResultOnline;
    bool mesWin_ = true;
    std::string stringTitle_;
    int bonusCoins_ = 0;
    size_t opponentsAtReset_ = 0;  // opponent count when the race started
    long long shownPoints_ = -1;   // what textPoints shows, so it is rebuilt only on a change

    void ShowPoints();
};

}  // namespace rl
