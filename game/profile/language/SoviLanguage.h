#pragma once

#include <cstdint>
#include <string_view>

namespace Game {

// The game's languages by their fixed numbers (stored, and shared with the SDK's language
// numbering). Only the languages with level content are named here; the others come with the
// profile screens.
enum class SoviLanguage : std::int32_t {
    English = 10,
    French = 14,
    German = 15,
    Hungarian = 18,
    Indonesian = 20,
    Italian = 21,
    Polish = 27,
    PortuguesePortugal = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    Ukrainian = 38,
    Portuguese = 43,
    Unknown = 999,
};

// The enumeration name of the language ("English", "PortuguesePortugal"); "Unknown" for a number
// without a name.
std::string_view SoviLanguageName(SoviLanguage language);

}  // namespace Game
