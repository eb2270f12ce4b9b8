/*
 * Accepts frame, camera and UI calls and discards them, so a headless run needs no window and no
 * graphics context; texture reads report failure.
 */
#include "platform/render/render_backend.h"

namespace rl {
namespace {

// Headless: components keep working (particles simulate, cameras exist), nothing reaches a screen.
class NullRenderBackend final : public RenderBackend {
public:
    bool drawsPixels() const override { return false; }
    std::string description() const override { return "null"; }
    void BeginFrame(int, int, bool) override {}
    void DrawCamera(const Camera&, const RenderQueue&) override {}
    void DrawUi(const UiDrawList&) override {}
    void EndFrame() override {}
    bool ReadTexture(Texture&) override { return false; }
    const RenderStats& stats() const override { return stats_; }

private:
    // Never written here, so stats() keeps returning the default-constructed values.
    RenderStats stats_;
};

}  // namespace

std::unique_ptr<RenderBackend> CreateNullRenderBackend() { return std::make_unique<NullRenderBackend>(); }

}  // namespace rl
