#pragma once
// The score server and link service over HTTP: the six form-POST scripts with their plain-text
// answers, the store redirect, the share picture and a health check. Used by rushline-server and
// embedded by the game on a loopback port.
#include <memory>
#include <string>

#include "server/server_config.h"

namespace rl::server {

class ScoreServer {
public:
    explicit ScoreServer(ServerConfig config);
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;
    ~ScoreServer();  // stops first

    // Opens (creates, migrates) the database, reads the data files, binds and serves on background
    // threads. Returns the bound port. Throws std::runtime_error with a message for the operator.
    int Start();
    // Stops accepting, lets requests in flight finish, then closes the database. Idempotent.
    void Stop();

    int Port() const;              // 0 before Start
    std::string BaseUrl() const;   // "http://host:port/base/" once started

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rl::server
