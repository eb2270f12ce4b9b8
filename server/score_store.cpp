/*
 * Picks the storage backend by the prefix of the location, so that callers work with the
 * ScoreStore interface alone.
 */
#include "server/score_store.h"

#include "server/postgres_score_store.h"
#include "server/sqlite_score_store.h"

namespace rl::server {

std::unique_ptr<ScoreStore> ScoreStore::Open(const std::string& location, std::size_t connections) {
    if (location.starts_with("postgresql://") || location.starts_with("postgres://"))
        return std::make_unique<PostgresScoreStore>(location, connections);
    // Checked here because an empty location would otherwise reach SQLite as a file name.
    if (location.empty()) throw StoreError("no database given");
    return std::make_unique<SqliteScoreStore>(location, connections);
}

}  // namespace rl::server
