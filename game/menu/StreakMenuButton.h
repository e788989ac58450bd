#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class MenuStreakButtonView;
class MenuStreakButtonView;
class PlayerInventory;
class StreakPopupViewController;
class StreakService;
struct StreakUpdatedEvent;

// The menu's streak button (the top bar, in no column): the view decides whether it shows; a tap
// hides the menu and opens the streak popup, whose closing fades the menu back in. With a streak
// running, its first show points at it once ("StreakButtonPopoverTutorialDone", popover
// "StreakPopover0" after 0.4 s). A streak update sets it up again.
class StreakMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: the flame with its day count, 36 wide,
    // hidden until its view shows it.
    static MenuStreakButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                           Platform::Engine::Vector2 position);

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;
    void FollowEvents() override;
    void UnfollowEvents() override;
    void SetInteractable(bool interactable) override;

    // Whether its popup opens when asked: until the popup is built (a stand-in, or none registered)
    // the button stays hidden and its clicks hide nothing.
    bool PopupCanOpen() const;

private:
    void OnClick();
    void OnPress();
    void OnRelease();
    void OnStreakUpdated(const StreakUpdatedEvent& event);

    MenuStreakButtonView* _view = nullptr;
    StreakPopupViewController* _popup = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    StreakService* _streakService = nullptr;
    IMenuButtonKit* _kit = nullptr;
};

}  // namespace Game
