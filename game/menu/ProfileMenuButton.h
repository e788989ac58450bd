#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class ProfileButtonController;
class ProfileButtonView;
class ProfileColorConfigProvider;
class IProfileIntroductionPopup;
class ProfileService;

// The menu's profile button (the top bar, in no column): its model is built at every set-up and it
// shows while the profile is active, its front icon the player's current avatar; a tap asks for the
// profile's introduction popup.
class ProfileMenuButton final : public IMenuFeatureButton {
public:
    // The button's view under the parent at the anchor and position: a round button, hidden until its set-up
    // shows it.
    static ProfileButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                        Platform::Engine::Vector2 position);

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;
    void SetInteractable(bool interactable) override;

    // Whether its popup opens when asked: until the popup is built (a stand-in, or none registered)
    // the button stays hidden and its clicks hide nothing.
    bool PopupCanOpen() const;

private:
    void OnClick();

    ProfileButtonController* _controller = nullptr;
    IProfileIntroductionPopup* _popup = nullptr;
    ProfileService* _profileService = nullptr;
    ProfileColorConfigProvider* _profileColorConfigProvider = nullptr;
};

}  // namespace Game
