/*
 * Adapts the shared level logic to the arena: the arena service is told of the level's end before
 * the base class announces the last word, and the closing event goes out with its default values.
 */
#include "game/core/logic/ArenaLogicController.h"

#include "framework/context/ContextExtensions.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/CompleteLevelEvent.h"

namespace Game {

void ArenaLogicController::Inject(Lanmere::Tandrel::Injector& in) {
    in(arenaService);
    GameLogicController::Inject(in);
}

void ArenaLogicController::LastWordFound(bool admin) {
    arenaService->ArenaLevelEnd();
    GameLogicController::LastWordFound(admin);
}

void ArenaLogicController::SendLevelEndEvent() { SendEvent(this, CompleteLevelEvent{}); }

}  // namespace Game
