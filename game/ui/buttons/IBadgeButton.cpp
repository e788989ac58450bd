/*
 * Supplies the shared badge handling by asking BadgeView() afresh on each call and returning
 * quietly when it gives null.
 */
#include "game/ui/buttons/IBadgeButton.h"

#include "game/ui/buttons/BaseBadgeButtonModel.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "platform/engine/GameObject.h"

namespace Game {

void IBadgeButton::SetBadgeActive(bool active) {
    if (ButtonBadgeView* badge = BadgeView()) badge->GetGameObject().SetActive(active);
}

void IBadgeButton::SetBadgeView(const ButtonBadgeViewData& data) {
    if (ButtonBadgeView* badge = BadgeView()) badge->Initialize(data, false, true);
}

void IBadgeButton::InitializeBadge(const BaseBadgeButtonModel& model) {
    // SetBadgeView runs first, so a badge being switched on already holds this model's data.
    SetBadgeView(model.BadgeViewData);
    SetBadgeActive(model.IsBadgeActive);
}

}  // namespace Game
