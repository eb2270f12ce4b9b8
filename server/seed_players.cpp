/*
 * Turns seed lines into PlayerPost records and posts them into a score table that has no rows yet.
 * Load reads the whole file into memory and hands it to Parse, with the path as the origin named
 * in error messages. Parse throws at the first bad line, so a partly read list never reaches the
 * caller. SeedIfEmpty works on copies and leaves the stored list unchanged, so one SeedPlayers can
 * fill several tables.
 */
#include "server/seed_players.h"

#include "server/split_fields.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/protocol.h"

namespace rl::server {
namespace {

// The digit check comes first because from_chars would accept a leading minus. Values too large
// for int64_t fail in from_chars, the rest against `high`, which must itself fit int32_t for the
// cast to keep the value. With high 10000, "10001" returns false and leaves `out` untouched.
bool Number(std::string_view text, int64_t high, int32_t& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value > high) return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool Country(std::string_view text, std::string& out) {
    if (text == protocol::kNullValue) {
        out = std::string(protocol::kNullValue);
        return true;
    }
    if (text.size() != 2 || !std::isalpha(static_cast<unsigned char>(text[0])) ||
        !std::isalpha(static_cast<unsigned char>(text[1])))
        return false;
    out = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))),
           static_cast<char>(std::toupper(static_cast<unsigned char>(text[1])))};
    return true;
}

}  // namespace

SeedPlayers SeedPlayers::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

SeedPlayers SeedPlayers::Parse(std::string_view text, std::string_view origin) {
    SeedPlayers seed;
    size_t start = 0;
    // Skipped lines are counted too, so the number in an error matches the line in the file.
    for (int lineNumber = 1; start < text.size(); ++lineNumber) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> f = SplitFields(line, ';');
        PlayerPost post;
        // The size test must stay first, since the later tests index f[0] to f[4].
        const bool ok = f.size() == 5 && !f[0].empty() && f[0].size() <= 100 && Country(f[1], post.country) &&
                        Number(f[2], 2147483647, post.score) && Number(f[3], 10000, post.win) &&
                        Number(f[4], 10000, post.lose);
        if (!ok)
            throw std::runtime_error(std::string(origin) + ":" + std::to_string(lineNumber) +
                                     ": a seed player is name;country;score;win;lose");
        post.name = std::string(f[0]);
        post.avatar = std::string(protocol::kNullValue);
        post.idUser = "seed-" + std::to_string(seed.players_.size() + 1);
        seed.players_.push_back(std::move(post));
    }
    return seed;
}

bool SeedPlayers::SeedIfEmpty(ScoreStore& store, const std::string& table) const {
    if (players_.empty() || !store.World(table, 1, {}).empty()) return false;
    for (PlayerPost post : players_) {
        post.table = table;
        post.postedAtMicros = 0;
        store.Post(post);
    }
    return true;
}

}  // namespace rl::server
