/*
 * Names an arena level by the ArenaLevelID its arena service holds at the call, and passes the
 * remaining injection on to NormalLevelService.
 */
#include "game/core/levels/ArenaLevelService.h"

#include "game/economy/PlayerInventory.h"
#include "game/events/ArenaService.h"
#include "game/profile/LanguageService.h"
#include "game/telemetry/LifecycleSegmentationService.h"

namespace Game {

void ArenaLevelService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_arenaService);
    NormalLevelService::Inject(in);
}

std::string ArenaLevelService::GetUniqueName() { return std::to_string(_arenaService->ArenaLevelID); }

}  // namespace Game
