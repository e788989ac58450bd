#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/RoutineHandle.h"

namespace Platform::Engine {

// What a routine can wait for. The scheduler resumes waiting routines in the routine phase after
// every component's Update (frame, time, condition, operation and routine waits) and at the end of
// the frame, after LateUpdate (EndOfFrame).
struct NextFrame {};                                  // the next frame
struct EndOfFrame {};                                 // the end of this frame (of the next one between frames)
struct WaitSeconds { double Seconds = 0; };           // scaled time, at least one frame
struct WaitSecondsRealtime { double Seconds = 0; };   // real time, at least one frame
// Condition waits: tested at once, then once per frame in the routine phase. The condition must be
// trivially copyable (capture `this`, pointers or references, not owning objects): the compiler in
// use mishandles the destruction of lambda temporaries that own resources inside a co_await
// expression, so the wait refuses them at compile time.
template <class F>
struct WaitUntil { F Condition; };  // goes on once the condition is true
template <class F>
struct WaitWhile { F Condition; };  // goes on once the condition is false
template <class F>
WaitUntil(F) -> WaitUntil<F>;
template <class F>
WaitWhile(F) -> WaitWhile<F>;

namespace detail {

struct RoutineState;

enum class WaitKind { NextFrame, EndOfFrame, Seconds, Realtime, Until, While, Operation, Routine };

struct RoutineWait {
    RoutineWait() = default;
    explicit RoutineWait(WaitKind kind) : Kind(kind) {}

    WaitKind Kind = WaitKind::NextFrame;
    double Seconds = 0;                               // Seconds, Realtime: the length asked for
    double Until = 0;                                 // Seconds, Realtime: the clock value to reach
    long long Frame = 0;                              // the frame from which the wait may end
    std::function<bool()> Condition;                  // Until, While
    const AsyncOperation* Operation = nullptr;        // Operation
    std::shared_ptr<const AsyncOperation> KeepAlive;  // Operation awaited through a shared_ptr
    RoutineHandle Awaited;                            // Routine
};

// Records the wait of the routine whose innermost step is `step`; the scheduler resumes it.
void Suspend(RoutineState* state, std::coroutine_handle<> step, RoutineWait wait);

struct WaitAwaiter {
    RoutineState* state;
    RoutineWait wait;
    bool ready;

    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> step) { Suspend(state, step, std::move(wait)); }
    void await_resume() const noexcept {}
};

}  // namespace detail

// A multi-frame routine: a C++20 coroutine run by the engine's scheduler on a host component
// (Component::StartRoutine). It may co_await the waits above, an AsyncOperation, a RoutineHandle, or
// another Routine, which then runs inside it as one routine and hands back its exception, if any.
// A routine ends when its body returns, when it is stopped, when its host is destroyed or its host's
// object becomes inactive, or when it throws (the exception is logged to the engine's console).
// Stopping destroys its frame and everything the frame owns.
// Write routines as member functions or free functions taking their arguments by value: a lambda
// coroutine's captures die with the lambda object.
// The compiler in use (GCC 12) destroys some temporaries of a co_await expression twice: lambdas that
// own resources (capturing a shared_ptr or a string by value) and aggregates whose members are built
// from temporaries. Build such values in a named local before the co_await
// (`Routine next = Load(name, [owned] {...}); co_await std::move(next);`); function arguments and the
// awaited Routine itself are safe.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    friend class RoutineScheduler;
    struct NestedAwaiter;

    explicit Routine(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) std::exchange(handle_, nullptr).destroy();
    }

    Handle handle_;
};

struct Routine::NestedAwaiter {
    Routine inner;

    bool await_ready() const noexcept { return !inner.handle_; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> outer) noexcept;
    void await_resume() const;
};

struct Routine::promise_type {
    detail::RoutineState* State = nullptr;  // the running routine this frame belongs to
    std::coroutine_handle<> Continuation;   // the routine awaiting this one, when nested
    std::exception_ptr Error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
            if (auto next = self.promise().Continuation) return next;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { Error = std::current_exception(); }

    detail::WaitAwaiter await_transform(NextFrame) { return {State, detail::RoutineWait(detail::WaitKind::NextFrame), false}; }
    detail::WaitAwaiter await_transform(EndOfFrame) { return {State, detail::RoutineWait(detail::WaitKind::EndOfFrame), false}; }
    detail::WaitAwaiter await_transform(WaitSeconds wait) {
        detail::RoutineWait w(detail::WaitKind::Seconds);
        w.Seconds = wait.Seconds;
        return {State, std::move(w), false};
    }
    detail::WaitAwaiter await_transform(WaitSecondsRealtime wait) {
        detail::RoutineWait w(detail::WaitKind::Realtime);
        w.Seconds = wait.Seconds;
        return {State, std::move(w), false};
    }
    template <class F>
    detail::WaitAwaiter await_transform(const WaitUntil<F>& wait) {
        static_assert(std::is_trivially_copyable_v<F>,
                      "WaitUntil's condition must be trivially copyable: capture this, pointers or references");
        detail::RoutineWait w(detail::WaitKind::Until);
        w.Condition = wait.Condition;
        const bool ready = w.Condition();
        return {State, std::move(w), ready};
    }
    template <class F>
    detail::WaitAwaiter await_transform(const WaitWhile<F>& wait) {
        static_assert(std::is_trivially_copyable_v<F>,
                      "WaitWhile's condition must be trivially copyable: capture this, pointers or references");
        detail::RoutineWait w(detail::WaitKind::While);
        w.Condition = wait.Condition;
        const bool ready = !w.Condition();
        return {State, std::move(w), ready};
    }
    detail::WaitAwaiter await_transform(const AsyncOperation& operation) {
        detail::RoutineWait w(detail::WaitKind::Operation);
        w.Operation = &operation;
        return {State, std::move(w), operation.IsDone()};
    }
    template <class T>
        requires std::is_base_of_v<AsyncOperation, T>
    detail::WaitAwaiter await_transform(const std::shared_ptr<T>& operation) {
        detail::RoutineWait w(detail::WaitKind::Operation);
        w.Operation = operation.get();
        w.KeepAlive = operation;
        return {State, std::move(w), operation == nullptr || operation->IsDone()};
    }
    detail::WaitAwaiter await_transform(RoutineHandle routine) {
        detail::RoutineWait w(detail::WaitKind::Routine);
        w.Awaited = routine;
        return {State, std::move(w), !routine.IsRunning()};
    }
    NestedAwaiter await_transform(Routine&& routine) { return NestedAwaiter{std::move(routine)}; }
};

template <class Promise>
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(std::coroutine_handle<Promise> outer) noexcept {
    auto& promise = inner.handle_.promise();
    promise.State = outer.promise().State;
    promise.Continuation = outer;
    return inner.handle_;
}

inline void Routine::NestedAwaiter::await_resume() const {
    if (inner.handle_ && inner.handle_.promise().Error) std::rethrow_exception(inner.handle_.promise().Error);
}

}  // namespace Platform::Engine
