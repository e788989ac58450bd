#pragma once

#include <memory>

#include "framework/injection/Injector.h"
#include "framework/injection/Lazy.h"
#include "game/tutorial/BaseTutorialViewController.h"
#include "game/tutorial/SwipeTutorialView.h"

namespace Game {

class SwipeTutorialController;
struct FadeUIEvent;
struct SwipeTutorialData;

// Opens the swipe tutorial's view (safe area, no fade, no fade button) and hands it the tutorial's
// data and stages. While a view is open, a letter touch stops the hand and a release restarts it,
// and a fade of the game interface below 0.5 stops the hand (else restarts it) and fades the
// panel's text with it; with no view open these do nothing. Scene service of the tutorial level's
// wheel context. Main thread only.
class SwipeTutorialViewController final : public BaseTutorialViewController<SwipeTutorialView> {
public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        in.Lazy(_swipeTutorialController);
        BaseTutorialViewController<SwipeTutorialView>::Inject(in);
    }

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return false; }
    bool HasFadeButton() const override { return false; }
    void Initialize() override {}
    void Dismiss() override;

    void OpenView(const std::shared_ptr<SwipeTutorialData>& data);
    void SetSecondStage(const std::shared_ptr<SwipeTutorialData>& data);
    void LetterTouch();
    void LetterUntouch();

protected:
    BaseTutorialController* TutorialController() const override;
    void OnBuild() override {}

private:
    void FadeGameEvent(const FadeUIEvent& event);

    mutable Lanmere::Tandrel::Lazy<SwipeTutorialController> _swipeTutorialController;
    bool _followsFade = false;
};

}  // namespace Game
