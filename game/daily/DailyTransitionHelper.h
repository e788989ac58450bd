// Stand-in: plays the daily entry sound and runs the transition popup into the daily screen (comes with the daily puzzle)
#pragma once

#include <functional>

namespace Game {

// Stand-in of the transition into the daily screen. It runs no transition popup here: DailySetIn is
// counted and runs its end at once. The transition comes with the daily puzzle.
class DailyTransitionHelper final {
public:
    void DailySetIn(const std::function<void()>& onEnd) {
        ++dailySetIns;
        if (onEnd) onEnd();
    }
    int dailySetIns = 0;
};

}  // namespace Game
