#pragma once

#include <cstdint>

namespace Platform::Engine {

// Names one routine started with Component::StartRoutine, for StopRoutine and for awaiting it from
// another routine (`co_await handle` goes on once it has ended). A default handle names nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}

    std::uint64_t Id() const { return id_; }
    // Whether the routine is still running (started, not finished, stopped or failed).
    bool IsRunning() const;

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    std::uint64_t id_ = 0;
};

}  // namespace Platform::Engine
