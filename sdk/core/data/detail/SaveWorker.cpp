/*
 * Runs save jobs one at a time on a single thread, the earliest due first. Schedule and Wake raise
 * the generation count under the mutex and signal the loop, which sleeps until the next entry is
 * due or the count moves. On stop the loop runs what is left with true, while the destructor waits
 * for it in join.
 */
#include "sdk/core/data/detail/SaveWorker.h"

#include <algorithm>

namespace Lanmere::Corvane::Core::detail {
namespace {

constinit std::atomic<SaveWorker*> started{nullptr};

}  // namespace

SaveWorker& SaveWorker::Instance() {
    static SaveWorker worker;
    return worker;
}

SaveWorker* SaveWorker::IfStarted() { return started.load(); }

SaveWorker::SaveWorker() : thread_([this](std::stop_token stop) { Loop(stop); }) { started.store(this); }

SaveWorker::~SaveWorker() {
    started.store(nullptr);
    thread_.request_stop();
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SaveWorker::Schedule(std::shared_ptr<SaveDelay> delay, std::chrono::steady_clock::duration wait, Job job) {
    {
        std::lock_guard lock(mutex_);
        entries_.push_back({std::chrono::steady_clock::now() + wait, std::move(delay), std::move(job)});
        ++generation_;
    }
    changed_.notify_all();
}

void SaveWorker::Wake() {
    {
        std::lock_guard lock(mutex_);
        ++generation_;
    }
    changed_.notify_all();
}

void SaveWorker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return entries_.empty() && !running_; });
}

void SaveWorker::Loop(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        if (entries_.empty()) {
            changed_.wait(lock, stop, [this] { return !entries_.empty(); });
            continue;
        }
        // A cancelled entry counts as due at the smallest time point, so it sorts ahead of those
        // still waiting and passes the check below at once.
        const auto effectiveDue = [](const Entry& entry) {
            return entry.delay->IsCancelled() ? std::chrono::steady_clock::time_point::min() : entry.due;
        };
        auto next = std::min_element(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
            return effectiveDue(a) < effectiveDue(b);
        });
        if (effectiveDue(*next) > std::chrono::steady_clock::now()) {
            // Read under the mutex that Schedule and Wake take to raise it, so no change after the
            // scan is missed: an earlier or cancelled entry leads to a new scan.
            const auto seen = generation_;
            const auto due = next->due;   // a copy: the entries may move while the lock is released
            changed_.wait_until(lock, stop, due, [this, seen] { return generation_ != seen; });
            continue;
        }
        Entry entry = std::move(*next);
        entries_.erase(next);
        // Set before the mutex is released: the entry has left the list, and WaitUntilIdle would
        // otherwise return while its job still writes.
        running_ = true;
        lock.unlock();
        entry.job(false);
        entry = {};   // release what the job holds before reporting idle
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
    // The end of the process: what still waits is written now.
    std::vector<Entry> remaining = std::move(entries_);
    entries_.clear();
    lock.unlock();
    for (auto& entry : remaining) entry.job(true);
    lock.lock();
    idle_.notify_all();
}

}  // namespace Lanmere::Corvane::Core::detail
