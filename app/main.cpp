// rushline: the game in a window, or scripted and headless for tests and benchmarks.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/embedded_server.h"
#include "app/game.h"
#include "app/headless_runner.h"
#include "app/script.h"
#include "content/demo/showcase.h"
#include "platform/app/application.h"
#include "platform/app/engine.h"
#include "platform/core/world.h"
#include "platform/debug/log.h"
#include "platform/render/screenshot.h"

namespace {

// Goes to stdout for --help and to stderr after a bad command line. ParseArgs does not read it, so
// an option changed there must be changed here as well.
const char* kUsage =
    "Usage: rushline [options]\n"
    "  (no options)            play in a window\n"
    "  --headless              no window or sound, fixed frame time\n"
    "  --script FILE           drive a headless run by a script (docs/headless.md)\n"
    "  --seed N                seed of the random source (overrides the script's)\n"
    "  --data-dir DIR          folder for saved data (default $XDG_DATA_HOME/rushline)\n"
    "  --frames N              run N frames and quit (headless or in a window)\n"
    "  --demo ui               the showcase: every widget, a stretch of track, a line per language\n"
    "  --demo track            the showcase's stretch of track alone\n"
    "  --screenshot FILE       write the frame at --at SECONDS of game time as PNG, then quit\n"
    "                          (needs OpenGL; with no display use SDL_VIDEODRIVER=offscreen)\n"
    "  --at SECONDS            when --screenshot takes its picture (default 0: the first frame)\n"
    "  --server URL            use the score server at URL instead of the embedded one\n"
    "  --no-server             run without a score server (online screens stay offline)\n"
    "  --render                with --script: draw every frame (offscreen with SDL_VIDEODRIVER=offscreen),\n"
    "                          so the script can take screenshots; still a fixed frame time\n"
    "  --verbose               more log lines on stderr\n"
    "  --help                  this text\n";

// The defaults double as "not given": an empty text, an empty seed and a negative frame count all
// mean that the option was absent.
struct Options {
    bool headless = false;
    std::string script;
    std::optional<uint64_t> seed;
    std::string dataDir;
    // -1 means no limit, which differs from 0, a valid request to run no frames at all.
    long frames = -1;
    bool verbose = false;
    bool render = false;
    std::string demo;
    std::string screenshot;
    double at = 0.0;
    // Tells an explicit "--at 0" from the default, so that --at without --screenshot can be
    // refused.
    bool atGiven = false;
    std::string server;
    bool noServer = false;
};

// Fills the options from left to right, so a repeated option keeps its last value. Rules between
// options are checked after the loop, which makes their order on the command line irrelevant. On
// false, error holds the reason and main prints it with the usage text.
bool ParseArgs(int argc, char** argv, Options& o, std::string& error) {
    std::vector<std::string> a(argv + 1, argv + argc);
    for (size_t i = 0; i < a.size(); ++i) {
        // Moves i onto the value, and the loop's own increment then steps past it. The next word
        // is taken whatever it looks like: "--script --render" names a script called --render.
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
        else if (a[i] == "--render") o.render = true;
        else if (a[i] == "--no-server") o.noServer = true;
        else if (a[i] == "--server") {
            if (!value(o.server)) return false;
            // A search with rfind from position 0 can match only at the start, so this is a prefix
            // test.
            if (o.server.rfind("http://", 0) != 0 && o.server.rfind("https://", 0) != 0) {
                error = "--server takes an http:// or https:// address";
                return false;
            }
        } else if (a[i] == "--script") {
            if (!value(o.script)) return false;
        } else if (a[i] == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a[i] == "--seed") {
            if (!value(v)) return false;
            char* end = nullptr;
            const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // The end pointer must reach the end of the text, which refuses "12x". The minus sign
            // needs its own test because strtoull accepts it and wraps: -1 would become the
            // largest 64-bit value.
            if (v.empty() || *end || v[0] == '-') {
                error = "--seed takes a non-negative whole number";
                return false;
            }
            o.seed = n;
        } else if (a[i] == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.frames = std::strtol(v.c_str(), &end, 10);
            // Refusing negative numbers also keeps -1 free to mean that no limit was given.
            if (v.empty() || *end || o.frames < 0) {
                error = "--frames takes a non-negative whole number";
                return false;
            }
        } else if (a[i] == "--demo") {
            if (!value(o.demo)) return false;
            if (o.demo != "ui" && o.demo != "track") {
                error = "--demo takes 'ui' or 'track'";
                return false;
            }
        } else if (a[i] == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a[i] == "--at") {
            if (!value(v)) return false;
            char* end = nullptr;
            o.at = std::strtod(v.c_str(), &end);
            // Written as a negated comparison so that "nan", which strtod accepts, is refused too;
            // a plain "less than 0" test would let it through.
            if (v.empty() || *end || !(o.at >= 0.0) || o.at > 1e6) {
                error = "--at takes a number of seconds, 0 or more";
                return false;
            }
            o.atGiven = true;
        } else {
            error = "unknown option " + a[i];
            return false;
        }
    }
    if (o.render && o.script.empty()) {
        error = "--render needs --script";
        return false;
    }
    // With a script, --render alone decides: without it the run is headless, with it the run is
    // drawn even if --headless was given. This must come before the screenshot check below, which
    // relies on the final value.
    if (!o.script.empty()) o.headless = !o.render;
    if (o.atGiven && o.screenshot.empty()) {
        error = "--at needs --screenshot";
        return false;
    }
    if (!o.screenshot.empty() && o.headless) {
        error = "--screenshot needs OpenGL, not --headless or --script (with no display use SDL_VIDEODRIVER=offscreen)";
        return false;
    }
    return true;
}

}  // namespace

