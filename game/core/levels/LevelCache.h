#pragma once

#include <string_view>

namespace Game {

// The cached level of each game mode: one Level record per mode under its key in the SDK's
// persistent-data domain "LevelData". The level sources serve and fill it (BaseLevelService); a
// language change clears all three keys (LanguageService), since the cached records carry no
// language.
struct LevelCache {
    static constexpr const char* LEVEL_CACHE_DOMAIN_KEY = "LevelData";
    static constexpr const char* NORMAL_LEVEL_CACHE_KEY = "NormalLevelCache";
    static constexpr const char* DAILY_LEVEL_CACHE_KEY = "DailyLevelCache";
    static constexpr const char* ARENA_LEVEL_CACHE_KEY = "ArenaLevelCache";

    // Stores an empty level under this key of the "LevelData" domain when the key is present (the
    // key stays), so that no level id matches it any more.
    static void ClearCache(std::string_view cacheKey);
};

}  // namespace Game
