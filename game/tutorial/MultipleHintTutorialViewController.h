#pragma once

#include <memory>

#include "framework/injection/Injector.h"
#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialViewController.h"
#include "game/tutorial/MultipleHintTutorialView.h"
#include "game/tutorial/PanelTutorialData.h"

namespace Game {

class MultipleHintButtonController;
class MultipleHintTutorialController;

// Opens the multiple-hint tutorial's view (safe area and the tutorial fade, which takes no taps:
// only the button's press ends this tutorial) with the tutorial's data: once built, the view takes
// the data and the multiple-hint button its tutorial face. A view that opens after its tutorial has
// ended (the button pressed while the view waited in the scene's queue) closes again at once, so
// that no fade is left over the game. Scene service of the game scene's wide button context. Main
// thread only.
class MultipleHintTutorialViewController final : public BaseTutorialViewController<MultipleHintTutorialView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasFadeButton() const override { return false; }
    void Initialize() override {}
    void Dismiss() override {}

    void OpenTutorial(const std::shared_ptr<PanelTutorialData>& data);

protected:
    BaseTutorialController* TutorialController() const override;
    void OnBuild() override;
    void OnOpen() override;

private:
    void InitializeView(const PanelTutorialData& data);

    mutable Lanmere::Tandrel::Lazy<MultipleHintTutorialController> _multipleHintTutorialController;
    MultipleHintButtonController* _multipleHintButtonController = nullptr;
    std::shared_ptr<PanelTutorialData> _tutorialData;
};

}  // namespace Game
