/*
 * Applies a batch of changes to a map in memory, or refuses the batch whole while failCommits_ is
 * set, leaving entries and count untouched.
 */
#include "platform/storage/memory_key_value_backend.h"

namespace rl {

bool MemoryKeyValueBackend::Commit(bool clearAll, const std::vector<KeyValueChange>& changes, std::string& error) {
    if (failCommits_) {
        error = "commits are switched off";
        return false;
    }
    // Clearing comes first, so entries set in the same batch survive it.
    if (clearAll) entries_.clear();
    for (const KeyValueChange& c : changes) {
        if (c.value)
            entries_.insert_or_assign(c.key, *c.value);
        else if (auto it = entries_.find(c.key); it != entries_.end())
            entries_.erase(it);
    }
    ++commits_;
    return true;
}

}  // namespace rl
