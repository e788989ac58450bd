/*
 * Gives each reported item a fixed number and a text, joined in one constexpr table that can be
 * searched either way.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

// The item names analytics reports.
enum class AnalyticsItemType : std::int32_t {
    Hint = 0,
    MainCurrency = 1,
    SecondaryCurrency = 2,
    // 3 is unused, so a number is not a position in the table: this item is 4 but sits at index 3.
    // Search by value instead of indexing.
    DailyProgress = 4,
    NoAd = 5,
    MultipleHint = 6,
    NoAdV2 = 7,
    KoiToken = 8,
    TempleStone = 9,
};

// The names the JSON reader accepts and analytics sends.
constexpr auto EnumMembers(AnalyticsItemType) {
    // The array's size is deduced from the list, so adding a pair needs no count to be changed.
    return std::array{std::pair{AnalyticsItemType::Hint, std::string_view("Hint")},
                      std::pair{AnalyticsItemType::MainCurrency, std::string_view("MainCurrency")},
                      std::pair{AnalyticsItemType::SecondaryCurrency, std::string_view("SecondaryCurrency")},
                      std::pair{AnalyticsItemType::DailyProgress, std::string_view("DailyProgress")},
                      std::pair{AnalyticsItemType::NoAd, std::string_view("NoAd")},
                      std::pair{AnalyticsItemType::MultipleHint, std::string_view("MultipleHint")},
                      std::pair{AnalyticsItemType::NoAdV2, std::string_view("NoAdV2")},
                      std::pair{AnalyticsItemType::KoiToken, std::string_view("KoiToken")},
                      std::pair{AnalyticsItemType::TempleStone, std::string_view("TempleStone")}};
}

}  // namespace Game
