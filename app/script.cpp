/*
 * Reads a script text into a list of checked commands for the headless runner. Load fetches the
 * file and Parse goes through it line by line: it cuts comments, splits words, checks the
 * arguments of the verb and stores one command. The first bad line ends parsing with its number
 * and no script, so a caller never sees half of one. Whether an object path or value name exists
 * is not checked here; that is found out when the command runs.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace rl {
namespace {

// Words split at blanks; a word that starts with a double quote runs to the next one, blanks
// included, and keeps its quotes (an unclosed quote runs to the end of the line).
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    const auto blank = [&](size_t at) { return line[at] == ' ' || line[at] == '\t'; };
    while (i < line.size()) {
        while (i < line.size() && blank(i)) ++i;
        if (i >= line.size()) break;
        size_t end = i;
        // Blanks inside the quotes do not end the word, and text touching the closing quote still
        // belongs to it: "a b"c d gives the two words "a b"c and d.
        if (line[i] == '"') {
            end = line.find('"', i + 1);
            end = end == std::string::npos ? line.size() : end + 1;
        }
        while (end < line.size() && !blank(end)) ++end;
        out.push_back(line.substr(i, end - i));
        i = end;
    }
    return out;
}

// The whole word must be a finite number, so "3x", "inf" and an empty word are all refused.
bool ParseNumber(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

// "2.5s", "30f" or a bare number of seconds.
bool ParseDuration(const std::string& s, double& out, bool& frames) {
    frames = false;
    std::string n = s;
    // One suffix letter is removed before the number is read. "30f" gives 30 with frames set,
    // "2.5s" and "2.5" both give 2.5 seconds, and a bare "s" leaves an empty text that ParseNumber
    // refuses.
    if (!n.empty() && (n.back() == 's' || n.back() == 'f')) {
        frames = n.back() == 'f';
        n.pop_back();
    }
    if (!ParseNumber(n, out) || out < 0) return false;
    // Frames cannot be split: "2.5f" is refused although "2.5s" is fine.
    if (frames && out != std::floor(out)) return false;
    return true;
}

// HeadlessRunner::Compare knows the same six operators; one added only here would parse and then
// fail as not comparable.
bool IsOp(const std::string& s) {
    return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

}  // namespace

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    // Binary mode leaves line endings as they are in the file; Parse drops the carriage return
    // itself.
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        error = "cannot read script " + path;
        return std::nullopt;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return Parse(ss.str(), error);
}

std::optional<Script> Script::Parse(const std::string& text, std::string& error) {
    using V = ScriptCommand::Verb;
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    bool started = false;  // a command that runs frames or touches the game was seen
    // Returns nullopt, so each check can report and leave in one statement. It sees lineNo by
    // reference and thus names the line being read.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // The comment is cut before the words are split, so a # starts a comment even inside
        // quotes.
        const size_t hash = raw.find('#');
        const std::string line = hash == std::string::npos ? raw : raw.substr(0, hash);
        std::vector<std::string> w = Split(line);
        // Blank and comment-only lines give no command but were already counted, so line numbers
        // in messages match the file.
        if (w.empty()) continue;
        ScriptCommand c{};
        c.line = lineNo;
        const std::string& verb = w[0];
        c.args.assign(w.begin() + 1, w.end());
        const size_t n = c.args.size();
        if (verb == "seed") {
            c.verb = V::Seed;
            if (n != 1 || !ParseNumber(c.args[0], c.number) || c.number < 0 || c.number != std::floor(c.number))
                return fail("seed takes one non-negative whole number");
        } else if (verb == "frametime") {
            c.verb = V::FrameTime;
            // Zero must be refused because the runner divides by the frame time when it turns
            // seconds into frames. Exactly 1 is allowed.
            if (n != 1 || !ParseNumber(c.args[0], c.number) || c.number <= 0 || c.number > 1)
                return fail("frametime takes seconds between 0 and 1");
        } else if (verb == "screen") {
            c.verb = V::Screen;
            double wv, hv;
            if (n != 2 || !ParseNumber(c.args[0], wv) || !ParseNumber(c.args[1], hv) || wv < 1 || hv < 1)
                return fail("screen takes a width and a height in pixels");
            // Seed, frametime and date do not ask this question, as they may also be used later in
            // a script.
            if (started) return fail("screen must come before the first wait or input");
            c.coords = {wv, hv};
        } else if (verb == "save") {
            c.verb = V::Save;
            if (n < 2) return fail("save takes a key and a value");
            if (started) return fail("save must come before the first wait or input");
            // The value is the rest of the line, spaces included.
            const size_t keyPos = line.find(c.args[0], line.find("save") + 4);
            std::string value = line.substr(keyPos + c.args[0].size());
            const size_t b = value.find_first_not_of(" \t");
            const size_t e = value.find_last_not_of(" \t");
            value = b == std::string::npos ? "" : value.substr(b, e - b + 1);
            // The raw text replaces the split words, so quotes written around the value are stored
            // with it.
            c.args = {c.args[0], value};
        } else if (verb == "date") {
            c.verb = V::Date;
            // Only the lengths, 10 and 8 characters, are checked here; the setDateTime hook judges
            // the content when the command runs.
            if (n != 2 || c.args[0].size() != 10 || c.args[1].size() != 8)
                return fail("date takes YYYY-MM-DD HH:MM:SS");
        } else if (verb == "lang") {
            c.verb = V::Lang;
            if (n != 1) return fail("lang takes one language code");
            if (started) return fail("lang must come before the first wait or input");
        } else if (verb == "wait") {
            c.verb = V::Wait;
            if (n != 1 || !ParseDuration(c.args[0], c.number, c.inFrames))
                return fail("wait takes a duration like 2.5s or 30f");
            started = true;
        } else if (verb == "key") {
            c.verb = V::Key;
            // These names go with KeyOf in the headless runner, which turns each into a key code
            // and maps "enter" through its default.
            static const char* keys[] = {"left",  "right",     "up",     "down", "space", "back",
                                         "enter", "backspace", "delete", "home", "end"};
            bool ok = n == 1;
            if (ok) {
                ok = false;
                for (const char* k : keys) ok = ok || c.args[0] == k;
            }
            if (!ok) return fail("key takes left, right, up, down, space, back, enter, backspace, delete, home or end");
            started = true;
        } else if (verb == "type") {
            c.verb = V::Type;
            if (n == 0) return fail("type takes the text to type");
            // The text is the rest of the line, inner spaces included.
            std::string text = line.substr(line.find("type") + 4);
            // At least one word follows the verb, so both searches find something. Outer blanks
            // are dropped, while quotes are kept and typed.
            const size_t b = text.find_first_not_of(" \t");
            const size_t e = text.find_last_not_of(" \t");
            c.args = {text.substr(b, e - b + 1)};
            started = true;
        } else if (verb == "swipe") {
            c.verb = V::Swipe;
            if (n != 1 || (c.args[0] != "left" && c.args[0] != "right" && c.args[0] != "up" && c.args[0] != "down"))
                return fail("swipe takes left, right, up or down");
            started = true;
        } else if (verb == "tap") {
            c.verb = V::Tap;
            double x, y;
            if (n != 2 || !ParseNumber(c.args[0], x) || !ParseNumber(c.args[1], y))
                return fail("tap takes X Y in the 480x800 canvas");
            c.coords = {x, y};
            started = true;
        } else if (verb == "drag") {
            c.verb = V::Drag;
            c.coords.resize(4);
            bool ok = n == 5;
            // When the count is wrong, ok is already false and the loop never reads an argument
            // that is not there.
            for (size_t i = 0; ok && i < 4; ++i) ok = ParseNumber(c.args[i], c.coords[i]);
            if (!ok || !ParseNumber(c.args[4], c.number) || c.number < 0)
                return fail("drag takes X1 Y1 X2 Y2 SECONDS");
            started = true;
        } else if (verb == "click") {
            c.verb = V::Click;
            if (n != 1) return fail("click takes one object path");
            started = true;
        } else if (verb == "until" || verb == "expect") {
            const bool isUntil = verb == "until";
            c.verb = isUntil ? V::Until : V::Expect;
            // The value is a single word, so text with blanks needs quotes, which Compare takes
            // off again. Only until has the fourth word, its timeout.
            const size_t need = isUntil ? 4 : 3;
            if (n != need || !IsOp(c.args[1]))
                return fail(verb + (isUntil ? " takes NAME OP VALUE TIMEOUT" : " takes NAME OP VALUE"));
            c.condition = {c.args[0], c.args[1], c.args[2]};
            if (isUntil && !ParseDuration(c.args[3], c.number, c.inFrames))
                return fail("until needs a timeout like 10s or 600f");
            started = true;
        } else if (verb == "print") {
            c.verb = V::Print;
            if (n == 0) return fail("print takes at least one name");
            // Print runs no frames but still counts as a start, because the runner boots the game
            // at the first verb that is not set-up. A later save would come too late.
            started = true;
        } else if (verb == "pickup") {
            c.verb = V::Pickup;
            if (n != 1) return fail("pickup takes one pickup kind, e.g. magnet");
            started = true;
        } else if (verb == "screenshot") {
            c.verb = V::Screenshot;
            if (n != 1) return fail("screenshot takes one file path");
            started = true;
        } else if (verb == "quit") {
            // Lines after quit are still parsed, so a mistake there is reported even though those
            // commands never run.
            c.verb = V::Quit;
        } else {
            return fail("unknown verb '" + verb + "'");
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

}  // namespace rl
