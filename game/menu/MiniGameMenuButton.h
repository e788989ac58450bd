#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class MiniGameButtonController;
class MiniGameButtonView;
class MiniGamePopupViewController;
class MiniGameService;
class PlayerInventory;

// The menu's mini-game button (left column): while the mini-game is active (after its refresh) the
// temple stones are granted for the current run and the button shows once its button tutorial is
// done, with the stone count, the active stage's cost and its bell badge; otherwise the stones are
// cleared and it hides. A tap hides the menu and opens the mini-game's popup; entering a stage
// acknowledges the bell, and the popup's closing updates the stones and the bell and fades the menu
// back in. The opening chain starts its fade-in animation.
class MiniGameMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: a round button with its holder (the stone
    // counter) and its bell badge.
    static MiniGameButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                         Platform::Engine::Vector2 position);

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;

    // The stone counter's gain animation and the bell, once the menu has faded in.
    void OnMenuFadeIn();

    // Whether its popup opens when asked: until the popup is built (a stand-in, or none registered)
    // the button stays hidden and its clicks hide nothing.
    bool PopupCanOpen() const;

private:
    void OnClick();
    void OnStageEntered();
    void OnPopupClosed();

    MiniGameButtonController* _controller = nullptr;
    MiniGamePopupViewController* _popup = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    MiniGameService* _miniGameService = nullptr;
    IMenuButtonKit* _kit = nullptr;
};

}  // namespace Game
