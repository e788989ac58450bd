#include "sdk/core/threading/MainThreadDispatcher.h"

#include <deque>
#include <mutex>

namespace Lanmere::Corvane::Tools::Misc::Internal {
namespace {

struct Queue {
    std::recursive_mutex lock;   // re-entrant: an action run by the drain may queue again
    std::deque<MainThreadDispatcher::Action> actions;
};

Queue& ExecutionQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThreadDispatcher::Enqueue(Action action) {
    if (!action) return;
    auto& queue = ExecutionQueue();
    std::lock_guard guard(queue.lock);
    queue.actions.push_back(std::move(action));
}

void MainThreadDispatcher::OnUpdate() {
    auto& queue = ExecutionQueue();
    std::lock_guard guard(queue.lock);
    while (!queue.actions.empty()) {
        Action action = std::move(queue.actions.front());
        queue.actions.pop_front();
        action();
    }
}

std::size_t MainThreadDispatcher::PendingCount() {
    auto& queue = ExecutionQueue();
    std::lock_guard guard(queue.lock);
    return queue.actions.size();
}

void MainThreadDispatcher::Clear() {
    auto& queue = ExecutionQueue();
    std::lock_guard guard(queue.lock);
    queue.actions.clear();
}

}  // namespace Lanmere::Corvane::Tools::Misc::Internal
