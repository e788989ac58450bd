/*
 * Stores the end as an absolute time, so readiness and time left come from comparing it with the
 * clock, and nothing counts down between refreshes.
 */
#include "framework/timers/Timer.h"

#include <stdexcept>

namespace Lanmere::Tandrel {

Platform::TimeSpan Timer::TimeLeftExact() const { return endTime - Platform::DateTime::Now(); }

void Timer::Setup(Platform::DateTime end) {
    if (_setupCompleted) throw std::logic_error("This timer has already completed setting up.");
    endTime = end;
    _setupCompleted = true;
}

bool Timer::IsReady() const { return endTime <= Platform::DateTime::Now(); }

void Timer::Invoke(const ListenerList<void(void*)>& sortedActions) {
    CallListeners(sortedActions);
    // Set after the listeners return, so they still see the timer as not completed.
    isCompleted = true;
}

void Timer::CallListeners(const ListenerList<void(void*)>& sortedActions) const {
    // InvokeAction is empty until a bus starts the timer, and calling an empty std::function would
    // throw.
    if (InvokeAction) InvokeAction(sortedActions);
}

void Timer::Pause() {
    _isPaused = true;
    _pausedTime = Platform::DateTime::Now();
}

void Timer::Unpause() {
    if (!_isPaused) return;
    endTime += Platform::DateTime::Now() - _pausedTime;
    _isPaused = false;
}

}  // namespace Lanmere::Tandrel
