#pragma once

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "platform/engine/Component.h"

namespace Game {

// The menu's timed-offer button. Its badge follows a TimedOfferButtonModel only: inactive hides it,
// active shows and initialises it with the model's text, the badge widened to the text.
class TimedOfferButtonView final : public Platform::Engine::Cloneable<TimedOfferButtonView, BaseDoubleIconButtonView>,
                                   public IBadgeButton {
public:
    void InitializeButton(const BaseButtonModel& model) override;
    void InitializeBadge(const BaseBadgeButtonModel& model) override;
    void HideBadge() { SetBadgeActive(false); }
    ButtonBadgeView* BadgeView() const override { return badgeView; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ButtonBadgeView* badgeView = nullptr;
};

}  // namespace Game
