#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Game {

struct OfferViewModel;

// What the shop shows: the three offer groups (trade-ins, store packs, the rewarded offer), the
// texts of both stages, their colours and whether the player asked for the shop.
struct OfferPopupModel {
    std::vector<std::shared_ptr<OfferViewModel>> gameCurrencyOffers;
    std::vector<std::shared_ptr<OfferViewModel>> iapProducts;
    std::vector<std::shared_ptr<OfferViewModel>> rewardedProducts;
    std::string title;
    std::string description;
    std::string rewardedTitle;
    std::string rewardedDescription;
    Platform::Engine::Color titleColor;
    Platform::Engine::Color descriptionColor;
    bool isUserPrompted = false;
};

}  // namespace Game
