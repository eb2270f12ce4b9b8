/*
 * Keeps texts by key in two maps, flat and nested, with a separate vector for the order of the
 * keys. Each add records the key, removes it from the other map and then stores the texts, so a
 * key is in one map at a time. Texts given as views are copied into owned strings first.
 */
#include "localization/language_table.h"

#include <algorithm>

namespace rl {
namespace {

LanguageTable::Texts Own(const LanguageTable::Literals& texts) {
    LanguageTable::Texts out;
    for (size_t i = 0; i < texts.size(); ++i) out[i] = std::string(texts[i]);
    return out;
}

}  // namespace

void LanguageTable::Remember(std::string_view key) {
    // A linear search through the keys so far; it costs time on each add, not on lookups.
    if (std::find(keys_.begin(), keys_.end(), key) == keys_.end()) keys_.emplace_back(key);
}

void LanguageTable::Add(std::string_view key, const Literals& texts) { Add(key, Own(texts)); }

void LanguageTable::Add(std::string_view key, Texts texts) {
    Remember(key);
    // Without this, a key that used to list items would be answered by both Find and FindNested.
    nested_.erase(std::string(key));
    flat_.insert_or_assign(std::string(key), std::move(texts));
}

void LanguageTable::AddNested(std::string_view key, std::vector<Texts> items) {
    Remember(key);
    flat_.erase(std::string(key));
    nested_.insert_or_assign(std::string(key), std::move(items));
}

void LanguageTable::AddNested(std::string_view key, const std::vector<Literals>& items) {
    std::vector<Texts> owned;
    owned.reserve(items.size());
    for (const Literals& item : items) owned.push_back(Own(item));
    AddNested(key, std::move(owned));
}

const LanguageTable::Texts* LanguageTable::Find(std::string_view key) const {
    // The transparent hash and comparison let find take the view without building a std::string.
    // The pointer returned below survives later adds of other keys, as unordered_map doesn't move
    // its elements.
    auto it = flat_.find(key);
    return it == flat_.end() ? nullptr : &it->second;
}

const std::vector<LanguageTable::Texts>* LanguageTable::FindNested(std::string_view key) const {
    auto it = nested_.find(key);
    return it == nested_.end() ? nullptr : &it->second;
}

}  // namespace rl
