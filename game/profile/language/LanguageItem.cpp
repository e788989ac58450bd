/*
 * Numbers the thirteen level languages through one table, so that a language and its index convert
 * both ways, and builds lower-case names by going from index to language to name.
 */
#include "game/profile/language/LanguageItem.h"

#include <array>
#include <stdexcept>

namespace Game {
namespace {

// The position is the index: German is 6 in both directions. Reordering changes what an index
// means, and English must stay first because GetLanguageIndex falls back to 0.
constexpr std::array<SoviLanguage, LanguageItem::LANGUAGE_COUNT> LANGUAGES{
    SoviLanguage::English, SoviLanguage::Spanish, SoviLanguage::Russian, SoviLanguage::Turkish,
    SoviLanguage::Ukrainian, SoviLanguage::Italian, SoviLanguage::German, SoviLanguage::Polish,
    SoviLanguage::PortuguesePortugal, SoviLanguage::French, SoviLanguage::Hungarian, SoviLanguage::Portuguese,
    SoviLanguage::Indonesian};

}  // namespace

int LanguageItem::GetLanguageIndex(SoviLanguage language) {
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        if (LANGUAGES[static_cast<std::size_t>(i)] == language) return i;
    }
    return 0;
}

SoviLanguage LanguageItem::GetLanguage(int index) {
    if (index < 0 || index >= LANGUAGE_COUNT) {
        throw std::out_of_range("The given key '" + std::to_string(index) + "' was not present in the dictionary.");
    }
    return LANGUAGES[static_cast<std::size_t>(index)];
}

std::string LanguageItem::GetLangLower(int index) { return GetLangLower(SoviLanguageName(GetLanguage(index))); }

std::string LanguageItem::GetLangLower(std::string_view lang) {
    // The culture's lower-casing of the names in use is plain ASCII lower-casing.
    std::string lower(lang);
    // Bytes outside A to Z stay as they are, including those of multi-byte characters.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace Game
