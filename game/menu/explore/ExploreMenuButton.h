#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class ExploreButtonController;
class ExploreService;
class MainMenuExploreButtonView;
class PlayerInventory;
class SoundManager;

// The menu's explore button (low on the left, in no column): shown from level 13, its badge while the
// set number differs from the badge's level and the level is below 73. Its first show points at it
// once ("ExplorePopoverTutorialDone", popover "ExplorePopoverDesc" after 0.4 s). A press marks the
// badge seen up to the set; a tap hides the menu with its background effects and opens the gallery.
class ExploreMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: a round button pivoted at its middle, with
    // its badge, hidden until its set-up shows it.
    static MainMenuExploreButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                                Platform::Engine::Vector2 position);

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
