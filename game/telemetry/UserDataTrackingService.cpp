/*
 * Turns finished levels into running statistics and hands out lifetime figures. A
 * LastWordFoundEvent enters through AddAccuracy, which folds its accuracy into a stored mean and,
 * for the normal mode, raises the session count and perhaps the inventory's record. The other
 * figures are not cached: their getters ask an injected source at the moment of the call.
 * Initialize opens the event flow and loads the mean, Dismiss closes the flow, and LogStats prints
 * through the same getters.
 */
#include "game/telemetry/UserDataTrackingService.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HighestLevelCompletedInSingleSessionNumberItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/PlayTimeItem.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/economy/items/TotalFoundExtraWordsNumberItem.h"
#include "game/economy/items/TotalFoundWordsNumberItem.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/telemetry/ILifetimeRecordSources.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogConsole.h"
#include "platform/runtime/NumberText.h"

namespace Game {

// All four pointers are treated as possibly null afterwards, so a figure whose source is absent
// reads as 0 instead of crashing.
void UserDataTrackingService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_streakService, false);
    in(_dailyQuestService, false);
    in(_dailyGameService, false);
}

void UserDataTrackingService::Initialize() {
    // Dismiss has to pass this same owner and method to undo the subscription.
    FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &UserDataTrackingService::AddAccuracy));
    following_ = true;
    // The 0 default for a first run carries no weight later: AddAccuracy multiplies the old mean
    // by n - 1, which is 0 at the first completed level.
    _cumulativeAccuracy = Platform::Engine::Application::Current().Preferences().GetFloat(CUMULATIVE_ACCURACY_KEY, 0.0f);
}

void UserDataTrackingService::Dismiss() {
    // Makes a second Dismiss, or one without Initialize before it, do nothing.
    if (!following_) return;
    following_ = false;
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &UserDataTrackingService::AddAccuracy));
}

namespace {
// The item type alone selects the figure, so the inventory getters share this one null check.
template <class TItem>
std::int32_t TrackedCount(PlayerInventory* inventory) {
    return inventory != nullptr ? inventory->Get<TItem>() : 0;
}
}  // namespace

std::int32_t UserDataTrackingService::TotalFoundWords() const { return TrackedCount<TotalFoundWordsNumberItem>(_playerInventory); }
std::int32_t UserDataTrackingService::TotalFoundExtraWords() const {
    return TrackedCount<TotalFoundExtraWordsNumberItem>(_playerInventory);
}
// Also the weight n in AddAccuracy, so a change to what this reads changes the mean as well.
std::int32_t UserDataTrackingService::CompletedLevelCount() const { return TrackedCount<LevelNumberItem>(_playerInventory); }
std::int32_t UserDataTrackingService::CompletedSetCount() const { return TrackedCount<SetNumberItem>(_playerInventory); }
std::int32_t UserDataTrackingService::TotalPlayTime() const { return TrackedCount<PlayTimeItem>(_playerInventory); }
// Reads back the item that AddAccuracy raises.
std::int32_t UserDataTrackingService::HighestLevelCompletedInSingleSession() const {
    return TrackedCount<HighestLevelCompletedInSingleSessionNumberItem>(_playerInventory);
}
// The header only forward-declares the three source classes, so calls through them belong here,
// where their full types are included.
std::int32_t UserDataTrackingService::HighestStreak() const {
    return _streakService != nullptr ? _streakService->HighestStreak() : 0;
}
std::int32_t UserDataTrackingService::TotalCompletedQuestCount() const {
    return _dailyQuestService != nullptr ? _dailyQuestService->TotalCompletedQuestCount() : 0;
}
std::int32_t UserDataTrackingService::TotalCompletedDailyLevelCount() const {
    return _dailyGameService != nullptr ? _dailyGameService->TotalCompletedDailyCount() : 0;
}
std::int32_t UserDataTrackingService::TotalCompletedDailyStageCount() const {
    return _dailyGameService != nullptr ? _dailyGameService->TotalCompletedStageCount() : 0;
}

void UserDataTrackingService::LogStats() const {
    std::string text;
    const auto line = [&text](const char* label, const std::string& value) { text += label + value + "\n"; };
    line("Total Found Words: ", std::to_string(TotalFoundWords()));
    line("Total Found Extra Words: ", std::to_string(TotalFoundExtraWords()));
    line("Completed Level Count: ", std::to_string(CompletedLevelCount()));
    line("Completed Set Count: ", std::to_string(CompletedSetCount()));
    line("Total Play Time: ", std::to_string(TotalPlayTime()) + " seconds");
    line("Highest Streak: ", std::to_string(HighestStreak()));
    line("Total Completed Quest Count: ", std::to_string(TotalCompletedQuestCount()));
    line("Total Completed Daily Level Count: ", std::to_string(TotalCompletedDailyLevelCount()));
    line("Total Completed Daily Stage Count: ", std::to_string(TotalCompletedDailyStageCount()));
    // std::to_string would fix the float at six decimals, hence a different formatter from the
    // integer lines.
    line("Cumulative Accuracy: ", Platform::NumberText::RoundTrip(_cumulativeAccuracy));
    line("Highest Level Completed In Single Session: ", std::to_string(HighestLevelCompletedInSingleSession()));
    line("Completed Level Count In Current Session: ", std::to_string(completedLevelCountInCurrentSession));
    // The lines are gathered first and sent as one log entry, which ends with a newline.
    Platform::Engine::LogConsole::Info(text);
}

// Moves the mean for any game mode, but the session count and the record only for GameMode::Game.
void UserDataTrackingService::AddAccuracy(const LastWordFoundEvent& payload) {
    // Without an inventory this is 0, so the mean and its stored value stay as they are.
    const std::int32_t n = CompletedLevelCount();
    // Before the first completed level (a daily or arena end at n 0) there is no mean to move: the
    // update would divide by zero and keep NaN for good.
    if (n > 0) {
        // Running mean without a history: the old mean weighs n - 1 and the new accuracy 1. With n
        // 4, mean 0.8 and accuracy 1.0 it gives (1.0 + 0.8 x 3) / 4 = 0.85.
        _cumulativeAccuracy = (payload.Accuracy + _cumulativeAccuracy * static_cast<float>(n - 1)) / static_cast<float>(n);
        Platform::Engine::Application::Current().Preferences().SetFloat(CUMULATIVE_ACCURACY_KEY, _cumulativeAccuracy);
    }
    if (payload.GameMode != GameMode::Game) return;
    // Counted before the inventory check, so the session figure works without an inventory.
    ++completedLevelCountInCurrentSession;
    if (_playerInventory == nullptr) return;
    const std::int32_t record = _playerInventory->Get<HighestLevelCompletedInSingleSessionNumberItem>();
    if (record < completedLevelCountInCurrentSession) {
        // Add takes a difference, not the new total: record 5 and count 6 add 1. An equal count
        // adds nothing.
        _playerInventory->Add<HighestLevelCompletedInSingleSessionNumberItem>(completedLevelCountInCurrentSession - record,
                                                                           SINGLE_SESSION_REASON);
    }
}

}  // namespace Game
