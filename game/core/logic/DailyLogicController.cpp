/*
 * Runs the end of a daily puzzle level on top of the base sequence. LastWordFound completes the
 * stage first, and the later steps, OnLevelComplete and PlayLevelEndSound, read the stage number
 * as already moved on. The inventory's streak item decides whether a popup comes before the
 * ad-break decision.
 */
#include "game/core/logic/DailyLogicController.h"

#include "framework/context/ContextExtensions.h"
#include "game/core/save/DailySaveData.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/ShowStreakPopupItem.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/CompleteLevelEvent.h"

namespace Game {

void DailyLogicController::Inject(Lanmere::Tandrel::Injector& in) {
    in(dailyGameService);
    in(soundManager);
    BaseGameLogicController::Inject(in);
}

std::unique_ptr<ISaveData> DailyLogicController::GameModeSaveData() const { return std::make_unique<DailySaveData>(); }

void DailyLogicController::SendLevelEndEvent() { SendEvent(this, CompleteLevelEvent{}); }

void DailyLogicController::LastWordFound(bool admin) {
    // Must come before the base call, which starts the level-end signals: the code that follows
    // takes stage 2 to mean that stage 1 was just finished.
    dailyGameService->CompleteStage();
    BaseGameLogicController::LastWordFound(admin);
}

void DailyLogicController::OnLevelComplete(float delay) {
    const bool streakAchieved = playerInventory->Get<ShowStreakPopupItem>() >= 1;
    // The player has just finished the first stage of the first daily puzzle ever.
    const bool isFirstStage = dailyGameService->CurrentStage() == 2 && dailyGameService->isFirstEntryEver();
    // With a delay of 1.4, a streak gives 0.7 here and no streak gives the full 1.4; the popup
    // branch itself still receives the undivided delay.
    const float adDelay = delay * (streakAchieved ? 0.5f : 1.0f);
    auto onComplete = [this, adDelay, isFirstStage] { HandleAdBreak(adDelay, isFirstStage); };
    if (streakAchieved) {
        HandleStreakPopup(delay, onComplete);
    } else {
        onComplete();
    }
}

void DailyLogicController::PlayLevelEndSound() {
    // The number is one ahead of the stage just won, so 2 plays the first win sound; a stage
    // outside 2 to 4 plays nothing.
    switch (dailyGameService->CurrentStage()) {
        case 2: soundManager->PlayDailyEndGameStage1Win(); break;
        case 3: soundManager->PlayDailyEndGameStage2Win(); break;
        case 4: soundManager->PlayDailyEndGameStage3Win(); break;
        default: break;
    }
}

void DailyLogicController::FollowEvents() {
    BaseGameLogicController::FollowEvents();
    FollowPlayEvents();
}

void DailyLogicController::UnfollowEvents() {
    BaseGameLogicController::UnfollowEvents();
    UnfollowPlayEvents();
}

}  // namespace Game
