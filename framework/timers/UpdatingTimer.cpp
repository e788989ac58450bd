/*
 * Fires a timer repeatedly on steps measured back from its end time. Invoke caps the moment being
 * handled at the end, then either covers missed steps with one firing or replays them one by one.
 * Both paths store the rounded time left and the next firing time before calling the listeners, so
 * listeners read current values.
 */
#include "framework/timers/UpdatingTimer.h"

namespace Lanmere::Tandrel {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t kMinute = TimeSpan::TicksPerMinute;
constexpr std::int64_t kHour = TimeSpan::TicksPerHour;

}  // namespace

void UpdatingTimer::Setup(DateTime end) {
    Timer::Setup(end);
    _updateType = UpdateType::Secondly;
    _skipMissedInvocations = true;
}

void UpdatingTimer::Setup(DateTime end, UpdateType updateType, bool skipMissedInvocations) {
    // Runs first because it throws on a second call, leaving the type, skip flag and rounded time
    // of the first setup untouched.
    Timer::Setup(end);
    _updateType = updateType;
    _skipMissedInvocations = skipMissedInvocations;
    TimeLeftRounded = endTime - DateTime::Now();
}

void UpdatingTimer::Setup(DateTime end, std::int64_t intervalMilliseconds, bool skipMissedInvocations) {
    Timer::Setup(end);
    _intervalMilliseconds = intervalMilliseconds;
    _updateType = UpdateType::CustomInterval;
    _skipMissedInvocations = skipMissedInvocations;
    TimeLeftRounded = endTime - DateTime::Now();
}

bool UpdatingTimer::IsReady() const { return _nextUpdateTime <= DateTime::Now(); }

void UpdatingTimer::Invoke(const ListenerList<void(void*)>& sortedActions) {
    const DateTime now = DateTime::Now();
    const bool ended = endTime < now;
    // Capping at the end keeps the time left from going negative: a refresh 3 seconds late still
    // reports zero.
    const DateTime limit = ended ? endTime : now;
    if (_skipMissedInvocations) {
        FireSkipping(sortedActions, limit);
    } else {
        FireCatchingUp(sortedActions, limit);
    }
    if (ended) isCompleted = true;
}

std::int64_t UpdatingTimer::StepTicks(TimeSpan left) const {
    switch (_updateType) {
        case UpdateType::Secondly:
            return kSecond;
        case UpdateType::Minutely:
            return kMinute;
        case UpdateType::DayCappedSecondly:
            // The comparison is strict, so exactly 24 hours left already steps by seconds.
            return left.TotalHours() > 24 ? kHour : kSecond;
        case UpdateType::TwoMostSignificant:
            if (left.TotalHours() > 24) return kHour;
            return left.TotalMinutes() > 60 ? kMinute : kSecond;
        case UpdateType::CustomInterval:
            return _intervalMilliseconds * TimeSpan::TicksPerMillisecond;
    }
    return 0;
}

void UpdatingTimer::FireSkipping(const ListenerList<void(void*)>& sortedActions, DateTime limit) {
    const bool known = _updateType >= UpdateType::Secondly && _updateType <= UpdateType::CustomInterval;
    // Returns before the rounding below, where an unknown type's step of zero would be the
    // divisor.
    if (!known) {
        CallListeners(sortedActions);
        return;
    }
    const TimeSpan left = endTime - limit;
    const std::int64_t step = StepTicks(left);
    // The time left truncated to whole units of the step (milliseconds for a custom interval).
    const std::int64_t unit = _updateType == UpdateType::CustomInterval ? TimeSpan::TicksPerMillisecond : step;
    // With a one-second step, 10.4 seconds left becomes 10. A custom interval divides by a
    // millisecond instead, so an interval of zero cannot cause a division by zero here.
    const TimeSpan rounded(left.Ticks() - left.Ticks() % unit);
    TimeLeftRounded = rounded;
    _nextUpdateTime = (endTime - rounded) + TimeSpan(step);
    CallListeners(sortedActions);
}

void UpdatingTimer::FireCatchingUp(const ListenerList<void(void*)>& sortedActions, DateTime limit) {
    const bool known = _updateType >= UpdateType::Secondly && _updateType <= UpdateType::CustomInterval;
    if (!known) return;
    if (StepTicks(endTime - limit) <= 0) {
        // A custom interval that is not positive would never leave the loop: fire once, as when
        // skipping.
        FireSkipping(sortedActions, limit);
        return;
    }
    if (_nextUpdateTime == DateTime::MinValue) {
        // First firing: start at the step boundary at or before the limit (end − k steps), not at
        // the calendar's beginning.
        const std::int64_t left = (endTime - limit).Ticks();
        const std::int64_t step = StepTicks(endTime - limit);
        // Rounds the division up: 10.4 seconds left at a one-second step gives 11 steps, so the
        // first firing time is 11 seconds before the end, not after the limit. Exactly 10 seconds
        // gives 10, and an ended timer gives 0, the end itself.
        const std::int64_t steps = (left + step - 1) / step;
        _nextUpdateTime = endTime - TimeSpan(steps * step);
    }
    while (_nextUpdateTime <= limit) {
        const TimeSpan left = endTime - _nextUpdateTime;
        TimeLeftRounded = left;
        // The step is worked out again for each firing because it can shrink on the way: a
        // day-capped timer goes from 25 hours left to 24 in one step, then continues by seconds.
        _nextUpdateTime += TimeSpan(StepTicks(left));
        CallListeners(sortedActions);
    }
}

}  // namespace Lanmere::Tandrel
