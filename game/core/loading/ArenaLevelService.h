#pragma once

#include <string>

#include "game/core/loading/NormalLevelService.h"

namespace Game {

class ArenaService;

// The level source of the arena: levels under "Levels/" named by the arena's ArenaLevelID, cached
// under "ArenaLevelCache". It inherits the normal source's GetLevel, whose segmented path never
// applies outside the normal mode. A later level played in place of one that cannot be played
// moves neither the player's level number nor the arena's.
class ArenaLevelService final : public NormalLevelService {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    std::string GetUniqueName() override;
    std::string LevelCacheKey() const override { return ARENA_LEVEL_CACHE_KEY; }

protected:
    void OnLevelSkipped(const std::string& /*playedName*/) override {}

private:
    ArenaService* _arenaService = nullptr;
};

}  // namespace Game
