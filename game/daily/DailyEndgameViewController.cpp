#include "game/daily/DailyEndgameViewController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"

namespace Game {

void DailyEndgameViewController::Inject(Lanmere::Tandrel::Injector& in) { in(_monoActionService); }

void DailyEndgameViewController::Initialize() {
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &DailyEndgameViewController::OnCompleteLevel));
}

void DailyEndgameViewController::Dismiss() {
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &DailyEndgameViewController::OnCompleteLevel));
    if (_routine.IsRunning()) _monoActionService->RemoveCoroutine(_routine);
    _routine = {};
}

void DailyEndgameViewController::OnCompleteLevel(const CompleteLevelEvent& /*event*/) {
    if (_leaving) return;
    _leaving = true;
    _routine = _monoActionService->AddCoroutine(BackToMenu(), true);
}

Platform::Engine::Routine DailyEndgameViewController::BackToMenu() {
    co_await Platform::Engine::WaitSeconds{BACK_DELAY};
    _routine = {};
    LevelInfo::SetGameMode(GameMode::Game);
    SceneController::LoadMenu();
}

}  // namespace Game
