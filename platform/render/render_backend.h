#pragma once
// The device side of drawing behind one small interface: OpenGL ES 3.0 / GL 3.3 (gl_render_backend.cpp)
// or nothing at all for headless runs (null_render_backend.cpp). Graphics drives it every frame.
#include <memory>
#include <string>

#include "platform/render/render_stats.h"
#include "platform/render/ui_draw_list.h"

namespace rl {

class Camera;
class RenderQueue;
class Window;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool drawsPixels() const = 0;
    virtual std::string description() const = 0;
    // Starts a frame on a screen of width × height pixels; clears it first when asked.
    virtual void BeginFrame(int width, int height, bool clearScreen) = 0;
    // Draws one camera's queue into its texture or onto the screen, inside its viewport.
    virtual void DrawCamera(const Camera& camera, const RenderQueue& queue) = 0;
    // Draws UI quads over the screen in pixels (origin bottom-left), blended, clipped per batch.
    virtual void DrawUi(const UiDrawList& list) = 0;
    virtual void EndFrame() = 0;
    // Copies what a camera rendered into `texture` back into its pixels (rows top first).
    virtual bool ReadTexture(Texture& texture) = 0;
    virtual const RenderStats& stats() const = 0;
};

// Null when the window has no GL context or the context lacks what the renderer needs (`error` says why).
std::unique_ptr<RenderBackend> CreateGlRenderBackend(Window& window, std::string& error);
std::unique_ptr<RenderBackend> CreateNullRenderBackend();

}  // namespace rl
