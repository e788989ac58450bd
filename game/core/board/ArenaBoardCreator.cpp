/*
 * Takes the arena service on top of the base's injected services and answers the board's random
 * seed from it.
 */
#include "game/core/board/ArenaBoardCreator.h"

#include "framework/injection/Injector.h"
#include "game/seasonal/arena/ArenaService.h"

namespace Game {

void ArenaBoardCreator::Inject(Lanmere::Tandrel::Injector& in) {
    BaseBoardCreator::Inject(in);
    in(_arenaService);
}

std::int32_t ArenaBoardCreator::LevelRandomSeed() const { return _arenaService->ArenaLevelNumber(); }

}  // namespace Game
