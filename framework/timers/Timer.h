#pragma once

#include <functional>

#include "framework/listeners/Listener.h"
#include "framework/timers/ITimer.h"
#include "platform/runtime/DateTime.h"

namespace Lanmere::Tandrel {

// The base of every timer type: a payload with an end time, set up once, started on a timer bus
// and refreshed by it every frame. A plain Timer fires once, at the first refresh at or after its
// end, and completes. Pausing moves the end later by the paused time. Times are the local wall
// clock (Platform::DateTime::Now, which tests replace); give Setup a local time.
// Timers are shared (std::shared_ptr) between their owner and the bus.
class Timer : public ITimer {
public:
    // Set by the bus at Start: calls each listener of the sorted list with this timer.
    std::function<void(const ListenerList<void(void*)>&)> InvokeAction;

    Platform::TimeSpan TimeLeftExact() const override;

    // Sets the end; a second call throws std::logic_error("This timer has already completed
    // setting up.").
    virtual void Setup(Platform::DateTime end);
    // True once the end is reached.
    virtual bool IsReady() const;
    // Calls the listeners and completes the timer.
    virtual void Invoke(const ListenerList<void(void*)>& sortedActions);

    void Pause();
    // Moves the end by the time since Pause; a timer that is not paused is left as it is.
    void Unpause();
    bool IsPaused() const { return _isPaused; }
    bool IsCompleted() const { return isCompleted; }
    Platform::DateTime EndTime() const { return endTime; }

protected:
    void CallListeners(const ListenerList<void(void*)>& sortedActions) const;

    bool isCompleted = false;
    bool _isPaused = false;
    bool _setupCompleted = false;
    Platform::DateTime endTime;
    Platform::DateTime _pausedTime;
};

}  // namespace Lanmere::Tandrel
