/*
 * Turns a locale name into a SystemLanguage. Detection takes the first environment variable that
 * holds a value and parses it; the parser cuts off the language code and looks it up in a table.
 * Chinese is settled before the lookup, since its script depends on what follows the code.
 * Anything unrecognised ends as Unknown.
 */
#include "platform/engine/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace Platform::Engine {
namespace {

// Codes are matched whole and in lower case; several may share one value, as `he` and the older
// `iw` do.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},     {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},  {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    {"hi", SystemLanguage::Hindi},      {"zh", SystemLanguage::ChineseSimplified},
};

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Without a separator `end` is npos and substr keeps the whole string: "en_US.UTF-8" gives
    // "en", and "fr" stays "fr".
    const auto end = locale.find_first_of("_.@-");
    const std::string_view language = locale.substr(0, end);
    if (language == "zh") {
        const std::string_view rest = end == std::string_view::npos ? std::string_view{} : locale.substr(end + 1);
        // Only the start of the remainder is compared, so an encoding may follow: "zh_TW.UTF-8"
        // leaves "TW.UTF-8" and gives ChineseTraditional, while "zh_CN" and plain "zh" fall
        // through to ChineseSimplified.
        for (std::string_view traditional : {"TW", "HK", "MO", "Hant"}) {
            if (rest.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    for (const auto& [code, value] : kCodes) {
        if (code == language) return value;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage DetectSystemLanguage() {
    // The order is the precedence, and an empty variable counts as unset. The first one with a
    // value decides alone: LC_ALL set to "C" gives Unknown even when LANG is "de_DE".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace Platform::Engine
