#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/inventory/ConsumableItem.h"
#include "game/profile/language/SoviLanguage.h"

namespace Game {

// The player's chosen language as its SoviLanguage number; 0 (never stored) means none chosen yet,
// a reset stores -1. Also numbers the languages 0..12 for the admin panel's language switch.
class LanguageItem final : public Lanmere::Tandrel::Inventory::ConsumableItem {
public:
    static constexpr int LANGUAGE_COUNT = 13;

    std::string key() const override { return "LanguageItem"; }
    std::int32_t minAmount() const override { return -1; }
    std::int32_t defaultAmount() const override { return -1; }

    // The index whose language is `language`; 0 (English) for a language outside the table.
    static int GetLanguageIndex(SoviLanguage language);
    // The language at `index`; std::out_of_range for an index outside 0..12.
    static SoviLanguage GetLanguage(int index);
    // The name of the language at `index` in lower case ("portugueseportugal").
    static std::string GetLangLower(int index);
    static std::string GetLangLower(std::string_view lang);
};

}  // namespace Game
