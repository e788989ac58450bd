/*
 * Supplies a fresh LevelSaveData and pairs the base's event subscriptions with the play events, so
 * whatever FollowEvents adds, UnfollowEvents has to remove.
 */
#include "game/core/logic/GameLogicController.h"

#include "game/core/save/LevelSaveData.h"

namespace Game {

std::unique_ptr<ISaveData> GameLogicController::GameModeSaveData() const { return std::make_unique<LevelSaveData>(); }

void GameLogicController::FollowEvents() {
    BaseGameLogicController::FollowEvents();
    FollowPlayEvents();
}

void GameLogicController::UnfollowEvents() {
    BaseGameLogicController::UnfollowEvents();
    UnfollowPlayEvents();
}

}  // namespace Game
