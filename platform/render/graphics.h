#pragma once
// The renderer's entry point: picks the GL or the null backend for the window, then every frame
// draws each active camera (texture targets first, then by depth) and finally the UI on top.
#include <functional>
#include <string>
#include <vector>

#include "platform/render/render_stats.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace rl {

class Window;

class Graphics {
public:
    using UiSource = std::function<const UiDrawList*()>;

    // OpenGL when the window has a context, else the null backend (also when GL set-up fails,
    // which is logged); false only in that failure case.
    static bool Init(Window& window);
    // Frees every GPU resource; call while the window's context is still alive.
    static void Shutdown();
    // True with a real GL backend (false headless or before Init).
    static bool drawsPixels();
    static std::string backendDescription();

    // Draws the frame: every camera, then the UI list of the source (if any).
    static void RenderFrame();
    // Called once per drawn frame after the 3D scene; returns the quads to draw, or null for none.
    static void SetUiSource(UiSource source);

    // The counts of the last RenderFrame.
    static const RenderStats& stats();
    // Copies what a camera rendered into `texture` into texture.pixels() (rows top first).
    static bool ReadTexturePixels(Texture& texture);
    // Reads the screen as RGBA rows, top first (after RenderFrame, before the swap).
    static bool ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height);
};

}  // namespace rl
