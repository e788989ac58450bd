/*
 * Supplies the game's clock, which is the system time moved by stored offsets, together with date
 * arithmetic and text keys. The offsets live in one process-wide state. TimeTravel changes that
 * state and the preferences together and then tells the listeners, and later calls of Now, UtcNow
 * and Today include the change. The key helpers work on the date they are handed and add no offset
 * themselves.
 */
#include "game/shell/time/DateExtension.h"

#include <cmath>
#include <string>

#include "framework/tools/SafeListenerExtensions.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

struct ClockState {
    bool loaded = false;
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    Lanmere::Tandrel::ListenerList<void()> onTimeTravelled;
};

// Built on the first call, so listeners can be added before the offsets have been loaded; adding
// or removing one does not load them.
ClockState& TheDateExtensionState() {
    static ClockState state;
    return state;
}

using Platform::Engine::Prefs;

// The offsets are read at the first use in the process and kept from then on.
ClockState& Loaded() {
    ClockState& state = TheDateExtensionState();
    if (!state.loaded) {
        auto& prefs = Prefs();
        state.months = prefs.GetInt(DateExtension::TIME_TRAVELLED_MONTH_COUNT_KEY, 0);
        state.days = prefs.GetInt(DateExtension::TIME_TRAVELLED_DAY_COUNT_KEY, 0);
        state.hours = prefs.GetInt(DateExtension::TIME_TRAVELLED_HOUR_COUNT_KEY, 0);
        state.minutes = prefs.GetInt(DateExtension::TIME_TRAVELLED_MINUTE_COUNT_KEY, 0);
        state.loaded = true;
    }
    return state;
}

}  // namespace

DateTime DateExtension::ApplyOffsets(DateTime value) {
    const ClockState& state = Loaded();
    // The order affects the result because months differ in length. From 28 February in a common
    // year, one month and one day give 29 March; adding the day first would give 1 April.
    return value.AddMonths(state.months).AddDays(state.days).AddHours(state.hours).AddMinutes(state.minutes);
}

DateTime DateExtension::Now() { return ApplyOffsets(DateTime::Now()); }
DateTime DateExtension::UtcNow() { return ApplyOffsets(DateTime::UtcNow()); }
// The date is cut after the offsets are added: at 23:00 with two hours travelled, today is already
// the next day.
DateTime DateExtension::Today() { return Now().Date(); }

// Adds to the present offsets, so 2 days followed by -2 days cancel out. Days come before months
// in the parameters, though months are applied first. Listeners run last and therefore see the new
// time when they call Now.
void DateExtension::TimeTravel(int days, int month, int hours, int minutes) {
    ClockState& state = Loaded();
    state.months += month;
    state.days += days;
    state.hours += hours;
    state.minutes += minutes;
    auto& prefs = Prefs();
    prefs.SetInt(TIME_TRAVELLED_MONTH_COUNT_KEY, state.months);
    prefs.SetInt(TIME_TRAVELLED_DAY_COUNT_KEY, state.days);
    prefs.SetInt(TIME_TRAVELLED_HOUR_COUNT_KEY, state.hours);
    prefs.SetInt(TIME_TRAVELLED_MINUTE_COUNT_KEY, state.minutes);
    Lanmere::Tandrel::Tools::SafeListenerExtensions::SafeInvoke(state.onTimeTravelled);
}

void DateExtension::AddTimeTravelledListener(const Lanmere::Tandrel::Listener<void()>& listener) {
    TheDateExtensionState().onTimeTravelled += listener;
}

void DateExtension::RemoveTimeTravelledListener(const Lanmere::Tandrel::Listener<void()>& listener) {
    TheDateExtensionState().onTimeTravelled -= listener;
}

int DateExtension::TimeTravelledMonthCount() { return Loaded().months; }
int DateExtension::TimeTravelledDayCount() { return Loaded().days; }
int DateExtension::TimeTravelledHourCount() { return Loaded().hours; }
int DateExtension::TimeTravelledMinuteCount() { return Loaded().minutes; }

