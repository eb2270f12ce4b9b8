/*
 * Holds the saved entries in memory and writes changes out on Save(). Reads come from entries; a
 * write or deletion alters entries at once and is also noted in pending, which Save() hands to the
 * backend as one commit. The backend is opened on first use, with a memory backend standing in
 * when the file cannot be opened. Close() saves and empties the state, and a later access opens
 * the store again.
 */
#include "platform/storage/key_value_store.h"

#include <map>
#include <optional>

#include "platform/app/application.h"
#include "platform/debug/log.h"
#include "platform/storage/memory_key_value_backend.h"
#include "platform/storage/sqlite_key_value_backend.h"

namespace rl {

struct KeyValueStore::State {
    std::unique_ptr<KeyValueBackend> backend;
    std::map<std::string, StoredValue, std::less<>> entries;
    // An empty optional means the key is to be deleted. A key has one slot here, so its latest
    // change wins.
    std::map<std::string, std::optional<StoredValue>, std::less<>> pending;
    bool pendingClear = false;

    void Load(std::unique_ptr<KeyValueBackend> b) {
        backend = std::move(b);
        entries = backend->ReadAll();
        pending.clear();
        pendingClear = false;
    }
    KeyValueBackend& Backend() {
        if (!backend) {
            std::unique_ptr<KeyValueBackend> b;
            if (Application::EnsureDataPath())
                b = SqliteKeyValueBackend::Open(DefaultFilePath());
            else
                Log::Error("saved data: cannot create the data folder " + Application::persistentDataPath() +
                           "; progress is kept in memory only this session");
            // Covers both a data folder that could not be created and an Open() that returned
            // nothing.
            if (!b) b = std::make_unique<MemoryKeyValueBackend>();
            Load(std::move(b));
        }
        return *backend;
    }
    void Put(std::string_view key, StoredValue v) {
        // Has to come first: opening the backend replaces entries and clears pending, which would
        // wipe a change made before it.
        Backend();
        std::string k(key);
        entries.insert_or_assign(k, v);
        pending[std::move(k)].emplace(std::move(v));
    }
    void Erase(std::string_view key) {
        Backend();
        if (auto it = entries.find(key); it != entries.end()) entries.erase(it);
        // Noted even for a key not in entries. Setting and then deleting a key before a Save()
        // leaves one deletion.
        pending[std::string(key)].reset();
    }
    const StoredValue* Find(std::string_view key) {
        Backend();
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
};

KeyValueStore::State& KeyValueStore::S() {
    static State s;
    return s;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    S().Put(key, StoredValue(std::string(value)));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    const StoredValue* v = S().Find(key);
    // A missing key and a key holding an integer both give the default; nothing is converted.
    if (const std::string* s = v ? std::get_if<std::string>(v) : nullptr) return *s;
    return std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    S().Put(key, StoredValue(value));
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    const StoredValue* v = S().Find(key);
    if (const int* n = v ? std::get_if<int>(v) : nullptr) return *n;
    return defaultValue;
}

bool KeyValueStore::HasKey(std::string_view key) {
    return S().Find(key) != nullptr;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    S().Erase(key);
}

void KeyValueStore::DeleteAll() {
    State& s = S();
    s.Backend();
    s.entries.clear();
    // Earlier changes are void once everything goes. DeleteAll() followed by SetInt("a", 1) leaves
    // the clear flag and one change, so Save() removes all keys and then writes a.
    s.pending.clear();
    s.pendingClear = true;
}

bool KeyValueStore::Save() {
    State& s = S();
    KeyValueBackend& b = s.Backend();
    if (s.pending.empty() && !s.pendingClear) return true;
    std::vector<KeyValueChange> changes;
    changes.reserve(s.pending.size());
    for (const auto& [k, v] : s.pending) changes.push_back({k, v});
    std::string error;
    if (!b.Commit(s.pendingClear, changes, error)) {
        Log::Error("saved data: writing " + b.Describe() + " failed: " + error + "; will try again at the next save");
        return false;
    }
    // Reached only after a successful commit; a failed one returns above and keeps the changes for
    // the next Save().
    s.pending.clear();
    s.pendingClear = false;
    return true;
}

void KeyValueStore::UseBackend(std::unique_ptr<KeyValueBackend> backend) {
    if (!backend) backend = std::make_unique<MemoryKeyValueBackend>();
    // Load() discards unsaved changes, so call Save() before switching if they matter.
    S().Load(std::move(backend));
}

void KeyValueStore::UseMemory() {
    UseBackend(std::make_unique<MemoryKeyValueBackend>());
}

void KeyValueStore::Close() {
    State& s = S();
    // Tests the pointer itself, since Backend() would open a store just to close it.
    if (!s.backend) return;
    Save();
    s.backend.reset();
    s.entries.clear();
    s.pending.clear();
    s.pendingClear = false;
}

std::string KeyValueStore::DefaultFilePath() {
    return Application::persistentDataPath() + "/" + kFileName;
}

std::string KeyValueStore::Describe() {
    return S().Backend().Describe();
}

bool KeyValueStore::hasPendingChanges() {
    return !S().pending.empty() || S().pendingClear;
}

}  // namespace rl
