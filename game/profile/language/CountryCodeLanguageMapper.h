// Stand-in: maps culture and country codes to the game's languages (comes with the profile)
#pragma once

#include <string>

#include "game/profile/language/SoviLanguage.h"

namespace Game {

// Language names for display. Stand-in of the mapper, as far as the language choice uses it: a
// language's name in that language. The culture-code lookups come with the profile screens.
class CountryCodeLanguageMapper {
public:
    CountryCodeLanguageMapper() = delete;

    // The language's own name ("Deutsch" for German); the enumeration name for one without.
    static std::string GetLocalizedName(SoviLanguage language);
};

}  // namespace Game
