/*
 * Stands in for a device window when no display is wanted: it stays open and focused, delivers no
 * events, draws nothing and reports no graphics. Its one effect outside itself is the size that
 * Open gives to Screen.
 */
#include "platform/app/window.h"
#include "platform/input/input.h"

namespace rl {
namespace {

class NullWindow final : public Window {
public:
    NullWindow(int w, int h) : w_(w), h_(h) {}
    // The configured size replaces the constructor's, so drawableWidth, drawableHeight and Screen
    // agree from here on.
    bool Open(const WindowConfig& c) override {
        w_ = c.width;
        h_ = c.height;
        Screen::SetSize(w_, h_);
        return true;
    }
    bool PollEvents() override { return true; }
    void SwapBuffers() override {}
    int drawableWidth() const override { return w_; }
    int drawableHeight() const override { return h_; }
    bool hasGraphics() const override { return false; }
    bool focused() const override { return true; }
    void SetVSync(bool) override {}
    bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
    void* GetProcAddress(const char*) override { return nullptr; }
    bool isGles() const override { return false; }

private:
    int w_, h_;
};

}  // namespace

std::unique_ptr<Window> CreateNullWindow(int width, int height) { return std::make_unique<NullWindow>(width, height); }

}  // namespace rl
