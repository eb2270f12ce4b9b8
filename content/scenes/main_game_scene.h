#pragma once
// The main scene: the sun from the upper left, the warm turning sky, fog from 70 to 130, the bent
// world, the city skyline, the camera rig with the main camera (track controller, camera follow,
// main page and the camera's animator), the page's UI and props, and the main game container the
// runner is created in. Works after the loading scene or on its own (it then makes the kept
// objects itself).
//
// Object paths:
//   ParentCam/MainCamera       Camera, Animator, TerrainController, CameraController, PageMainGame
//   ContainMainGame            CheckActiveMain; the runner and the pursuer are created under it
//   Environment/FakeCity       the skyline (Modules::panelFakeCity)
//   CanvasMain/…               the menu and HUD (content/ui/main_canvas.h)
//   MainPageProps/…            hoverboard, pursuer and police car templates
namespace rl::content::scenes {

void BuildMainGameScene();

}  // namespace rl::content::scenes
