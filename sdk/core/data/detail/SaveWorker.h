#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Lanmere::Corvane::Core::detail {

// Cuts one save's wait short. Cancelling is final; a save that finds its source cancelled writes at
// once.
class SaveDelay {
public:
    void Cancel() { cancelled_.store(true); }
    bool IsCancelled() const { return cancelled_.load(); }

private:
    std::atomic<bool> cancelled_{false};
};

// The one background thread on which the persistent data domains write their files. A job runs once
// its delay has passed or its SaveDelay is cancelled (Wake() after cancelling), earliest first; jobs
// run one after another. The thread is started on first use and stopped at the end of the process,
// when the jobs still waiting run at once (final flush).
class SaveWorker {
public:
    using Job = std::function<void(bool finalFlush)>;

    static SaveWorker& Instance();
    // The worker when something has already used it, without starting it; nullptr before that.
    static SaveWorker* IfStarted();

    SaveWorker();
    ~SaveWorker();
    SaveWorker(const SaveWorker&) = delete;
    SaveWorker& operator=(const SaveWorker&) = delete;

    void Schedule(std::shared_ptr<SaveDelay> delay, std::chrono::steady_clock::duration wait, Job job);
    // Looks at the waiting jobs again (after a SaveDelay was cancelled).
    void Wake();
    // Blocks until no job waits or runs. Not from a job, nor from a main-thread drain that a job may
    // be waiting to queue into.
    void WaitUntilIdle();

private:
    struct Entry {
        std::chrono::steady_clock::time_point due;
        std::shared_ptr<SaveDelay> delay;
        Job job;
    };

    void Loop(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::condition_variable idle_;
    std::vector<Entry> entries_;
    std::uint64_t generation_ = 0;   // bumped by every Schedule and Wake
    bool running_ = false;
    std::jthread thread_;             // last: started after the members it uses
};

}  // namespace Lanmere::Corvane::Core::detail
