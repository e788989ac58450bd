/*
 * Gives each listed language its fixed English name by searching a constant table, with "Unknown"
 * as the answer for a value the table lacks. LanguageItem lower-cases these names, so a changed
 * spelling here changes its results too.
 */
#include "game/profile/language/SoviLanguage.h"

#include <array>
#include <utility>

namespace Game {
namespace {

// The size must equal the number of entries. One too many fails to compile, while a size left too
// large adds zeroed pairs with empty names, which a language numbered 0 could match.
constexpr std::array<std::pair<SoviLanguage, std::string_view>, 43> SOVI_LANGUAGE_NAMES{{
    {SoviLanguage::Afrikaans, "Afrikaans"},   {SoviLanguage::Arabic, "Arabic"},
    {SoviLanguage::Bulgarian, "Bulgarian"},   {SoviLanguage::Chinese, "Chinese"},
    {SoviLanguage::Czech, "Czech"},           {SoviLanguage::Danish, "Danish"},
    {SoviLanguage::Dutch, "Dutch"},           {SoviLanguage::English, "English"},
    {SoviLanguage::Finnish, "Finnish"},       {SoviLanguage::French, "French"},
    {SoviLanguage::German, "German"},         {SoviLanguage::Greek, "Greek"},
    {SoviLanguage::Hebrew, "Hebrew"},         {SoviLanguage::Hungarian, "Hungarian"},
    {SoviLanguage::Icelandic, "Icelandic"},   {SoviLanguage::Indonesian, "Indonesian"},
    {SoviLanguage::Italian, "Italian"},       {SoviLanguage::Japanese, "Japanese"},
    {SoviLanguage::Korean, "Korean"},         {SoviLanguage::Latvian, "Latvian"},
    {SoviLanguage::Lithuanian, "Lithuanian"}, {SoviLanguage::Norwegian, "Norwegian"},
    {SoviLanguage::Polish, "Polish"},         {SoviLanguage::PortuguesePortugal, "PortuguesePortugal"},
    {SoviLanguage::Romanian, "Romanian"},     {SoviLanguage::Russian, "Russian"},
    {SoviLanguage::SerboCroatian, "SerboCroatian"}, {SoviLanguage::Slovak, "Slovak"},
    {SoviLanguage::Slovenian, "Slovenian"},   {SoviLanguage::Spanish, "Spanish"},
    {SoviLanguage::Swedish, "Swedish"},       {SoviLanguage::Thai, "Thai"},
    {SoviLanguage::Turkish, "Turkish"},       {SoviLanguage::Ukrainian, "Ukrainian"},
    {SoviLanguage::Albanian, "Albanian"},     {SoviLanguage::Azerbaijani, "Azerbaijani"},
    {SoviLanguage::Kazakh, "Kazakh"},         {SoviLanguage::Malay, "Malay"},
    {SoviLanguage::Portuguese, "Portuguese"}, {SoviLanguage::Persian, "Persian"},
    {SoviLanguage::Uzbek, "Uzbek"},           {SoviLanguage::Vietnamese, "Vietnamese"},
    {SoviLanguage::Unknown, "Unknown"},
}};

}  // namespace

std::string_view SoviLanguageName(SoviLanguage language) {
    // The views point at string literals, so callers may keep them for the life of the program.
    for (const auto& [value, name] : SOVI_LANGUAGE_NAMES) {
        if (value == language) return name;
    }
    // Reached by numbers cast to SoviLanguage that match no entry, so such a value cannot be told
    // from SoviLanguage::Unknown by its name.
    return "Unknown";
}

}  // namespace Game
