#pragma once

#include <cstdint>
#include <vector>

#include "game/core/levels/DifficultyType.h"
#include "game/shell/events/ItemType.h"
#include "platform/runtime/DateTime.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One gift-box good of the mini-game.
struct MiniGameReward {
    std::int32_t itemType = 0;
    std::int32_t amount = 0;

    Game::ItemType ItemType() const { return static_cast<Game::ItemType>(itemType); }

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("itemType", itemType, Lanmere::Corvane::Tools::JsonAlias("ItemType"));
        v("amount", amount, Lanmere::Corvane::Tools::JsonAlias("Amount"));
    }
};

// The memory-match mini-game: available or not, first level, the weekdays on which it runs (Monday-
// based; values outside 0 to 6 are ignored, and with no valid day it runs every day), temple stones
// per completed level by difficulty, gift-box goods, moves and stones of each stage, and the extra-
// move prices with their coin bound. Carries the mini-game's calendar. Read from
// "mini_game_parameters_v2".
struct MiniGameParameters {
    bool IsButtonEnabled = false;
    std::int32_t MinLevel = 0;
    std::vector<std::int32_t> ActiveDays;
    std::vector<std::int32_t> LevelEndRewards;
    std::vector<MiniGameReward> RewardArray;
    std::vector<std::int32_t> MoveCountArray;
    std::vector<std::int32_t> RequiredStoneArray;
    std::int32_t DefaultExtraMovePrice = 0;
    std::int32_t OverCoinMovePrice = 0;
    std::int32_t CoinLimit = 0;

    // Temple stones for a completed level: index 2 for VeryHard, 1 for Hard, 0 otherwise; 0 when
    // the list is missing or too short.
    std::int32_t GetLevelEndReward(DifficultyType difficulty) const;
    bool HasAnyValidActiveDay() const;
    // Whether ActiveDays holds the Monday-based index.
    bool IsDayActive(std::int32_t dayIndex) const;
    // Every day when no valid day is listed; otherwise whether the date's weekday is listed.
    bool IsDayActive(Platform::DateTime date) const;
    bool IsAvailableToday(std::int32_t currentLevel, Platform::DateTime today) const;
    // One tick before the midnight that ends the run of active days holding today or coming next
    // (at most six days after today); the end of today when no day of the week is active.
    Platform::DateTime GetCurrentPeriodEndDate(Platform::DateTime today) const;
    // Days from `todayIndex` to the first active weekday (0 when today is active); -1 when none is.
    std::int32_t GetFirstActiveOffset(std::int32_t todayIndex) const;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("IsButtonEnabled", IsButtonEnabled, Lanmere::Corvane::Tools::JsonAlias("IsActive"));
        v("MinLevel", MinLevel);
        v("ActiveDays", ActiveDays);
        v("LevelEndRewards", LevelEndRewards);
        v("RewardArray", RewardArray);
        v("MoveCountArray", MoveCountArray);
        v("RequiredStoneArray", RequiredStoneArray);
        v("DefaultExtraMovePrice", DefaultExtraMovePrice);
        v("OverCoinMovePrice", OverCoinMovePrice);
        v("CoinLimit", CoinLimit);
    }
};

}  // namespace Game
