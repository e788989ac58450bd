#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Game {

class ProfileButtonController;
class ProfileColorConfigProvider;
class ProfileService;

// The menu's profile button (the top bar, in no column): its model is built at every set-up and it
// shows while the profile is active, its front icon the player's current avatar; a tap asks for the
// profile's introduction popup.
class ProfileMenuButton final : public IMenuFeatureButton {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;
    void SetInteractable(bool interactable) override;

private:
    void OnClick();

    ProfileButtonController* _controller = nullptr;
    ProfileService* _profileService = nullptr;
    ProfileColorConfigProvider* _profileColorConfigProvider = nullptr;
};

}  // namespace Game
