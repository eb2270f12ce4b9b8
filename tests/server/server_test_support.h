#pragma once
// Shared pieces of the server tests: a throw-away PostgreSQL cluster started once per test run,
// form bodies built field by field, and a running server on a loopback port with a set clock.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "server/score_server.h"

namespace rl::server::testing {

// A database of its own on the throw-away cluster of scripts/pg-test-cluster: CTest's fixture
// cluster when RUSHLINE_TEST_PG_DIR names it, otherwise one started on first use and stopped
// when the tests end.
class PostgresCluster {
public:
    // The connection URL, or empty when the PostgreSQL server binaries are missing (see Reason()).
    static const std::string& Url();
    static const std::string& Reason();
    // Drops every table so the next server starts on an empty, unmigrated database.
    static void Wipe();
    static void Stop();
};

using Fields = std::vector<std::pair<std::string, std::string>>;

// An application/x-www-form-urlencoded body with every byte outside [A-Za-z0-9-_.~] escaped.
std::string Encode(const Fields& fields);

// A valid score post; tests override single fields.
Fields PostFields(std::string idUser, int score, std::string country = "VN");
Fields With(Fields fields, const std::string& name, const std::string& value);
Fields Without(Fields fields, const std::string& name);

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes missions.txt and challenges.txt into `dir`.
void WriteRecords(const std::filesystem::path& dir, const std::string& missions, const std::string& challenges);

enum class Storage { SQLite, PostgreSQL };
inline void PrintTo(Storage storage, std::ostream* os) { *os << (storage == Storage::SQLite ? "SQLite" : "PostgreSQL"); }

// A server on 127.0.0.1:<free port> over the chosen storage, with a settable clock.
class RunningServer {
public:
    explicit RunningServer(Storage storage, std::function<void(ServerConfig&)> adjust = {});
    ~RunningServer();

    // Stops the server and starts a new one on the same database and port.
    void Restart();

    httplib::Result Send(const std::string& script, const Fields& fields);
    std::string Answer(const std::string& script, const Fields& fields);  // the body of a 200, else "HTTP <status>"
    httplib::Client& client() { return *client_; }

    void SetTime(std::chrono::system_clock::time_point when);
    void AdvanceTime(std::chrono::microseconds by);
    // The access log so far, waiting briefly for at least `atLeast` lines.
    std::vector<std::string> LogLines(std::size_t atLeast = 0);

    ScoreServer& server() { return *server_; }
    const std::string& database() const { return database_; }
    const TempDir& dir() const { return dir_; }

private:
    TempDir dir_;
    std::string database_;
    std::mutex mutex_;
    std::chrono::system_clock::time_point now_;
    std::vector<std::string> log_;
    ServerConfig config_;
    std::unique_ptr<ScoreServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

// Noon, local time, on the given day since 1970-01-01.
std::chrono::system_clock::time_point LocalNoonOfDay(int dayNumber);

}  // namespace rl::server::testing
