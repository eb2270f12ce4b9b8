#pragma once
// Everything a ScoreServer needs to start. The defaults are those of the rushline-server program.
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/protocol.h"

namespace rl::server {

struct ServerConfig {
    std::string host = "127.0.0.1";
    int port = 8080;            // 0 picks a free port; Start() returns the one bound
    std::string basePath = "/";  // every address below is served under it

    // A SQLite file name, or a "postgresql://" / "postgres://" connection URL.
    std::string database = "rushline-server.sqlite";
    std::size_t databaseConnections = 16;

    // The score tables that take posts and answer reads; any other "table" answers "null".
    std::vector<std::string> scoreTables{std::string(protocol::kScoreTable)};
    std::string missionsTable{protocol::kMissionsTable};
    std::string challengeTable{protocol::kChallengeTable};

    // Folder with missions.txt, challenges.txt, seed_players.txt and optionally IconBrisklark.png.
    std::string dataDir;
    // Fill every empty score table with the players of seed_players.txt at start (the game's
    // embedded server, so a fresh game has opponents; never wanted for a public server).
    bool seedPlayers = false;
    // Store addresses answered by the link service's redirect, by index.
    std::map<int, std::string> storeLinks;

    // Connections served at once (one worker thread each), and accepted connections that may
    // wait for a worker; past that the server stops accepting until one frees up.
    std::size_t workerThreads = 64;
    std::size_t maxQueuedConnections = 256;
    std::size_t maxBodyBytes = 8192;
    int keepAliveSeconds = 2;  // an idle connection closes after this; Stop() waits at most this
    std::size_t keepAliveRequests = 1000;
    int readTimeoutSeconds = 5;

    // One line per request (and one per storage failure); empty means no log. Called from
    // worker threads, one call at a time.
    std::function<void(std::string_view line)> accessLog;
    // The server's clock; the day's mission and challenge follow its local date.
    std::function<std::chrono::system_clock::time_point()> clock;
};

}  // namespace rl::server
