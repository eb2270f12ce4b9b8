/*
 * Keeps the entries in one SQLite table and checks the file before relying on it. Open() lets
 * TryOpen() sort the outcome into usable, damaged or unavailable; only a damaged file is renamed
 * away, and then TryOpen() runs once more on the free path. ReadAll() and Commit() share the
 * connection that came out of this, and Commit() reuses the two statements made by Prepare().
 * SQLite keeps just the latest error text per connection, so a message has to be fetched before
 * the connection is used again or closed.
 */
#include "platform/storage/sqlite_key_value_backend.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/debug/log.h"

namespace rl {
namespace {

namespace fs = std::filesystem;

// Looks at the name itself without following links, so a dangling symlink counts as present.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// sqlite3_open_v2 can leave a null handle when memory runs out; the text then comes from the code
// alone.
std::string Message(sqlite3* db, int rc) {
    std::string m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return m + " (code " + std::to_string(rc) + ")";
}

// Busy, locked, full or out of memory say nothing about the file itself: never move it aside for those.
bool IsTransient(int rc) {
    // The low byte is the primary code and extended codes add detail above it:
    // SQLITE_BUSY_SNAPSHOT, 517, becomes 5, which is SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_FULL || primary == SQLITE_NOMEM;
}

bool Exec(sqlite3* db, const char* sql, int& rc) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK;
}

// The first column of the first row of a statement that returns one.
bool Single(sqlite3* db, const char* sql, std::string& out, int& rc) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return false;
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        out = v ? v : "";
    }
    // Released before rc is examined, so a failed step leaks no statement. A query without rows
    // leaves SQLITE_DONE in rc and counts as a failure.
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return false;
    rc = SQLITE_OK;
    return true;
}

// Steps through the whole table. Any code but SQLITE_ROW ends the loop, and only SQLITE_DONE means
// the end was reached; after an error `out` still holds the rows read before it.
bool Query(sqlite3* db, std::map<std::string, StoredValue, std::less<>>& out, int& rc) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) return false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (!k) continue;
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(st, 1);
                if (v < INT_MIN || v > INT_MAX) continue;  // not written by us
                out.insert_or_assign(std::string(k), static_cast<int>(v));
                break;
            }
            case SQLITE_TEXT: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                // The byte count is passed along, so a text containing a NUL keeps its full
                // length.
                out.insert_or_assign(std::string(k), std::string(t, sqlite3_column_bytes(st, 1)));
                break;
            }
            default:
                break;  // other kinds are not ours
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    return true;
}

std::string Stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

