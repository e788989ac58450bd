#pragma once

#include "framework/context/Hooks.h"
#include "game/ui/buttons/BaseDoubleIconButtonController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class ProfileColorConfigProvider;
struct AvatarUpdatedEvent;

// The menu's profile button (a tap, bound by the menu, opens the profile introduction); it stands
// outside the feature columns. An avatar change while the menu is open puts the new palette's icon
// on the button's front icon at once. An eager service of the menu's button context, constructed
// with its view; main thread only.
class ProfileButtonController final : public BaseDoubleIconButtonController, public Lanmere::Tandrel::IDismissible {
public:
    using BaseDoubleIconButtonController::BaseDoubleIconButtonController;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

private:
    void OnAvatarUpdated(const AvatarUpdatedEvent& event);

    ProfileColorConfigProvider* _profileColorConfigProvider = nullptr;
};

}  // namespace Game
