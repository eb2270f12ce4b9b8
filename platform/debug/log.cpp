/*
 * Writes messages at or above one process-wide level to stderr, with Info as the starting level.
 */
#include "platform/debug/log.h"

#include <cstdio>

namespace rl {
namespace {
Log::Level gLevel = Log::Level::Info;
void Write(Log::Level l, const char* tag, std::string_view m) {
    // Relies on the order of the Level enum: Silent is the highest, so it drops all four kinds.
    if (l < gLevel) return;
    // The explicit length is needed because a string_view need not end in a null byte.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(m.size()), m.data());
}
}  // namespace

void Log::SetLevel(Level level) { gLevel = level; }
Log::Level Log::level() { return gLevel; }
void Log::Debug(std::string_view m) { Write(Level::Debug, "debug", m); }
void Log::Info(std::string_view m) { Write(Level::Info, "info", m); }
void Log::Warning(std::string_view m) { Write(Level::Warning, "warning", m); }
void Log::Error(std::string_view m) { Write(Level::Error, "error", m); }

}  // namespace rl
