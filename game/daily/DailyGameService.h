// Stand-in: runs the daily puzzle: its calendar, today's stage, stage rewards and saving (comes with the daily puzzle)
#pragma once

#include <cstdint>
#include <memory>

#include "game/shell/parameters/DailyParameters.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/types/GameMode.h"
#include "game/ui/buttons/ButtonLockType.h"
#include "game/ui/popups/IDailyCamAnimationStatus.h"

namespace Game {

// Stand-in of the daily puzzle's service, as far as the daily board and the daily level logic use
// it: today's level difficulty (an index from 0), the 1-based stage being played, whether the daily
// puzzle was never seen before and the remote daily record, all plain settable values here; a
// completed stage moves CurrentStage on by one and is counted. For the set-start step: whether the
// camera's zoom into the daily scene is still to play (a flag) and whether the daily puzzle was
// started today (recorded, not stored). The daily calendar and stage rewards come with the daily
// puzzle; what is kept here is the day's progress: each completed stage stores the stage to play
// next with today's date in the preference store, and DataControl takes it back on a later start
// the same day (a stored record of an earlier day starts the day again at stage 1), so that a
// solved stage is not offered again.
class DailyGameService final : public IDailyCamAnimationStatus {
public:
    static constexpr const char* STAGE_RECORD_DAY_KEY = "DailyStageRecordDay";
    static constexpr const char* STAGE_RECORD_STAGE_KEY = "DailyStageRecordStage";

    // Loads the daily record and rolls it over to today (counted); without a stored record the
    // values stand as they are.
    void DataControl();

    // The stage just played is solved: the next one is current, and stored with today's date.
    void CompleteStage();

    // Every stage of today is solved.
    bool IsDailyFinishedToday() const { return CurrentStage > totalStageCount; }

    bool ShouldPlayCamAnimation() const override { return shouldPlayCamAnimation; }
    void SetShouldPlayCamAnimation(bool value) override { shouldPlayCamAnimation = value; }
    void SetDailyStartedToday(bool value) override {
        dailyStartedToday = value;
        ++dailyStartedTodayCalls;
    }

    // What the menu's daily button asks (settable here): whether the daily puzzle is open to the
    // player, its minimum level and how the button's lock stands at the player's level (Locked below
    // the minimum, ImpendingUnlock at it, Unlocked above), the day's completed and total stages and
    // the stage the button showed last (SetShowedStage records the completed count, counted).
    bool ShouldOpenDailyPopup() const { return LevelInfo::GetGameMode() == GameMode::DailyMeta; }
    bool IsActiveAndConditionsMet() const { return isActiveAndConditionsMet; }
    ButtonLockType ButtonUnlockStatus(std::int32_t playerLevel) const {
        if (playerLevel < MinLevelRequirement) return ButtonLockType::Locked;
        return playerLevel == MinLevelRequirement ? ButtonLockType::ImpendingUnlock : ButtonLockType::Unlocked;
    }
    std::int32_t CompletedStageCount() const { return CurrentStage - 1; }
    std::int32_t GetShowedProgressStage() const { return showedStage; }
    void SetShowedStage() {
        showedStage = CompletedStageCount();
        ++setShowedStageCalls;
    }
    bool isActiveAndConditionsMet = false;
    std::int32_t MinLevelRequirement = 0;
    std::int32_t totalStageCount = 3;
    std::int32_t showedStage = 0;
    int setShowedStageCalls = 0;

    std::int32_t CurrentDailyLevelDifficulty = 0;
    std::int32_t CurrentStage = 1;
    bool isFirstEntryEver = false;
    std::shared_ptr<DailyParameters> dailyParameters = std::make_shared<DailyParameters>();
    int completedStages = 0;   // CompleteStage calls so far
    bool shouldPlayCamAnimation = false;
    bool dailyStartedToday = false;
    int dailyStartedTodayCalls = 0;   // SetDailyStartedToday calls so far
    int dataControlCalls = 0;         // DataControl calls so far
};

}  // namespace Game
