#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace Lanmere::Corvane::GameData {

// The languages the SDK's texts come in. The numbers follow the engine's system-language numbering,
// so the device language converts directly; 2, 3, 5, 11 and 12 are unused.
enum class Language : std::int32_t {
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
};

// Every member with its name, in declaration order; the SDK JSON reads members by these names.
constexpr auto EnumMembers(Language) {
    using L = Language;
    using P = std::pair<L, std::string_view>;
    return std::array{
        P{L::Afrikaans, "Afrikaans"},   P{L::Arabic, "Arabic"},         P{L::Bulgarian, "Bulgarian"},
        P{L::Chinese, "Chinese"},       P{L::Czech, "Czech"},           P{L::Danish, "Danish"},
        P{L::Dutch, "Dutch"},           P{L::English, "English"},       P{L::Finnish, "Finnish"},
        P{L::French, "French"},         P{L::German, "German"},         P{L::Greek, "Greek"},
        P{L::Hebrew, "Hebrew"},         P{L::Hungarian, "Hungarian"},   P{L::Icelandic, "Icelandic"},
        P{L::Indonesian, "Indonesian"}, P{L::Italian, "Italian"},       P{L::Japanese, "Japanese"},
        P{L::Korean, "Korean"},         P{L::Latvian, "Latvian"},       P{L::Lithuanian, "Lithuanian"},
        P{L::Norwegian, "Norwegian"},   P{L::Polish, "Polish"},         P{L::PortuguesePortugal, "PortuguesePortugal"},
        P{L::Romanian, "Romanian"},     P{L::Russian, "Russian"},       P{L::SerboCroatian, "SerboCroatian"},
        P{L::Slovak, "Slovak"},         P{L::Slovenian, "Slovenian"},   P{L::Spanish, "Spanish"},
        P{L::Swedish, "Swedish"},       P{L::Thai, "Thai"},             P{L::Turkish, "Turkish"},
        P{L::Ukrainian, "Ukrainian"},   P{L::Albanian, "Albanian"},     P{L::Azerbaijani, "Azerbaijani"},
        P{L::Kazakh, "Kazakh"},         P{L::Malay, "Malay"},           P{L::Portuguese, "Portuguese"},
        P{L::Persian, "Persian"},       P{L::Uzbek, "Uzbek"},           P{L::Vietnamese, "Vietnamese"},
    };
}

// The member's name ("French"); a number that names no member is written as its decimal text.
std::string LanguageName(Language language);
// A member by its exact name (letter case counts), or a decimal number (any value, named or not);
// none for any other text.
std::optional<Language> ParseLanguage(std::string_view text);

}  // namespace Lanmere::Corvane::GameData
