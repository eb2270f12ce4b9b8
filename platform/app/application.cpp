/*
 * Holds application-wide settings and the quit request in one function-local static, which the
 * accessors read and write without locking. Quit just raises a flag that stays set until
 * ClearQuit.
 */
#include "platform/app/application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace rl {
namespace {
struct AppState {
    bool headless = false;
    std::string dataPath;
    int targetFps = 60;
    bool vsync = true;
    bool quit = false;
};
AppState& A() {
    static AppState a;
    return a;
}
}  // namespace

bool Application::isHeadless() { return A().headless; }
void Application::SetHeadless(bool h) { A().headless = h; }

std::string Application::DefaultDataPath() {
    // A variable that is set but empty counts as unset; otherwise the path would start at the
    // filesystem root.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/rushline";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/rushline";
    return "./rushline-data";
}

const std::string& Application::persistentDataPath() {
    // Resolved on first use, and again after an empty path has been set.
    if (A().dataPath.empty()) A().dataPath = DefaultDataPath();
    return A().dataPath;
}
void Application::SetPersistentDataPath(std::string p) { A().dataPath = std::move(p); }

bool Application::EnsureDataPath() {
    std::error_code ec;
    std::filesystem::create_directories(persistentDataPath(), ec);
    // create_directories returns false for a directory that already exists, so this test decides
    // the result; the error_code overloads report file system errors without throwing.
    return std::filesystem::is_directory(persistentDataPath(), ec);
}

int Application::targetFrameRate() { return A().targetFps; }
void Application::SetTargetFrameRate(int fps) { A().targetFps = fps; }
bool Application::vSync() { return A().vsync; }
void Application::SetVSync(bool on) { A().vsync = on; }
void Application::Quit() { A().quit = true; }
bool Application::quitRequested() { return A().quit; }
void Application::ClearQuit() { A().quit = false; }

}  // namespace rl
