/*
 * Fills the timed-offer button and its badge. InitializeButton runs the base set-up first and then
 * passes a model with badge data on to InitializeBadge.
 */
#include "game/ui/buttons/TimedOfferButtonView.h"

#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/TimedOfferButtonModel.h"
#include "platform/engine/CloneMap.h"

namespace Game {

void TimedOfferButtonView::InitializeButton(const BaseButtonModel& model) {
    BaseDoubleIconButtonView::InitializeButton(model);
    if (const auto* badge = dynamic_cast<const BaseBadgeButtonModel*>(&model)) InitializeBadge(*badge);
}

void TimedOfferButtonView::InitializeBadge(const BaseBadgeButtonModel& model) {
    // A badge model of another kind leaves the badge as it stands, neither shown nor hidden.
    const auto* offer = dynamic_cast<const TimedOfferButtonModel*>(&model);
    if (offer == nullptr) return;
    if (!offer->IsBadgeActive) {
        SetBadgeActive(false);
        return;
    }
    SetBadgeActive(true);
    SetBadgeView(offer->BadgeViewData);
    if (badgeView != nullptr) badgeView->SetTextWithDynamicBackground(offer->BadgeText);
}

void TimedOfferButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    // This reference is declared here, so the base call above does not cover it.
    map.Remap(badgeView);
}

}  // namespace Game
