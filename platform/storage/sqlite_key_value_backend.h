#pragma once
// The key-value store's file: one SQLite database (WAL, synchronous=FULL) with a single table.
// Opening checks the file; a damaged or unreadable file is renamed aside with a time stamp and
// a fresh file takes its place, so the game starts from defaults and the old file is kept.
#include <memory>
#include <string>

#include "platform/storage/key_value_backend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rl {

class SqliteKeyValueBackend : public KeyValueBackend {
public:
    // Opens or creates the store at `path`. Null only when no usable file can be had there (the
    // folder is not writable, the file is held by another process, or a damaged file could not be
    // moved aside); the reason is logged.
    static std::unique_ptr<SqliteKeyValueBackend> Open(const std::string& path);
    ~SqliteKeyValueBackend() override;
    SqliteKeyValueBackend(const SqliteKeyValueBackend&) = delete;
    SqliteKeyValueBackend& operator=(const SqliteKeyValueBackend&) = delete;

    std::map<std::string, StoredValue, std::less<>> ReadAll() override;
    bool Commit(bool clearAll, const std::vector<KeyValueChange>& changes, std::string& error) override;
    std::string Describe() const override { return path_; }

    // The name a damaged file at `path` is moved to: path + ".damaged-YYYYMMDD-HHMMSS" (local
    // time), with "-2", "-3" … appended when that name is taken.
    static std::string AsideName(const std::string& path);

private:
    enum class OpenResult { Ok, Damaged, Unavailable };
    SqliteKeyValueBackend(std::string path, sqlite3* db);
    static OpenResult TryOpen(const std::string& path, std::unique_ptr<SqliteKeyValueBackend>& out, std::string& why);
    bool Prepare(std::string& why);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* del_ = nullptr;
    std::map<std::string, StoredValue, std::less<>> initial_;  // read while checking the file
};

}  // namespace rl
