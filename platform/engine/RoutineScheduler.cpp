/*
 * Runs coroutines step by step on behalf of host components. Start takes over a frame and resumes
 * it at once up to its first wait. A wait that isn't ready passes through Suspend to OnSuspend,
 * which records it, and the two phase methods later ask IsDue and call Resume. Finish destroys the
 * frame, and Compact then drops the emptied state. Routine code may start or stop other routines
 * while a phase walks states_ by index, so nothing is compacted while iterating_ is above zero.
 */
#include "platform/engine/RoutineScheduler.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"

namespace Platform::Engine {

namespace detail {

// Bookkeeping of one started routine. It is held by unique_ptr, so the pointers to it in promises
// and in byId_ stay valid when states_ grows.
struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    const Component* host = nullptr;
    Routine root;                      // owns the outermost frame, and through it the nested ones
    std::coroutine_handle<> current;   // the innermost step, resumed next
    RoutineWait wait;
    bool waiting = false;
    // Set while a step executes; Finish must not destroy the frame during that time.
    bool running = false;
    bool ended = false;  // finished, failed or stopped
};

void Suspend(RoutineState* state, std::coroutine_handle<> step, RoutineWait wait) {
    // The state is set by Start on the root frame and handed on to nested ones when they are
    // awaited, so it is null in a coroutine that was resumed in some other way.
    if (state == nullptr) throw std::logic_error("A routine waited without being started by the engine");
    state->scheduler->OnSuspend(*state, step, std::move(wait));
}

}  // namespace detail

namespace {

// Time waits end when the clock has reached their end; the margin absorbs the rounding of sums of
// frame lengths, so that 3 frames of 0.1 s end a wait of 0.3 s.
constexpr double kTimeMargin = 1e-9;

}  // namespace

bool RoutineHandle::IsRunning() const {
    // Without a current application nothing can be running, so handles may outlive it and answer
    // false.
    const Application* app = Application::TryCurrent();
    return app != nullptr && app->Routines().IsRunning(*this);
}

RoutineScheduler::RoutineScheduler(Application& app) : app_(app) {}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    checker_.Check("RoutineScheduler");
    if (!routine) return {};
    const GameObject& object = host.GetGameObject();
    // On refusal the routine is destroyed with the parameter, without having run a line of its
    // body.
    if (host.IsDestroyed() || object.IsTemplate() || !object.ActiveInHierarchy()) {
        LogConsole::Error("Routine couldn't be started because the object '" + object.Name() +
                          "' is inactive or destroyed.");
        return {};
    }
    auto owned = std::make_unique<detail::RoutineState>();
    detail::RoutineState& state = *owned;
    state.scheduler = this;
    state.id = nextId_++;
    state.host = &host;
    state.root = std::move(routine);
    // Must precede the first resume, because each co_await copies State out of the promise into
    // its awaiter.
    state.root.handle_.promise().State = &state;
    state.current = state.root.handle_;
    states_.push_back(std::move(owned));
    byId_[state.id] = &state;
    // Copied before Resume: the routine may end in its first step, and destroying its frame may
    // stop another routine, whose Compact can free this state.
    const RoutineHandle handle(state.id);
    Resume(state);
    return handle;
}

void RoutineScheduler::OnSuspend(detail::RoutineState& state, std::coroutine_handle<> step, detail::RoutineWait wait) {
    // IsDue demands a later frame than this one, so a wait recorded in frame 10 ends in frame 11
    // at the earliest, even with a length of 0 seconds.
    wait.Frame = app_.FrameCount();
    switch (wait.Kind) {
        case detail::WaitKind::Seconds: wait.Until = app_.Time() + wait.Seconds; break;
        case detail::WaitKind::Realtime: wait.Until = app_.RealtimeSinceStartup() + wait.Seconds; break;
        // Counts from the last end-of-frame phase begun. During the updates of frame 10 that is 9,
        // so the wait ends in frame 10; inside the phase of frame 10 it is 10, so the wait ends in
        // frame 11.
        case detail::WaitKind::EndOfFrame: wait.Frame = endOfFrameDone_ + 1; break;
        default: break;
    }
    state.current = step;
    state.wait = std::move(wait);
    state.waiting = true;
}

void RoutineScheduler::Resume(detail::RoutineState& state) {
    state.waiting = false;
    // Drops the condition and the shared_ptr of the finished wait before the step goes on.
    state.wait = detail::RoutineWait();
    state.running = true;
    // Returns when the routine reaches its next wait or its root frame is done. A nested routine
    // that ends passes control straight to the one awaiting it.
    state.current.resume();
    state.running = false;
    if (state.root.handle_.done()) {
        if (auto error = state.root.handle_.promise().Error) LogConsole::Exception(error);
        Finish(state);
    } else if (state.ended) {
        // The routine was stopped during its own step. With running cleared, this second Finish
        // does the destruction, and a wait recorded meanwhile is discarded.
        Finish(state);
    }
}