// Renumbers the week from Sunday-first to Monday-first: Monday (1 + 6) % 7 = 0, Sunday (0 + 6) % 7
// = 6. IsWeekend relies on Saturday being 5 and Sunday 6.
int DateExtension::GetDayOfWeek(DateTime date) { return (static_cast<int>(date.DayOfWeek()) + 6) % 7; }

bool DateExtension::IsWeekend(DateTime date) { return GetDayOfWeek(date) >= 5; }
bool DateExtension::IsTodayWeekend() { return IsWeekend(Today()); }

int DateExtension::GetWeekOfYear(DateTime date) {
    // Week 1 is the week that holds 1 January; the days of that week before it count as well.
    const DateTime firstOfYear(date.Year(), 1, 1);
    const int leadingDays = GetDayOfWeek(firstOfYear);
    // The result counts from 0. If 1 January is a Wednesday, leadingDays is 2: Sunday the 5th
    // gives (4 + 2) / 7 = 0 and Monday the 6th gives (5 + 2) / 7 = 1.
    return (date.DayOfYear() - 1 + leadingDays) / 7;
}

std::string DateExtension::GetDayKey(DateTime date) {
    int year = 0, month = 0, day = 0;
    date.GetDate(year, month, day);
    return std::to_string(day) + "-" + std::to_string(month) + "-" + std::to_string(year);
}

// Counts weeks from 1, unlike GetWeekOfYear. The year is the date's own, so 31 December and 1
// January get different keys even within one Monday-to-Sunday week.
std::string DateExtension::GetWeekKey(DateTime date) {
    return std::to_string(GetWeekOfYear(date) + 1) + "|" + std::to_string(date.Year());
}

std::string DateExtension::GetMonthKey(DateTime date) {
    return std::to_string(date.Month()) + "." + std::to_string(date.Year());
}

std::string DateExtension::GetDayLongKey(DateTime date) {
    const std::int64_t wholeMilliseconds = date.TimeOfDay().Ticks() / TimeSpan::TicksPerMillisecond;
    const DateTime day = date.AddTicks(-wholeMilliseconds * TimeSpan::TicksPerMillisecond);
    return std::to_string(day.ToBinary());
}

std::string DateExtension::SerializeDateTime(DateTime value) { return value.ToString("o"); }

DateTime DateExtension::DeserializeDateTime(std::string_view text) {
    // Empty text gives the epoch without a warning, unlike text that fails to parse.
    if (text.empty()) return UnixEpoch;
    if (auto parsed = DateTime::ParseExact(text, "o", Platform::DateTimeStyles::RoundtripKind)) return *parsed;
    Lanmere::Corvane::Core::Log::Warning("DATE", "Unreadable date text, the Unix epoch is used instead: " +
                                                     std::string(text));
    return UnixEpoch;
}

int DateExtension::DifferenceOfDays(DateTime from, DateTime to) {
    // Rounds to the nearest day, with halves going to the even number in the default rounding
    // mode: 36 hours give 2, and 60 hours also give 2. The result is negative when the second date
    // is earlier.
    return static_cast<int>(std::nearbyint((to - from).TotalDays()));
}

DateTime DateExtension::GetDateOfNextDayOfWeek(DateTime from, Platform::DayOfWeek day) {
    // Adding 7 keeps the remainder from going negative: Friday (5) to Monday (1) is (1 - 5 + 7) %
    // 7 = 3. The same weekday gives 0 and is moved a full week on, so the result lies 1 to 7 days
    // ahead.
    int ahead = (static_cast<int>(day) - static_cast<int>(from.DayOfWeek()) + 7) % 7;
    if (ahead == 0) ahead = 7;
    return from.AddDays(ahead);
}

int DateExtension::GetDaysUntilNextDayOfWeek(DateTime from, Platform::DayOfWeek day) {
    return DifferenceOfDays(from, GetDateOfNextDayOfWeek(from, day));
}

DateTime DateExtension::PreviousDay(DateTime value) { return value.AddDays(-1); }

int DateExtension::DaysInMonth(DateTime value) { return DateTime::DaysInMonth(value.Year(), value.Month()); }

// Drops the listeners along with the offsets. The loaded flag is cleared too, so the next use
// reads the preferences again, which this call leaves unchanged.
void DateExtension::ResetForTests() { TheDateExtensionState() = ClockState{}; }

}  // namespace Game
