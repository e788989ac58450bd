#pragma once

#include <cstdint>
#include <memory>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/daily/StreakData.h"
#include "game/shell/parameters/StreakConfig.h"
#include "game/ui/feedback/IStreakStatus.h"
#include "platform/runtime/DateTime.h"

namespace Game {

class AnalyticsEventDispatcher;
class MonoActionService;
class PlayerInventory;
struct LastWordFoundEvent;

// The play streak: the consecutive calendar days with at least one completed level. The first level
// completed on a day counts (LastWordFoundEvent of every mode) while the streak runs ("streak_config"
// IsActive exactly 1, its start date reached and the level number above MinLevel): it extends the
// streak the day after the last counted day, restarts it at 1 after a gap, and asks for the streak
// popup ("ShowStreakPopup" + 1). A gap is found at start, on every return from the background and
// at each menu set-up: the streak falls to 0 and the lost length, the missed days and the day are
// kept, so that on the day after exactly one missed day the popup can offer to save it.
//
// The state is one JSON record (StreakData) under "StreakData"; an absent, empty or unreadable one
// is a new record, saved at once. The config is read once at start. A debug clock shift re-checks
// only whether the streak runs. App-wide, eager; main thread.
class StreakService final : public Lanmere::Tandrel::IInitializable,
                            public Lanmere::Tandrel::IDismissible,
                            public IStreakStatus {
public:
    static constexpr const char* STREAK_DATA_KEY = "StreakData";
    static constexpr const char* STREAK_ACQUIRED_REASON = "streak_acquired";

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // Loads the record (a new one, saved, when there is none or it does not read).
    void LoadData();
    void UpdateActiveState();
    // Records a loss when the last counted day is neither today nor yesterday (while active).
    void CheckCurrentStreak();
    void SaveData();
    void MarkStreakAsLost();
    void SetStreakCount(std::int32_t count);
    // The streak is `count` as of `date`; the loss is cleared; saved.
    void SetStreakCountAtDate(std::int32_t count, Platform::DateTime date);
    void ClearLostStreakData();

    bool StreakAchievedToday() const override;
    bool IsStreakActive() const override { return isActive_; }
    bool IsActive() const { return isActive_; }
    bool ShouldShowStreakButton() const;
    // The streak was lost today after exactly one missed day: the one case it can be saved.
    bool IsStreakLostByOneDay() const;
    // The lost streak, the missed day and today.
    std::int32_t LostStreakPotential() const { return data_.LastLostStreak + data_.LastLostMissedDays + 1; }
    // The lost streak and the missed days, not below 0.
    std::int32_t LostStreakDisplay() const;

    std::int32_t CurrentStreak() const { return data_.CurrentStreak; }
    std::int32_t HighestStreak() const { return data_.HighestStreak; }
    Platform::DateTime LastStreakDate() const { return data_.LastStreakDate; }
    bool FirstEverStreak() const { return data_.FirstEverStreak; }
    void SetFirstEverStreak(bool value) { data_.FirstEverStreak = value; }

    // The record in memory (the admin panel and tests read and set it).
    StreakData& Data() { return data_; }
    const StreakData& Data() const { return data_; }

    // The remote record read at start, never null (its defaults, off, when the key has none).
    std::shared_ptr<StreakConfig> config = std::make_shared<StreakConfig>();

private:
    void OnApplicationPause(bool paused);
    void OnLastWordFound(const LastWordFoundEvent& event);
    StreakData NewRecord() const;

    PlayerInventory* _playerInventory = nullptr;
    MonoActionService* _monoActionService = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;

    StreakData data_;
    bool isActive_ = false;
    bool following_ = false;
};

}  // namespace Game
