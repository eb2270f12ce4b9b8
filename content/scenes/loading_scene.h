#pragma once
// The scene the program starts in: the title over a city at dusk, the progress bar that fills as
// the track pool is built, the waiting label and the closing curtain. It also makes the objects
// kept for the whole program (kept_objects.h).
//
// Object paths:
//   LoadData                        LoadDataGame (acts when created)
//   ListResources                   ListResourcesGame and its sound players (kept)
//   PoolTerrains, PoolOthers        the pools (kept)
//   Loader                          LoadController + LoadingIntro
//   CanvasLoading/ProgressBar/ImgProgress   the bar (imgProgress)
//   CanvasLoading/TextWaitAMoment   "Wait a moment..."
//   CanvasLoading/EffectPanel       the curtain (inactive until the pool is built)
namespace rl::content::scenes {

void BuildLoadingScene();

}  // namespace rl::content::scenes
