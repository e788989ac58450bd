#pragma once

#include <memory>

#include "framework/injection/Injector.h"
#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialViewController.h"
#include "game/tutorial/HintTutorialView.h"
#include "game/tutorial/PanelTutorialData.h"

namespace Game {

class HintButtonController;
class HintTutorialController;

// Opens the hint tutorial's view (safe area, the tutorial fade, whose tap completes the tutorial
// after the opening) with the tutorial's data: once built, the view takes the data and the hint
// button its tutorial face, and the hint tutorial's animation is announced (the background and the
// button's idle shine make way); after closing, its end is announced. Scene service of the game
// scene's wide button context. Main thread only.
class HintTutorialViewController final : public BaseTutorialViewController<HintTutorialView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasFadeButton() const override { return true; }
    void Initialize() override {}
    void Dismiss() override {}

    void OpenTutorial(const std::shared_ptr<PanelTutorialData>& data);
    void CloseTutorial() override;

protected:
    BaseTutorialController* TutorialController() const override;
    void OnBuild() override;

private:
    void InitializeView(const PanelTutorialData& data);

    mutable Lanmere::Tandrel::Lazy<HintTutorialController> _hintTutorialController;
    HintButtonController* _hintButtonController = nullptr;
    std::shared_ptr<PanelTutorialData> _tutorialData;
};

}  // namespace Game
