#pragma once

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "platform/engine/Component.h"

namespace Game {

// The menu's explore button: a two-icon button with a count badge, set up from a badge model
// (another model leaves the badge alone); its intro is the base one.
class MainMenuExploreButtonView final
    : public Platform::Engine::Cloneable<MainMenuExploreButtonView, BaseDoubleIconButtonView>,
      public IBadgeButton {
public:
    void InitializeButton(const BaseButtonModel& model) override;
    ButtonBadgeView* BadgeView() const override { return badgeView; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ButtonBadgeView* badgeView = nullptr;
};

}  // namespace Game
