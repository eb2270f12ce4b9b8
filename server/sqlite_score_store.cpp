/*
 * Keeps one row per table and user in SQLite and reads the rows back as ranked lists. Post()
 * queues a pointer to the caller's post and sleeps; the writer thread takes the whole queue,
 * writes it in one transaction and wakes the callers, handing an error to the caller it belongs
 * to. Reads borrow a pooled connection with its own prepared statements, while another thread
 * copies the log back into the database when the writer's hook asks. The writer's connection must
 * be opened first, because it creates the tables that the other connections' statements need.
 */
#include "server/sqlite_score_store.h"

#include <sqlite3.h>

#include <array>
#include <exception>
#include <string_view>
#include <utility>

namespace rl::server {
namespace {

// Each entry moves the schema one version up; entries are never edited once shipped.
constexpr std::array<std::string_view, 1> kMigrations = {
    R"sql(
CREATE TABLE players (
    tbl TEXT NOT NULL,
    id_user TEXT NOT NULL,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    country TEXT NOT NULL,
    best INTEGER NOT NULL,
    best_at INTEGER NOT NULL,
    win INTEGER NOT NULL,
    lose INTEGER NOT NULL,
    fail INTEGER NOT NULL,
    race_points INTEGER NOT NULL,
    PRIMARY KEY (tbl, id_user)
);
CREATE INDEX players_world ON players (tbl, best DESC, best_at, id_user);
CREATE INDEX players_country ON players (tbl, country, best DESC, best_at, id_user);
CREATE INDEX players_multiplayer ON players (tbl, race_points DESC, win DESC, best DESC, best_at, id_user)
    WHERE win + lose + fail > 0;
)sql",
};

// In DO UPDATE a bare column means the row before the update, so best_at compares with the old
// best although best is set above it. An equal score keeps the earlier time: 500 at time 10, then
// 500 at time 20, stays at 10. Race points are recomputed from the new totals, not added up,
// because they stop at 0: two losses and then a win give 3 * 1 - 2 = 1, where adding to the
// clamped 0 would give 3.
constexpr const char* kPostSql = R"sql(
INSERT INTO players (tbl, id_user, name, avatar, country, best, best_at, win, lose, fail, race_points)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, MIN(2147483647, MAX(0, 3 * ?8 - ?9 - ?10)))
ON CONFLICT (tbl, id_user) DO UPDATE SET
    name = excluded.name,
    avatar = excluded.avatar,
    country = excluded.country,
    best = MAX(best, excluded.best),
    best_at = CASE WHEN excluded.best > best THEN excluded.best_at ELSE best_at END,
    win = MIN(win + excluded.win, 2147483647),
    lose = MIN(lose + excluded.lose, 2147483647),
    fail = MIN(fail + excluded.fail, 2147483647),
    race_points = MIN(2147483647, MAX(0, 3 * MIN(win + excluded.win, 2147483647)
                                         - MIN(lose + excluded.lose, 2147483647)
                                         - MIN(fail + excluded.fail, 2147483647)))
)sql";

// The left-out id is bound as '' to leave out nobody: a stored id is never empty.
constexpr const char* kWorldSql =
    "SELECT name, avatar, best FROM players WHERE tbl = ?1 AND id_user <> ?3 "
    "ORDER BY best DESC, best_at, id_user LIMIT ?2";
// The parameter numbers differ from kWorldSql: the limit is ?3 and the left-out id ?4. Equal
// scores rank by the earlier best_at, then by id, so the order is fully determined and follows the
// players_country index.
constexpr const char* kCountrySql =
    "SELECT name, avatar, best FROM players WHERE tbl = ?1 AND country = ?2 AND id_user <> ?4 "
    "ORDER BY best DESC, best_at, id_user LIMIT ?3";
// The condition on win + lose + fail repeats that of the partial index players_multiplayer; SQLite
// can use the index only if the query implies it. The third column is race_points where the other
// lists have best.
constexpr const char* kMultiplayerSql =
    "SELECT name, avatar, race_points FROM players WHERE tbl = ?1 AND win + lose + fail > 0 "
    "ORDER BY race_points DESC, win DESC, best DESC, best_at, id_user LIMIT ?2";

