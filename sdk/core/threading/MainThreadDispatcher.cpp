/*
 * Turns each kind of work, be it a plain action, a routine or a future to watch, into a listener
 * and passes it through one Enqueue overload into a shared queue that OnUpdate empties. The
 * EnqueueAsync overloads add a promise, fulfilled by the queued action itself or by the AwaitTask
 * routine that the action starts. Queueing works before Init, but nothing runs until Init has
 * hooked up OnUpdate.
 */
#include "sdk/core/threading/MainThreadDispatcher.h"

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/runtime/Listener.h"
#include "sdk/core/engine/BaseMonoManager.h"
#include "sdk/core/routines/CoroutineManager.h"

namespace Lanmere::Corvane::Tools::Misc::Internal {
namespace {

using Core::Internal::CoroutineManager;
using Tools::Internal::SafeInvoke;

struct Queue {
    std::recursive_mutex lock;  // re-entrant: an action run by the drain may queue again
    std::deque<Listener<void()>> actions;
};

Queue& ExecutionQueue() {
    static Queue queue;
    return queue;
}

Platform::Engine::Routine AwaitTask(std::shared_future<void> task, std::shared_ptr<std::promise<void>> done) {
    const std::shared_future<void>* watched = &task;  // lives in this routine's frame
    // A zero timeout only asks for the status, so the main thread never blocks here.
    co_await Platform::Engine::WaitUntil{
        [watched] { return watched->wait_for(std::chrono::seconds(0)) == std::future_status::ready; }};
    try {
        // Rethrows the task's exception, which the catch below passes on to the caller's future.
        task.get();
        done->set_value();
    } catch (...) {
        done->set_exception(std::current_exception());
    }
}

}  // namespace

void MainThreadDispatcher::Init() {
    Core::BaseMonoManager::AddUpdateListener(Platform::MakeListener(&MainThreadDispatcher::OnUpdate, "OnUpdate"));
}

void MainThreadDispatcher::OnUpdate() {
    auto& queue = ExecutionQueue();
    std::lock_guard guard(queue.lock);
    while (!queue.actions.empty()) {
        // Taken out before it runs, so an action that throws in a debug build isn't repeated. With
        // A and B queued and A adding C, one drain runs A, B, C.
        Listener<void()> action = std::move(queue.actions.front());
        queue.actions.pop_front();
        SafeInvoke(action);
    }
}

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) return;
    Enqueue(Listener<void()>::FromCallable(std::move(action)));
}

void MainThreadDispatcher::Enqueue(const Listener<void()>& action) {
    if (action.IsEmpty()) return;
    auto& queue = ExecutionQueue();
    std::lock_guard guard(queue.lock);
    queue.actions.push_back(action);
}

void MainThreadDispatcher::Enqueue(Platform::Engine::Routine routine) {
    // The shared pointer lets the callable be copied without copying the routine, which is moved
    // out when started and so starts once.
    auto owned = std::make_shared<Platform::Engine::Routine>(std::move(routine));
    Enqueue(Listener<void()>::FromCallable([owned] { CoroutineManager::Invoke(std::move(*owned)); }, "StartRoutine"));
}

std::future<void> MainThreadDispatcher::EnqueueAsync(Action action) {
    // Shared because std::promise can't be copied, while a callable kept in a std::function must
    // be.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> result = done->get_future();
    Enqueue(Listener<void()>::FromCallable(
        [done, action = std::move(action)] {
            try {
                if (action) action();
                done->set_value();
            } catch (...) {
                done->set_exception(std::current_exception());
            }
        },
        "EnqueueAsync"));
    return result;
}

std::future<void> MainThreadDispatcher::EnqueueAsync(std::shared_future<void> task) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> result = done->get_future();
    // Checked first because waiting on an empty future is undefined; the result fails at once,
    // without using the queue.
    if (!task.valid()) {
        done->set_exception(std::make_exception_ptr(std::runtime_error("Task failed")));
        return result;
    }
    Enqueue(Listener<void()>::FromCallable(
        [done, task = std::move(task)] { CoroutineManager::Invoke(AwaitTask(task, done)); }, "EnqueueAsync"));
    return result;
}

// Leaves out the action being run, which has already been popped.
std::size_t MainThreadDispatcher::PendingCount() {
    auto& queue = ExecutionQueue();
    std::lock_guard guard(queue.lock);
    return queue.actions.size();
}

// A future whose queued action is dropped ends with a broken-promise error once the last copy of
// that action is gone.
void MainThreadDispatcher::Clear() {
    auto& queue = ExecutionQueue();
    std::lock_guard guard(queue.lock);
    queue.actions.clear();
}

}  // namespace Lanmere::Corvane::Tools::Misc::Internal
