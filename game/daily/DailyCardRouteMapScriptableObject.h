#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One card of the route: its id, the progress it needs and its category.
struct CardProgressData {
    std::int32_t CardId = 0;
    std::int32_t RequiredProgress = 0;
    std::int32_t Category = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("CardId", CardId);
        v("RequiredProgress", RequiredProgress);
        v("Category", Category);
    }
};

// The daily cards' route: the cards in the order they are given.
struct DailyCardRouteMapScriptableObject {
    std::vector<CardProgressData> cardProgressDataList;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("cardProgressDataList", cardProgressDataList);
    }

    // The entry of that card, else the last entry; nothing for an empty route.
    const CardProgressData* EntryOrLast(std::int32_t cardId) const {
        for (const CardProgressData& entry : cardProgressDataList) {
            if (entry.CardId == cardId) return &entry;
        }
        return cardProgressDataList.empty() ? nullptr : &cardProgressDataList.back();
    }
    const CardProgressData* Entry(std::int32_t cardId) const {
        for (const CardProgressData& entry : cardProgressDataList) {
            if (entry.CardId == cardId) return &entry;
        }
        return nullptr;
    }
};

}  // namespace Game
