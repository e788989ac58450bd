#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class NoAdsButtonController;
class NoAdsButtonHelper;
class NoAdsButtonView;
class PlayerInventory;

// The menu's no-ads button (right column): shown while the no-ads helper offers it on the menu; a
// tap opens the no-ads popup, whose purchase hides the button. Its first show introduces it once
// ("NoAdsTutorialDone", popover "NoAdsPopover0").
class NoAdsMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: a round button.
    static NoAdsButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                      Platform::Engine::Vector2 position);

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
