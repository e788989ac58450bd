/*
 * Drives the menu's start mostly through events: it calls the daily data and the greeting itself,
 * but sends fades, popup requests and the initialised notice for others to act on. Initialize does
 * part of its work on each call and the rest once per instance. HandleMenuIn, called from the
 * once-only part, picks between the daily popup and the force-open chain by the current game mode.
 */
#include "game/menu/MenuUIController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/daily/DailyGameService.h"
#include "game/daily/DailyPopupViewController.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/MenuAnimationController.h"
#include "game/menu/MenuGreetingMiddleUIViewController.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/events/DailyButtonPressedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/ForceOpenBeforeFadeEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/ShowArenaExitViewEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void MenuUIController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_menuAnimationController, false);   // made (and following the fades) before this controller starts
    in(_dailyGameService, false);
    in(_dailyPopupViewController, false);
    in(_dailyQuestService, false);
    in(_colorProvider);
    in(_arenaService, false);
}

void MenuUIController::Initialize() {
    if (_dailyGameService != nullptr) _dailyGameService->DataControl();
    if (menuGreetingMiddleUIViewController != nullptr) menuGreetingMiddleUIViewController->InitializeView();
    if (_arenaService != nullptr && _arenaService->IsCurrentArenaHasFinished()) {
        // The zero-length hide can be stopped by the next fade of the same frame before its
        // completion runs, so the exit popup's event is raised on its own, right after the hide.
        FadeUIEvent hide;
        hide.fade = 0;
        hide.duration = 0;
        hide.from = 0;
        SendEvent(this, hide);
        SendEvent(this, ShowArenaExitViewEvent{});
    }
    // A later call, such as one through InitializeMenuUI, stops here, having repeated only the
    // daily data step, the greeting and the arena check.
    if (_initialized) return;
    _initialized = true;
    if (bottomShadow != nullptr) bottomShadow->SetColor(_colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha50));
    HandleMenuIn();
    SendEvent(this, MenuSceneInitializedEvent{});
}

void MenuUIController::HandleMenuIn() {
    // Settles the mode first, as the next test reads it again: DailyMeta with a popup that cannot
    // open turns into Game here and so goes on to ForceOpenBeforeFadeEvent.
    if (LevelInfo::GetGameMode() == GameMode::DailyMeta &&
        (_dailyPopupViewController == nullptr || !_dailyPopupViewController->CanOpen())) {
        LevelInfo::SetGameMode(GameMode::Game);
    }
    if (LevelInfo::GetGameMode() == GameMode::DailyMeta) {
        // Hides the menu before the popup is asked for; the completion is empty because the next
        // event is sent directly, not from the fade's end.
        SendEvent(this, FadeUIOut(0, [] {}));
        DailyButtonPressedEvent daily;
        daily.WithTransition = false;
        SendEvent(this, daily);
        return;
    }
    SendEvent(this, ForceOpenBeforeFadeEvent{});
}

bool MenuUIController::DailyQuestForceOpen() const {
    if (_dailyQuestService == nullptr || !_dailyQuestService->QuestsActive()) return false;
    // An open popup counts in DailyMeta too, while a forced opening is held back in that mode;
    // inactive quests have already ruled out both.
    return (_dailyQuestService->ShouldForceOpen() && LevelInfo::GetGameMode() != GameMode::DailyMeta) || _dailyQuestService->PopupOpen();
}

void MenuUIController::HandleMiddleUI() {
    if (menuGreetingMiddleUIViewController != nullptr) menuGreetingMiddleUIViewController->InitializeView();
}

void MenuUIController::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(_middleUIHolder);
    map.Remap(bottomShadow);
    map.Remap(menuGreetingMiddleUIViewController);
}

}  // namespace Game
