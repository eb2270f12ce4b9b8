#pragma once
// The store behind AllLanguages: every text key with its eleven texts (or, for the keys that describe
// several items, one set of eleven texts per item), kept in the order the keys were added.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rl {

class LanguageTable {
public:
    static constexpr int kLanguageCount = 11;
    using Texts = std::array<std::string, kLanguageCount>;
    using Literals = std::array<std::string_view, kLanguageCount>;

    // Adding a key twice replaces its texts but keeps its first place in the order.
    void Add(std::string_view key, const Literals& texts);
    void Add(std::string_view key, Texts texts);
    void AddNested(std::string_view key, std::vector<Texts> items);
    void AddNested(std::string_view key, const std::vector<Literals>& items);

    // Null when the key is unknown (or of the other kind).
    const Texts* Find(std::string_view key) const;
    const std::vector<Texts>* FindNested(std::string_view key) const;
    // Every key, flat and nested, in the order added.
    const std::vector<std::string>& keys() const { return keys_; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void Remember(std::string_view key);

    std::vector<std::string> keys_;
    std::unordered_map<std::string, Texts, Hash, std::equal_to<>> flat_;
    std::unordered_map<std::string, std::vector<Texts>, Hash, std::equal_to<>> nested_;
};

// The tables of each screen group, added in key-list order (menu, play, hero, top, shop, other, notifi).
namespace language_tables {
void AddMenu(LanguageTable& table);
void AddPlay(LanguageTable& table);
void AddHero(LanguageTable& table);
void AddTopShop(LanguageTable& table);
void AddOther(LanguageTable& table);
}  // namespace language_tables

}  // namespace rl
