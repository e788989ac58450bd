/*
 * Turns a request to enter or leave the daily mode into one DailyTransitionPopupEvent whose
 * callbacks do the actual switching. DailySetIn and DailySetOut set the progress flag and hand
 * over to SendTransition; the event's start callback then runs OnDailyLoadingStart and its middle
 * callback OnDailyLoadingMid. The direction travels in two ways: the start step reads the flag,
 * the middle step gets the value captured when the event was made.
 */
#include "game/daily/DailyTransitionHelper.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/sets/SetService.h"
#include "game/daily/DailyGameService.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXController.h"
#include "game/shell/camera/CameraMovementService.h"
#include "game/shell/events/DailyButtonPressedEvent.h"
#include "game/shell/events/DailyTransitionPopupEvent.h"
#include "game/shell/events/PreloadLevelEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/ui/popups/IMenuUIInitializer.h"

namespace Game {

// Each use of these services is guarded by a null check, so one that stays null makes its step
// drop out while the rest of the transition goes on.
void DailyTransitionHelper::Inject(Lanmere::Tandrel::Injector& in) {
    in(_setService, false);
    in(_backgroundAnimationService, false);
    in(_soundManager, false);
    in(_dailyGameService, false);
    in(_menuUIController, false);
    in(_cameraMovementService, false);
}

void DailyTransitionHelper::DailySetIn(const std::function<void()>& onEnd) {
    if (_soundManager != nullptr) _soundManager->PlayDailyEntry();
    // Set before the event is sent, because OnDailyLoadingStart reads it and may run as a result
    // of that event.
    _isDailySetInProgress = true;
    SendTransition(true, onEnd);
}

void DailyTransitionHelper::DailySetOut(const std::function<void()>& onEnd) {
    _isDailySetInProgress = false;
    SendTransition(false, onEnd);
}

void DailyTransitionHelper::SendTransition(bool dailyIn, const std::function<void()>& onEnd) {
    DailyTransitionPopupEvent event;
    // The callbacks hold a bare this, so the helper has to outlive the overlay's animation. onEnd
    // is copied into the event, so the caller's function object may go once the call returns.
    event.OnStartCallback = [this] { OnDailyLoadingStart(); };
    event.OnMidCallback = [this, dailyIn] { OnDailyLoadingMid(dailyIn); };
    event.OnCompleteCallback = onEnd;
    SendEvent(this, event);
}

void DailyTransitionHelper::OnDailyLoadingStart() {
    // Leaving the daily mode never preloads, since DailySetOut has cleared the flag by then.
    if (_isDailySetInProgress && _dailyGameService != nullptr && !_dailyGameService->isDailyStartedToday()) {
        SendEvent(this, PreloadLevelEvent{});
    }
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->UnloadOldBackgroundAnimation();
    VFXController::StopAllBackgroundVFX();
}

void DailyTransitionHelper::OnDailyLoadingMid(bool dailyIn) {
    if (dailyIn) {
        if (_setService != nullptr) {
            _setService->LoadDailySet();
            _setService->LoadEnvironmentalData();
        }
        // Sent after both loads have returned, in either direction, so its listeners run with the
        // new set already requested.
        SendEvent(this, SetChangeCompletedEvent{});
        // Exactly one of the two happens: a puzzle started today opens through the event, and
        // otherwise the camera zooms. A null _dailyGameService counts as not started and so takes
        // the zoom.
        if (_dailyGameService != nullptr && _dailyGameService->isDailyStartedToday()) {
            DailyButtonPressedEvent open;
            open.WithTransition = true;
            SendEvent(this, open);
        } else if (_cameraMovementService != nullptr) {
            _cameraMovementService->CameraZoomInstant(DAILY_ZOOM_X, DAILY_ZOOM_Y, DAILY_ZOOM);
        }
        if (_soundManager != nullptr) _soundManager->SetDailyTheme();
        return;
    }
    // On the way out the camera is reset first, before the player's set is loaded; the menu is
    // rebuilt last, after the set change has been announced.
    if (_cameraMovementService != nullptr) _cameraMovementService->ResetCameraInstant();
    if (_setService != nullptr) {
        _setService->LoadCurrentSet();
        _setService->LoadEnvironmentalData();
    }
    SendEvent(this, SetChangeCompletedEvent{});
    SendEvent(this, ReinitializeMenuEvent{});
    if (_menuUIController != nullptr) _menuUIController->InitializeMenuUI();
}

}  // namespace Game
