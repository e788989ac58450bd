#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class DailyGameService;
class DailyLevelButtonController;
class DailyLevelButtonView;
class DailyPopupViewController;
class DailyTransitionHelper;
struct DailyLevelButtonModel;

// The menu's daily puzzle button (left column). Its model comes first at each set-up: the day's
// stages, its badge while today's puzzle is not started and the button unlocked, its lock. With
// the lock flag on or its play-button tutorial done it shows; it keeps its slot while the puzzle is
// on and the tutorial pending. Once the tutorial is done (lock off, not in the daily mode) its
// progress animates after the kit's delay and the shown stage is stored. A tap hides the menu and
// goes to the daily screen, and on to the game scene when today's puzzle was not started, or when
// it was and the daily popup (where a started puzzle goes on) cannot open: the stage is played
// again rather than the menu left hidden with nothing over it.
class DailyLevelMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: a round button with its ring and holder,
    // its badge and its lock.
    static DailyLevelButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                           Platform::Engine::Vector2 position);

    void Inject(Lanmere::Tandrel::Injector& in);

    void Prepare(IMenuButtonKit& kit) override;
    void SetUp(IMenuButtonKit& kit) override;
    void SetInteractable(bool interactable) override;

private:
    DailyLevelButtonModel GetModel(IMenuButtonKit& kit);
    void OnClick();
    void OnProgressAnimationPlay();

    DailyLevelButtonController* _controller = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    DailyTransitionHelper* _dailyTransitionHelper = nullptr;
    DailyPopupViewController* _dailyPopupViewController = nullptr;
    IMenuButtonKit* _kit = nullptr;
};

}  // namespace Game
