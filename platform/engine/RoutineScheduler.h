#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/MainThreadChecker.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"

namespace Platform::Engine {

class Application;
class Component;

// The engine's runner of multi-frame routines, owned by the Application; components reach it through
// StartRoutine, StopRoutine and StopAllRoutines. Routines are resumed in the order they were started.
// A routine stopped while one of its own steps runs is destroyed when that step has suspended.
// Main thread only (asserted in debug builds).
class RoutineScheduler {
public:
    explicit RoutineScheduler(Application& app);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    // Stops the routine; with a host given, only when it runs on that host.
    void Stop(const RoutineHandle& handle, const Component* host = nullptr);
    void StopAll(const Component& host);
    bool IsRunning(const RoutineHandle& handle) const;
    std::size_t RunningCount() const;

    // The routine phase after every Update, and the end-of-frame phase after LateUpdate.
    void RunFramePhase();
    void RunEndOfFramePhase();
    // Destroys every routine (application shut-down).
    void Clear();

private:
    friend void detail::Suspend(detail::RoutineState*, std::coroutine_handle<>, detail::RoutineWait);

    void OnSuspend(detail::RoutineState& state, std::coroutine_handle<> step, detail::RoutineWait wait);
    void Resume(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    bool IsDue(detail::RoutineState& state, bool endOfFrame);
    void Compact();

    Application& app_;
    MainThreadChecker checker_;
    std::vector<std::unique_ptr<detail::RoutineState>> states_;  // in start order
    std::unordered_map<std::uint64_t, detail::RoutineState*> byId_;
    std::uint64_t nextId_ = 1;
    long long endOfFrameDone_ = 0;  // the last frame whose end-of-frame phase has begun
    int iterating_ = 0;
};

}  // namespace Platform::Engine
