#pragma once

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "platform/engine/Component.h"

namespace Game {

// The menu's profile button: its front icon is the player's avatar picture, which keeps its own
// colours (white at full alpha) whatever the record says.
class ProfileButtonView final : public Platform::Engine::Cloneable<ProfileButtonView, BaseDoubleIconButtonView> {
public:
    void SetColors(const DoubleIconButtonColorData& colors) override;
    // Activates the view (the profile tutorial shows it).
    void SetTutorial();
};

}  // namespace Game
