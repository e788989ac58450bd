/*
 * Drives the tutorial level from the finished intro to the level's end by putting its own steps
 * around those of BaseGameLogicController. The intro's end starts the game, the built wheel sends
 * out the words for the swipe tutorial, and the last word moves the player's level number. The
 * overrides for the last word and the level's end change the inventory before they call the base,
 * an order that has to be kept.
 */
#include "game/tutorial/TutorialLevelLogicController.h"

#include <algorithm>

#include "framework/context/ContextExtensions.h"
#include "game/core/levels/Level.h"
#include "game/core/save/LevelSaveData.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SwipeTutorialItem.h"
#include "game/shell/events/SwipeTutorialEvent.h"
#include "game/shell/events/TutorialIntroAnimationFinishedEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/GameInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"

namespace Game {

TutorialLevelLogicController::TutorialLevelLogicController() = default;
TutorialLevelLogicController::~TutorialLevelLogicController() = default;

std::unique_ptr<ISaveData> TutorialLevelLogicController::GameModeSaveData() const {
    return std::make_unique<LevelSaveData>();
}

// The item is brought to zero by adding the negative of its count: a stored 1 gets -1, a stored 0
// gets 0.
void TutorialLevelLogicController::Initialize() {
    BaseGameLogicController::Initialize();
    // The swipe tutorial plays again on every run of the tutorial level.
    playerInventory->Add<SwipeTutorialItem>(-playerInventory->Get<SwipeTutorialItem>(), "tutorial_start");
}

void TutorialLevelLogicController::FollowEvents() {
    BaseGameLogicController::FollowEvents();
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &TutorialLevelLogicController::OnWordFound));
    FollowEvent<WheelCreatedEvent>(this, TANDREL_LISTENER(this, &TutorialLevelLogicController::OnTutorialWheelCreated));
    FollowEvent<TutorialIntroAnimationFinishedEvent>(this,
                                                     TANDREL_LISTENER(this, &TutorialLevelLogicController::OnIntroFinished));
}

void TutorialLevelLogicController::UnfollowEvents() {
    BaseGameLogicController::UnfollowEvents();
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &TutorialLevelLogicController::OnWordFound));
    UnfollowEvent<WheelCreatedEvent>(this,
                                     TANDREL_LISTENER(this, &TutorialLevelLogicController::OnTutorialWheelCreated));
    UnfollowEvent<TutorialIntroAnimationFinishedEvent>(
        this, TANDREL_LISTENER(this, &TutorialLevelLogicController::OnIntroFinished));
}

void TutorialLevelLogicController::OnIntroFinished(const TutorialIntroAnimationFinishedEvent& /*event*/) { StartGame(); }

void TutorialLevelLogicController::StartGame() {
    BaseGameLogicController::StartGame();
    _analyticsEventDispatcher->TutorialLevelStartEvent();
    OnGameStartStreamEnded();
}

// Picks the first word of each direction in the order of level->Words.
// TutorialLevelWordController::IsTutorialWord uses the same rule to decide which words it accepts
// first, so the two have to change together, or the player would be shown a word that is then
// refused. If a direction has no word, its field keeps its default and the event is still sent.
void TutorialLevelLogicController::OnTutorialWheelCreated(const WheelCreatedEvent& /*event*/) {
    if (level == nullptr) return;
    SwipeTutorialEvent swipe;
    const auto horizontal = std::find_if(level->Words.begin(), level->Words.end(), [](const Word& word) { return word.IsHorizontal(); });
    const auto vertical = std::find_if(level->Words.begin(), level->Words.end(), [](const Word& word) { return word.IsVertical(); });
    if (horizontal != level->Words.end()) swipe.FirstWord = horizontal->V;
    if (vertical != level->Words.end()) swipe.SecondWord = vertical->V;
    SendEvent(this, swipe);
}

// The index is read before the level number goes up, so the status is that of the level just
// finished: with 0 stored, the number becomes 1 while GetLevelStatus gets 0. The status is in
// place before the base runs its own last-word handling.
void TutorialLevelLogicController::LastWordFound(bool admin) {
    const std::int32_t levelIndex = playerInventory->Get<LevelNumberItem>();
    playerInventory->Add<LevelNumberItem>(1, LevelPassReason());
    levelEndSetStatus = setService->GetLevelStatus(levelIndex);
    setService->CheckSetProgress(levelEndSetStatus.setProgress);
    BaseGameLogicController::LastWordFound(admin);
}

void TutorialLevelLogicController::OnLevelComplete(float delay) {
    // The first run ends here: a later start opens the menu, even if the app closes before the
    // end-of-level screen.
    GameInfo::SetFirstRun();
    playerInventory->Add<CoinItem>(RemoteConfigController::GetInitialCoin(), "initial_coin");
    BaseGameLogicController::OnLevelComplete(delay);
}

// Builds a new record on each call, holding the play time so far and a session count of 1. This
// controller owns it, so the returned pointer is valid only until the next call replaces the
// record.
ISaveData* TutorialLevelLogicController::GetLastSaveData() {
    lastSaveData_ = std::make_unique<LevelSaveData>();
    lastSaveData_->Duration = GetPlayTime();
    lastSaveData_->SetSessionCount(1);
    return lastSaveData_.get();
}

void TutorialLevelLogicController::SendLevelEndEvent() {
    SendCompleteLevelEvent();
}

}  // namespace Game
