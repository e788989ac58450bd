#pragma once

#include "game/economy/BaseProduct.h"

namespace Game {

// A product paid for by watching a rewarded ad: no store id and no price.
struct RewardedProduct : BaseProduct {};

}  // namespace Game
