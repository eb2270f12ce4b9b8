#pragma once
// The null backend: entries live in memory and die with the backend. Used by tests and as the
// fallback when the data folder cannot hold a store file.
#include "platform/storage/key_value_backend.h"

namespace rl {

class MemoryKeyValueBackend : public KeyValueBackend {
public:
    std::map<std::string, StoredValue, std::less<>> ReadAll() override { return entries_; }
    bool Commit(bool clearAll, const std::vector<KeyValueChange>& changes, std::string& error) override;
    std::string Describe() const override { return "memory"; }

    // Number of successful commits, so tests can count flushes.
    int commitCount() const { return commits_; }
    // Makes every later commit fail (tests of the store's retry).
    void SetFailCommits(bool fail) { failCommits_ = fail; }

private:
    std::map<std::string, StoredValue, std::less<>> entries_;
    int commits_ = 0;
    bool failCommits_ = false;
};

}  // namespace rl
