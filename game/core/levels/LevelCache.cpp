/*
 * Blanks a cached level by writing a default record over it, leaving a key that was never stored
 * absent.
 */
#include "game/core/levels/LevelCache.h"

#include "game/core/levels/Level.h"
#include "sdk/core/data/PersistentData.h"

namespace Game {

void LevelCache::ClearCache(std::string_view cacheKey) {
    using Lanmere::Corvane::Core::PersistentData;
    if (PersistentData::Has(cacheKey, LEVEL_CACHE_DOMAIN_KEY)) {
        PersistentData::Set(cacheKey, Level{}, LEVEL_CACHE_DOMAIN_KEY);
    }
}

}  // namespace Game
