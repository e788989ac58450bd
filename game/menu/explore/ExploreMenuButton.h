#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Game {

class ExploreButtonController;
class ExploreService;
class PlayerInventory;
class SoundManager;

// The menu's explore button (low on the left, in no column): shown from level 13, its badge while the
// set number differs from the badge's level and the level is below 73. Its first show points at it
// once ("ExplorePopoverTutorialDone", popover "ExplorePopoverDesc" after 0.4 s). A press marks the
// badge seen up to the set; a tap hides the menu with its background effects and opens the gallery.
class ExploreMenuButton final : public IMenuFeatureButton {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;

private:
    void OnPress();
    void OnClick();

    ExploreButtonController* _controller = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    SoundManager* _soundManager = nullptr;
    ExploreService* _exploreService = nullptr;
    IMenuButtonKit* _kit = nullptr;
};

}  // namespace Game
