#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class BaseSettingsViewController;
class ColorProvider;
class IconButtonView;
class SettingsButtonController;

// The menu's settings button (the gear in the top bar): its model comes with the first models of
// each set-up, in the top bar's colours; a tap asks for the settings screen of the menu.
class SettingsMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: the gear: a clear disc with its icon, 40
    // wide.
    static IconButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                     Platform::Engine::Vector2 position);

    void Inject(Lanmere::Tandrel::Injector& in);

    void Prepare(IMenuButtonKit& kit) override;
    void SetUp(IMenuButtonKit& kit) override;
    void SetInteractable(bool interactable) override;

    // Whether its popup opens when asked: until the popup is built (a stand-in, or none registered)
    // the button stays hidden and its clicks hide nothing.
    bool PopupCanOpen() const;

private:
    void OnClick();

    SettingsButtonController* _controller = nullptr;
    BaseSettingsViewController* _popup = nullptr;
    ColorProvider* _colorProvider = nullptr;
};

}  // namespace Game
