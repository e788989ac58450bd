#pragma once

#include "game/ui/buttons/ButtonBadgeViewData.h"
#include "game/ui/buttons/DoubleIconButtonViewModel.h"

namespace Game {

// A two-icon button model with a count badge: the badge's colours, text and side, and whether the
// badge shows.
struct BaseBadgeButtonModel : DoubleIconButtonViewModel {
    ButtonBadgeViewData BadgeViewData;
    bool IsBadgeActive = false;
};

// The badge models of the daily gift and explore buttons, which add nothing.
struct DailyGiftButtonModel : BaseBadgeButtonModel {};
struct ExploreButtonModel : BaseBadgeButtonModel {};

}  // namespace Game
