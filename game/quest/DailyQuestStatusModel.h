#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/quest/DailyQuestProgressData.h"

namespace Game {

// The quest popup's model, one entry per row in slot order (0 top, 1 middle, 2 bottom): each row's
// quest to show first and the quests to play after it; which description the popup shows (3 the
// first opening ever, 0 no progress, 1 progress with quests left, 2 all done); today's completed
// and remaining quests; what to run when the popup closes; whether the koi's introduction was seen.
struct DailyQuestStatusModel {
    std::array<std::vector<DailyQuestProgressData>, 3> quests;
    std::array<DailyQuestProgressData, 3> initialQuests;
    std::int32_t descriptionType = 0;
    std::int32_t completedQuestCount = 0;
    std::int32_t remainingQuestCount = 0;
    std::function<void()> OnClose;
    bool HasIntroSeen = false;
};

}  // namespace Game
