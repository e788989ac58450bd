#include "game/presentation/BackgroundService.h"

#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/ListenerList.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "platform/tween/Tweens.h"

namespace Game {

Platform::Tween::Sequence BackgroundService::ChangeBackground(std::function<void()> close) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    sequence.AppendInterval(PORTAL_OPENING_DURATION);
    sequence.InsertCallback(PORTAL_OPENING_DURATION * 0.6f, [this, close = std::move(close)] {
        OnPortalAnimationFinished();
        if (close) {
            Lanmere::Tandrel::Tools::SafeInvoke(Lanmere::Tandrel::ListenerList<void()>(
                Lanmere::Tandrel::Listener<void()>::FromCallable(close, "Close")));
        }
    });
    return sequence;
}

void BackgroundService::OnPortalAnimationFinished() {
    SendEvent(this, SetChangeCompletedEvent{});
    SceneController::LoadGame();
}

}  // namespace Game