// Call it before anything else runs on the same handle, since sqlite3_errmsg describes the latest
// call. A null handle is what SQLite leaves when it could not allocate one.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
    throw StoreError("SQLite: " + std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

// Runs all the statements in the text and stops at the first failure, so one migration can hold a
// table and its indexes.
void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied before the free below; the handle's own message stands in when SQLite supplied
        // none.
        std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        throw StoreError("SQLite: " + text);
    }
}

// A prepared statement kept as long as its connection. A run is Begin, the bindings, Step until it
// returns false, then End.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // If this throws, the destructor does not run, but nothing leaks: a failed prepare leaves
        // stmt_ null.
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK)
            Fail(db, "prepare");
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    // Clears the previous run so the statement starts from its first row again.
    sqlite3_stmt* Begin() {
        // The reset comes before any binding because SQLite refuses to bind while a statement is
        // in the middle of a run. Its result is ignored, as it only repeats the error of the
        // previous step.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        return stmt_;
    }
    void Text(int index, std::string_view value) {
        // A null pointer would bind SQL NULL; an empty value is still text.
        const char* text = value.data() ? value.data() : "";
        // SQLITE_STATIC makes no copy, so the caller's text must stay alive until End or the next
        // Begin.
        if (sqlite3_bind_text(stmt_, index, text, static_cast<int>(value.size()), SQLITE_STATIC) != SQLITE_OK)
            Fail(db_, "bind");
    }
    void Int(int index, int64_t value) {
        if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
    }
    // Steps once; true while a row is there.
    bool Step() {
        // A lock still held when the busy timeout runs out also ends in Fail.
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(db_, "step");
    }
    std::string ColumnText(int column) const {
        // The text is fetched before its length, since the fetch may convert the value and change
        // its size. SQLite owns the buffer and may reuse it at the next step, hence the copy. NULL
        // becomes an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    int64_t ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
    // Lets go of bound text and of the read lock between requests.
    void End() {
        // Throws nothing, so it can be called from a destructor or a catch block.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The stored version counts the entries of kMigrations already applied. A new file starts at 0,
// runs entry 0 and stores 1; at version 1 the loop has nothing to run.
void Migrate(sqlite3* db) {
    Exec(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    // Takes the write lock before the version is read; otherwise two processes opening a new file
    // could both see version 0 and both try to create the tables.
    Exec(db, "BEGIN IMMEDIATE");
    try {
        int64_t version = 0;
        bool found = false;
        {
            Statement read(db, "SELECT version FROM schema_version");
            read.Begin();
            if (read.Step()) {
                version = read.ColumnInt(0);
                found = true;
            }
            read.End();
        }
        // With one entry, a stored version of 2 is refused here, and the rollback leaves the file
        // unchanged.
        if (version > static_cast<int64_t>(kMigrations.size()))
            throw StoreError("SQLite: the database schema (version " + std::to_string(version) +
                             ") is newer than this server");
        for (auto i = static_cast<size_t>(version); i < kMigrations.size(); ++i)
            Exec(db, std::string(kMigrations[i]).c_str());
        Statement write(db, found ? "UPDATE schema_version SET version = ?1"
                                  : "INSERT INTO schema_version (version) VALUES (?1)");
        write.Begin();
        write.Int(1, static_cast<int64_t>(kMigrations.size()));
        write.Step();
        write.End();
        Exec(db, "COMMIT");
    } catch (...) {
        // Called directly rather than through Exec, so a failing rollback cannot replace the
        // exception being rethrown. SQLite rolls back schema changes too, so a failed migration
        // leaves no half-built tables.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Owns one open handle.
class Database {
public:
    explicit Database(const std::string& path) {
        // NOMUTEX turns off SQLite's own locking of the handle, so a connection must be used by
        // one thread at a time.
        int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // A failed open can still return a handle. It holds the message, which is copied
            // before the handle is closed.
            std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw StoreError("SQLite: cannot open " + path + ": " + message);
        }
        // The destructor does not run when a constructor throws, so the catch block closes the
        // handle itself.
        try {
            // Writers queue behind each other instead of failing at once.
            sqlite3_busy_timeout(db_, 5000);
            Exec(db_, "PRAGMA journal_mode = WAL");
            // In WAL mode NORMAL syncs at checkpoints instead of at each commit: a power cut may
            // lose the latest posts but does not corrupt the file.
            Exec(db_, "PRAGMA synchronous = NORMAL");
            Exec(db_, "PRAGMA journal_size_limit = 67108864");
        } catch (const StoreError& e) {
            sqlite3_close(db_);
            throw StoreError("SQLite: cannot open " + path + ": " + e.what());
        }
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close(db_); }
    operator sqlite3*() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// The first connection brings the schema up to date before any statement is prepared on it.
Database& Migrated(Database& db, bool migrate) {
    if (migrate) Migrate(db);
    return db;
}

}  // namespace

struct SqliteScoreStore::Connection {
    // Members are initialized in the order of their declaration, so post must stay the first
    // statement: its initializer runs the migration before any SQL is prepared.
    Connection(const std::string& path, bool migrate)
        : db(path), post(Migrated(db, migrate), kPostSql), world(db, kWorldSql),
          country(db, kCountrySql), multiplayer(db, kMultiplayerSql), ping(db, "SELECT 1") {}
    Database db;  // declared first: the statements finalize before the handle closes
    Statement post, world, country, multiplayer, ping;
};

namespace {

// Reads every row, then resets the statement for the next user of its connection, also when a
// step throws.
std::vector<ScoreRow> ReadRows(Statement& statement) {
    struct EndOnExit {
        Statement& s;
        ~EndOnExit() { s.End(); }
    } end{statement};
    std::vector<ScoreRow> rows;
    while (statement.Step())
        rows.push_back({statement.ColumnText(0), statement.ColumnText(1), statement.ColumnInt(2)});
    return rows;
}

}  // namespace

// Lives on the stack of Post() and refers to the caller's argument. Both stay valid because Post()
// does not return before done is set.
struct SqliteScoreStore::PendingPost {
    const PlayerPost& post;
    std::exception_ptr error;
    bool done = false;
};

namespace {

// WAL pages after which the log is copied back into the database file.
constexpr int kCheckpointPages = 1000;

}  // namespace

SqliteScoreStore::SqliteScoreStore(const std::string& path, std::size_t connections) {
    writer_ = std::make_unique<Connection>(path, true);
    checkpointer_ = std::make_unique<Connection>(path, false);
    // Zero would leave the reads no connection to borrow.
    if (connections == 0) connections = 1;
    for (std::size_t i = 0; i < connections; ++i) pool_.Add(std::make_unique<Connection>(path, false));
    // Checkpoints fsync the database file, which can take tens of milliseconds; done by the
    // writer they would stall every queued post, so another thread does them alongside.
    sqlite3_wal_hook(
        writer_->db,
        [](void* self, sqlite3*, const char*, int pages) {
            // Runs on the writer thread right after a commit, so it only raises a flag. The count
            // covers the whole log, not the last commit: 999 pages ask for nothing, 1000 do.
            // Setting a hook also replaces SQLite's automatic checkpoint on this connection.
            if (pages >= kCheckpointPages) static_cast<SqliteScoreStore*>(self)->WantCheckpoint();
            return SQLITE_OK;
        },
        this);
    // Started last, because both loops use the connections opened above.
    writerThread_ = std::thread([this] { WriteLoop(); });
    checkpointThread_ = std::thread([this] { CheckpointLoop(); });
}

// The writer stops first, after writing the posts still queued. Its commits can still ask for a
// checkpoint, so the other thread is stopped only after that.
SqliteScoreStore::~SqliteScoreStore() {
    {
        // Setting the flag under the lock keeps the writer from missing the wakeup between testing
        // its condition and going to sleep.
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    writerThread_.join();
    {
        std::lock_guard lock(checkpointMutex_);
        checkpointStop_ = true;
    }
    checkpointWanted_.notify_all();
    checkpointThread_.join();
}

void SqliteScoreStore::WantCheckpoint() {
    {
        std::lock_guard lock(checkpointMutex_);
        // A flag, not a counter: requests made before the thread wakes merge into one checkpoint.
        checkpointDue_ = true;
    }
    checkpointWanted_.notify_one();
}

void SqliteScoreStore::CheckpointLoop() {
    for (;;) {
        {
            std::unique_lock lock(checkpointMutex_);
            checkpointWanted_.wait(lock, [this] { return checkpointStop_ || checkpointDue_; });
            if (checkpointStop_) return;
            // Cleared before the checkpoint runs, so a request that arrives meanwhile starts
            // another round.
            checkpointDue_ = false;
        }
        // Passive: copies what it can without waiting for or blocking the writer and readers.
        sqlite3_wal_checkpoint_v2(checkpointer_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

void SqliteScoreStore::Post(const PlayerPost& post) {
    PendingPost pending{post};
    {
        std::unique_lock lock(queueMutex_);
        queue_.push_back(&pending);
        queued_.notify_one();
        // All callers share written_, so a wakeup may be meant for another post; each one checks
        // its own done.
        written_.wait(lock, [&] { return pending.done; });
    }
    if (pending.error) std::rethrow_exception(pending.error);
}

void SqliteScoreStore::WriteLoop() {
    for (;;) {
        std::vector<PendingPost*> batch;
        {
            std::unique_lock lock(queueMutex_);
            queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and every post answered
            // Empties the queue under the lock; the writing happens outside it, so callers can go
            // on queueing. If three posts arrive during one commit, they form the next batch.
            batch.swap(queue_);
        }
        WriteBatch(batch);
        {
            std::lock_guard lock(queueMutex_);
            // Once the lock is released, a caller may return and destroy its PendingPost, so the
            // batch's pointers must not be used after this block.
            for (PendingPost* pending : batch) pending->done = true;
        }
        written_.notify_all();
    }
}

namespace {

// Outside a transaction the step commits by itself. The upsert returns no rows, so one step
// finishes it.
void RunPost(Statement& s, const PlayerPost& post) {
    s.Begin();
    s.Text(1, post.table);
    s.Text(2, post.idUser);
    s.Text(3, post.name);
    s.Text(4, post.avatar);
    s.Text(5, post.country);
    s.Int(6, post.score);
    s.Int(7, post.postedAtMicros);
    s.Int(8, post.win);
    s.Int(9, post.lose);
    s.Int(10, post.fail);
    try {
        s.Step();
    } catch (...) {
        // Drops the bindings, which point into the caller's post, and leaves the statement idle
        // for the rollback or the next post.
        s.End();
        throw;
    }
    s.End();
}

}  // namespace

void SqliteScoreStore::WriteBatch(const std::vector<PendingPost*>& batch) {
    sqlite3* db = writer_->db;
    // A lone post needs no explicit transaction, as its single statement is one already.
    if (batch.size() > 1) {
        try {
            Exec(db, "BEGIN IMMEDIATE");
            for (PendingPost* pending : batch) RunPost(writer_->post, pending->post);
            Exec(db, "COMMIT");
            return;
        } catch (const StoreError&) {
            // Undoes the posts that did succeed, so the retry below does not add their wins and
            // losses twice. The result is ignored because BEGIN itself may have failed, leaving
            // nothing to roll back.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    // Alone, or after a failed batch: each post in its own transaction, so one failure
    // fails only its own request.
    for (PendingPost* pending : batch) {
        try {
            RunPost(writer_->post, pending->post);
        } catch (...) {
            pending->error = std::current_exception();
        }
    }
}

std::vector<ScoreRow> SqliteScoreStore::World(std::string_view table, int limit, std::string_view leaveOut) {
    auto connection = pool_.Acquire();
    Statement& s = connection->world;
    s.Begin();
    s.Text(1, table);
    s.Int(2, limit);
    s.Text(3, leaveOut);
    // ReadRows copies the rows and clears the bindings before returning, so no pointer to the
    // arguments stays in the statement.
    return ReadRows(s);
}

std::vector<ScoreRow> SqliteScoreStore::Country(std::string_view table, std::string_view country, int limit,
                                                std::string_view leaveOut) {
    auto connection = pool_.Acquire();
    Statement& s = connection->country;
    s.Begin();
    s.Text(1, table);
    s.Text(2, country);
    s.Int(3, limit);
    s.Text(4, leaveOut);
    return ReadRows(s);
}

std::vector<ScoreRow> SqliteScoreStore::Multiplayer(std::string_view table, int limit) {
    auto connection = pool_.Acquire();
    Statement& s = connection->multiplayer;
    s.Begin();
    s.Text(1, table);
    s.Int(2, limit);
    return ReadRows(s);
}

// SELECT 1 touches no table: true means that a connection could be borrowed and runs statements,
// not that a post would succeed.
bool SqliteScoreStore::Ping() {
    auto connection = pool_.Acquire();
    Statement& s = connection->ping;
    try {
        s.Begin();
        bool ok = s.Step();
        s.End();
        return ok;
    } catch (const StoreError&) {
        s.End();
        return false;
    }
}

}  // namespace rl::server
