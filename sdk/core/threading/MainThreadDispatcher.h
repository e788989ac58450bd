#pragma once

#include <cstddef>
#include <functional>
#include <future>

#include "platform/engine/Routine.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Tools::Misc::Internal {

// The SDK's one way back to the main thread: a first-in first-out queue of actions that any thread
// may add to, drained on the main thread once per frame (Init hooks OnUpdate to the engine callback
// hub). The drain holds the queue's re-entrant lock while it runs the actions, so an action queued
// from the main thread during a drain runs in the same drain, after everything queued before it,
// while another thread that queues during a drain waits for the drain to end and its action runs at
// the next one. Each action runs through SafeInvoke: outside a debug build a failing action is
// logged ("<name> method is broken.", "EXEC") and reported and the drain goes on; in a debug build
// the exception ends the drain, the lock is released and the actions after it wait for the next
// frame. Actions queued before Init wait for the first drain after it; none is ever dropped.
// Process-wide, as the system has it. An action must not wait for a thread that is about to queue.
class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    // Main thread: hooks the drain to the hub's per-frame callback (first of the SDK's start-up steps).
    static void Init();
    // Main thread, once per frame through the hub: runs every queued action in order, including those
    // queued meanwhile from the main thread.
    static void OnUpdate();

    // Any thread. A plain action is reported under the name "<lambda>"; a listener under its method.
    static void Enqueue(Action action);
    static void Enqueue(const Listener<void()>& action);
    // Any thread: queues the start of the routine on the SDK's routine host.
    static void Enqueue(Platform::Engine::Routine routine);
    // Any thread: the returned future completes when the action has run, with its exception if it
    // threw (which is then neither logged nor reported).
    static std::future<void> EnqueueAsync(Action action);
    // Any thread: the returned future completes when `task` ends, with its exception if it failed
    // (an empty task counts as failed, "Task failed"). The task is watched on the main thread, once
    // per frame, by a routine of the SDK's routine host.
    static std::future<void> EnqueueAsync(std::shared_future<void> task);

    // The number of actions waiting (tests and diagnostics).
    static std::size_t PendingCount();
    // Test fixtures: drops every waiting action.
    static void Clear();
};

}  // namespace Lanmere::Corvane::Tools::Misc::Internal
