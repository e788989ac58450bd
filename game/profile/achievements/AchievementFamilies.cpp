/*
 * Holds the fixed table of tiered achievements and answers lookups by name, points by key and
 * progress toward a threshold.
 */
#include "game/profile/achievements/AchievementFamilies.h"

#include <array>
#include <stdexcept>

namespace Game {

std::span<const AchievementFamily> AchievementFamilies::All() {
    // Built once on first use, so the returned span and references into it stay valid. The two
    // lists in a row pair up by position and must keep equal lengths.
    static const std::array<AchievementFamily, 6> families{{
        {OWLS_LEGACY, &LoginTrackingData::TotalOwlCardsCollected, {3, 5, 10, 20, 50, 100}, {1, 2, 4, 6, 12, 24}},
        {DAYS_LOGGED_IN, &LoginTrackingData::TotalLoginDays, {1, 3, 7, 15, 30, 60, 100}, {1, 2, 4, 6, 8, 10, 20}},
        {KOI_FISH_COLLECTOR, &LoginTrackingData::TotalKoiFishCollected, {3, 5, 10, 20, 30, 40}, {1, 2, 4, 6, 12, 18}},
        {KINTSUGI_MASTER, &LoginTrackingData::TotalKintsugiVasesCollected, {3, 5, 10, 25, 50}, {1, 2, 4, 8, 16}},
        {CHAPTER_ADVENTURER, &LoginTrackingData::TotalSetsCompleted, {5, 10, 20, 50, 100, 250, 500}, {1, 2, 4, 6, 8, 12, 20}},
        {TASK_MASTER, &LoginTrackingData::TotalDailyQuestsCompleted, {50, 100, 250, 500, 1000}, {1, 2, 6, 12, 20}},
    }};
    return families;
}

const AchievementFamily& AchievementFamilies::Of(std::string_view name) {
    for (const AchievementFamily& family : All()) {
        if (family.Name == name) return family;
    }
    // An unknown name throws rather than returning an empty family.
    throw std::out_of_range("no achievement family " + std::string(name));
}

std::map<std::string, std::int32_t> AchievementFamilies::PointsTable() {
    std::map<std::string, std::int32_t> points;
    for (const AchievementFamily& family : All()) {
        for (std::size_t tier = 0; tier < family.Points.size(); ++tier) points[family.Key(tier)] = family.Points[tier];
    }
    // Added separately because it has no tiers in the table.
    points[YIN_YANG] = YIN_YANG_POINTS;
    return points;
}

float AchievementFamilies::Percent(std::int32_t counter, std::int32_t threshold) {
    // Converts before dividing: 5 of 20 gives 25, where integer division would give 0. Results can
    // pass 100, and the threshold must not be zero.
    return static_cast<float>(counter) / static_cast<float>(threshold) * 100.0f;
}

}  // namespace Game
