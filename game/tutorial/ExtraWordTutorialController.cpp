/*
 * Runs a tutorial from two game events: a found extra word starts it, and either the popup's
 * opening or the popover's close callback completes it. Both ways of completing are gated on
 * isActive, so the one that comes second has no effect. Playing opens the popover's view
 * controller and lifts the button; completing takes the lift away again.
 */
#include "game/tutorial/ExtraWordTutorialController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/economy/items/ExtraWordTutorialItem.h"
#include "game/shell/events/ExtraWordFoundEvent.h"
#include "game/shell/events/ExtraWordPopupOpenEvent.h"
#include "game/tutorial/ExtraWordTutorialViewController.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/ui/buttons/IconButtonView.h"
#include "platform/engine/GameObject.h"

namespace Game {

void ExtraWordTutorialController::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_extraWordTutorialViewController);
    BaseTutorialController::Inject(in);
}

const Platform::TypeInfo& ExtraWordTutorialController::tutorialItem() const { return Platform::TypeOf<ExtraWordTutorialItem>(); }

int ExtraWordTutorialController::canvasOrder() const { return ExtraWordTutorialViewController::DEFAULT_SORTING_ORDER; }

void ExtraWordTutorialController::FollowEvents() {
    FollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &ExtraWordTutorialController::OnExtraWordFound));
    FollowEvent<ExtraWordPopupOpenEvent>(this, TANDREL_LISTENER(this, &ExtraWordTutorialController::OnPopupOpenEvent));
}

// Has to mirror FollowEvents pair by pair, with the same event and method, or a listener stays
// behind.
void ExtraWordTutorialController::UnfollowEvents() {
    UnfollowEvent<ExtraWordFoundEvent>(this, TANDREL_LISTENER(this, &ExtraWordTutorialController::OnExtraWordFound));
    UnfollowEvent<ExtraWordPopupOpenEvent>(this, TANDREL_LISTENER(this, &ExtraWordTutorialController::OnPopupOpenEvent));
}

// There is no guard here: ignoring a second word during a run is left to PlayTutorial.
void ExtraWordTutorialController::OnExtraWordFound(const ExtraWordFoundEvent& /*event*/) { PlayTutorial(); }

void ExtraWordTutorialController::OnPopupOpenEvent(const ExtraWordPopupOpenEvent& /*event*/) {
    if (isActive) BaseOnCompleteTutorial("PopupOpen");
}

void ExtraWordTutorialController::OnExtraWordButtonClicked() {
    if (isActive) BaseOnCompleteTutorial("TutorialButtonClicked");
}

void ExtraWordTutorialController::OnPlayTutorial() {
    _extraWordTutorialViewController->OpenView(GetTutorialData());
    // Without a button the popover is still requested, with no target set by GetTutorialData, and
    // nothing is lifted.
    if (_extraWordsButtonView == nullptr) return;
    AddCanvas(_extraWordsButtonView->GetGameObject());
    AddGraphicRaycaster(_extraWordsButtonView->GetGameObject());
}

void ExtraWordTutorialController::OnCompleteTutorial() {
    _extraWordTutorialViewController->CloseTutorial();
    // Undone in the reverse order of OnPlayTutorial: the raycasters go first, then the canvases
    // they were added after.
    RemoveGraphicRaycasters();
    RemoveCanvases();
}

std::shared_ptr<PanelTutorialData> ExtraWordTutorialController::GetTutorialData() {
    auto data = std::make_shared<PanelTutorialData>();
    // The popover may close after the scene (and this service) has gone: the callback checks.
    std::weak_ptr<bool> alive = _alive;
    // The raw this is touched only after the flag is checked. Capturing the shared pointer instead
    // would keep the flag alive by itself and the check would always pass.
    data->onCloseCallback = [this, alive] {
        if (!alive.expired()) OnExtraWordButtonClicked();
    };
    data->tutorialReason = TUTORIAL_REASON;
    data->tutorialTextKey = TEXT_KEY;
    data->canvasOrder = canvasOrder();
    if (_extraWordsButtonView != nullptr) data->targetRectTransform = _extraWordsButtonView->SelfRectTransform();
    return data;
}

}  // namespace Game
