#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/achievements/LoginTrackingData.h"

namespace Game {

// The game's six families of tiered achievements: a family's tier n has the key family + n, unlocks
// when the family's counter reaches the tier's threshold and is worth its points. "yinyang" has
// points only: no counter, no tier rule, and nothing reports it.
struct AchievementFamily {
    std::string_view Name;
    std::int32_t LoginTrackingData::*Counter;
    std::vector<std::int32_t> Thresholds;
    std::vector<std::int32_t> Points;

    std::string Key(std::size_t tier) const { return std::string(Name) + std::to_string(tier + 1); }
};

struct AchievementFamilies {
    static constexpr std::string_view OWLS_LEGACY = "owlslegacy";
    static constexpr std::string_view DAYS_LOGGED_IN = "daysloggedin";
    static constexpr std::string_view KOI_FISH_COLLECTOR = "koifishcollector";
    static constexpr std::string_view KINTSUGI_MASTER = "kintsugimaster";
    static constexpr std::string_view CHAPTER_ADVENTURER = "chapteradventurer";
    static constexpr std::string_view TASK_MASTER = "taskmaster";
    static constexpr const char* YIN_YANG = "yinyang";
    static constexpr std::int32_t YIN_YANG_POINTS = 5;

    static std::span<const AchievementFamily> All();
    static const AchievementFamily& Of(std::string_view name);
    // Every tier key with its points, and "yinyang".
    static std::map<std::string, std::int32_t> PointsTable();
    // A tier's progress: counter ÷ threshold × 100 in 32-bit floating point.
    static float Percent(std::int32_t counter, std::int32_t threshold);
};

}  // namespace Game
