// Stand-in: announces what is new to the player, from "PublicRelationsData" (comes with the menu)
#pragma once

#include <string>

#include "framework/injection/Injector.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"

namespace Game {

class ArenaService;

// The menu's announcements to the player (what is new, kept in the text file "PublicRelationsData")
// stand in here: it announces nothing yet. What it already does is tell how much time is left until
// a date in localised words, for the timed offer's countdown, the arena's remaining week and the
// feature popups' countdowns. Those texts are built over the game clock (DateExtension::Now) and
// SoviLocalization, from D whole days and the hour (0-23) and minute (0-59) components of the span:
// the day part is D and "CounterDayText" when D >= 1, else empty; the hour part is always H and
// "CounterHourText"; the minute part is M and "CounterMinText" only when D < 1. Numbers and units
// are written without a space and the parts are joined with single spaces, empty ones included, so
// 3 h 7 min reads " 3h 7min" and 2 d 5 h reads "2d 5h ". No state; app-wide, main thread only.
class PublicRelationsService final {
public:
    static constexpr const char* COUNTER_DAY_TEXT_KEY = "CounterDayText";
    static constexpr const char* COUNTER_HOUR_TEXT_KEY = "CounterHourText";
    static constexpr const char* COUNTER_MINUTE_TEXT_KEY = "CounterMinText";
    static constexpr const char* NEW_LEVEL_COUNTER_TEXT_KEY = "NewLevelCounterText";

    void Inject(Lanmere::Tandrel::Injector& in);

    // Day part, hour part and minute part of date - now.
    std::string GetLocalizedSpecificRemainingTimeDayHourMinute(Platform::DateTime date) const;
    // "H<hour> M<minute>" of date - now; empty when date is in the past.
    std::string GetLocalizedSpecificRemainingTime(Platform::DateTime date) const;
    // "NewLevelCounterText" followed by the three parts of date - now.
    std::string GetLocalizedSpecificRemainingTimeForNewLevels(Platform::DateTime date) const;
    // The three parts of the time left until the arena's next week starts (next local Thursday
    // 00:00); empty without the arena service.
    std::string GetArenaRemainingTime() const;
    std::string GetRemainingTimeText() const { return GetArenaRemainingTime(); }

    // The three parts of a span, joined.
    static std::string DayHourMinute(Platform::TimeSpan span);

private:
    ArenaService* _arenaService = nullptr;
};

}  // namespace Game
