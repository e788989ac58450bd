/*
 * Takes the daily record's id from the injected level service, so injection has to come before the
 * first new-game event.
 */
#include "game/core/save/DailyInGameSaveDataController.h"

#include "framework/injection/Injector.h"
#include "game/core/loading/BaseLevelService.h"

namespace Game {

void DailyInGameSaveDataController::Inject(Lanmere::Tandrel::Injector& in) { in(_baseLevelService); }

void DailyInGameSaveDataController::OnNewGame(const NewGameEvent& /*event*/) {
    _dailySaveData.DailyId = _baseLevelService->LevelId();
}

}  // namespace Game
