/*
 * Keeps the active timers in a vector looked up by type and fires the ready ones on Refresh. Start
 * ties a timer to its typed pointer, which listeners later receive. Since listeners may call back
 * into the bus, Refresh holds no iterator or entry pointer across an invocation.
 */
#include "framework/timers/TimerBus.h"

#include <algorithm>

#include "framework/exceptions/TimerAlreadyStartedException.h"
#include "framework/tools/SafeListenerExtensions.h"

namespace Lanmere::Tandrel {

TimerBus::TimerBus() : Bus("TimerBus") {}

TimerBus::~TimerBus() = default;

const TimerBus::Active* TimerBus::Find(const Platform::TypeInfo& type) const {
    auto it = std::find_if(_activeTimers.begin(), _activeTimers.end(), [&](const Active& a) { return a.type == &type; });
    return it == _activeTimers.end() ? nullptr : &*it;
}

void TimerBus::Start(const Platform::TypeInfo& type, std::shared_ptr<Timer> timer, void* asType) {
    CheckThread();
    CheckRegistered("Timer", type);
    if (Find(type) != nullptr) throw TimerAlreadyStartedException::Create(&type);
    // Listeners take a void pointer, so they must get the address of the concrete timer type,
    // which can differ from that of its Timer base. The raw capture also keeps the timer from
    // owning itself through its own function.
    timer->InvokeAction = [asType](const ListenerList<void(void*)>& sortedCallbacks) {
        Tools::SafeInvoke(sortedCallbacks, asType);
    };
    _activeTimers.push_back(Active{&type, std::move(timer)});
}

void TimerBus::Stop(const Platform::TypeInfo& type) {
    CheckThread();
    std::erase_if(_activeTimers, [&](const Active& a) { return a.type == &type; });
}

void TimerBus::Pause(const Platform::TypeInfo& type) {
    CheckThread();
    if (const Active* active = Find(type)) active->timer->Pause();
}

void TimerBus::Unpause(const Platform::TypeInfo& type) {
    CheckThread();
    if (const Active* active = Find(type)) active->timer->Unpause();
}

Timer* TimerBus::GetActiveTimer(const Platform::TypeInfo& type) const {
    const Active* active = Find(type);
    return active != nullptr ? active->timer.get() : nullptr;
}

void TimerBus::Refresh() {
    CheckThread();
    if (_activeTimers.empty()) return;
    // Works from a copy of the types because a listener that starts or stops a timer changes the
    // vector and would invalidate a running iteration. A type that was not active at this point
    // waits for the next refresh.
    std::vector<const Platform::TypeInfo*> types;
    types.reserve(_activeTimers.size());
    for (const Active& active : _activeTimers) types.push_back(active.type);

    for (const Platform::TypeInfo* type : types) {
        const Active* active = Find(*type);
        if (active == nullptr) continue;  // stopped by a listener earlier in this refresh
        const std::shared_ptr<Timer> timer = active->timer;  // alive through its listeners
        if (timer->IsPaused() || !timer->IsReady()) continue;
        timer->Invoke(SortedListeners(*type));
        if (timer->IsCompleted()) {
            // Matches the timer as well as the type: a listener may have stopped this timer and
            // started another of the same type, which must stay.
            std::erase_if(_activeTimers, [&](const Active& a) { return a.type == type && a.timer == timer; });
        }
    }
}

}  // namespace Lanmere::Tandrel
