#include "game/tutorial/TutorialLevelIntroController.h"

#include "framework/context/ContextExtensions.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/TutorialIntroAnimationFinishedEvent.h"

namespace Game {

void TutorialLevelIntroController::Inject(Lanmere::Tandrel::Injector& in) { in(monoActionService_); }

void TutorialLevelIntroController::Initialize() { finish_ = monoActionService_->AddCoroutine(FinishNextFrame(), true); }

void TutorialLevelIntroController::Dismiss() {
    if (monoActionService_ != nullptr) monoActionService_->RemoveCoroutine(finish_);
}

Platform::Engine::Routine TutorialLevelIntroController::FinishNextFrame() {
    co_await Platform::Engine::NextFrame{};
    SendEvent(this, TutorialIntroAnimationFinishedEvent{});
}

}  // namespace Game
