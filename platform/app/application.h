#pragma once
// Program-wide facts and requests: where saved data lives, whether we run headless,
// the frame-rate target, quitting.
#include <string>

namespace rl {

class Application {
public:
    static bool isHeadless();
    static void SetHeadless(bool headless);
    // Folder for saved data: --data-dir, else $XDG_DATA_HOME/rushline, else ~/.local/share/rushline.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static std::string DefaultDataPath();
    // Creates the data folder when missing; false when it cannot be made.
    static bool EnsureDataPath();

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool vSync();
    static void SetVSync(bool on);

    static void Quit();
    static bool quitRequested();
    static void ClearQuit();
};

}  // namespace rl
