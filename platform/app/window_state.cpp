/*
 * Reads and writes the window's remembered size and fullscreen flag as text. Load hands the file's
 * content to Parse, which starts from the caller's defaults and replaces what it can read; Save
 * writes what Format produces to a temporary file and renames it into place. Problems come back as
 * defaults or false, and logging is left to the caller.
 */
#include "platform/app/window_state.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace rl {
namespace {

// Dropping a trailing '\r' lets a file with Windows line ends parse the same way.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole value must be a number within the limits: "800" passes, while "800px", "199" and an
// empty value give nothing.
std::optional<int> Side(std::string_view v) {
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    if (n < WindowState::kMinSide || n > WindowState::kMaxSide) return std::nullopt;
    return n;
}

}  // namespace

WindowState WindowState::Parse(std::string_view text, const WindowState& defaults) {
    std::optional<int> w, h;
    bool fullscreen = defaults.fullscreen;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        // The last line for a name wins, even a damaged one: "width=800" followed by "width=x"
        // leaves no width, so both sides fall back to the defaults.
        if (name == "width") w = Side(value);
        else if (name == "height") h = Side(value);
        else if (name == "fullscreen") fullscreen = value == "1";
    }
    WindowState s = defaults;
    // Half a size would give a window of some other shape: both sides or neither.
    if (w && h) {
        s.width = *w;
        s.height = *h;
    }
    s.fullscreen = fullscreen;
    return s;
}

std::string WindowState::Format() const {
    return "width=" + std::to_string(width) + "\nheight=" + std::to_string(height) +
           "\nfullscreen=" + (fullscreen ? "1" : "0") + "\n";
}

WindowState WindowState::Load(const std::string& path, const WindowState& defaults) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return defaults;
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), defaults);
}

bool WindowState::Save(const std::string& path) const {
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // The temporary file sits beside the target, so the rename stays within one file system.
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << Format();
        out.flush();
        // A write error such as a full disk shows up here, while the old file is still untouched.
        // The block then closes the stream before the rename.
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace rl
