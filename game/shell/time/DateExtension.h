#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/listeners/Listener.h"
#include "platform/runtime/DateTime.h"

namespace Game {

// The game's clock and its date conventions. Every date decision of the game takes "now" and
// "today" from here rather than from the device, so that testers can move the game's time with
// TimeTravel without touching the device. The four offsets (months, days, hours, minutes) live in
// the preference store and are read once per process, at the first use; they are applied to the
// device time in that order, months first (a month added to the 31st lands on the target month's
// last day when it is shorter). Days are indexed from Monday 0 to Sunday 6; day, week and month keys
// and the stored text form of dates are fixed here. Static; main thread only.
class DateExtension {
public:
    static constexpr const char* TIME_TRAVELLED_MONTH_COUNT_KEY = "date_extension_time_travelled_month_count_key";
    static constexpr const char* TIME_TRAVELLED_DAY_COUNT_KEY = "date_extension_time_travelled_day_count_key";
    static constexpr const char* TIME_TRAVELLED_HOUR_COUNT_KEY = "date_extension_time_travelled_hour_count_key";
    static constexpr const char* TIME_TRAVELLED_MINUTE_COUNT_KEY = "date_extension_time_travelled_minute_count_key";

    static constexpr Platform::DateTime UnixEpoch = Platform::DateTime::UnixEpoch;

    DateExtension() = delete;

    static Platform::DateTime Now();      // device local time plus the offsets
    static Platform::DateTime UtcNow();   // device UTC time plus the offsets
    static Platform::DateTime Today();    // midnight of Now

    // Adds each argument to its offset, stores all four, then runs the time-travel listeners.
    static void TimeTravel(int days, int month, int hours, int minutes);
    // Listeners run after every time travel (services that keep calendars re-plan on it).
    static void AddTimeTravelledListener(const Lanmere::Tandrel::Listener<void()>& listener);
    static void RemoveTimeTravelledListener(const Lanmere::Tandrel::Listener<void()>& listener);

    static int TimeTravelledMonthCount();
    static int TimeTravelledDayCount();
    static int TimeTravelledHourCount();
    static int TimeTravelledMinuteCount();

    // Monday 0 … Sunday 6.
    static int GetDayOfWeek(Platform::DateTime date);
    static bool IsWeekend(Platform::DateTime date);   // Saturday or Sunday
    static bool IsTodayWeekend();
    // 0-based week of the year: weeks start on Monday and the first week holds 1 January.
    static int GetWeekOfYear(Platform::DateTime date);

    static std::string GetDayKey(Platform::DateTime date);     // "5-3-2025"
    static std::string GetWeekKey(Platform::DateTime date);    // 1-based week, "10|2025"
    static std::string GetMonthKey(Platform::DateTime date);   // "3.2025"
    // The 64-bit binary form of the value without its hours, minutes, seconds and milliseconds (ticks
    // below a millisecond stay), in decimal. A local value's key depends on the device's zone.
    static std::string GetDayLongKey(Platform::DateTime date);

    // ISO 8601 round-trip text ("o"): "Z" for UTC, the local offset for local, nothing otherwise.
    static std::string SerializeDateTime(Platform::DateTime value);
    // Reads SerializeDateTime's text keeping its kind (an offset gives local time in the device's
    // zone). An empty text is UnixEpoch; so is a text that does not read, with a warning.
    static Platform::DateTime DeserializeDateTime(std::string_view text);

    // (to − from) in days, rounded to the nearest integer, halves to the even one.
    static int DifferenceOfDays(Platform::DateTime from, Platform::DateTime to);
    // The first date strictly after `from` on that day of the week, at the same time of day.
    static Platform::DateTime GetDateOfNextDayOfWeek(Platform::DateTime from, Platform::DayOfWeek day);
    static int GetDaysUntilNextDayOfWeek(Platform::DateTime from, Platform::DayOfWeek day);
    static Platform::DateTime PreviousDay(Platform::DateTime value);
    static int DaysInMonth(Platform::DateTime value);

    // Tests: forget the loaded offsets and the listeners, as a fresh process would.
    static void ResetForTests();

private:
    static Platform::DateTime ApplyOffsets(Platform::DateTime value);
};

}  // namespace Game
