/*
 * Carries one play of the hint tutorial from its data to its end event: OpenTutorial stores the
 * data and opens the view, OnBuild passes the data on, and CloseTutorial ends the play.
 */
#include "game/tutorial/HintTutorialViewController.h"

#include "framework/context/ContextExtensions.h"
#include "game/shell/events/HintTutorialAnimEndedEvent.h"
#include "game/shell/events/HintTutorialAnimStartedEvent.h"
#include "game/tutorial/HintTutorialController.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/ui/buttons/HintButtonController.h"

namespace Game {

void HintTutorialViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_hintTutorialController);
    in(_hintButtonController, false);
    BaseTutorialViewController<HintTutorialView>::Inject(in);
}

BaseTutorialController* HintTutorialViewController::TutorialController() const { return _hintTutorialController.Value(); }

void HintTutorialViewController::OpenTutorial(const std::shared_ptr<PanelTutorialData>& data) {
    // Stored before OpenView, because OnBuild takes no argument and reads the data from this
    // field.
    _tutorialData = data;
    BaseTutorialViewController<HintTutorialView>::OpenView(false, 0);
}

void HintTutorialViewController::OnBuild() {
    // With null data the view gets no text, the button no tutorial state, and no started event is
    // sent.
    if (_tutorialData != nullptr) InitializeView(*_tutorialData);
}

void HintTutorialViewController::InitializeView(const PanelTutorialData& data) {
    if (HintTutorialView* view = TutorialView()) view->SetTutorial(data);
    if (_hintButtonController != nullptr) _hintButtonController->SetTutorialState();
    SendEvent(this, HintTutorialAnimStartedEvent{});
}

void HintTutorialViewController::CloseTutorial() {
    // The base closes first, so the ended event goes out after that call.
    BaseTutorialViewController<HintTutorialView>::CloseTutorial();
    SendEvent(this, HintTutorialAnimEndedEvent{});
}

}  // namespace Game