void RoutineScheduler::Finish(detail::RoutineState& state) {
    state.ended = true;
    state.waiting = false;
    if (state.running) return;  // destroyed once its running step has suspended
    byId_.erase(state.id);
    state.wait = detail::RoutineWait();
    // The root is emptied and the id removed first, so a callback finds the routine gone. The
    // state may be freed by a Compact in that callback and isn't touched afterwards.
    Routine frame = std::move(state.root);  // destroying the frame may call back into the scheduler
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const Component* host) {
    checker_.Check("RoutineScheduler");
    const auto found = byId_.find(handle.Id());
    if (found == byId_.end()) return;
    detail::RoutineState& state = *found->second;
    // An ended routine can still be found by its id when it was stopped during its running step.
    if (state.ended || (host != nullptr && state.host != host)) return;
    Finish(state);
    Compact();
}

void RoutineScheduler::StopAll(const Component& host) {
    checker_.Check("RoutineScheduler");
    ++iterating_;
    // The size is read on each pass, so a routine that a destroyed frame starts on this host is
    // stopped as well.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        detail::RoutineState& state = *states_[i];
        if (!state.ended && state.host == &host) Finish(state);
    }
    --iterating_;
    Compact();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    // Ids are handed out from 1 upwards, so the id 0 of a default handle is never found.
    const auto found = byId_.find(handle.Id());
    return found != byId_.end() && !found->second->ended;
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t count = 0;
    for (const auto& state : states_) count += state->ended ? 0 : 1;
    return count;
}

bool RoutineScheduler::IsDue(detail::RoutineState& state, bool endOfFrame) {
    const detail::RoutineWait& wait = state.wait;
    const long long frame = app_.FrameCount();
    if (wait.Kind == detail::WaitKind::EndOfFrame) return endOfFrame && frame >= wait.Frame;
    // Waits other than EndOfFrame end in the frame phase alone.
    if (endOfFrame || frame <= wait.Frame) return false;
    switch (wait.Kind) {
        case detail::WaitKind::NextFrame: return true;
        case detail::WaitKind::Seconds: return app_.Time() + kTimeMargin >= wait.Until;
        case detail::WaitKind::Realtime: return app_.RealtimeSinceStartup() + kTimeMargin >= wait.Until;
        case detail::WaitKind::Until: return wait.Condition();
        case detail::WaitKind::While: return !wait.Condition();
        case detail::WaitKind::Operation: return wait.Operation == nullptr || wait.Operation->IsDone();
        // States are visited in start order: a routine waiting for one started earlier can go on
        // in the frame in which that one ends, but for one started later it goes on a frame later.
        case detail::WaitKind::Routine: return !IsRunning(wait.Awaited);
        default: return false;
    }
}

void RoutineScheduler::RunFramePhase() {
    checker_.Check("RoutineScheduler");
    ++iterating_;
    // Fixed before the loop, so routines started during this phase, which have already run their
    // first step in Start, aren't visited.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState& state = *states_[i];
        if (state.ended || !state.waiting || state.running) continue;
        bool due = false;
        try {
            due = IsDue(state, false);
        } catch (...) {
            // A failing condition ends its routine like an exception thrown by the routine itself.
            LogConsole::Exception(std::current_exception());
            Finish(state);
            continue;
        }
        if (due) Resume(state);
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
    checker_.Check("RoutineScheduler");
    // Set before the loop, so that a step resumed here and waiting for EndOfFrame again gets the
    // next frame instead of this one.
    endOfFrameDone_ = app_.FrameCount();
    ++iterating_;
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState& state = *states_[i];
        // No try is needed as in the frame phase, because with endOfFrame true IsDue returns
        // before it calls a condition.
        if (!state.ended && state.waiting && !state.running && IsDue(state, true)) Resume(state);
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (iterating_ > 0) return;
    std::erase_if(states_, [](const std::unique_ptr<detail::RoutineState>& state) {
        // An empty root shows that Finish has taken the frame out; a state stopped during its step
        // still has one and is kept.
        return state->ended && !state->running && !state->root;
    });
}

void RoutineScheduler::Clear() {
    // Moved to a local first, so that code run by the destruction of a frame sees an empty
    // scheduler.
    auto states = std::move(states_);
    states_.clear();
    byId_.clear();
    for (auto& state : states) {
        state->ended = true;
        Routine frame = std::move(state->root);
    }
}

}  // namespace Platform::Engine
