/*
 * Holds one pending set of diary parameters and listens for the application quit between
 * Initialize and Dismiss, with _following making sure that Dismiss removes the listener only if it
 * was added.
 */
#include "game/telemetry/MenuUserActionEventDispatcher.h"

#include "framework/injection/Injector.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/telemetry/UserActionLogger.h"

namespace Game {

void MenuUserActionEventDispatcher::Inject(Lanmere::Tandrel::Injector& in) { in(_monoActionService, false); }

void MenuUserActionEventDispatcher::Initialize() {
    if (_monoActionService == nullptr) return;
    _monoActionService->AddApplicationQuitListener(TANDREL_LISTENER(this, &MenuUserActionEventDispatcher::OnApplicationQuit));
    _following = true;
}

void MenuUserActionEventDispatcher::Dismiss() {
    if (!_following) return;
    _following = false;
    _monoActionService->RemoveApplicationQuitListener(TANDREL_LISTENER(this, &MenuUserActionEventDispatcher::OnApplicationQuit));
}

void MenuUserActionEventDispatcher::OnApplicationQuit() {
    if (SceneController::lastLoadedScene() != SceneType::MENU || !_lastEventParams.has_value()) return;
    // Moving the value out does not empty the optional, so the reset is what keeps a second quit
    // call from logging the same diary again.
    Parameters parameters = std::move(*_lastEventParams);
    _lastEventParams.reset();
    parameters.emplace_back("app_close", std::int32_t{1});
    Lanmere::Corvane::GameData::Analytics::LogEvent(UserActionLogger::COMPLETE_LEVEL_EVENT_KEY, parameters);
}

}  // namespace Game
