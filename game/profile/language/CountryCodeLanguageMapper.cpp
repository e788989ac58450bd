/*
 * Turns culture codes into the game's languages, and languages or codes into names for display,
 * keeping no state between calls. A code goes through the platform's culture lookup, and the
 * two-letter language of the culture found picks a SoviLanguage from a small table. In the other
 * direction a language picks a display culture, whose native name is returned with its first
 * letter raised. A failed lookup gives SoviLanguage::Unknown or the text "Unknown".
 */
#include "game/profile/language/CountryCodeLanguageMapper.h"

#include <array>
#include <utility>

namespace Game {
namespace {

// The display culture of each language with level content; every other language uses "en".
const char* MapperDisplayCulture(SoviLanguage language) {
    switch (language) {
        case SoviLanguage::French: return "fr";
        case SoviLanguage::German: return "de";
        case SoviLanguage::Hungarian: return "hu";
        case SoviLanguage::Indonesian: return "id";
        case SoviLanguage::Italian: return "it";
        case SoviLanguage::Polish: return "pl";
        case SoviLanguage::PortuguesePortugal: return "pt-PT";
        case SoviLanguage::Russian: return "ru";
        case SoviLanguage::Spanish: return "es";
        case SoviLanguage::Turkish: return "tr";
        case SoviLanguage::Ukrainian: return "uk";
        case SoviLanguage::Portuguese: return "pt-BR";
        // A language without a case of its own, such as Japanese, takes the English culture's
        // name, so the caller gets no sign that it is unmapped.
        default: return "en";
    }
}

}  // namespace

SoviLanguage CountryCodeLanguageMapper::GetSystemLanguage(std::string_view countryCode) {
    const auto culture = Platform::Engine::CultureInfo::Find(countryCode);
    return culture.has_value() ? MapCultureInfoToSystemLanguage(*culture) : SoviLanguage::Unknown;
}

SoviLanguage CountryCodeLanguageMapper::MapCultureInfoToSystemLanguage(const Platform::Engine::CultureInfo& cultureInfo) {
    static constexpr std::array<std::pair<std::string_view, SoviLanguage>, 13> codes{{
        {"en", SoviLanguage::English},    {"es", SoviLanguage::Spanish},   {"ru", SoviLanguage::Russian},
        {"tr", SoviLanguage::Turkish},    {"uk", SoviLanguage::Ukrainian}, {"pl", SoviLanguage::Polish},
        {"pt", SoviLanguage::PortuguesePortugal}, {"de", SoviLanguage::German}, {"it", SoviLanguage::Italian},
        {"fr", SoviLanguage::French},     {"br", SoviLanguage::Portuguese}, {"hu", SoviLanguage::Hungarian},
        {"id", SoviLanguage::Indonesian},
    }};
    for (const auto& [code, language] : codes) {
        // Only the two-letter language is compared, so a culture with "pt" gives
        // PortuguesePortugal whatever its region.
        if (cultureInfo.TwoLetterIsoLanguageName == code) return language;
    }
    return SoviLanguage::Unknown;
}

std::string CountryCodeLanguageMapper::GetLocalizedName(SoviLanguage language) {
    return GetLocalizedName(language, Platform::Engine::CultureInfo::Current());
}

std::string CountryCodeLanguageMapper::GetLocalizedName(SoviLanguage language, const Platform::Engine::CultureInfo& currentCulture) {
    const auto culture = Platform::Engine::CultureInfo::Find(MapperDisplayCulture(language));
    if (!culture.has_value()) return "Unknown";
    // The casing follows the current culture, not the named one: under Turkish rules "italiano"
    // starts with a dotted capital İ.
    return currentCulture.UpperFirst(culture->NativeName);
}

std::string CountryCodeLanguageMapper::GetLocalizedName(std::string_view countryCode) {
    const auto culture = Platform::Engine::CultureInfo::Find(countryCode);
    return culture.has_value() ? culture->DisplayName : "Unknown";
}

}  // namespace Game
