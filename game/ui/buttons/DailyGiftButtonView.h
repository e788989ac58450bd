#pragma once

#include "game/ui/buttons/BaseDoubleIconButtonView.h"
#include "game/ui/buttons/IBadgeButton.h"
#include "platform/engine/Component.h"

namespace Game {

// The menu's daily gift button: a two-icon button with a count badge, set up from a badge model
// (another model leaves the badge alone). Its intro pops the badge when the badge shows.
class DailyGiftButtonView final : public Platform::Engine::Cloneable<DailyGiftButtonView, BaseDoubleIconButtonView>,
                                  public IBadgeButton {
public:
    void InitializeButton(const BaseButtonModel& model) override;
    void AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                            BackgroundAnimationService* backgroundAnimationService, const Action& onStartCallback,
                            const Action& popoverCallback, const Action& buttonIntroSound) override;
    ButtonBadgeView* BadgeView() const override { return badgeView; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    ButtonBadgeView* badgeView = nullptr;
};

}  // namespace Game
