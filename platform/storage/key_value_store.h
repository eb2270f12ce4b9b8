#pragma once
// The engine's key-value store: integers and texts under text keys, read from memory, written
// to the backend only by Save(), which commits every change since the last Save() as one durable
// transaction. The default backend is the SQLite file kFileName in Application::persistentDataPath(),
// opened on first use; when no file can be used the store lives in memory for the session.
// Game thread only.
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/key_value_backend.h"

namespace rl {

class KeyValueStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    static void SetString(std::string_view key, std::string_view value);
    // The text under key; `defaultValue` when the key is absent or holds an integer.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    // The integer under key; `defaultValue` when the key is absent or holds a text.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Commits the changes made since the last Save() in one transaction. False when the backend
    // refused (logged); the changes stay pending and go with the next Save().
    static bool Save();

    // Replaces the backend (unsaved changes are dropped) and reads its entries.
    static void UseBackend(std::unique_ptr<KeyValueBackend> backend);
    // A fresh, empty in-memory store: what each test starts from.
    static void UseMemory();
    // Saves and releases the backend; the next use opens the default file again.
    static void Close();
    // The default file: persistentDataPath()/kFileName.
    static std::string DefaultFilePath();
    // Where the current entries live ("memory", or the file's path); opens the store if needed.
    static std::string Describe();
    static bool hasPendingChanges();

private:
    struct State;
    static State& S();
};

}  // namespace rl
