#pragma once

#include "framework/injection/Injector.h"
#include "game/tutorial/BaseTutorialViewController.h"
#include "game/tutorial/ButtonTutorialData.h"

namespace Game {

class ButtonTutorialView;

// Opens a menu-button tutorial's view on the menu's opening stream: OpenTutorial keeps the record
// and adds a step of order 0; when the step starts, the view opens and holds the step until it has
// closed. Safe area, no fade button (the orb's end completes the tutorial); the fade only where the
// tutorial has one of its own. On build the view takes the record. Main thread only.
class BaseButtonTutorialViewController : public BaseTutorialViewController<ButtonTutorialView> {
public:
    bool hasSafeArea() const override { return true; }
    bool HasFadeButton() const override { return false; }
    void Initialize() override {}
    void Dismiss() override {}

    void OpenTutorial(const ButtonTutorialData& data);
    const ButtonTutorialData& TutorialData() const { return _tutorialData; }

protected:
    void OnBuild() override;

private:
    ButtonTutorialData _tutorialData;
};

// The view controller of one menu-button tutorial (its injection creates the tutorial); the six
// share everything else.
template <class TController>
class ButtonTutorialViewController final : public BaseButtonTutorialViewController {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        in(_tutorialController);
        BaseButtonTutorialViewController::Inject(in);
    }

    bool hasFade() const override { return _tutorialController != nullptr && _tutorialController->HasFade(); }

protected:
    BaseTutorialController* TutorialController() const override { return _tutorialController; }

private:
    TController* _tutorialController = nullptr;
};

}  // namespace Game
