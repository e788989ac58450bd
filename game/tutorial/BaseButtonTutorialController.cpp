#include "game/tutorial/BaseButtonTutorialController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/shell/events/ButtonTutorialCompletedEvent.h"
#include "game/shell/events/ForceOpenHandledEvent.h"

namespace Game {

void BaseButtonTutorialController::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

void BaseButtonTutorialController::Initialize() {
    _following = true;
    FollowEvent<ForceOpenHandledEvent>(this, TANDREL_LISTENER(this, &BaseButtonTutorialController::OnForceOpenHandled));
}

void BaseButtonTutorialController::Dismiss() { StopFollowing(); }

void BaseButtonTutorialController::Complete() {
    if (!started) return;
    started = false;
    MarkDone(*_playerInventory, "tutorial_done");
    if (RaisesCompletion()) ::SendEvent(this, ButtonTutorialCompletedEvent{});
}

void BaseButtonTutorialController::OnForceOpenHandled(const ForceOpenHandledEvent& event) {
    if (event.InProgress) return;
    if (FeatureOn()) {
        started = true;
        ++starts;
    } else {
        StopFollowing();
    }
}

void BaseButtonTutorialController::StopFollowing() {
    if (!_following) return;
    _following = false;
    UnfollowEvent<ForceOpenHandledEvent>(this, TANDREL_LISTENER(this, &BaseButtonTutorialController::OnForceOpenHandled));
}

}  // namespace Game
