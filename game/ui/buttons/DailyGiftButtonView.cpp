/*
 * Adds a count badge to the two-icon button by running the base's setup and intro first and then
 * the badge's own step. The badge's active state links the two: the intro animates it only if it
 * is showing.
 */
#include "game/ui/buttons/DailyGiftButtonView.h"

#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Game {

void DailyGiftButtonView::InitializeButton(const BaseButtonModel& model) {
    BaseDoubleIconButtonView::InitializeButton(model);
    // The cast gives null for a model without badge data, which is a normal case and skips the
    // badge.
    if (const auto* badge = dynamic_cast<const BaseBadgeButtonModel*>(&model)) InitializeBadge(*badge);
}

void DailyGiftButtonView::AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                             BackgroundAnimationService* backgroundAnimationService,
                                             const Action& onStartCallback, const Action& popoverCallback,
                                             const Action& buttonIntroSound) {
    BaseDoubleIconButtonView::AnimateButtonIntro(vfxConfig, animationConfig, backgroundAnimationService, onStartCallback,
                                                 popoverCallback, buttonIntroSound);
    if (badgeView != nullptr && badgeView->GetGameObject().ActiveSelf()) badgeView->AnimateButtonBadge();
}

void DailyGiftButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    // Without this a copy would drive the template's badge.
    map.Remap(badgeView);
}

}  // namespace Game
