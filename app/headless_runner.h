#pragma once
// Plays a Script against the game without window or sound at a fixed frame time, writing
// JSON-lines snapshots. Exit status: 0 all checks held, 1 a check failed, 2 a script error.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/script.h"

namespace rl {

class Engine;

class HeadlessRunner {
public:
    static constexpr int kOk = 0, kCheckFailed = 1, kScriptError = 2;

    HeadlessRunner(Script script, std::ostream& out, std::ostream& err);
    // `boot` starts the game once the set-up commands have run; it returns false on failure.
    int Run(Engine& engine, std::optional<uint64_t> seedOverride, const std::function<bool()>& boot);

    // Compares a value with a literal as a script condition does; nullopt when they can't be compared.
    static std::optional<bool> Compare(const nlohmann::json& value, const std::string& op, const std::string& literal);

private:
    int Fail(int code, const ScriptCommand& c, const std::string& why);
    void Step(Engine& engine);
    void Frames(Engine& engine, long count);
    long ToFrames(double amount, bool inFrames, double frameTime) const;
    void QueueDrag(double x1, double y1, double x2, double y2, long frames);

    Script script_;
    std::ostream& out_;
    std::ostream& err_;
    bool networkGaveUp_ = false;
};

}  // namespace rl
