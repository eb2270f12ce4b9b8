#pragma once
// Where the key-value store keeps its entries: an SQLite file in the data folder, or memory.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rl {

// A stored value: a 32-bit integer or a text. A key holds one kind at a time.
using StoredValue = std::variant<int, std::string>;

// One pending change: a value to write, or nothing to delete the key.
struct KeyValueChange {
    std::string key;
    std::optional<StoredValue> value;
};

class KeyValueBackend {
public:
    virtual ~KeyValueBackend() = default;
    // Every stored entry, read once when the store is opened.
    virtual std::map<std::string, StoredValue, std::less<>> ReadAll() = 0;
    // Applies the changes (after removing every key when clearAll) as one durable transaction:
    // all of them or, on failure, none (false with the reason in `error`).
    virtual bool Commit(bool clearAll, const std::vector<KeyValueChange>& changes, std::string& error) = 0;
    // Where the entries live, for log lines ("memory" for the in-memory backend).
    virtual std::string Describe() const = 0;
};

}  // namespace rl
