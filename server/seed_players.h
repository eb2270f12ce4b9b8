#pragma once
// A starting set of players for a new, empty score table, so the embedded server of a fresh game
// already has opponents and table rows. Read from a data file, one player per line:
//   name;country;score;win;lose
// (country "Null" or two letters; score 0 to 2147483647; win and lose 0 to 10000). Blank lines
// and lines starting with '#' are ignored. The players get the device ids "seed-1", "seed-2", …
// in file order, which no real device identifier (40 hex digits) can collide with.
#include <string>
#include <string_view>
#include <vector>

#include "server/score_store.h"

namespace rl::server {

class SeedPlayers {
public:
    // Reads a seed file. Throws std::runtime_error naming the file and line of a bad player.
    static SeedPlayers Load(const std::string& path);
    static SeedPlayers Parse(std::string_view text, std::string_view origin);

    // Posts every player into `table` when that table has no player yet; true when it did.
    // Their best scores count as reached at the epoch, so a real player who reaches the same score
    // ranks after them.
    bool SeedIfEmpty(ScoreStore& store, const std::string& table) const;
    std::size_t size() const { return players_.size(); }
    // The players in file order (table empty).
    const std::vector<PlayerPost>& players() const { return players_; }

private:
    std::vector<PlayerPost> players_;  // table left empty; filled per table when seeding
};

}  // namespace rl::server
