#include "game/ui/popups/SetStartAnimationController.h"

#include "framework/context/ContextExtensions.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/ui/popups/IBaseStreamer.h"

namespace Game {

void SetStartAnimationController::Inject(Lanmere::Tandrel::Injector& in) { in(_streamer); }

void SetStartAnimationController::Initialize() {
    SendEvent(this, GameSceneInitializedEvent{});
    FadeUIEvent hide;
    hide.fade = 0;
    hide.duration = 0;
    hide.from = 0;
    SendEvent(this, hide);
    _streamer->AddToStream([this](Lanmere::Tandrel::Stream& stream) { PlaySetStart(stream); }, 0);
}

void SetStartAnimationController::PlaySetStart(Lanmere::Tandrel::Stream& stream) {
    SendEvent(this, SetStartAnimationFinishedEvent{});
    stream.End();
}

}  // namespace Game
