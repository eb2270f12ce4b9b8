/*
 * Keeps players' scores in PostgreSQL through libpq and reads the rankings back. Post() and the
 * ranking calls lease a Connection from pool_ and pass their values to Run(), which executes a
 * prepared statement; ReadRows() then copies the rows out before the result is freed. The first
 * Connection brings the schema up to date before any statement is prepared, and the later ones
 * rely on that. Prepared statements belong to one database session, so after a broken link
 * Recover() resets the connection and prepares them again, with prepared_ recording whether they
 * exist.
 */
#include "server/postgres_score_store.h"

#include <libpq-fe.h>

#include <array>
#include <string_view>
#include <utility>

namespace rl::server {
namespace {

// Each entry moves the schema one version up; entries are never edited once shipped.
// Text keys sort byte by byte ("C") so ties break the same way as with SQLite.
constexpr std::array<std::string_view, 1> kMigrations = {
    R"sql(
CREATE TABLE players (
    tbl TEXT COLLATE "C" NOT NULL,
    id_user TEXT COLLATE "C" NOT NULL,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    country TEXT COLLATE "C" NOT NULL,
    best INTEGER NOT NULL,
    best_at BIGINT NOT NULL,
    win BIGINT NOT NULL,
    lose BIGINT NOT NULL,
    fail BIGINT NOT NULL,
    race_points BIGINT NOT NULL,
    PRIMARY KEY (tbl, id_user)
);
CREATE INDEX players_world ON players (tbl, best DESC, best_at, id_user);
CREATE INDEX players_country ON players (tbl, country, best DESC, best_at, id_user);
CREATE INDEX players_multiplayer ON players (tbl, race_points DESC, win DESC, best DESC, best_at, id_user)
    WHERE win + lose + fail > 0;
)sql",
};

// Any constant works; it only has to be the same for every server process.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7306517358)";

// PostgreSQL's own ids for the types text, integer and bigint, passed to PQprepare() so that the
// server need not infer the parameter types.
constexpr Oid kText = 25, kInt4 = 23, kInt8 = 20;

// Only the first count entries of types are used. Run() passes its values in an array of ten as
// well, so a statement with more parameters needs both arrays enlarged.
struct Prepared {
    const char* name;
    const char* sql;
    std::array<Oid, 10> types;
    int count;
};

// Inserts a player or merges the post into the stored row, p being the old row and EXCLUDED the
// posted one. best_at moves only when best is beaten, so an equal score keeps its earlier time and
// its rank. race_points is worked out afresh from the new totals, because adding to a value
// already raised to 0 would be wrong: 1 win and 4 losses give 0, and one more win gives 3 * 2 - 4
// = 2, not 3. SET expressions see the old row, which is why the capped sums are repeated there.
constexpr Prepared kPost{"post", R"sql(
INSERT INTO players AS p (tbl, id_user, name, avatar, country, best, best_at, win, lose, fail, race_points)
VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, LEAST(2147483647, GREATEST(0, 3 * $8 - $9 - $10)))
ON CONFLICT (tbl, id_user) DO UPDATE SET
    name = EXCLUDED.name,
    avatar = EXCLUDED.avatar,
    country = EXCLUDED.country,
    best = GREATEST(p.best, EXCLUDED.best),
    best_at = CASE WHEN EXCLUDED.best > p.best THEN EXCLUDED.best_at ELSE p.best_at END,
    win = LEAST(p.win + EXCLUDED.win, 2147483647),
    lose = LEAST(p.lose + EXCLUDED.lose, 2147483647),
    fail = LEAST(p.fail + EXCLUDED.fail, 2147483647),
    race_points = LEAST(2147483647, GREATEST(0, 3 * LEAST(p.win + EXCLUDED.win, 2147483647)
                                                - LEAST(p.lose + EXCLUDED.lose, 2147483647)
                                                - LEAST(p.fail + EXCLUDED.fail, 2147483647)))
)sql",
                      {kText, kText, kText, kText, kText, kInt4, kInt8, kInt8, kInt8, kInt8}, 10};
// The left-out id is bound as '' to leave out nobody: a stored id is never empty.
constexpr Prepared kWorld{"world",
                          "SELECT name, avatar, best FROM players WHERE tbl = $1 AND id_user <> $3 "
                          "ORDER BY best DESC, best_at, id_user LIMIT $2",
                          {kText, kInt8, kText}, 3};
// The limit is $3 here but $2 in kWorld; the values in Country() must follow this order.
constexpr Prepared kCountry{"country",
                            "SELECT name, avatar, best FROM players WHERE tbl = $1 AND country = $2 "
                            "AND id_user <> $4 ORDER BY best DESC, best_at, id_user LIMIT $3",
                            {kText, kText, kInt8, kText}, 4};
