/*
 * Maps language numbers to names and two-letter codes through one table, and works back from the
 * POSIX locale variables to a language number. The rows must follow the SystemLanguage values,
 * because both directions use the row's position as the number.
 */
#include "hub/foundation/language_helper.h"

#include <cstdlib>
#include <string>

namespace game::LanguageHelper {

namespace {
struct Entry {
    std::string_view name, code;
};
// Indexed by the language number.
constexpr Entry kLanguages[] = {
    {"Afrikaans", "AF"},
    {"Arabic", "AR"},
    {"Basque", "EU"},
    {"Belarusian", "BY"},
    {"Bulgarian", "BG"},
    {"Catalan", "CA"},
    {"Chinese", "ZH"},
    {"Czech", "CS"},
    {"Danish", "DA"},
    {"Dutch", "NL"},
    {"English", "EN"},
    {"Estonian", "ET"},
    {"Faroese", "FO"},
    {"Finnish", "FI"},
    {"French", "FR"},
    {"German", "DE"},
    {"Greek", "EL"},
    {"Hebrew", "IW"},
    {"Hungarian", "HU"},
    {"Icelandic", "IS"},
    {"Indonesian", "IN"},
    {"Italian", "IT"},
    {"Japanese", "JA"},
    {"Korean", "KO"},
    {"Latvian", "LV"},
    {"Lithuanian", "LT"},
    {"Norwegian", "NO"},
    {"Polish", "PL"},
    {"Portuguese", "PT"},
    {"Romanian", "RO"},
    {"Russian", "RU"},
    {"SerboCroatian", "SH"},
    {"Slovak", "SK"},
    {"Slovenian", "SL"},
    {"Spanish", "ES"},
    {"Swedish", "SV"},
    {"Thai", "TH"},
    {"Turkish", "TR"},
    {"Ukrainian", "UK"},
    {"Vietnamese", "VI"},
    {"ChineseSimplified", "ZH"},
    {"ChineseTraditional", "ZH"},
    {"Unknown", "EN"},
};
constexpr int kCount = static_cast<int>(sizeof(kLanguages) / sizeof(kLanguages[0]));
}  // namespace

// A number outside the table, such as a bad stored value, falls back to EN instead of reading past
// the array.
std::string_view To2LetterISOCode(SystemLanguage language) {
    const int n = static_cast<int>(language);
    return n >= 0 && n < kCount ? kLanguages[n].code : "EN";
}

std::string_view LanguageName(SystemLanguage language) {
    const int n = static_cast<int>(language);
    return n >= 0 && n < kCount ? kLanguages[n].name : "Unknown";
}

SystemLanguage DeviceLanguage() {
    // POSIX order of precedence for the messages locale.
    const char* value = nullptr;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = std::getenv(var);
        // An empty variable counts as unset, so the next one is tried.
        if (value && *value) break;
    }
    if (!value || !*value) return SystemLanguage::Unknown;
    std::string locale(value);
    // es_ES.UTF-8 is cut to es, then raised to ES to match the table; a locale with no separator
    // is kept whole.
    std::string lang = locale.substr(0, locale.find_first_of("_.@-"));
    for (auto& c : lang) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (lang == "ZH") {
        // Taiwan and Hong Kong write traditional characters.
        const bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // These codes differ from the table's own (IW, IN, NO and BY), so the search below would miss
    // them.
    if (lang == "HE") return SystemLanguage::Hebrew;
    if (lang == "ID") return SystemLanguage::Indonesian;
    if (lang == "NB" || lang == "NN") return SystemLanguage::Norwegian;
    if (lang == "BE") return SystemLanguage::Belarusian;
    // Stops before ChineseSimplified at 40, as the last three rows repeat the codes of Chinese and
    // English. A locale such as C matches nothing and gives Unknown.
    for (int n = 0; n < 40; ++n)
        if (kLanguages[n].code == lang) return static_cast<SystemLanguage>(n);
    return SystemLanguage::Unknown;
}

}  // namespace game::LanguageHelper
