/*
 * Names the level to load after the arena's current level ID and leaves the rest to the inherited
 * source; Inject must run before GetUniqueName, which reads that ID through the injected service.
 */
#include "game/core/loading/ArenaLevelService.h"

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/profile/language/LanguageService.h"
#include "game/telemetry/LifecycleSegmentationService.h"

namespace Game {

void ArenaLevelService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_arenaService);
    NormalLevelService::Inject(in);
}

std::string ArenaLevelService::GetUniqueName() { return std::to_string(_arenaService->ArenaLevelID()); }

}  // namespace Game
