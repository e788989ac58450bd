/*
 * Shows a popover after a delay held in a single coroutine. OpenView stores the data, shows the
 * button and starts the wait; ShowPopoverLater then builds the event from the stored data and
 * sends it. Without the coroutine service the popover is sent at once.
 */
#include "game/tutorial/ExtraWordTutorialViewController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/tutorial/ExtraWordTutorialController.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "platform/engine/Routine.h"

namespace Game {

// The waiting coroutine uses this object when it resumes, so it must not outlast it.
ExtraWordTutorialViewController::~ExtraWordTutorialViewController() { StopWait(); }

void ExtraWordTutorialViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_extraWordTutorialController);
    in(_extraWordsButtonController, false);
    in(_monoActionService, false);
}

void ExtraWordTutorialViewController::Dismiss() { StopWait(); }

void ExtraWordTutorialViewController::OpenView(const std::shared_ptr<PanelTutorialData>& data) {
    _tutorialData = data;
    if (_extraWordsButtonController != nullptr) _extraWordsButtonController->SetButtonStatus(true);
    // Opening again during a wait restarts the delay instead of leaving two coroutines that would
    // each send a popover.
    StopWait();
    if (_monoActionService != nullptr) {
        _wait = _monoActionService->AddCoroutine(ShowPopoverLater(), true);
    } else {
        SendEvent(this, GetPopoverEvent(*_tutorialData));
    }
}

Platform::Engine::Routine ExtraWordTutorialViewController::ShowPopoverLater() {
    co_await Platform::Engine::WaitSeconds{_popoverDelayTime};
    // Cleared before sending, so a listener that leads back to StopWait does not try to remove the
    // coroutine that is running.
    _wait = {};
    if (_tutorialData != nullptr) SendEvent(this, GetPopoverEvent(*_tutorialData));
}

void ExtraWordTutorialViewController::StopWait() {
    // An Id of 0 means nothing is waiting, which makes repeated calls harmless.
    if (_wait.Id() == 0) return;
    if (_monoActionService != nullptr) _monoActionService->RemoveCoroutine(_wait);
    _wait = {};
}

ShowPopoverPopupEvent ExtraWordTutorialViewController::GetPopoverEvent(const PanelTutorialData& data) const {
    ShowPopoverPopupEvent popover;
    popover.message = SoviLocalization::GetText(data.tutorialTextKey);
    popover.targetRect = data.targetRectTransform;
    popover.xOffset = POPOVER_X_OFFSET;
    popover.yOffset = POPOVER_Y_OFFSET;
    popover.margin = 0.0f;
    popover.hasTapToSkip = false;
    popover.isPermanent = false;
    popover.onCloseAction = data.onCloseCallback;
    return popover;
}

}  // namespace Game
