#pragma once
// The desktop window's size and fullscreen state, remembered between starts in a small text file
// of `name=value` lines in the data folder. A missing, damaged or out-of-range size reads as the
// default size; a damaged fullscreen flag reads as windowed.
#include <string>
#include <string_view>

namespace rl {

struct WindowState {
    static constexpr const char* kFileName = "window.cfg";
    // Sizes outside this range are taken as damage (window pixels, each side).
    static constexpr int kMinSide = 200;
    static constexpr int kMaxSide = 16384;

    int width = 540;
    int height = 960;
    bool fullscreen = false;

    // The state written in `text`, with `defaults` for what is missing or damaged.
    static WindowState Parse(std::string_view text, const WindowState& defaults);
    std::string Format() const;
    // Parse of the file at `path`; `defaults` when it cannot be read.
    static WindowState Load(const std::string& path, const WindowState& defaults);
    // Writes the file whole (a new file renamed over the old), so a crash never leaves half of
    // one; false when the folder cannot be written.
    bool Save(const std::string& path) const;

    bool operator==(const WindowState&) const = default;
};

}  // namespace rl
