#pragma once
// The scripted-run language (docs/headless.md): one command per line, `#` comments.
#include <optional>
#include <string>
#include <vector>

namespace rl {

struct ScriptCondition {
    std::string name;
    std::string op;     // == != < <= > >=
    std::string value;  // as written
};

struct ScriptCommand {
    enum class Verb {
        Seed, FrameTime, Screen, Save, Date, Lang,  // set-up
        Wait, Key, Type, Swipe, Tap, Drag, Click, Until, Print, Expect, Screenshot, Pickup, Quit
    };
    Verb verb;
    int line = 0;
    std::vector<std::string> args;
    double number = 0.0;      // seed, frametime, seconds
    bool inFrames = false;    // wait/until timeout given in frames
    std::vector<double> coords;
    ScriptCondition condition;
};

struct Script {
    std::vector<ScriptCommand> commands;
    // Parses the text; on failure fills `error` with "line N: reason" and returns nothing.
    static std::optional<Script> Parse(const std::string& text, std::string& error);
    static std::optional<Script> Load(const std::string& path, std::string& error);
};

}  // namespace rl
