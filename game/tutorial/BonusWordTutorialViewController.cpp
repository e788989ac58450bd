/*
 * Keeps the tutorial's data from the moment opening is requested until the view is built and can
 * receive it.
 */
#include "game/tutorial/BonusWordTutorialViewController.h"

#include "framework/injection/Injector.h"

namespace Game {

void BonusWordTutorialViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in.Lazy(_bonusWordTutorialController);
    BaseTutorialViewController<BonusWordTutorialView>::Inject(in);
}

BaseTutorialController* BonusWordTutorialViewController::TutorialController() const {
    return _bonusWordTutorialController.Value();
}

void BonusWordTutorialViewController::OpenTutorial(const BonusWordTutorialData& data) {
    // Stored before OpenView because OnBuild takes no argument and reads this copy; the other
    // order could initialize the view with the previous data.
    _tutorialData = data;
    BaseTutorialViewController<BonusWordTutorialView>::OpenView(false, 0);
}

void BonusWordTutorialViewController::OnBuild() {
    if (BonusWordTutorialView* view = TutorialView()) view->InitializeTutorial(_tutorialData);
}

}  // namespace Game
