#pragma once
// The device window behind one small interface: a real SDL2 window with an OpenGL ES 3 (or GL 3.3)
// context, or a null window for headless runs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rl {

struct WindowConfig {
    std::string title = "Rushline";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    // Where a desktop window remembers its size and fullscreen state between starts (F11 and
    // Alt+Enter toggle fullscreen); empty: it opens at width x height and remembers nothing.
    std::string stateFile;
};

class Window {
public:
    virtual ~Window() = default;
    virtual bool Open(const WindowConfig& config) = 0;
    // Pumps device events into Input; false once the user closed the window.
    virtual bool PollEvents() = 0;
    virtual void SwapBuffers() = 0;
    virtual int drawableWidth() const = 0;
    virtual int drawableHeight() const = 0;
    virtual bool hasGraphics() const = 0;
    virtual bool focused() const = 0;
    virtual void SetVSync(bool on) = 0;
    // Reads the current back buffer as RGBA rows, top row first.
    virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
    // GL entry point lookup for the renderer (null without graphics).
    virtual void* GetProcAddress(const char* name) = 0;
    virtual bool isGles() const = 0;
};

std::unique_ptr<Window> CreateSdlWindow();
std::unique_ptr<Window> CreateNullWindow(int width, int height);

}  // namespace rl
