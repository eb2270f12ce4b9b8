#pragma once
// The dialogs that interrupt or end a run, and the HUD banners of the bonus road and the race
// result, built on a 480 x 800 canvas. Each dialog is a full-screen object (dim backdrop + rounded
// panel with a header band) that pops open on "TriOpen" and closes on "TriClose" (ending switched
// off); all start hidden.
//
// Object paths under the canvas (scripts `click` and `expect` them):
//   MesPauseGame/Panel/ButResume, …/ButHome, …/ButSetting          pause
//   MesCountTime                                                    resume countdown
//   MesSaveMeBox/Panel/ButSaveMe, MesSaveMeBox/Backdrop (tap outside)  save-me offer
//   MesNotEnoughKey/Panel/ButApply, …/ButCancel                      buy keys
//   BonusFirstBox/Panel/ButCollect                                   first-crash bonus
//   RateBox/Panel/ButRate, …/ButClose                                rate
#include "platform/core/object.h"

namespace rl {
class GameObject;
class PageMainGame;
}  // namespace rl

namespace rl::content::dialogs {

struct InRunDialogs {
    Handle<GameObject> pause, countTime, effectCount, saveMe, notEnoughKey, bonusFirst, rate;
    Handle<GameObject> bannerBonusRoad, bannerWinLose;
};

// Builds every dialog and banner under `canvas` (a scene builder's World::BuildScope).
InRunDialogs BuildInRunDialogs(GameObject* canvas);
// Hands the dialogs and banners to the main page (its dialog and banner references and the labels
// it fills: keys needed and owned, the first-crash bonus texts) and binds the buttons that call
// the page. Call before the page wakes (inside the same BuildScope).
void WireInRunDialogs(PageMainGame* page, const InRunDialogs& dialogs);

}  // namespace rl::content::dialogs
