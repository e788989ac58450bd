#include "framework/events/EventBus.h"

#include <deque>
#include <utility>

#include "platform/engine/MainThreadChecker.h"

namespace Lanmere::Tandrel {
namespace {

// The process-wide send state shared by every event bus.
struct SendState {
    std::deque<std::function<void()>> sentEventList;  // queued sends
    bool isInvoking = false;                          // a top-level send is being delivered
    std::size_t invokeCounter = 0;                    // where the next queued send is inserted
    int pauseCounter = 0;                             // open pauses
    Platform::Engine::MainThreadChecker thread;       // the send state is the main thread's
};

SendState& TheEventBusState() {
    static SendState state;
    state.thread.Check("EventBus send queue");
    return state;
}

}  // namespace

EventBus::EventBus() : Bus("EventBus"), self_(std::make_shared<EventBus*>(this)) {}

EventBus::~EventBus() = default;

bool EventBus::IsQueuing() {
    const SendState& state = TheEventBusState();
    return state.isInvoking || state.pauseCounter > 0;
}

void EventBus::Queue(std::function<void()> send) {
    SendState& state = TheEventBusState();
    const std::size_t at = std::min(state.invokeCounter, state.sentEventList.size());
    state.sentEventList.insert(state.sentEventList.begin() + static_cast<std::ptrdiff_t>(at), std::move(send));
    state.invokeCounter = at + 1;
}

void EventBus::DeliverTopLevel(const std::function<void()>& send) {
    struct InvokingScope {
        InvokingScope() { TheEventBusState().isInvoking = true; }
        ~InvokingScope() { TheEventBusState().isInvoking = false; }
    } scope;
    TheEventBusState().invokeCounter = 0;  // sends made during this delivery go ahead of anything queued before
    send();
    InvokeQueuedEvents();
}

void EventBus::InvokeQueuedEvents() {
    SendState& state = TheEventBusState();
    // The insertion point restarts only when a queued send is about to be delivered: while a pause
    // is still open, later sends keep queuing behind the earlier ones.
    for (;;) {
        if (state.sentEventList.empty() || state.pauseCounter != 0) return;
        state.invokeCounter = 0;
        std::function<void()> send = std::move(state.sentEventList.front());
        state.sentEventList.pop_front();
        send();
    }
}

void EventBus::PauseSending() { ++TheEventBusState().pauseCounter; }

void EventBus::UnpauseSending() {
    SendState& state = TheEventBusState();
    if (state.pauseCounter == 0) return;
    --state.pauseCounter;
    if (!state.isInvoking) InvokeQueuedEvents();
}

bool EventBus::IsSendingPaused() { return TheEventBusState().pauseCounter > 0; }

std::size_t EventBus::QueuedCount() { return TheEventBusState().sentEventList.size(); }

void EventBus::ResetSending() { TheEventBusState() = SendState{}; }

EventBus::ScopedPause::~ScopedPause() {
    if (open_ && TheEventBusState().pauseCounter > 0) --TheEventBusState().pauseCounter;
}

void EventBus::ScopedPause::Unpause() {
    if (!open_) return;
    open_ = false;
    UnpauseSending();
}

void EventBus::ThrowUnregistered(const Platform::TypeInfo& type) { detail::BusCore::ThrowUnregistered("Event", type); }

}  // namespace Lanmere::Tandrel
