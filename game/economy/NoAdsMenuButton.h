#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Game {

class NoAdsButtonController;
class NoAdsButtonHelper;
class PlayerInventory;

// The menu's no-ads button (right column): shown while the no-ads helper offers it on the menu; a
// tap opens the no-ads popup, whose purchase hides the button. Its first show introduces it once
// ("NoAdsTutorialDone", popover "NoAdsPopover0").
class NoAdsMenuButton final : public IMenuFeatureButton {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;
    void SetInteractable(bool interactable) override;

private:
    void OnClick();

    NoAdsButtonController* _controller = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    NoAdsButtonHelper* _noAdsButtonHelper = nullptr;
};

}  // namespace Game
