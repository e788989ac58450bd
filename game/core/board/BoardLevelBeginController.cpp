/*
 * Forwards each LevelBeginEvent to BoardView::PlayLevelBegin, from Initialize until Dismiss; the
 * board view must be injected before the first event arrives.
 */
#include "game/core/board/BoardLevelBeginController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/board/BoardView.h"
#include "game/shell/events/LevelBeginEvent.h"

namespace Game {

void BoardLevelBeginController::Inject(Lanmere::Tandrel::Injector& in) { in(_boardView); }

void BoardLevelBeginController::Initialize() {
    FollowEvent<LevelBeginEvent>(this, TANDREL_LISTENER(this, &BoardLevelBeginController::OnLevelBegin));
}

void BoardLevelBeginController::Dismiss() {
    // Names the same object and method as Initialize, so the listener being removed matches the
    // one added.
    UnfollowEvent<LevelBeginEvent>(this, TANDREL_LISTENER(this, &BoardLevelBeginController::OnLevelBegin));
}

void BoardLevelBeginController::OnLevelBegin(const LevelBeginEvent& /*event*/) { _boardView->PlayLevelBegin(); }

}  // namespace Game
