// Stand-in: runs the daily puzzle: its calendar, today's stage, stage rewards and saving (comes with the daily puzzle)
#pragma once

#include <cstdint>
#include <memory>

#include "game/shell/parameters/DailyParameters.h"

namespace Game {

// Stand-in of the daily puzzle's service, as far as the daily board and the daily level logic use
// it: today's level difficulty (an index from 0), the 1-based stage being played, whether the daily
// puzzle was never seen before and the remote daily record, all plain settable values here; a
// completed stage moves CurrentStage on by one and is counted. The daily calendar, stage rewards
// and saving come with the daily puzzle.
class DailyGameService {
public:
    void CompleteStage() {
        ++completedStages;
        ++CurrentStage;
    }

    std::int32_t CurrentDailyLevelDifficulty = 0;
    std::int32_t CurrentStage = 1;
    bool isFirstEntryEver = false;
    std::shared_ptr<DailyParameters> dailyParameters = std::make_shared<DailyParameters>();
    int completedStages = 0;   // CompleteStage calls so far
};

}  // namespace Game
