/*
 * Copies the new game's level id into the record; an event without a level leaves the id as it
 * was, null after a reset.
 */
#include "game/core/save/LevelInGameSaveDataController.h"

#include "framework/injection/Injector.h"
#include "game/core/levels/Level.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/shell/events/NewGameEvent.h"

namespace Game {

void LevelInGameSaveDataController::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

void LevelInGameSaveDataController::OnNewGame(const NewGameEvent& event) {
    if (event.Game != nullptr) levelSaveData.LevelId = event.Game->Id;
}

}  // namespace Game
