/*
 * Answers level questions from a static game mode and two injected services. Inject must run
 * before the level number or the arena mode is asked for, as both pointers are null until then.
 */
#include "game/shell/settings/LevelInfo.h"

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"

namespace Game {

void LevelInfo::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
    in(_arenaService);
}

std::int32_t LevelInfo::LevelNumber() const { return _playerInventory->Get<LevelNumberItem>(); }

SpecificGameMode LevelInfo::GetSpecificGameMode() const {
    switch (gameMode_) {
        case Game::GameMode::DailyMeta:
            return SpecificGameMode::DailyMeta;
        case Game::GameMode::Arena:
            // Access is asked on each call, so the answer can change while the stored mode stays
            // Arena.
            return _arenaService->HasAccessTimedArena() ? SpecificGameMode::TimedArena : SpecificGameMode::Arena;
        default:
            return SpecificGameMode::Game;
    }
}

}  // namespace Game
