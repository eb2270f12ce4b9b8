#pragma once
// Where players and their scores live. One interface, a SQLite and a PostgreSQL implementation;
// both create and migrate their schema when opened. Every operation is safe from many threads.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rl::server {

// A storage failure (cannot open, connection lost, statement failed). The message says why.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One checked post. Strings are stored exactly as given.
struct PlayerPost {
    std::string table;
    std::string idUser;
    std::string name;
    std::string avatar;
    std::string country;  // two upper-case letters or "Null"
    int32_t score = 0;    // >= 0
    int32_t win = 0;      // >= 0
    int32_t lose = 0;     // >= 0
    int32_t fail = 0;     // >= 0
    int64_t postedAtMicros = 0;  // server time of the post, microseconds since the epoch
};

// One ranked row as stored; the caller makes it safe for the answer.
struct ScoreRow {
    std::string name;
    std::string avatar;
    int64_t value = 0;  // best score, or race points for the multiplayer table
};

class ScoreStore {
public:
    // Counters saturate here so race points and sums stay within a 32-bit answer field.
    static constexpr int64_t kCounterCap = 2147483647;

    virtual ~ScoreStore() = default;

    // Opens "postgresql://…" / "postgres://…" URLs with PostgreSQL, anything else as a SQLite file.
    // `connections` bounds the connections kept open. Throws StoreError.
    static std::unique_ptr<ScoreStore> Open(const std::string& location, std::size_t connections);

    // Inserts or updates the player (table, idUser): keeps the higher score, replaces name, avatar
    // and country, adds the counters. Throws StoreError.
    virtual void Post(const PlayerPost& post) = 0;
    // Every player of the table by best score, except the player `leaveOut` (empty: nobody; the
    // game's opponent reads name themselves so they never race their own row). At most `limit`
    // rows, best first.
    virtual std::vector<ScoreRow> World(std::string_view table, int limit, std::string_view leaveOut) = 0;
    // The players of the table whose country is `country`, ranked and left out like World.
    virtual std::vector<ScoreRow> Country(std::string_view table, std::string_view country, int limit,
                                          std::string_view leaveOut) = 0;
    // The players of the table who raced at least once, by race points.
    virtual std::vector<ScoreRow> Multiplayer(std::string_view table, int limit) = 0;
    // True when the database answers.
    virtual bool Ping() = 0;
};

}  // namespace rl::server
