#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/shell/events/ItemType.h"
#include "game/ui/buttons/BaseTextButtonModel.h"

namespace Platform::Engine { class Sprite; }

namespace Game {

// What the timed-offer popup shows: its texts (localised by the controller), the buy pill and the
// rewards, each with its kind, icon and amount.
struct TimedOfferPopupModel {
    std::string TitleText;
    std::string DescriptionText;
    std::string RemainingTimeText;
    std::string OldPriceText;
    std::string DiscountBadgeText;
    BaseTextButtonModel BuyButtonModel;
    std::vector<std::tuple<ItemType, std::shared_ptr<Platform::Engine::Sprite>, std::int32_t>> RewardList;
};

}  // namespace Game
