/*
 * Looks up the player's texts by key and language, and answers questions about the languages
 * themselves. The lookups go through Tables(), which fills one LanguageTable from the screen
 * groups and keeps it for the rest of the run. Flat keys and keys with items have separate
 * lookups, and a miss hands back the key. The language lists are parallel arrays, so one index has
 * to mean the same language in all of them and in each row of the table.
 */
#include "localization/all_languages.h"

#include "core/modules.h"
#include "localization/language_table.h"

namespace rl {

const std::array<std::string_view, AllLanguages::kLanguageCount> AllLanguages::listLanguage{
    "English", "Русский", "Français", "Deutsche", "Español",   "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
const std::array<std::string_view, AllLanguages::kLanguageCount> AllLanguages::listLangShort{
    "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
const std::array<bool, AllLanguages::kLanguageCount> AllLanguages::listSupport{true, true, true, true, true, true,
                                                                               true, true, true, true, true};

// Looks the text up when it is called, so initialising this variable doesn't build the tables.
std::function<std::string(int)> AllLanguages::topNoNameText = [](int index) {
    return std::string(AllLanguages::Text("topNoName", index));
};

namespace {

static_assert(LanguageTable::kLanguageCount == AllLanguages::kLanguageCount);

// Built on first use, so composed texts (the invite note's coins per friend) take the values the
// game has by then.
const LanguageTable& Tables() {
    // The order of these calls is the order of the groups in Keys().
    static const LanguageTable table = [] {
        LanguageTable t;
        language_tables::AddMenu(t);
        language_tables::AddPlay(t);
        language_tables::AddHero(t);
        language_tables::AddTopShop(t);
        language_tables::AddOther(t);
        return t;
    }();
    return table;
}

// Sends -1, which IndexOfShort returns for an unknown code, and 11, one past the end, to slot 0.
size_t LanguageSlot(int index) {
    return index >= 0 && index < AllLanguages::kLanguageCount ? static_cast<size_t>(index) : 0;
}

}  // namespace

std::string_view AllLanguages::Text(std::string_view key, int indexLanguage) {
    const Texts* texts = Tables().Find(key);
    return texts ? std::string_view((*texts)[LanguageSlot(indexLanguage)]) : key;
}

std::string_view AllLanguages::Text(std::string_view key) { return Text(key, Modules::indexLanguage); }

std::string_view AllLanguages::Text(std::string_view key, int item, int indexLanguage) {
    const std::vector<Texts>* items = Tables().FindNested(key);
    // With the ten hoverboards of heroInfoHoverboard, items 0 to 9 give a profile, while -1 and 10
    // give back the key.
    if (!items || item < 0 || static_cast<size_t>(item) >= items->size()) return key;
    return (*items)[static_cast<size_t>(item)][LanguageSlot(indexLanguage)];
}

const AllLanguages::Texts* AllLanguages::Entries(std::string_view key) { return Tables().Find(key); }

const std::vector<AllLanguages::Texts>* AllLanguages::NestedEntries(std::string_view key) {
    return Tables().FindNested(key);
}

const std::vector<std::string>& AllLanguages::Keys() { return Tables().keys(); }

bool AllLanguages::IsTextOf(std::string_view key, std::string_view text) {
    const Texts* texts = Tables().Find(key);
    if (!texts) return false;
    // Compares whole strings exactly: "Cancel" is a text of menuCancel, "CANCEL" is not.
    for (const std::string& t : *texts)
        if (t == text) return true;
    return false;
}

int AllLanguages::IndexOfShort(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (listLangShort[i] == code) return i;
    return -1;
}

std::string_view AllLanguages::ShortAt(int index) {
    return index >= 0 && index < kLanguageCount ? listLangShort[index] : listLangShort[0];
}

bool AllLanguages::IsSupported(int index) {
    return index >= 0 && index < kLanguageCount && listSupport[index];
}

}  // namespace rl
