/*
 * Plays a parsed script against the game one command at a time and turns the outcome into an exit
 * status. Run applies the leading set-up commands, seeds the random source, boots the game and
 * then works through the rest. Key, type, swipe, tap and drag only queue input; wait, until and
 * screenshot advance frames through Step, which first gives network transfers time to end.
 * Conditions and snapshots read named values from the Inspector, and the first command that fails
 * ends the run through Fail.
 */
#include "app/headless_runner.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ostream>
#include <thread>

#include "platform/app/engine.h"
#include "platform/core/world.h"
#include "platform/debug/inspector.h"
#include "platform/debug/script_hooks.h"
#include "platform/input/clickable.h"
#include "platform/input/input.h"
#include "platform/net/http_request.h"
#include "platform/render/screenshot.h"

namespace rl {
namespace {

constexpr double kCanvasW = 480.0, kCanvasH = 800.0;

// The canvas keeps its 480 x 800 reference inside the screen and grows along the longer side
// (a 540 x 960 screen shows 480 x 853), so one scale serves both axes.
glm::vec2 CanvasToScreen(double x, double y) {
    // The smaller ratio wins, so the whole reference canvas fits. On a 540 x 960 screen the ratios
    // are 1.125 and 1.2; with 1.125 the canvas point (240, 400) lands on pixel (270, 450).
    const double scale = std::min(Screen::width() / kCanvasW, Screen::height() / kCanvasH);
    return {static_cast<float>(x * scale), static_cast<float>(y * scale)};
}

// Decides where Run's set-up phase ends: the first verb not listed here makes it boot the game. A
// new verb that must act before boot has to be added here and to the switch in that phase.
bool IsSetup(ScriptCommand::Verb v) {
    using V = ScriptCommand::Verb;
    return v == V::Seed || v == V::FrameTime || v == V::Screen || v == V::Save || v == V::Date || v == V::Lang;
}

// The whole text must be a number: "12" gives 12, while "12px" and an empty text give nullopt,
// which Compare reports as not comparable.
std::optional<double> AsNumber(const std::string& s) {
    double d;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return d;
}

// Takes off one pair of outer quotes. The size check keeps a lone quote character whole, since it
// would otherwise count as both the opening and the closing one.
std::string Unquote(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Any name not listed becomes Return. Of the names Script::Parse accepts, only "enter" relies on
// that, so a key name added to the parser needs its own line here or it will press Return.
KeyCode KeyOf(const std::string& k) {
    if (k == "left") return KeyCode::LeftArrow;
    if (k == "right") return KeyCode::RightArrow;
    if (k == "up") return KeyCode::UpArrow;
    if (k == "down") return KeyCode::DownArrow;
    if (k == "space") return KeyCode::Space;
    if (k == "back") return KeyCode::Escape;
    if (k == "backspace") return KeyCode::Backspace;
    if (k == "delete") return KeyCode::Delete;
    if (k == "home") return KeyCode::Home;
    if (k == "end") return KeyCode::End;
    return KeyCode::Return;
}

}  // namespace

HeadlessRunner::HeadlessRunner(Script script, std::ostream& out, std::ostream& err)
    : script_(std::move(script)), out_(out), err_(err) {}

// The type of the live value decides how the literal is read. A nullopt means the question makes
// no sense, such as a number against a word, and Run treats it as a script error; false is an
// honest answer that until may wait on.
std::optional<bool> HeadlessRunner::Compare(const nlohmann::json& v, const std::string& op, const std::string& lit) {
    auto cmp = [&](auto a, auto b) -> std::optional<bool> {
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<") return a < b;
        if (op == "<=") return a <= b;
        if (op == ">") return a > b;
        if (op == ">=") return a >= b;
        return std::nullopt;
    };
    if (v.is_number()) {
        auto n = AsNumber(lit);
        if (!n) return std::nullopt;
        return cmp(v.get<double>(), *n);
    }
    if (v.is_boolean()) {
        if (lit != "true" && lit != "false") return std::nullopt;
        if (op != "==" && op != "!=") return std::nullopt;
        return cmp(v.get<bool>(), lit == "true");
    }
    // A null value is compared as the word null, so "== null" holds for it and "!= 5" holds as
    // well.
    if (v.is_null()) {
        if (op != "==" && op != "!=") return std::nullopt;
        return cmp(std::string("null"), Unquote(lit));
    }
    // Text is ordered character by character, not by numeric value: the string "10" is less than
    // the string "9".
    if (v.is_string()) return cmp(v.get<std::string>(), Unquote(lit));
    // Arrays are matched against their compact JSON text, so the literal must be written without
    // blanks, as in [1,2]. Its quotes are kept, because they belong to the JSON.
    if (v.is_array()) {
        if (op != "==" && op != "!=") return std::nullopt;
        return cmp(v.dump(), lit);
    }
    return std::nullopt;
}

// Hands back the code it was given, so a caller can report and end the run in one return
// statement. The output stream is flushed too, so snapshots printed before the failure are not
// left in a buffer.
int HeadlessRunner::Fail(int code, const ScriptCommand& c, const std::string& why) {
    err_ << "line " << c.line << ": " << why << "\n";
    err_.flush();
    out_.flush();
    return code;
}

// Seconds round up to whole frames: 1 s at 0.3 s a frame is 3.33, so 4 frames. The small slack
// keeps a quotient that rounding left just above a whole number, say 150.0000000001, at 150
// instead of 151.
long HeadlessRunner::ToFrames(double amount, bool inFrames, double frameTime) const {
    if (inFrames) return static_cast<long>(amount);
    return static_cast<long>(std::ceil(amount / frameTime - 1e-6));
}

void HeadlessRunner::Step(Engine& engine) {
    // The game steps far faster than the clock here, so a server's answer would land after a
    // different number of frames on every machine. Each frame first lets the transfers in flight
    // end (they have time-outs of their own); a server that keeps a transfer past the cap is
    // waited for no more until every transfer has ended.
    using Clock = std::chrono::steady_clock;
    constexpr auto kCap = std::chrono::seconds(3);
    if (HttpRequest::pendingCount() == 0) {
        // The flag clears only when nothing is pending. Until then, transfers begun beside a stuck
        // one are not waited for either, which keeps one slow server from costing three seconds on
        // every frame.
        networkGaveUp_ = false;
    } else if (!networkGaveUp_) {
        const auto until = Clock::now() + kCap;
        while (HttpRequest::pendingCount() > 0 && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        networkGaveUp_ = HttpRequest::pendingCount() > 0;
    }
    engine.Step();
}

void HeadlessRunner::Frames(Engine& engine, long count) {
    for (long i = 0; i < count; ++i) Step(engine);
}

// Queues a press, evenly spaced moves and a release, each in a frame of its own. It steps no
// frames itself; those come from later commands such as wait. From x 240 to 360 over 3 frames the
// moves go to 280, 320 and 360.
void HeadlessRunner::QueueDrag(double x1, double y1, double x2, double y2, long frames) {
    // A drag of zero seconds still gets one move, straight to the end point, between press and
    // release.
    frames = std::max(1L, frames);
    Input::QueuePointerDown(0, CanvasToScreen(x1, y1));
    Input::QueueFrameBreak();
    for (long i = 1; i <= frames; ++i) {
        const double f = static_cast<double>(i) / frames;
        Input::QueuePointerMove(0, CanvasToScreen(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f));
        Input::QueueFrameBreak();
    }
    Input::QueuePointerUp(0, CanvasToScreen(x2, y2));
    Input::QueueFrameBreak();
}

// Both loops share the index i, so the second one carries on at the command where set-up stopped.
// Returns one of the three exit codes.
int HeadlessRunner::Run(Engine& engine, std::optional<uint64_t> seedOverride, const std::function<bool()>& boot) {
    using V = ScriptCommand::Verb;
    World& world = World::Get();
    size_t i = 0;
    // Set-up commands before the first frame: they shape the device the game starts on.
    std::optional<uint64_t> seed;
    for (; i < script_.commands.size() && IsSetup(script_.commands[i].verb); ++i) {
        const ScriptCommand& c = script_.commands[i];
        std::string why;
        switch (c.verb) {
            // Only remembered here, so the last seed of the set-up phase wins and the command line
            // can still replace it below.
            case V::Seed: seed = static_cast<uint64_t>(c.number); break;
            case V::FrameTime: engine.SetFrameTime(c.number); break;
            case V::Screen: Screen::SetSize(static_cast<int>(c.coords[0]), static_cast<int>(c.coords[1])); break;
            case V::Save: {
                auto& hook = ScriptHooks::Get().saveValue;
                // An empty hook means nobody connected this feature. That counts as a script error
                // rather than a failed check, since the script asked for something the run cannot
                // do.
                if (!hook) return Fail(kScriptError, c, "save: this build has no saved-value layer");
                if (!hook(c.args[0], c.args[1], why)) return Fail(kScriptError, c, "save: " + why);
                break;
            }
            case V::Date: {
                auto& hook = ScriptHooks::Get().setDateTime;
                if (!hook) return Fail(kScriptError, c, "date: this build has no device clock");
                if (!hook(c.args[0] + " " + c.args[1], why)) return Fail(kScriptError, c, "date: " + why);
                break;
            }
            case V::Lang: {
                auto& hook = ScriptHooks::Get().setLanguage;
                if (!hook) return Fail(kScriptError, c, "lang: this build has no device language");
                if (!hook(c.args[0], why)) return Fail(kScriptError, c, "lang: " + why);
                break;
            }
            default: break;
        }
    }
    if (seedOverride) seed = seedOverride;
    // Seeding comes before boot so that whatever the start-up draws is repeatable too. With no
    // seed given, 0 is used, which keeps unseeded runs alike.
    world.random.Seed(seed.value_or(0));
    if (!boot()) {
        err_ << "the game could not start\n";
        return kScriptError;
    }

    for (; i < script_.commands.size(); ++i) {
        const ScriptCommand& c = script_.commands[i];
        // Read again for each command, because a frametime command may have changed it since the
        // last one.
        const double ft = engine.frameTime();
        switch (c.verb) {
            // A seed in mid-script takes effect at once and is not replaced by the command-line
            // seed, which covers the set-up phase only.
            case V::Seed: world.random.Seed(static_cast<uint64_t>(c.number)); break;
            case V::FrameTime: engine.SetFrameTime(c.number); break;
            case V::Screen:
            case V::Save:
            // Script::Parse already refuses these after a wait or input; this arm holds the same
            // rule for a script that was put together some other way.
            case V::Lang: return Fail(kScriptError, c, "this command must come before the first wait or input");
            case V::Date: {
                std::string why;
                auto& hook = ScriptHooks::Get().setDateTime;
                if (!hook) return Fail(kScriptError, c, "date: this build has no device clock");
                if (!hook(c.args[0] + " " + c.args[1], why)) return Fail(kScriptError, c, "date: " + why);
                break;
            }
            case V::Wait: Frames(engine, ToFrames(c.number, c.inFrames, ft)); break;
            case V::Key: {
                const KeyCode k = KeyOf(c.args[0]);
                // The frame break between press and release keeps the key down across a frame
                // boundary, so the two do not fall into the same frame.
                Input::QueueKey(k, true);
                Input::QueueFrameBreak();
                Input::QueueKey(k, false);
                Input::QueueFrameBreak();
                break;
            }
            case V::Type:
                Input::QueueText(c.args[0]);
                Input::QueueFrameBreak();
                break;
            case V::Swipe: {
                // A quick drag of a quarter of the canvas from its centre, over three frames.
                const double cx = kCanvasW / 2, cy = kCanvasH / 2, d = kCanvasW / 4;
                double dx = 0, dy = 0;
                if (c.args[0] == "left") dx = -d;
                if (c.args[0] == "right") dx = d;
                // Up adds to y because canvas y grows upwards from the bottom edge. The distance
                // is 120 units, so a swipe up runs from (240, 400) to (240, 520).
                if (c.args[0] == "up") dy = d;
                if (c.args[0] == "down") dy = -d;
                QueueDrag(cx, cy, cx + dx, cy + dy, 3);
                break;
            }
            case V::Tap:
                Input::QueuePointerDown(0, CanvasToScreen(c.coords[0], c.coords[1]));
                Input::QueueFrameBreak();
                Input::QueuePointerUp(0, CanvasToScreen(c.coords[0], c.coords[1]));
                Input::QueueFrameBreak();
                break;
            case V::Drag:
                QueueDrag(c.coords[0], c.coords[1], c.coords[2], c.coords[3], ToFrames(c.number, false, ft));
                break;
            case V::Click: {
                GameObject* g = world.FindPath(c.args[0]);
                if (!g) return Fail(kCheckFailed, c, "click: no object at " + c.args[0]);
                Clickable* target = nullptr;
                // The first Clickable in component order is used. The click goes straight to that
                // component and not through the input queue, so it takes effect without a frame
                // being stepped.
                for (size_t k = 0; k < g->componentCount() && !target; ++k)
                    target = dynamic_cast<Clickable*>(g->component(k));
                if (!target) return Fail(kCheckFailed, c, "click: " + c.args[0] + " is not a button");
                std::string why;
                if (!target->ScriptClick(why)) return Fail(kCheckFailed, c, "click: " + c.args[0] + " " + why);
                break;
            }
            case V::Until:
            case V::Expect: {
                const ScriptCondition& cond = c.condition;
                // Asked before the first test so that a misspelt name ends the run at once with
                // the script-error code, instead of looking like a condition that did not hold.
                if (!Inspector::Knows(cond.name)) return Fail(kScriptError, c, "unknown name '" + cond.name + "'");
                // An expect has a limit of 0: it is tested once and steps no frame.
                const long limit = c.verb == V::Until ? ToFrames(c.number, c.inFrames, ft) : 0;
                // Servers answer in real time while the game steps as fast as it can, so a wait
                // given in seconds never gives up before as much time has passed on the clock.
                // Past the game-time limit the frames are paced to the clock, so the game does not
                // race far ahead of what the script asked for.
                using Clock = std::chrono::steady_clock;
                const auto clockLimit = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                           std::chrono::duration<double>(c.number));
                const bool onClock = c.verb == V::Until && !c.inFrames;
                // The test comes before the step, so a condition that already holds costs no
                // frame. A limit of 2 allows two steps and three tests, the last one after the
                // second step.
                for (long f = 0;; ++f) {
                    auto v = Inspector::Get(cond.name);
                    if (!v) return Fail(kScriptError, c, "unknown name '" + cond.name + "'");
                    auto ok = Compare(*v, cond.op, cond.value);
                    if (!ok)
                        return Fail(kScriptError, c, "cannot compare " + cond.name + " (" + v->dump() + ") with " + cond.value);
                    if (*ok) break;
                    // For "until ... 10s" at 0.02 s a frame, the first 500 frames run at full
                    // speed. If they took one second, the loop then sleeps 0.02 s before each
                    // further frame until ten seconds have passed on the clock.
                    if (f >= limit && onClock && Clock::now() < clockLimit) {
                        std::this_thread::sleep_for(std::chrono::duration<double>(ft));
                        Step(engine);
                        continue;
                    }
                    if (f >= limit) {
                        const std::string what = cond.name + " " + cond.op + " " + cond.value;
                        return Fail(kCheckFailed, c,
                                    (c.verb == V::Until ? "until timed out: " : "expect failed: ") + what +
                                        " (was " + v->dump() + ")");
                    }
                    Step(engine);
                }
                break;
            }
            case V::Print: {
                // The ordered type keeps the keys as inserted: frame, t, then the names in script
                // order. The line is written only once complete, so an unknown name leaves no
                // partial output.
                nlohmann::ordered_json line;
                line["frame"] = world.time.frameCount;
                // Rounded to microseconds, so summed frame times print short: 0.0166666667 becomes
                // 0.016667.
                line["t"] = std::round(world.time.unscaledTime * 1e6) / 1e6;
                for (const std::string& name : c.args) {
                    auto v = Inspector::Get(name);
                    if (!v) return Fail(kScriptError, c, "unknown name '" + name + "'");
                    line[name] = *v;
                }
                out_ << line.dump() << "\n";
                break;
            }
            case V::Screenshot: {
                if (!engine.window().hasGraphics())
                    return Fail(kScriptError, c, "screenshot needs a rendered run (--render)");
                std::string why;
                bool ok = true;
                // The picture is taken at the end of one extra frame, so a screenshot moves the
                // game on by a frame. The hook refers to locals of this block and must be cleared
                // before the block ends.
                engine.afterFrame = [&] { ok = Screenshot::CaptureScreen(c.args[0], why); };
                Step(engine);
                engine.afterFrame = nullptr;
                if (!ok) return Fail(kCheckFailed, c, "screenshot: " + why);
                break;
            }
            case V::Pickup: {
                auto& hook = ScriptHooks::Get().pickup;
                if (!hook) return Fail(kScriptError, c, "pickup: this build has no runner");
                std::string why;
                if (!hook(c.args[0], why)) return Fail(kCheckFailed, c, "pickup: " + why);
                break;
            }
            // Moving the index to the end stops the loop, and the run then finishes with the
            // success code.
            case V::Quit: i = script_.commands.size(); break;
        }
    }
    out_.flush();
    return kOk;
}

}  // namespace rl
