#pragma once
// Scores in PostgreSQL through libpq: a pool of connections, each with its statements prepared.
// Several server processes may share one database; migration is serialised by an advisory lock.
#include <cstddef>
#include <memory>
#include <string>

#include "server/connection_pool.h"
#include "server/score_store.h"

namespace rl::server {

class PostgresScoreStore final : public ScoreStore {
public:
    // Connects `connections` times to the URL and migrates the schema. Throws StoreError.
    PostgresScoreStore(const std::string& url, std::size_t connections);
    ~PostgresScoreStore() override;

    void Post(const PlayerPost& post) override;
    std::vector<ScoreRow> World(std::string_view table, int limit, std::string_view leaveOut) override;
    std::vector<ScoreRow> Country(std::string_view table, std::string_view country, int limit,
                                  std::string_view leaveOut) override;
    std::vector<ScoreRow> Multiplayer(std::string_view table, int limit) override;
    bool Ping() override;

    class Connection;

private:
    ConnectionPool<Connection> pool_;
};

}  // namespace rl::server
