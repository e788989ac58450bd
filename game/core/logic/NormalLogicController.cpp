/*
 * Ties the level end to the player's level number and set progress. LastWordFound stores the set
 * status in levelEndSetStatus, where it stays for the later level-end event.
 */
#include "game/core/logic/NormalLogicController.h"

#include "framework/context/ContextExtensions.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "sdk/core/user/UserData.h"

namespace Game {

void NormalLogicController::Initialize() {
    GameLogicController::Initialize();
    Lanmere::Corvane::Core::UserData::SetProgress(playerInventory->Get<LevelNumberItem>());
}

void NormalLogicController::LastWordFound(bool admin) {
    // Read before the number is raised below: finishing level 12 looks up the status of 12, and
    // only then does the item become 13.
    const std::int32_t levelIndex = playerInventory->Get<LevelNumberItem>();
    levelEndSetStatus = setService->GetLevelStatus(levelIndex);
    setService->CheckSetProgress(levelEndSetStatus.setProgress);
    GameLogicController::LastWordFound(admin);
    playerInventory->Add<LevelNumberItem>(1, LevelPassReason());
}

void NormalLogicController::SendLevelEndEvent() {
    SendCompleteLevelEvent();
}

}  // namespace Game
