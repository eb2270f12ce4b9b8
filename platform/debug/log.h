#pragma once
// The engine's debug log: one line per message on stderr. Nothing depends on it.
#include <string_view>

namespace rl {

class Log {
public:
    enum class Level { Debug, Info, Warning, Error, Silent };
    static void SetLevel(Level level);
    static Level level();
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace rl
