#pragma once
// The main camera's state machine: "CameraMenu" holds the menu view; "TriPlay" starts
// "CameraPlay", the swing around the runner's right side to the run view, whose event
// "StartMainGame" starts the run on the main page; it ends in "CameraMenuRun", where the camera
// controller takes over. "TriReset" returns to "CameraMenu" from any state.
#include "platform/animation/animator_controller.h"

namespace rl::content::scenes {

inline constexpr const char* kCameraMenuState = "CameraMenu";
inline constexpr const char* kCameraPlayState = "CameraPlay";
inline constexpr const char* kCameraRunState = "CameraMenuRun";

AnimatorControllerPtr BuildCameraAnimator();

}  // namespace rl::content::scenes
