#pragma once
// Start-up shared by the window and the headless runs: registers the content and loads the
// first scene.
namespace rl {

class Game {
public:
    // Registers the scenes and services of the game and loads the first scene; false on failure.
    static bool Boot();
    // Connects the game's services to the engine (scripted-run hooks, inspector names). Call once,
    // before a scripted run's set-up commands and before Boot().
    static void InstallServices();
};

}  // namespace rl
