#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "framework/events/Bus.h"
#include "framework/timers/Timer.h"

namespace Lanmere::Tandrel {

// The timer bus of one context, refreshed by the context every frame after its refreshable
// services. At most one timer per type is active; each refresh fires the active timers that are
// ready and not paused, calling the type's followers in ascending order key (safe invocation: a
// failing follower is logged and reported, it propagates in debug builds), and forgets those that
// completed. Followers may start, stop, pause or follow timers during a refresh; a timer stopped
// before its turn is skipped. Main thread only (asserted in debug builds).
class TimerBus : public Bus<Timer, ITimer> {
public:
    TimerBus();
    ~TimerBus();

    // Makes the timer (already set up) the active timer of TTimer. TTimer must be registered on
    // this bus (std::logic_error otherwise); an active timer of the type throws
    // TimerAlreadyStartedException.
    template <class TTimer>
    void Start(std::shared_ptr<TTimer> timer) {
        static_assert(std::is_base_of_v<Timer, TTimer>, "timers derive from Lanmere::Tandrel::Timer");
        void* asType = static_cast<void*>(static_cast<TTimer*>(timer.get()));
        Start(Platform::TypeOf<TTimer>(), std::shared_ptr<Timer>(std::move(timer)), asType);
    }
    template <class TTimer>
    void Stop() { Stop(Platform::TypeOf<TTimer>()); }
    template <class TTimer>
    void Pause() { Pause(Platform::TypeOf<TTimer>()); }
    template <class TTimer>
    void Unpause() { Unpause(Platform::TypeOf<TTimer>()); }

    void Start(const Platform::TypeInfo& type, std::shared_ptr<Timer> timer, void* asType);
    void Stop(const Platform::TypeInfo& type);
    void Pause(const Platform::TypeInfo& type);
    void Unpause(const Platform::TypeInfo& type);

    // The active timer of the type, or nullptr.
    Timer* GetActiveTimer(const Platform::TypeInfo& type) const;

    void Refresh();

private:
    struct Active {
        const Platform::TypeInfo* type;
        std::shared_ptr<Timer> timer;
    };

    // The active entry of the type, or nullptr (its timer stays changeable through the pointer).
    const Active* Find(const Platform::TypeInfo& type) const;

    std::vector<Active> _activeTimers;  // in start order
};

}  // namespace Lanmere::Tandrel
