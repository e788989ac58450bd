#pragma once

#include <cstddef>
#include <functional>

namespace Lanmere::Corvane::Tools::Misc::Internal {

// The SDK's one way back to the main thread: a first-in first-out queue of actions that any thread
// may add to, drained on the main thread once per frame (the engine-callback hub calls OnUpdate).
// The drain holds the queue's lock while it runs the actions, so an action queued from the main
// thread during a drain runs in the same drain, after everything queued before it, while another
// thread that queues during a drain waits for the drain to end and its action runs at the next one.
// An action that throws ends the drain: the lock is released, the exception leaves OnUpdate, and the
// actions after it stay queued for the next drain. Process-wide, as the system has it.
class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    // Any thread.
    static void Enqueue(Action action);
    // Main thread: runs every queued action in order, including those queued meanwhile.
    static void OnUpdate();

    // The number of actions waiting (for tests and diagnostics).
    static std::size_t PendingCount();
    // Drops every waiting action (test fixtures).
    static void Clear();
};

}  // namespace Lanmere::Corvane::Tools::Misc::Internal
