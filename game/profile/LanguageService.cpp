/*
 * Runs BaseLevelService::ClearCache over the normal, daily and arena cache keys in turn, without
 * touching the stored language names.
 */
#include "game/profile/LanguageService.h"

#include "game/core/levels/BaseLevelService.h"

namespace Game {

void LanguageService::DeleteCachedLevels() {
    for (const char* key : {BaseLevelService::NORMAL_LEVEL_CACHE_KEY, BaseLevelService::DAILY_LEVEL_CACHE_KEY,
                            BaseLevelService::ARENA_LEVEL_CACHE_KEY}) {
        BaseLevelService::ClearCache(key);
    }
}

}  // namespace Game
