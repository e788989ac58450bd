#pragma once

#include <string>
#include <string_view>

#include "game/profile/language/SoviLanguage.h"
#include "platform/engine/CultureInfo.h"

namespace Game {

// Culture codes to the game's languages, and language names for display, from the platform's
// culture data (platform/engine/CultureInfo.h).
class CountryCodeLanguageMapper {
public:
    CountryCodeLanguageMapper() = delete;

    // The language of the culture of that name ("tr-TR" → Turkish); Unknown for a name that is no
    // known culture, or whose language the game does not map.
    static SoviLanguage GetSystemLanguage(std::string_view countryCode);
    // By the culture's two-letter language code exactly: "en", "es", "ru", "tr", "uk", "pl", "pt"
    // (PortuguesePortugal), "de", "it", "fr", "br" (Portuguese), "hu", "id"; else Unknown.
    static SoviLanguage MapCultureInfoToSystemLanguage(const Platform::Engine::CultureInfo& cultureInfo);
    // The native name of the language's display culture, its first letter upper-cased by the
    // current culture's rules ("Deutsch", "Français"); "Unknown" when the platform lacks it.
    static std::string GetLocalizedName(SoviLanguage language);
    // The same, with the current culture given (the language service's).
    static std::string GetLocalizedName(SoviLanguage language, const Platform::Engine::CultureInfo& currentCulture);
    // The display name of the culture of that name ("French (France)"); "Unknown" when not known.
    static std::string GetLocalizedName(std::string_view countryCode);
};

}  // namespace Game
