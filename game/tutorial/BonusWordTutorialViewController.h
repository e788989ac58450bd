#pragma once

#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialViewController.h"
#include "game/tutorial/BonusWordTutorialController.h"
#include "game/tutorial/BonusWordTutorialView.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

// Opens the bonus-word tutorial's view (safe area, the tutorial fade without a fade button: the
// tutorial ends with its animation) and hands it the tutorial's data once built. Scene service of
// the board context, lazy. Main thread only.
class BonusWordTutorialViewController final : public BaseTutorialViewController<BonusWordTutorialView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasFadeButton() const override { return false; }
    void Initialize() override {}
    void Dismiss() override {}

    void OpenTutorial(const BonusWordTutorialData& data);

protected:
    BaseTutorialController* TutorialController() const override;
    void OnBuild() override;

private:
    mutable Lanmere::Tandrel::Lazy<BonusWordTutorialController> _bonusWordTutorialController;
    BonusWordTutorialData _tutorialData;
};

}  // namespace Game
