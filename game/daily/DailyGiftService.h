// Stand-in: grants the daily gift and its hourly free gift (comes with the daily puzzle)
#pragma once

#include <functional>
#include <utility>

#include "platform/engine/Routine.h"

namespace Game {

// Stand-in of the daily gift with its hourly free gift. It grants nothing here; what the menu's gift
// button asks is settable: whether the button shows, whether its badge shows and whether the hourly
// gift was claimed. DataControl is counted; MenuTimerUpdate waits until `hourlyRefreshDue` is set
// and then calls its callback once. The gift comes with the daily puzzle and retention screens.
class DailyGiftService final {
public:
    void DataControl() { ++dataControlCalls; }
    bool ShouldShowButtonOnMenu() const { return showButtonOnMenu; }
    bool ShouldShowBadge() const { return showBadge; }
    bool HourlyGiftClaimed() const { return hourlyGiftClaimed; }
    Platform::Engine::Routine MenuTimerUpdate(std::function<void()> callback) {
        ++menuTimerStarts;
        while (!hourlyRefreshDue) co_await Platform::Engine::NextFrame{};
        if (callback) callback();
    }

    bool showButtonOnMenu = false;
    bool showBadge = false;
    bool hourlyGiftClaimed = false;
    bool hourlyRefreshDue = false;
    int dataControlCalls = 0;
    int menuTimerStarts = 0;
};

}  // namespace Game
