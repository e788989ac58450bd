#pragma once

#include <string>

#include "game/ui/buttons/BaseBadgeButtonModel.h"

namespace Game {

// The timed-offer button's model: its badge shows the offer's remaining time.
struct TimedOfferButtonModel : BaseBadgeButtonModel {
    std::string BadgeText;
};

}  // namespace Game
