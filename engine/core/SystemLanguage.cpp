/*
 * Maps language values to names and back, and picks a language from a POSIX-style locale string.
 * Names are found by position in a table that runs parallel to the enum, so the same index serves
 * both directions. A locale is cut down to lower-case subtags; the first selects the language
 * through a code table, and Chinese goes on to examine the script and region subtags. The tables
 * are constant and no state is kept between calls.
 */
#include "engine/core/SystemLanguage.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {
// ToString indexes this by the enum's numeric value and ParseSystemLanguage casts an index back,
// so the order must match the enum. "Unknown" must stay last, since it is the fallback taken with
// back().
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

// ISO 639 codes (and the old ones glibc still knows) for every language the enum has.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Changes ASCII letters only and ignores the process locale, so matching gives the same result
// under any system setting; other bytes pass unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The first subtag that decides wins, so "zh-Hant-CN" is Traditional although its region alone
// would say Simplified. Expects lower-case subtags; the leading "zh" matches nothing and is passed
// over.
SystemLanguage Chinese(const std::vector<std::string>& subtags) {
    for (const auto& tag : subtags) {
        if (tag == "hans" || tag == "cn" || tag == "sg") return SystemLanguage::ChineseSimplified;
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return SystemLanguage::ChineseTraditional;
    }
    // Neither script nor a listed region was given, as in plain "zh".
    return SystemLanguage::Chinese;
}
} // namespace

std::string_view ToString(SystemLanguage language) {
    // A negative value turns into a huge index here, so it too falls back to "Unknown".
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

// Ignores case but needs the whole name: "german" is found, " German" is not. "unknown" is a name
// in the table, so it returns a value and not nullopt.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    std::string wanted = Lower(name);
    for (size_t i = 0; i < kNames.size(); ++i)
        if (Lower(kNames[i]) == wanted) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

// Example: "de_AT.UTF-8" is cut to "de_AT", split into "de" and "at", and gives German.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // LANGUAGE may list several ("fr:en"): the first is the wanted one.
    locale = locale.substr(0, locale.find(':'));
    // Drop ".UTF-8" and "@euro" style suffixes.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Tested after the suffixes are gone, so "C.UTF-8" counts as "C". The comparison is
    // case-sensitive.
    if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::English;

    std::vector<std::string> subtags;
    size_t start = 0;
    // Splits at '_' and '-': "zh-Hant_TW" gives "zh", "hant", "tw". After the last subtag start
    // becomes size + 1, which ends the loop; a trailing separator adds an empty subtag.
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) end = locale.size();
        subtags.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    // The locale is not empty here, so the loop has stored at least one subtag.
    const std::string& code = subtags.front();
    // "zh" has no entry in kCodes and must be caught before the table scan.
    if (code == "zh") return Chinese(subtags);
    // The region plays no part here: "pt_BR" and "pt_PT" both give Portuguese.
    for (const auto& [iso, language] : kCodes)
        if (iso == code) return language;
    return SystemLanguage::Unknown;
}

} // namespace engine
