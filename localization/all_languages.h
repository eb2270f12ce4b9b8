#pragma once
// The game's eleven languages in table order (the index is Modules::indexLanguage): the name each
// is shown by, its short code (the saved "SaveSetLanguage" value, also compared with country
// codes) and whether it can be chosen; and every text the player reads, by text key, in all
// eleven. The text tables are built once, on first use.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

class AllLanguages {
public:
    static constexpr int kLanguageCount = 11;
    static const std::array<std::string_view, kLanguageCount> listLanguage;
    static const std::array<std::string_view, kLanguageCount> listLangShort;
    static const std::array<bool, kLanguageCount> listSupport;

    // Index of a short code ("VN" → 10), -1 when it is not one of ours. Exact match.
    static int IndexOfShort(std::string_view code);
    // The short code at index; "EN" for an index out of range.
    static std::string_view ShortAt(int index);
    // True for an index in range whose language is supported.
    static bool IsSupported(int index);

    static constexpr std::string_view gameName = "Rushline";
    using Texts = std::array<std::string, kLanguageCount>;

    // The text of `key` in a language (an index out of range reads English); the key itself when
    // it is unknown or names a list of items, so a gap shows on screen rather than as a blank. The
    // view stays valid for the whole run (for an unknown key: as long as the caller's key).
    static std::string_view Text(std::string_view key, int indexLanguage);
    // The same in the current language, Modules::indexLanguage.
    static std::string_view Text(std::string_view key);
    // The text of item `item` of a key that lists several (heroInfoHero, shopPackage, …); the key
    // itself when the key or the item is unknown.
    static std::string_view Text(std::string_view key, int item, int indexLanguage);

    // The eleven texts of a key, null when it is unknown or lists items.
    static const Texts* Entries(std::string_view key);
    // The items of a key that lists several, null otherwise.
    static const std::vector<Texts>* NestedEntries(std::string_view key);
    // Every text key, in table order.
    static const std::vector<std::string>& Keys();
    // Whether `text` is the key's text in one of the languages (a button tells its state by its
    // text: is it one of the eleven `menuCancel` texts?).
    static bool IsTextOf(std::string_view key, std::string_view text);

    // The text of `topNoName` (the name of a player who has none) in a language, from the tables;
    // replaceable so tests can tell which language it was asked in.
    static std::function<std::string(int index)> topNoNameText;
};

}  // namespace rl
