#pragma once

#include <cstdint>
#include <memory>

#include "game/shell/remote/parameters/DailyParameters.h"

namespace Game {

// Stand-in of the daily puzzle's service, as far as the daily board uses it: today's level
// difficulty (an index from 0), the 1-based stage being played and the remote daily record. All
// three are plain settable values here; the daily calendar, stages and rewards come with the daily
// puzzle.
class DailyGameService {
public:
    std::int32_t CurrentDailyLevelDifficulty = 0;
    std::int32_t CurrentStage = 1;
    std::shared_ptr<DailyParameters> dailyParameters = std::make_shared<DailyParameters>();
};

}  // namespace Game
