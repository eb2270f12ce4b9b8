/*
 * Turns RGBA pixels into PNG files, either from a caller's buffer or from the screen as Graphics
 * reads it back.
 */
#include "platform/render/screenshot.h"

#include <stb_image_write.h>

#include "platform/render/graphics.h"

namespace rl {

bool Screenshot::WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    // Widening to size_t before multiplying keeps the byte count from overflowing int; 1920 by
    // 1080 needs 8,294,400 bytes. A longer buffer passes and its excess is ignored.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

bool Screenshot::CaptureScreen(const std::string& path, std::string& error) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!Graphics::ReadScreen(rgba, w, h)) {
        error = "nothing was drawn (no OpenGL window; headless runs cannot take screenshots)";
        return false;
    }
    // The screen has no use for transparency: keep the picture opaque whatever blending left in alpha.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    if (!WritePng(path, rgba, w, h)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace rl
