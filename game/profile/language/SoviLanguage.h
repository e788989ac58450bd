#pragma once

#include <cstdint>
#include <string_view>

namespace Game {

// The game's languages by their fixed numbers (stored, and shared with the SDK's language
// numbering); 2, 3, 5, 11 and 12 have no name. Thirteen of them have level content (LanguageService).
enum class SoviLanguage : std::int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Bulgarian = 4,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    PortuguesePortugal = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Albanian = 39,
    Azerbaijani = 40,
    Kazakh = 41,
    Malay = 42,
    Portuguese = 43,
    Persian = 44,
    Uzbek = 45,
    Vietnamese = 46,
    Unknown = 999,
};

// The enumeration name of the language ("English", "PortuguesePortugal"); for a number without a
// name, its decimal digits are not known here and "Unknown" is given.
std::string_view SoviLanguageName(SoviLanguage language);

}  // namespace Game