// Exit status is 0 for success, 1 for a failed check, start or screenshot, and 2 for a bad command
// line or script. The set-up order matters: data folder, log level, server settings and services
// are in place before the engine and the game start.
int main(int argc, char** argv) {
    using namespace rl;
    Options opt;
    std::string error;
    // Looked for before parsing, so --help works even beside options that ParseArgs would refuse.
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
    // --verbose wins over the rest. A script run with --render is not headless, so it logs at Info
    // like a windowed game.
    Log::SetLevel(opt.verbose ? Log::Level::Debug : (opt.headless ? Log::Level::Warning : Log::Level::Info));

    // Must come before Game::Boot, which starts the embedded server.
    if (opt.noServer || !opt.server.empty()) EmbeddedServer::Configure(opt.server, opt.noServer);
    // The embedded score server stops, its workers joined, on every way out of main: left running
    // into the program's exit it would serve requests with library state already torn down.
    struct StopServerOnExit {
        // Declared ahead of the engine, so on a normal return it runs after the engine has been
        // destroyed. The std::_Exit below skips it, as it skips all destructors.
        ~StopServerOnExit() { EmbeddedServer::Stop(); }
    } stopServer;
    // Has to run before the script does: a pickup command fails when its hook is empty.
    Game::InstallServices();

    EngineConfig config;
    config.headless = opt.headless;
    // A screenshot is taken at a game time, so frames advance by a fixed step as fast as they can.
    if (!opt.screenshot.empty() || opt.render) config.fixedTimeStep = true;

    std::optional<Script> script;
    if (!opt.script.empty()) {
        // The whole script is checked before anything starts, so a bad script changes nothing.
        script = Script::Load(opt.script, error);
        if (!script) {
            std::fprintf(stderr, "%s: %s\n", opt.script.c_str(), error.c_str());
            return HeadlessRunner::kScriptError;
        }
        // A screen size asked for by the script is the window's size, so rendered runs draw it all.
        for (const ScriptCommand& c : script->commands)
            if (c.verb == ScriptCommand::Verb::Screen) {
                // Only the first screen command sets the window size; the runner still applies
                // each one in turn during set-up.
                config.window.width = static_cast<int>(c.coords[0]);
                config.window.height = static_cast<int>(c.coords[1]);
                break;
            }
    }
    Engine engine(config);

    if (script) {
        // Uses 2 rather than 1, so that a failed start is not mistaken for a script check that did
        // not hold.
        if (!engine.Start()) return 2;
        HeadlessRunner runner(std::move(*script), std::cout, std::cerr);
        // Boot is handed over as a callback because the runner must apply saved values, date,
        // language and seed before the game starts.
        const int status = runner.Run(engine, opt.seed, [] { return Game::Boot(); });
        if (status == HeadlessRunner::kScriptError) {
            // Stop on the spot: no shutdown step may write to the data folder after a script error.
            std::cout.flush();
            std::cerr.flush();
            std::_Exit(status);
        }
        return status;
    }

    if (!engine.Start()) {
        std::fprintf(stderr, "rushline: cannot open the game window (try --headless)\n");
        return 1;
    }
    if (!Game::Boot()) {
        std::fprintf(stderr, "rushline: the game content is missing its first scene\n");
        return 1;
    }
    // The showcase is registered and loaded on top of a normal boot, so the services it may use
    // are already running. Script runs have returned by now and never come here.
    if (!opt.demo.empty()) {
        content::demo::RegisterShowcase();
        World::Get().LoadScene(opt.demo == "ui" ? content::demo::kShowcaseScene : content::demo::kTrackShowcaseScene);
    }

    int status = 0;
    bool taken = false;  // outlives the frame hook that sets it
    if (!opt.screenshot.empty()) {
        // Runs after each frame and keeps references to status and taken, so both must live as
        // long as the hook can be called.
        engine.afterFrame = [&] {
            // The first frame starts at time 0 and each one adds the fixed step.
            const double now = World::Get().time.unscaledTime;
            // The tiny allowance makes up for rounding in the summed time: with --at 0.5, a frame
            // at 0.4999999999 counts as having arrived.
            if (taken || now + 1e-9 < opt.at) return;
            taken = true;
            std::string why;
            if (!Screenshot::CaptureScreen(opt.screenshot, why)) {
                std::fprintf(stderr, "rushline: no screenshot: %s\n", why.c_str());
                status = 1;
            }
            // Quitting is asked for even when the capture failed; status then carries the failure
            // out of the loop.
            Application::Quit();
        };
    }
    // This loop serves headless runs without a script, runs with a frame limit and screenshot
    // runs. Without a limit it goes on until Step returns false.
    if (opt.headless || opt.frames >= 0 || !opt.screenshot.empty()) {
        for (long f = 0; opt.frames < 0 || f < opt.frames; ++f)
            if (!engine.Step()) break;
        // The hook asks to quit once it has tried its picture, so no quit request here means the
        // frames ran out first. For example, --frames 10 with --at 60 ends this way.
        if (!opt.screenshot.empty() && status == 0 && !Application::quitRequested()) {
            std::fprintf(stderr, "rushline: the run ended before --at %.3f s; no screenshot\n", opt.at);
            status = 1;
        }
        return status;
    }
    engine.Run();
    return 0;
}
