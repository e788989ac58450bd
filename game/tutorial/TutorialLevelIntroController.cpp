#include "game/tutorial/TutorialLevelIntroController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/TutorialIntroAnimationFinishedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/settings/GameInfo.h"

namespace Game {

void TutorialLevelIntroController::Inject(Lanmere::Tandrel::Injector& in) { in(monoActionService_); }

void TutorialLevelIntroController::Initialize() {
    // The intro's music: unless the first-run language choice already started it.
    if (!GameInfo::LanguageSelectionShowed()) SendEvent(this, TutorialSceneInitializedEvent{});
    finish_ = monoActionService_->AddCoroutine(FinishNextFrame(), true);
}

void TutorialLevelIntroController::Dismiss() {
    if (monoActionService_ != nullptr) monoActionService_->RemoveCoroutine(finish_);
}

Platform::Engine::Routine TutorialLevelIntroController::FinishNextFrame() {
    co_await Platform::Engine::NextFrame{};
    SendEvent(this, TutorialIntroAnimationFinishedEvent{});
}

}  // namespace Game
