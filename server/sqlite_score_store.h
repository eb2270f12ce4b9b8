#pragma once
// Scores in one SQLite file (WAL mode). Reads share a pool of connections; posts go to one writer
// thread that commits whatever has queued up meanwhile in a single transaction, so many
// concurrent posts cost one commit instead of one each.
#include <cstddef>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <string>

#include "server/connection_pool.h"
#include "server/score_store.h"

namespace rl::server {

class SqliteScoreStore final : public ScoreStore {
public:
    // Opens or creates the file and migrates it. Throws StoreError.
    SqliteScoreStore(const std::string& path, std::size_t connections);
    ~SqliteScoreStore() override;

    void Post(const PlayerPost& post) override;
    std::vector<ScoreRow> World(std::string_view table, int limit, std::string_view leaveOut) override;
    std::vector<ScoreRow> Country(std::string_view table, std::string_view country, int limit,
                                  std::string_view leaveOut) override;
    std::vector<ScoreRow> Multiplayer(std::string_view table, int limit) override;
    bool Ping() override;

    struct Connection;

private:
    struct PendingPost;
    void WriteLoop();
    void WriteBatch(const std::vector<PendingPost*>& batch);
    void WantCheckpoint();
    void CheckpointLoop();

    std::unique_ptr<Connection> writer_;  // the writer thread's own
    ConnectionPool<Connection> pool_;
    std::mutex queueMutex_;
    std::condition_variable queued_, written_;
    std::vector<PendingPost*> queue_;
    bool stopping_ = false;
    std::thread writerThread_;

    std::unique_ptr<Connection> checkpointer_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWanted_;
    bool checkpointDue_ = false, checkpointStop_ = false;
    std::thread checkpointThread_;
};

}  // namespace rl::server
