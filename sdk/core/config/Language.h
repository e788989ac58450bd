/*
 * Numbers and names the languages, and ties the numbers to the engine's at compile time. The enum
 * gives the values, the assertions below it stop the build when a value up to 38 drifts from its
 * engine twin, and EnumMembers lists the same members with their names. LanguageName and
 * ParseLanguage walk that table, so a language is known by name only when it stands in both the
 * enum and the table. A new language therefore needs a line in each, and an assertion too if the
 * engine has it under the same number.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/engine/SystemLanguage.h"

namespace Lanmere::Corvane::GameData {

// The languages the SDK's texts come in. The numbers follow the engine's system-language numbering
// (its twin, Platform::Engine::SystemLanguage), so the device language converts directly up to
// Ukrainian (38), pinned below; 2, 3, 5, 11 and 12 are unused. Above 38 the two numberings part:
// the device language is mapped by name there (Localization).
enum class Language : std::int32_t {
    Afrikaans = 0,
    Arabic = 1,
    // Because of the gap before this value, a number is not a position in EnumMembers: Bulgarian
    // is 4 but stands at index 2, and French is 14 at index 9. Find members by comparing, not by
    // indexing.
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
    // Holds the number the engine gives its Portuguese, 28, so a device language of Portuguese
    // converts to this member and not to the one named Portuguese, which is 43.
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
    // From this member on, no assertion ties the value to the engine's numbering, so a plain cast
    // of an engine number above 38 may land on a different language.
    Albanian = 39,
    Azerbaijani = 40,
    Kazakh = 41,
    Malay = 42,
    Portuguese = 43,
    Persian = 44,
    Uzbek = 45,
    Vietnamese = 46,
};

namespace detail {
// Language is a scoped enum and does not convert by itself, so both sides are cast to int before
// comparing. It is constexpr because the assertions below evaluate it during compilation.
constexpr bool SameNumber(Platform::Engine::SystemLanguage system, Language language) {
    return static_cast<int>(system) == static_cast<int>(language);
}
}  // namespace detail

// Each language both numberings name, with the number the device language converts by.
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Afrikaans, Language::Afrikaans));
// A mismatch fails the build of every source that includes this header, so renumbering either enum
// shows up there instead of as a wrong language on a device.
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Arabic, Language::Arabic));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Bulgarian, Language::Bulgarian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Chinese, Language::Chinese));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Czech, Language::Czech));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Danish, Language::Danish));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Dutch, Language::Dutch));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::English, Language::English));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Finnish, Language::Finnish));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::French, Language::French));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::German, Language::German));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Greek, Language::Greek));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Hebrew, Language::Hebrew));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Hungarian, Language::Hungarian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Icelandic, Language::Icelandic));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Indonesian, Language::Indonesian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Italian, Language::Italian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Japanese, Language::Japanese));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Korean, Language::Korean));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Latvian, Language::Latvian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Lithuanian, Language::Lithuanian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Norwegian, Language::Norwegian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Polish, Language::Polish));
// The one pair whose names differ: the engine's Portuguese matches PortuguesePortugal. Pairing it
// with Language::Portuguese would compare 28 with 43 and stop the build.
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Portuguese, Language::PortuguesePortugal));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Romanian, Language::Romanian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Russian, Language::Russian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::SerboCroatian, Language::SerboCroatian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Slovak, Language::Slovak));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Slovenian, Language::Slovenian));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Spanish, Language::Spanish));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Swedish, Language::Swedish));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Thai, Language::Thai));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Turkish, Language::Turkish));
static_assert(detail::SameNumber(Platform::Engine::SystemLanguage::Ukrainian, Language::Ukrainian));

// Every member with its name, in declaration order; the SDK JSON reads members by these names.
constexpr auto EnumMembers(Language) {
    using L = Language;
    using P = std::pair<L, std::string_view>;
    // The parameter is unnamed because its value is ignored; it only selects this overload, which
    // is why ParseLanguage can pass Language{}. The array's length is deduced from the list, so a
    // member left out still compiles: LanguageName would then give its number as text, and
    // ParseLanguage would not find its name. The spelling here is what ParseLanguage compares
    // with, so renaming an entry changes which texts are read: "Portuguese" gives 43,
    // "PortuguesePortugal" 28.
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