// race_points stands in the third column, where the other rankings have best, so ReadRows() can
// serve all three. The filter and order match the index players_multiplayer.
constexpr Prepared kMultiplayer{"multiplayer",
                                "SELECT name, avatar, race_points FROM players "
                                "WHERE tbl = $1 AND win + lose + fail > 0 "
                                "ORDER BY race_points DESC, win DESC, best DESC, best_at, id_user LIMIT $2",
                                {kText, kInt8}, 2};
// Prepare() walks this list, so a statement left out of it would be unknown to the server when
// Run() names it.
constexpr std::array<const Prepared*, 4> kStatements = {&kPost, &kWorld, &kCountry, &kMultiplayer};

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

std::string ErrorText(PGconn* conn) {
    std::string raw = conn ? PQerrorMessage(conn) : "out of memory";
    // libpq's messages run over several indented lines; keep them to one.
    std::string text;
    // A run of line breaks and tabs becomes one space: "a\n\tb\n" ends up as "a b".
    for (char c : raw) {
        if (c == '\n' || c == '\t') {
            if (!text.empty() && text.back() != ' ') text += ' ';
        } else {
            text += c;
        }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

bool Succeeded(const Result& result) {
    // libpq returns a null result when it runs out of memory or cannot send the command; that
    // counts as a failure too. The two good states are for commands without rows and for queries.
    auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// PQexec() accepts several statements in one string, so a whole migration entry can go through a
// single call.
void Exec(PGconn* conn, const char* sql) {
    Result result(PQexec(conn, sql));
    if (!Succeeded(result)) throw StoreError("PostgreSQL: " + ErrorText(conn));
}

// Works in one transaction: PostgreSQL rolls back table and index creation too, so a failure
// halfway leaves the old schema and version in place.
void Migrate(PGconn* conn) {
    Exec(conn, "BEGIN");
    try {
        // Held until the transaction ends. A second server starting at the same time waits here,
        // then reads the version the first one wrote and skips the entries already applied.
        Exec(conn, kMigrationLock);
        Exec(conn, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        Result read(PQexec(conn, "SELECT version FROM schema_version"));
        if (!Succeeded(read)) throw StoreError("PostgreSQL: " + ErrorText(conn));
        bool found = PQntuples(read.get()) > 0;
        // No row means a new database, so the version is 0 and the loop below starts with the
        // first entry. At version 1 with one entry it runs nothing.
        long version = found ? std::stol(PQgetvalue(read.get(), 0, 0)) : 0;
        if (version > static_cast<long>(kMigrations.size()))
            throw StoreError("PostgreSQL: the database schema (version " + std::to_string(version) +
                             ") is newer than this server");
        for (auto i = static_cast<size_t>(version); i < kMigrations.size(); ++i)
            Exec(conn, std::string(kMigrations[i]).c_str());
        std::string latest = std::to_string(kMigrations.size());
        Exec(conn, (found ? "UPDATE schema_version SET version = " + latest
                          : "INSERT INTO schema_version (version) VALUES (" + latest + ")")
                       .c_str());
        Exec(conn, "COMMIT");
    } catch (...) {
        // The outcome is not checked, so the error that led here is the one passed on.
        Result rollback(PQexec(conn, "ROLLBACK"));
        throw;
    }
}

// Expects name, avatar and a whole number in that column order, and keeps the rows in the order of
// the query, which is the ranking.
std::vector<ScoreRow> ReadRows(const Result& result) {
    std::vector<ScoreRow> rows;
    int count = PQntuples(result.get());
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        rows.push_back({std::string(PQgetvalue(result.get(), i, 0), static_cast<size_t>(PQgetlength(result.get(), i, 0))),
                        std::string(PQgetvalue(result.get(), i, 1), static_cast<size_t>(PQgetlength(result.get(), i, 1))),
                        std::stoll(PQgetvalue(result.get(), i, 2))});
    }
    return rows;
}

}  // namespace

class PostgresScoreStore::Connection {
public:
    Connection(const std::string& url, bool migrate) {
        // An unreachable host should fail start-up in seconds; a connect_timeout in the URL wins.
        const char* keywords[] = {"connect_timeout", "dbname", nullptr};
        const char* values[] = {"10", url.c_str(), nullptr};
        // The final 1 lets libpq expand dbname as a full connection string, which is how the URL
        // is read.
        conn_ = PQconnectdbParams(keywords, values, 1);
        if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
            std::string message = ErrorText(conn_);
            // The destructor does not run when a constructor throws, so each failing path here
            // must close the connection itself. The message is copied first because it is read
            // from conn_.
            PQfinish(conn_);
            throw StoreError("PostgreSQL: cannot connect: " + message);
        }
        // Notices ("relation already exists, skipping") are not worth a log line.
        PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
        try {
            if (PQsetClientEncoding(conn_, "UTF8") != 0) throw StoreError("PostgreSQL: " + ErrorText(conn_));
            if (migrate) Migrate(conn_);
            Prepare();
        } catch (...) {
            PQfinish(conn_);
            throw;
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { PQfinish(conn_); }

    // Runs a prepared statement with text parameters. Throws StoreError; a connection found broken
    // is reset so the next lease works again. `retry` runs a read once more after a good reset.
    Result Run(const Prepared& statement, const std::array<std::string, 10>& params, bool retry) {
        // Two rounds at most. An error from the statement itself leaves the connection intact, so
        // Recover() returns false and the error is thrown at once.
        for (int attempt = 0;; ++attempt) {
            // Reached without statements when an earlier reset failed. If preparing fails again,
            // this call throws whatever Recover() achieves, but a good reset serves the next call.
            if (!prepared_) {
                try {
                    Prepare();
                } catch (const StoreError&) {
                    Recover();
                    throw;
                }
            }
            std::array<const char*, 10> values{};
            // The pointers refer to the caller's strings, which live until Run() returns. Their
            // order and number must match the statement's $1, $2 and so on.
            for (int i = 0; i < statement.count; ++i) values[static_cast<size_t>(i)] = params[static_cast<size_t>(i)].c_str();
            // Without lengths and formats the parameters are read as zero-terminated text, and the
            // last 0 asks for text results, which ReadRows() needs for its number parsing.
            Result result(PQexecPrepared(conn_, statement.name, statement.count, values.data(), nullptr, nullptr, 0));
            if (Succeeded(result)) return result;
            // Taken before Recover(), since a reset replaces the connection's error message.
            std::string message = "PostgreSQL: " + ErrorText(conn_);
            bool recovered = Recover();
            if (!(retry && recovered && attempt == 0)) throw StoreError(message);
        }
    }

    // Answers false for a failed query even when Recover() then repairs the connection; a later
    // call can find it working.
    bool Ping() {
        Result result(PQexec(conn_, "SELECT 1"));
        if (Succeeded(result)) return true;
        Recover();
        return false;
    }

private:
    void Prepare() {
        for (const Prepared* statement : kStatements) {
            Result result(PQprepare(conn_, statement->name, statement->sql, statement->count, statement->types.data()));
            if (!Succeeded(result)) throw StoreError("PostgreSQL: prepare " + std::string(statement->name) + ": " + ErrorText(conn_));
        }
        // Set after the last statement, so a failure partway leaves it false.
        prepared_ = true;
    }

    // True when the connection had broken and works again.
    bool Recover() {
        // The connection is still up, so the fault lay in the command and a reset would not help.
        if (PQstatus(conn_) == CONNECTION_OK) return false;
        // Cleared before the reset, because the new session has no prepared statements, and it
        // stays false if reconnecting fails.
        prepared_ = false;
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK) return false;
        try {
            // The encoding belongs to the session as well and must be set again.
            PQsetClientEncoding(conn_, "UTF8");
            Prepare();
        } catch (const StoreError&) {
            return false;
        }
        return true;
    }

    PGconn* conn_ = nullptr;
    bool prepared_ = false;
};

PostgresScoreStore::PostgresScoreStore(const std::string& url, std::size_t connections) {
    if (connections == 0) connections = 1;
    // Connections open one after another and only the first migrates, so the tables exist by the
    // time the others prepare their statements.
    for (std::size_t i = 0; i < connections; ++i) pool_.Add(std::make_unique<Connection>(url, i == 0));
}

// Defined here because destroying pool_ deletes its Connections, which needs the complete class
// above.
PostgresScoreStore::~PostgresScoreStore() = default;

void PostgresScoreStore::Post(const PlayerPost& post) {
    auto connection = pool_.Acquire();
    // Never retried: the link may break after the server has stored the post, and a second run
    // would add win, lose and fail twice.
    connection->Run(kPost,
                    {post.table, post.idUser, post.name, post.avatar, post.country, std::to_string(post.score),
                     std::to_string(post.postedAtMicros), std::to_string(post.win), std::to_string(post.lose),
                     std::to_string(post.fail)},
                    false);
}

std::vector<ScoreRow> PostgresScoreStore::World(std::string_view table, int limit, std::string_view leaveOut) {
    auto connection = pool_.Acquire();
    // A read changes nothing, so it may be repeated after a reset. The result lives until
    // ReadRows() has copied it.
    return ReadRows(
        connection->Run(kWorld, {std::string(table), std::to_string(limit), std::string(leaveOut)}, true));
}

std::vector<ScoreRow> PostgresScoreStore::Country(std::string_view table, std::string_view country, int limit,
                                                  std::string_view leaveOut) {
    auto connection = pool_.Acquire();
    return ReadRows(connection->Run(
        kCountry, {std::string(table), std::string(country), std::to_string(limit), std::string(leaveOut)}, true));
}

std::vector<ScoreRow> PostgresScoreStore::Multiplayer(std::string_view table, int limit) {
    auto connection = pool_.Acquire();
    return ReadRows(connection->Run(kMultiplayer, {std::string(table), std::to_string(limit)}, true));
}

// Waits for a free connection like the other calls, so it can block while all of them are leased.
bool PostgresScoreStore::Ping() {
    auto connection = pool_.Acquire();
    return connection->Ping();
}

}  // namespace rl::server
