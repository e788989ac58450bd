#pragma once

#include <cstdint>

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ICompletedDailySource;
class ICompletedQuestSource;
class IHighestStreakSource;
class PlayerInventory;
struct LastWordFoundEvent;

// The player's lifetime statistics. Most are read on demand from the inventory and the streak,
// quest and daily services (through their ILifetimeRecordSources parts); the service itself keeps the mean accuracy of every level played
// (preference "CumulativeAccuracy") and the normal levels completed since the process started, and
// raises the record of the most levels completed in one run. Without the inventory or a service
// its figures are 0. App-wide, eager.
class UserDataTrackingService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* CUMULATIVE_ACCURACY_KEY = "CumulativeAccuracy";
    static constexpr const char* SINGLE_SESSION_REASON = "HighestLevelCompletedInSingleSession";

    void Inject(Lanmere::Tandrel::Injector& in);
    // Follows the level ends and loads the cumulative accuracy.
    void Initialize() override;
    void Dismiss() override;

    float CumulativeAccuracy() const { return _cumulativeAccuracy; }
    std::int32_t TotalFoundWords() const;
    std::int32_t TotalFoundExtraWords() const;
    std::int32_t CompletedLevelCount() const;
    std::int32_t CompletedSetCount() const;
    std::int32_t TotalPlayTime() const;  // seconds
    std::int32_t HighestStreak() const;
    std::int32_t TotalCompletedQuestCount() const;
    std::int32_t TotalCompletedDailyLevelCount() const;
    std::int32_t TotalCompletedDailyStageCount() const;
    std::int32_t HighestLevelCompletedInSingleSession() const;
    std::int32_t CompletedLevelCountInCurrentSession() const { return completedLevelCountInCurrentSession; }

    // Writes every figure to the debug log, one line each.
    void LogStats() const;

    // Normal levels completed since the process started; never reset while it lives.
    std::int32_t completedLevelCountInCurrentSession = 0;

private:
    void AddAccuracy(const LastWordFoundEvent& payload);

    PlayerInventory* _playerInventory = nullptr;
    IHighestStreakSource* _streakService = nullptr;
    ICompletedQuestSource* _dailyQuestService = nullptr;
    ICompletedDailySource* _dailyGameService = nullptr;
    float _cumulativeAccuracy = 0.0f;
    bool following_ = false;
};

}  // namespace Game
