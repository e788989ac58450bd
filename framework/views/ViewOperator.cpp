/*
 * Moves one progress value between closed and open, within the call or through a coroutine stepped
 * once per frame, and announces the phases around it. Open and Close set the state and start a
 * routine only when none is running; a running one rereads the state on each pass, so it turns
 * around from the progress reached. Every routine carries the generation it was started with, and
 * raising generation_ makes an older one end. Both the immediate and the animated paths finish in
 * CompleteOpening or CompleteClosing.
 */
#include "framework/views/ViewOperator.h"

#include <algorithm>
#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "framework/views/Viewer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Routine.h"

namespace Lanmere::Tandrel::View {

void ViewOperator::Open(Viewer& viewer) {
    if (state_ == ViewState::Opening || state_ == ViewState::Opened) return;
    state_ = ViewState::Opening;
    Tools::SafeInvoke(OnStartedOpening);
    if (OpeningDuration <= 0) {
        // A routine left over from closing has to end first: it treats every state but Opening as
        // closing, so it would drive the opened view back down.
        StopAnimation();
        CompleteOpening();
    } else if (!IsAnimating()) {
        Animate(viewer);
    }
}

void ViewOperator::Close(Viewer& viewer) {
    if (state_ == ViewState::Closing || state_ == ViewState::Closed) return;
    state_ = ViewState::Closing;
    Tools::SafeInvoke(OnStartedClosing);
    if (ClosingDuration <= 0) {
        StopAnimation();
        CompleteClosing();
    } else if (!IsAnimating()) {
        Animate(viewer);
    }
}

void ViewOperator::OpenImmediately(Viewer&) {
    if (state_ == ViewState::Opened) return;
    // When already Opening, the start has been announced, so only the finish is brought forward.
    if (state_ != ViewState::Opening) {
        state_ = ViewState::Opening;
        Tools::SafeInvoke(OnStartedOpening);
    }
    StopAnimation();
    CompleteOpening();
}

void ViewOperator::CloseImmediately(Viewer&) {
    if (state_ == ViewState::Closed) return;
    if (state_ != ViewState::Closing) {
        state_ = ViewState::Closing;
        Tools::SafeInvoke(OnStartedClosing);
    }
    StopAnimation();
    CompleteClosing();
}

void ViewOperator::CompleteOpening() {
    progress_ = 1;
    Tools::SafeInvoke(WhileOpening, 1.0f);
    state_ = ViewState::Opened;
    Tools::SafeInvoke(OnCompletedOpening);
}

void ViewOperator::CompleteClosing() {
    // The reset drops the controller's hold on this operator: keep it alive to the end.
    const std::shared_ptr<ViewOperator> keep = weak_from_this().lock();
    progress_ = 0;
    Tools::SafeInvoke(WhileClosing, 0.0f);
    // Set before the listeners and the reset run, so a Close made from one of them returns at
    // once.
    state_ = ViewState::Closed;
    Tools::SafeInvoke(OnCompletedClosing);
    // Emptied before it runs, so that a failing reset is not run a second time by a later close.
    const ListenerList<void()> reset = std::exchange(ResetViewAction, {});
    if (!reset.IsNull()) reset();
}

void ViewOperator::Animate(Viewer& viewer) {
    host_ = &viewer;
    animating_ = true;
    routine_ = {};
    const std::uint64_t generation = ++generation_;
    Platform::Engine::RoutineHandle handle = viewer.StartRoutine(Animation(shared_from_this(), generation));
    // The first step can run inside StartRoutine, and a listener there may stop this animation or
    // start another; the generation then differs and this handle must not overwrite the newer
    // state.
    if (generation_ == generation) {
        routine_ = handle;
        if (!handle.IsRunning()) animating_ = false;  // ended in its first step, or could not start
    }
}

bool ViewOperator::IsAnimating() const {
    // While its first step runs the routine has no handle yet.
    return animating_ && (routine_ == Platform::Engine::RoutineHandle{} || routine_.IsRunning());
}

void ViewOperator::StopAnimation() {
    if (!animating_) return;
    animating_ = false;
    ++generation_;
    if (Viewer* host = host_.Get(); host != nullptr && routine_ != Platform::Engine::RoutineHandle{}) {
        host->StopRoutine(routine_);
    }
    routine_ = {};
}

void ViewOperator::Forget(std::uint64_t generation) {
    // A newer routine owns these fields once the generation has moved on.
    if (generation != generation_) return;
    animating_ = false;
    routine_ = {};
}

Platform::Engine::Routine ViewOperator::Animation(std::shared_ptr<ViewOperator> self, std::uint64_t generation) {
    for (;;) {
        // The direction is chosen here; the step after the wait goes that way.
        const bool opening = self->state_ == ViewState::Opening;
        if (opening) {
            if (self->progress_ >= 1) {
                // Forgotten before completing, so that a Close called by a completion listener
                // sees no animation and starts its own routine.
                self->Forget(generation);
                self->CompleteOpening();
                co_return;
            }
            Tools::SafeInvoke(self->WhileOpening, self->progress_);
        } else {
            if (self->progress_ <= 0) {
                self->Forget(generation);
                self->CompleteClosing();
                co_return;
            }
            Tools::SafeInvoke(self->WhileClosing, self->progress_);
        }
        // A stop made while the routine had no handle yet (during its first step) ends it here.
        if (self->generation_ != generation) co_return;
        co_await Platform::Engine::NextFrame{};
        if (self->generation_ != generation) co_return;
        const float frameTime = static_cast<float>(Platform::Engine::Application::Current().DeltaTime());
        if (opening) {
            // The durations are public and may change during the wait; this also keeps the
            // division below from dividing by zero.
            if (self->OpeningDuration <= 0) {
                self->Forget(generation);
                self->CompleteOpening();
                co_return;
            }
            // With a duration of 0.5 and frames of 0.1 seconds, each frame adds 0.2; the clamp
            // stops at 1, which the next pass takes as the end.
            self->progress_ = std::clamp(self->progress_ + frameTime / self->OpeningDuration, 0.0f, 1.0f);
        } else {
            if (self->ClosingDuration <= 0) {
                self->Forget(generation);
                self->CompleteClosing();
                co_return;
            }
            self->progress_ = std::clamp(self->progress_ - frameTime / self->ClosingDuration, 0.0f, 1.0f);
        }
    }
}

}  // namespace Lanmere::Tandrel::View
