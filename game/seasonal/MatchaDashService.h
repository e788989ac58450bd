// Stand-in: runs the dash event: its schedule, race and rewards (comes with the seasonal events)
#pragma once

#include <cstdint>

#include "game/shell/session/SessionBoundService.h"

namespace Game {

// Stand-in of the dash event's service (its schedule, race and rewards). It runs no event here; its
// session registration is kept, and what the menu's dash button and its force-open ask are plain
// settable values: active today, the one force-open wanted, completed and claimed, the badge and
// the progress shown last, now and to the end. OnHolderProgressSeen (counted) stores the current
// progress as shown. The event comes with the seasonal events.
class MatchaDashService final : public SessionBoundService {
public:
    bool IsRewardClaimed() const { return rewardClaimed; }
    std::int32_t GetPreviousProgress() const { return previousProgress; }
    std::int32_t GetCurrentProgress() const { return currentProgress; }
    std::int32_t GetTargetProgress() const { return targetProgress; }
    void OnHolderProgressSeen() {
        previousProgress = currentProgress;
        ++holderProgressSeen;
    }

    bool IsActiveToday = false;
    bool ShouldForceOpen = false;
    bool IsEventCompleted = false;
    bool ShouldShowBadge = false;
    bool rewardClaimed = false;
    std::int32_t previousProgress = 0;
    std::int32_t currentProgress = 0;
    std::int32_t targetProgress = 20;
    int holderProgressSeen = 0;   // OnHolderProgressSeen calls
};

}  // namespace Game
