/*
 * Carries the tutorial's data from the controller to the view: it is stored on opening, applied
 * when the view is built, and the tutorial's state is checked again once the view is open.
 */
#include "game/tutorial/MultipleHintTutorialViewController.h"

#include "game/tutorial/MultipleHintTutorialController.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/ui/buttons/MultipleHintButtonController.h"

namespace Game {

void MultipleHintTutorialViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_multipleHintTutorialController);
    in(_multipleHintButtonController, false);
    BaseTutorialViewController<MultipleHintTutorialView>::Inject(in);
}

BaseTutorialController* MultipleHintTutorialViewController::TutorialController() const {
    return _multipleHintTutorialController.Value();
}

void MultipleHintTutorialViewController::OpenTutorial(const std::shared_ptr<PanelTutorialData>& data) {
    // Stored before OpenView, because OnBuild reads it from the field.
    _tutorialData = data;
    BaseTutorialViewController<MultipleHintTutorialView>::OpenView(false, 0);
}

void MultipleHintTutorialViewController::OnBuild() {
    if (_tutorialData != nullptr) InitializeView(*_tutorialData);
}

void MultipleHintTutorialViewController::OnOpen() {
    BaseTutorialViewController<MultipleHintTutorialView>::OnOpen();
    BaseTutorialController* tutorial = TutorialController();
    // The view may open later than it was asked for. If the press ended the tutorial meanwhile,
    // its closing has already passed, so the view is closed here.
    if (tutorial != nullptr && !tutorial->IsActive()) CloseTutorial();
}

void MultipleHintTutorialViewController::InitializeView(const PanelTutorialData& data) {
    if (MultipleHintTutorialView* view = TutorialView()) view->SetTutorial(data);
    if (_multipleHintButtonController != nullptr) _multipleHintButtonController->SetTutorialState();
}

}  // namespace Game
