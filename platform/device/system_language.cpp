/*
 * Maps locale codes to SystemLanguage values and those values to names. A code is cut at its
 * encoding or modifier, lower-cased and split; the first part is looked up in a table. Only
 * Chinese looks at the remaining parts, to tell the traditional from the simplified script. Codes
 * that are not in the table give Unknown.
 */
#include "platform/device/system_language.h"

#include <array>
#include <cctype>
#include <string>

namespace rl {
namespace {

// Several codes may map to one language, so the table cannot be turned round to get a code from a
// language.
struct CodeEntry {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes, with the old ones some systems still report (iw, in, ji) and the parts of the
// former Serbo-Croatian.
constexpr std::array<CodeEntry, 49> kCodes{{
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
    {"fa", SystemLanguage::Persian},
}};

// Indexed by the enum's numeric value, so the order must match SystemLanguage exactly, with
// Unknown last.
constexpr std::array<std::string_view, 45> kNames{
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Persian",  "Unknown"};
// Catches a language added on one side only. It compares the size, not the order, so two swapped
// names would still compile.
static_assert(kNames.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);

// The cast to unsigned char matters because tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

SystemLanguage SystemLanguageFromCode(std::string_view code) {
    // "de_DE.UTF-8@euro" → "de", "DE"; "zh-Hant-TW" → "zh", "hant", "tw".
    const size_t stop = code.find_first_of(".@");
    // Without a '.' or '@', stop is npos and the whole code is kept.
    const std::string c = Lower(code.substr(0, stop));
    const size_t sep = c.find_first_of("-_");
    // With no separator this is the whole code. An empty code gives an empty lang, which matches
    // no entry and stays Unknown.
    const std::string lang = c.substr(0, sep);
    SystemLanguage found = SystemLanguage::Unknown;
    for (const CodeEntry& e : kCodes)
        if (e.code == lang) found = e.language;
    // Other languages ignore their region, so "pt-BR" is plain Portuguese; a bare "zh" also
    // returns here, as Chinese.
    if (found != SystemLanguage::Chinese || sep == std::string::npos) return found;

    // Chinese: the script decides, else the region (Taiwan, Hong Kong and Macau write traditional).
    std::string rest = c.substr(sep + 1);
    bool traditional = false, simplified = false;
    // Walks the parts between separators. For "hant-tw" the first e is 4 and the part is "hant";
    // for "tw" alone e is 2, b becomes 3 and the loop ends.
    for (size_t b = 0; b <= rest.size();) {
        // After the last separator find_first_of gives npos, and the minimum turns that into the
        // end of the text.
        const size_t e = std::min(rest.find_first_of("-_", b), rest.size());
        const std::string part = rest.substr(b, e - b);
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") traditional = true;
        if (part == "hans" || part == "cn" || part == "sg") simplified = true;
        // A script settles it, so regions after it are not read: "zh-Hans-TW" is simplified in
        // spite of "tw".
        if (part == "hant" || part == "hans") break;
        b = e + 1;
    }
    // Traditional wins when both flags are set, as in "zh-TW-Hans", where the region comes before
    // the script.
    if (traditional) return SystemLanguage::ChineseTraditional;
    if (simplified) return SystemLanguage::ChineseSimplified;
    // Reached when no part is recognised, for example "zh-XX".
    return SystemLanguage::Chinese;
}

// A value outside the enum gives "Unknown" instead of reading past the table; a negative one turns
// into a huge index and ends up there too. The view points at a string literal, so it stays valid
// for the whole run.
std::string_view SystemLanguageName(SystemLanguage language) {
    const auto i = static_cast<size_t>(language);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

}  // namespace rl
