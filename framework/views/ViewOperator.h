#pragma once

#include <cstdint>
#include <memory>

#include "framework/listeners/Listener.h"
#include "framework/views/ViewState.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineHandle.h"

namespace Platform::Engine { class Routine; }

namespace Lanmere::Tandrel::View {

class Viewer;

// Turns "open" and "close" into a progress between 0 (closed) and 1 (open) over the opening and
// closing durations, and announces each phase: Closed → Opening → Opened → Closing → Closed, where
// an open while closing turns back towards open and a close while opening towards closed, from the
// progress reached. A duration of 0 or less completes the phase within the call; otherwise an
// animation routine, run by the viewer passed in, moves the progress once per frame by the frame's
// scaled time over the duration, and a running routine turns around by itself. Completing the
// closing empties and runs ResetViewAction (the controller's reset, and the view queue's end of
// step). Every event but ResetViewAction is called through safe invocation.
//
// One operator lives for one showing of a view; make it with std::make_shared (the routine keeps it
// alive while it runs). Main thread only.
class ViewOperator : public std::enable_shared_from_this<ViewOperator> {
public:
    ListenerList<void()> OnStartedOpening;
    ListenerList<void()> OnCompletedOpening;
    ListenerList<void()> OnStartedClosing;
    ListenerList<void()> OnCompletedClosing;
    ListenerList<void(float)> WhileOpening;
    ListenerList<void(float)> WhileClosing;
    float OpeningDuration = 0;
    float ClosingDuration = 0;
    // Run once when the operator completes closing, then emptied; not guarded: a failure reaches
    // whoever closed.
    ListenerList<void()> ResetViewAction;

    float Progress() const { return progress_; }
    void SetProgress(float progress) { progress_ = progress; }
    ViewState State() const { return state_; }
    void SetState(ViewState state) { state_ = state; }

    void Open(Viewer& viewer);
    void OpenImmediately(Viewer& viewer);
    void Close(Viewer& viewer);
    void CloseImmediately(Viewer& viewer);
    void CompleteOpening();
    void CompleteClosing();
    // Starts the animation routine on the viewer.
    void Animate(Viewer& viewer);
    bool IsAnimating() const;

private:
    static Platform::Engine::Routine Animation(std::shared_ptr<ViewOperator> self, std::uint64_t generation);
    void StopAnimation();
    // The routine of that generation is ending: forget it, so that what its completion starts may
    // animate anew.
    void Forget(std::uint64_t generation);

    float progress_ = 0;
    ViewState state_ = ViewState::Closed;
    Platform::Engine::ObjectRef<Viewer> host_;
    Platform::Engine::RoutineHandle routine_;
    bool animating_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace Lanmere::Tandrel::View
