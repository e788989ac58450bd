#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/profile/language/SoviLanguage.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// A card's texts in one language.
struct DailyCardLocalizationData {
    std::string Title;
    std::string Description;
    std::string SubTitle;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Title", Title);
        v("Description", Description);
        v("SubTitle", SubTitle);
    }
};

// A card's texts by language.
struct LanguageDailyCardMap {
    std::map<SoviLanguage, DailyCardLocalizationData> texts;

    // The texts in that language; a language the card lacks gives "%@" for the title and the
    // description and no subtitle.
    DailyCardLocalizationData GetLocalizationData(SoviLanguage language) const {
        const auto found = texts.find(language);
        if (found != texts.end()) return found->second;
        return {"%@", "%@", ""};
    }
};

// One card's row of the packaged texts: its id and its texts by language name ("English").
struct DailyCardTextsRow {
    std::int32_t CardId = 0;
    std::map<std::string, DailyCardLocalizationData> texts;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("CardId", CardId);
        v("texts", texts);
    }
};

// The stored form of the texts: {"cards":[{"CardId":101,"texts":{"English":{"Title",…}}}…]}.
struct DailyCardTextsSheet {
    std::vector<DailyCardTextsRow> cards;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("cards", cards);
    }
};

// The daily cards' texts: card id → texts by language.
struct DailyCardLocalizationScriptableObject {
    std::map<std::int32_t, LanguageDailyCardMap> dailyCardLocalization;

    // The card's texts in that language; a card missing from the texts reads like a missing language.
    DailyCardLocalizationData Texts(std::int32_t cardId, SoviLanguage language) const {
        const auto found = dailyCardLocalization.find(cardId);
        if (found == dailyCardLocalization.end()) return {"%@", "%@", ""};
        return found->second.GetLocalizationData(language);
    }

    // Fills the map from the stored form; a language name the game does not know is skipped.
    void ParseData(const DailyCardTextsSheet& sheet) {
        dailyCardLocalization.clear();
        for (const DailyCardTextsRow& row : sheet.cards) {
            LanguageDailyCardMap& map = dailyCardLocalization[row.CardId];
            for (const auto& [name, data] : row.texts) {
                for (std::int32_t number = 0; number < 64; ++number) {
                    const auto language = static_cast<SoviLanguage>(number);
                    if (name != "Unknown" && SoviLanguageName(language) == name) {
                        map.texts[language] = data;
                        break;
                    }
                }
            }
        }
    }
};

}  // namespace Game
