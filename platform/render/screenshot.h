#pragma once
// Saving pictures of what was drawn: the screen after a frame, or any RGBA buffer, as PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace rl {

class Screenshot {
public:
    // Writes RGBA rows (top first) as a PNG; false when the file cannot be written.
    static bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);
    // Reads the screen drawn by the last frame (call before the buffers swap) and writes it as PNG.
    static bool CaptureScreen(const std::string& path, std::string& error);
};

}  // namespace rl
