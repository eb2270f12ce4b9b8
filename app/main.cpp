// rushline: the game in a window, or scripted and headless for tests and benchmarks.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/headless_runner.h"
#include "app/script.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/debug/log.h"

namespace {

const char* kUsage =
    "Usage: rushline [options]\n"
    "  (no options)            play in a window\n"
    "  --headless              no window or sound, fixed frame time\n"
    "  --script FILE           drive a headless run by a script (docs/headless.md)\n"
    "  --seed N                seed of the random source (overrides the script's)\n"
    "  --data-dir DIR          folder for saved data (default $XDG_DATA_HOME/rushline)\n"
    "  --frames N              headless run without a script: run N frames and quit\n"
    "  --verbose               more log lines on stderr\n"
    "  --help                  this text\n";

struct Options {
    bool headless = false;
    std::string script;
    std::optional<uint64_t> seed;
    std::string dataDir;
    long frames = -1;
    bool verbose = false;
};

bool ParseArgs(int argc, char** argv, Options& o, std::string& error) {
    std::vector<std::string> a(argv + 1, argv + argc);
    for (size_t i = 0; i < a.size(); ++i) {
        auto value = [&](std::string& out) {
            if (i + 1 >= a.size()) {
                error = a[i] + " needs a value";
                return false;
            }
            out = a[++i];
            return true;
        };
        std::string v;
        if (a[i] == "--headless") o.headless = true;
        else if (a[i] == "--verbose") o.verbose = true;
        else if (a[i] == "--script") {
            if (!value(o.script)) return false;
        } else if (a[i] == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a[i] == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end || v[0] == '-') {
                error = "--seed takes a non-negative whole number";
                return false;
            }
            o.seed = n;
        } else if (a[i] == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.frames = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || o.frames < 0) {
                error = "--frames takes a non-negative whole number";
                return false;
            }
        } else {
            error = "unknown option " + a[i];
            return false;
        }
    }
    if (!o.script.empty()) o.headless = true;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace rl;
    Options opt;
    std::string error;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    if (!ParseArgs(argc, argv, opt, error)) {
        std::fprintf(stderr, "rushline: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (!opt.dataDir.empty()) Application::SetPersistentDataPath(opt.dataDir);
    Log::SetLevel(opt.verbose ? Log::Level::Debug : (opt.headless ? Log::Level::Warning : Log::Level::Info));

    EngineConfig config;
    config.headless = opt.headless;
    Engine engine(config);

    if (!opt.script.empty()) {
        // The whole script is checked before anything starts, so a bad script changes nothing.
        auto script = Script::Load(opt.script, error);
        if (!script) {
            std::fprintf(stderr, "%s: %s\n", opt.script.c_str(), error.c_str());
            return HeadlessRunner::kScriptError;
        }
        if (!engine.Start()) return 2;
        HeadlessRunner runner(std::move(*script), std::cout, std::cerr);
        return runner.Run(engine, opt.seed, [] { return Game::Boot(); });
    }

    if (!engine.Start()) {
        std::fprintf(stderr, "rushline: cannot open the game window (try --headless)\n");
        return 1;
    }
    if (!Game::Boot()) {
        std::fprintf(stderr, "rushline: the game content is missing its first scene\n");
        return 1;
    }
    if (opt.headless) {
        for (long f = 0; opt.frames < 0 || f < opt.frames; ++f)
            if (!engine.Step()) break;
        return 0;
    }
    engine.Run();
    return 0;
}
