#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/shell/events/ItemType.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// Today's weekday's puzzle difficulty.
enum class DailyLevelDifficulty : std::int32_t { Medium = 0, Hard = 1, VeryHard = 2 };

// Progress toward the daily card being filled: what the player has seen, what the card needs, what
// was earned but not shown yet, and the card.
struct MetaProgressData {
    std::int32_t CurrentProgress = 0;
    std::int32_t RequiredProgress = 0;
    std::int32_t PendingProgress = 0;
    std::int32_t CardId = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("CurrentProgress", CurrentProgress);
        v("RequiredProgress", RequiredProgress);
        v("PendingProgress", PendingProgress);
        v("CardId", CardId);
    }
};

// The daily puzzle's stored record under "DailyGameData": the day's flags and counters, the date of
// the last save, the lifetime counters, the collected cards (in the order they were collected, each
// once) and the progress toward the next card.
struct DailyGameData {
    bool DailySeen = false;
    bool DailyStartedToday = false;
    std::int32_t LastSavedDayOfYear = 0;
    std::int32_t LastSavedYear = 0;
    std::int32_t LastSavedMonth = 0;
    std::int32_t TotalCompletedDailyCount = 0;
    std::int32_t TotalCompletedStageCount = 0;
    std::int32_t CompletedStageCount = 0;
    std::int32_t ProgressShowedOnMenu = 0;
    bool isDaybreakOngoing = false;
    std::int32_t ObservedCollectedCardCount = 0;
    std::optional<std::vector<std::int32_t>> CollectedCardIds;
    std::optional<::Game::MetaProgressData> MetaProgressData;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("DailySeen", DailySeen);
        v("DailyStartedToday", DailyStartedToday);
        v("LastSavedDayOfYear", LastSavedDayOfYear);
        v("LastSavedYear", LastSavedYear);
        v("LastSavedMonth", LastSavedMonth);
        v("TotalCompletedDailyCount", TotalCompletedDailyCount);
        v("TotalCompletedStageCount", TotalCompletedStageCount);
        v("CompletedStageCount", CompletedStageCount);
        v("ProgressShowedOnMenu", ProgressShowedOnMenu);
        v("isDaybreakOngoing", isDaybreakOngoing);
        v("ObservedCollectedCardCount", ObservedCollectedCardCount);
        v("CollectedCardIds", CollectedCardIds);
        v("MetaProgressData", MetaProgressData);
    }

    // The number of collected cards.
    std::int32_t ProgressIndex() const {
        return CollectedCardIds.has_value() ? static_cast<std::int32_t>(CollectedCardIds->size()) : 0;
    }
    // Adds the id unless it is there already (the ids are a set kept in collection order).
    void Collect(std::int32_t cardId) {
        if (!CollectedCardIds.has_value()) CollectedCardIds.emplace();
        if (std::find(CollectedCardIds->begin(), CollectedCardIds->end(), cardId) == CollectedCardIds->end()) {
            CollectedCardIds->push_back(cardId);
        }
    }
};

// One reward of the stage just completed, as the endgame screen shows it.
struct DailyRewardData {
    ItemType RewardType = ItemType::Hint;
    std::int32_t RewardAmount = 0;
};

struct DailyRewardModel {
    std::vector<DailyRewardData> dailyRewardData;
};

}  // namespace Game