SqliteKeyValueBackend::SqliteKeyValueBackend(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

// Finalizing a null statement does nothing, so this also works when Prepare() stopped halfway.
SqliteKeyValueBackend::~SqliteKeyValueBackend() {
    sqlite3_finalize(put_);
    sqlite3_finalize(del_);
    sqlite3_close_v2(db_);
}

std::string SqliteKeyValueBackend::AsideName(const std::string& path) {
    const std::string base = path + ".damaged-" + Stamp();
    std::string name = base;
    // The "-wal" name must be free as well, because Open() moves the log there under the same
    // suffix and a rename may replace an existing file.
    for (int n = 2; Exists(name) || Exists(name + "-wal"); ++n) name = base + "-" + std::to_string(n);
    return name;
}

bool SqliteKeyValueBackend::Prepare(std::string& why) {
    int rc = sqlite3_prepare_v2(db_,
                                "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                                "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                -1, &put_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del_, nullptr);
    if (rc != SQLITE_OK) why = Message(db_, rc);
    return rc == SQLITE_OK;
}

SqliteKeyValueBackend::OpenResult SqliteKeyValueBackend::TryOpen(const std::string& path,
                                                                 std::unique_ptr<SqliteKeyValueBackend>& out,
                                                                 std::string& why) {
    // Has to be asked before opening, which may create the file.
    const bool existed = Exists(path);
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The message is read before the close, since it lives in the connection. A file that was not
    // there before cannot be damaged, so its failures come back as Unavailable and nothing is
    // moved aside.
    auto fail = [&](int code) {
        why = Message(db, code);
        sqlite3_close_v2(db);
        if (IsTransient(code) || !existed) return OpenResult::Unavailable;
        return OpenResult::Damaged;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db, 1000);

    // Everything up to the verdict only reads, so a file that turns out damaged is moved aside as it was.
    // quick_check reads every page: a torn or foreign file shows up here, not in the middle of a run.
    std::string verdict;
    if (!Single(db, "PRAGMA quick_check", verdict, rc)) return fail(rc);
    if (verdict != "ok") {
        why = "integrity check: " + verdict;
        sqlite3_close_v2(db);
        return OpenResult::Damaged;
    }
    std::string ours, tables;
    if (!Single(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", ours, rc) ||
        !Single(db, "SELECT count(*) FROM sqlite_master", tables, rc))
        return fail(rc);
    // An empty database gives "0" and "0" and goes on to get its table below; "0" and "5" means
    // someone else's schema.
    if (ours == "0" && tables != "0") {
        why = "a database of something else";
        sqlite3_close_v2(db);
        return OpenResult::Damaged;
    }
    // The rows are thrown away: the read only proves that the table has the expected columns and
    // can be walked to its end.
    std::map<std::string, StoredValue, std::less<>> probe;
    if (ours != "0" && !Query(db, probe, rc)) return fail(rc);

    if (!Exec(db, "PRAGMA journal_mode=WAL", rc)) return fail(rc);
    // Unlike the WAL mode, which is stored in the file, this setting belongs to the connection and
    // is needed at each open. With it every commit syncs the log before it returns.
    if (!Exec(db, "PRAGMA synchronous=FULL", rc)) return fail(rc);
    // `value` has no declared type, so SQLite converts nothing: the text "12" stays a text and 12
    // an integer, which Query() tells apart by column type.
    if (!Exec(db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", rc))
        return fail(rc);

    // From here the backend owns db, so the failure path below destroys it instead of calling
    // fail(), which would close the connection a second time.
    std::unique_ptr<SqliteKeyValueBackend> b(new SqliteKeyValueBackend(path, db));
    if (!b->Prepare(why)) {
        b.reset();  // closes db
        return existed ? OpenResult::Damaged : OpenResult::Unavailable;
    }
    out = std::move(b);
    return OpenResult::Ok;
}

std::unique_ptr<SqliteKeyValueBackend> SqliteKeyValueBackend::Open(const std::string& path) {
    std::unique_ptr<SqliteKeyValueBackend> b;
    std::string why;
    OpenResult r = TryOpen(path, b, why);
    if (r == OpenResult::Ok) return b;
    if (r == OpenResult::Unavailable) {
        Log::Error("saved data: cannot use " + path + ": " + why + "; progress is kept in memory only this session");
        return nullptr;
    }
    // Damaged: keep the file for whoever wants to look at it, under a name nothing else uses.
    const std::string aside = AsideName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("saved data file " + path + " is damaged (" + why + ") and could not be moved aside (" +
                   ec.message() + "); progress is kept in memory only this session");
        return nullptr;
    }
    // The log can hold commits not yet copied into the main file, so it has to stay beside the
    // database it belongs to.
    for (const char* side : {"-wal", "-shm"}) {
        std::error_code sideEc;
        if (Exists(path + side)) fs::rename(path + side, aside + side, sideEc);
    }
    Log::Error("saved data file " + path + " is damaged (" + why + "); moved it to " + aside +
               " and starting from defaults");
    why.clear();
    // The path is free now, so this normally creates a new file. There is no third try: any result
    // but Ok ends in memory-only play.
    r = TryOpen(path, b, why);
    if (r == OpenResult::Ok) return b;
    Log::Error("saved data: cannot create " + path + ": " + why + "; progress is kept in memory only this session");
    return nullptr;
}

std::map<std::string, StoredValue, std::less<>> SqliteKeyValueBackend::ReadAll() {
    std::map<std::string, StoredValue, std::less<>> out;
    int rc;
    if (!Query(db_, out, rc)) Log::Error("saved data: reading " + path_ + " failed: " + Message(db_, rc));
    return out;
}

bool SqliteKeyValueBackend::Commit(bool clearAll, const std::vector<KeyValueChange>& changes, std::string& error) {
    int rc;
    // Takes the write lock at once, so a competing writer shows up here, before any change is
    // made.
    if (!Exec(db_, "BEGIN IMMEDIATE", rc)) {
        error = Message(db_, rc);
        return false;
    }
    // Deleting goes first: clearAll with the single change a=1 leaves exactly one row.
    bool ok = !clearAll || Exec(db_, "DELETE FROM prefs", rc);
    for (size_t i = 0; ok && i < changes.size(); ++i) {
        const KeyValueChange& c = changes[i];
        sqlite3_stmt* st = c.value ? put_ : del_;
        // SQLITE_STATIC makes SQLite use the caller's bytes without a copy; `changes` outlives the
        // step, and the bindings are cleared after it.
        sqlite3_bind_text(st, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
        if (c.value) {
            if (const int* n = std::get_if<int>(&*c.value))
                sqlite3_bind_int(st, 2, *n);
            else {
                const std::string& s = std::get<std::string>(*c.value);
                sqlite3_bind_text(st, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        rc = sqlite3_step(st);
        ok = rc == SQLITE_DONE;
        // The statement must be reset before it can be bound again for the next change.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
    if (ok) ok = Exec(db_, "COMMIT", rc);
    if (!ok) {
        // Fetched before the rollback, which would overwrite the connection's error text.
        error = Message(db_, rc);
        int ignored;
        // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is
        // then on again and a ROLLBACK would have no transaction to end.
        if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK", ignored);
    }
    return ok;
}

}  // namespace rl
