#pragma once

#include <functional>
#include <memory>

#include "framework/injection/Injector.h"
#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialViewController.h"
#include "game/tutorial/PanelTutorialData.h"
#include "game/tutorial/ShuffleTutorialView.h"

namespace Game {

class ShuffleTutorialController;

// Opens the shuffle tutorial's view (safe area, the tutorial fade, whose tap completes the tutorial
// after the opening) with the tutorial's data, and hands the view the action that lifts the shuffle
// button above the fade once it is revealed. Scene service of the game scene's wheel context.
// Main thread only.
class ShuffleTutorialViewController final : public BaseTutorialViewController<ShuffleTutorialView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        in.Lazy(_shuffleTutorialController);
        BaseTutorialViewController<ShuffleTutorialView>::Inject(in);
    }

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasFadeButton() const override { return true; }
    void Initialize() override {}
    void Dismiss() override {}

    void OpenView(const std::shared_ptr<PanelTutorialData>& data, std::function<void()> canvasOverrideAction);

protected:
    BaseTutorialController* TutorialController() const override;
    void OnBuild() override;

private:
    mutable Lanmere::Tandrel::Lazy<ShuffleTutorialController> _shuffleTutorialController;
    std::function<void()> _canvasOverrideAction;
};

}  // namespace Game
