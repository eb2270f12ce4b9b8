/*
 * Keeps one global renderer state and drives each frame through it. Init chooses a backend and
 * falls back to the null one, so the other calls work in either case. RenderFrame collects the
 * enabled cameras, sorts them, builds and draws a queue for each, then asks the UI source for its
 * list before ending the frame.
 */
#include "platform/render/graphics.h"

#include <algorithm>
#include <memory>

#include "platform/app/window.h"
#include "platform/core/game_object.h"
#include "platform/debug/log.h"
#include "platform/render/camera.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_queue.h"

namespace rl {
namespace {

struct GraphicsState {
    Window* window = nullptr;
    std::unique_ptr<RenderBackend> backend;
    Graphics::UiSource uiSource;
    RenderQueue queue;
    std::vector<Camera*> cameras;  // reused every frame
    RenderStats empty;
};

// Built on the first call, so static initialisation order in other files does not matter.
GraphicsState& G() {
    static GraphicsState g;
    return g;
}

}  // namespace

bool Graphics::Init(Window& window) {
    GraphicsState& g = G();
    // A repeated Init destroys the old backend before creating the next, so two never hold GPU
    // resources at once.
    g.backend.reset();
    g.window = &window;
    if (!window.hasGraphics()) {
        g.backend = CreateNullRenderBackend();
        return true;
    }
    std::string error;
    g.backend = CreateGlRenderBackend(window, error);
    if (!g.backend) {
        Log::Error("cannot start the renderer (nothing will be drawn): " + error);
        g.backend = CreateNullRenderBackend();
        return false;
    }
    Log::Info("renderer: " + g.backend->description());
    return true;
}

// The UI source stays set, so a later Init draws the same UI again.
void Graphics::Shutdown() {
    GraphicsState& g = G();
    g.backend.reset();
    g.window = nullptr;
}

bool Graphics::drawsPixels() { return G().backend && G().backend->drawsPixels(); }

std::string Graphics::backendDescription() { return G().backend ? G().backend->description() : "none"; }

void Graphics::SetUiSource(UiSource source) { G().uiSource = std::move(source); }

const RenderStats& Graphics::stats() { return G().backend ? G().backend->stats() : G().empty; }

bool Graphics::ReadTexturePixels(Texture& texture) { return G().backend && G().backend->ReadTexture(texture); }

bool Graphics::ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height) {
    return G().window && drawsPixels() && G().window->ReadPixels(rgba, width, height);
}

void Graphics::RenderFrame() {
    GraphicsState& g = G();
    // With the null backend the UI source is not called either.
    if (!g.backend || !g.backend->drawsPixels() || !g.window) return;
    const int w = g.window->drawableWidth(), h = g.window->drawableHeight();

    g.cameras.clear();
    bool screenCovered = false;
    for (size_t i = 0; i < Camera::count(); ++i) {
        Camera* c = Camera::at(i);
        if (!c->isActiveAndEnabled()) continue;
        g.cameras.push_back(c);
        // Only a camera that clears colour over the full screen makes the backend's own clear
        // needless; one with rect (0, 0, 0.5, 1) leaves half the window with old pixels.
        if (!c->targetTexture && c->clearFlags != Camera::ClearFlags::Depth &&
            c->clearFlags != Camera::ClearFlags::Nothing && c->rect == glm::vec4(0, 0, 1, 1))
            screenCovered = true;
    }
    // Texture targets first (the screen may show them), then by depth; ties keep a stable order.
    std::sort(g.cameras.begin(), g.cameras.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        if (a->depth != b->depth) return a->depth < b->depth;
        // std::sort is not stable, so the slot settles equal depths; otherwise overlapping cameras
        // could swap between frames.
        return a->slot() < b->slot();
    });

    g.backend->BeginFrame(w, h, !screenCovered);
    for (Camera* c : g.cameras) {
        // A camera on the left half of a 1920 x 1080 window gets 960 / 1080 = 0.89. The floor of 1
        // avoids a division by zero for a window without height.
        float aspect;
        if (c->targetTexture)
            aspect = static_cast<float>(c->targetTexture->width()) * c->rect.z /
                     std::max(1.0f, static_cast<float>(c->targetTexture->height()) * c->rect.w);
        else
            aspect = static_cast<float>(w) * c->rect.z / std::max(1.0f, static_cast<float>(h) * c->rect.w);
        // One queue serves all cameras, so each must be drawn before the next Build.
        g.queue.Build(*c, aspect);
        g.backend->DrawCamera(*c, g.queue);
    }
    if (g.uiSource)
        if (const UiDrawList* list = g.uiSource()) g.backend->DrawUi(*list);
    g.backend->EndFrame();
}

}  // namespace rl
