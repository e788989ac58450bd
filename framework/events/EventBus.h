#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "framework/events/Bus.h"
#include "framework/events/Event.h"
#include "framework/events/IEvent.h"
#include "framework/tools/SafeListenerExtensions.h"

namespace Lanmere::Tandrel {

// The event bus of one context. Event types are registered on the bus of the context that owns
// them; followers run in ascending invocation order through safe invocation (a failing follower is
// logged as "<method> method is broken." and the next one runs; in debug builds it propagates).
//
// Sending is process-wide: a send made while another send is being delivered, or while sending is
// paused, is queued in one queue shared by every bus and delivered afterwards: sends made during a
// delivery go ahead of those queued earlier, in the order they were made (E's listeners send A and
// B, A's listener sends C: E, A, C, B). Pauses nest; the queue is delivered when the last one ends.
// A queued send holds a copy of its payload; it is dropped if its bus is destroyed first.
// Main thread only (asserted in debug builds).
class EventBus : public Bus<Event, IEvent> {
public:
    EventBus();
    ~EventBus();

    // The send every caller uses: delivered now, or queued (see above).
    template <class TEvent>
    void TrySend(const TEvent& payload) {
        static_assert(std::is_base_of_v<Event, TEvent>, "events derive from Lanmere::Tandrel::Event");
        CheckThread();
        if (IsQueuing()) {
            Queue([bus = std::weak_ptr<EventBus*>(self_), payload] {
                if (auto alive = bus.lock()) (*alive)->Send(payload);
            });
            return;
        }
        DeliverTopLevel([&] { Send(payload); });
    }

    // Immediate delivery to the followers of exactly TEvent (the type the sender names). TEvent must
    // be registered on this bus: an unknown type throws std::logic_error.
    template <class TEvent>
    void Send(const TEvent& payload) {
        const Platform::TypeInfo& type = Platform::TypeOf<TEvent>();
        if (!HasTable(type)) ThrowUnregistered(type);
        const auto listeners = SortedListeners(type);
        Tools::SafeInvoke(listeners.Listeners(), const_cast<void*>(static_cast<const void*>(&payload)));
    }

    // Pauses and resumes sending for the whole process. Calls come in pairs; an unpause without an
    // open pause does nothing.
    static void PauseSending();
    static void UnpauseSending();
    // Delivers the queued sends, first first, while sending is not paused.
    static void InvokeQueuedEvents();

    static bool IsSendingPaused();
    static std::size_t QueuedCount();
    // Test fixtures: empties the queue and clears the pause and the delivery flag.
    static void ResetSending();

    // Pauses sending for a scope. Unpause() ends the pause and delivers what is due; a scope left
    // without it (by an exception) closes its pause without delivering, and what was queued is
    // delivered by the next send or unpause.
    class ScopedPause {
    public:
        ScopedPause() { PauseSending(); }
        ~ScopedPause();
        ScopedPause(const ScopedPause&) = delete;
        ScopedPause& operator=(const ScopedPause&) = delete;
        void Unpause();

    private:
        bool open_ = true;
    };

private:
    static bool IsQueuing();
    static void Queue(std::function<void()> send);
    // Sets the delivery flag, runs the send and the queue, and clears the flag (also on unwind).
    static void DeliverTopLevel(const std::function<void()>& send);
    [[noreturn]] static void ThrowUnregistered(const Platform::TypeInfo& type);

    std::shared_ptr<EventBus*> self_;  // lets queued sends see whether this bus still exists
};

}  // namespace Lanmere::Tandrel
