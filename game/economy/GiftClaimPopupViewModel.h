#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/economy/ClaimPopupModel.h"

namespace Game {

// What the gift-box claim popup's view shows: the claim popup's model without a description.
struct GiftClaimPopupViewModel {
    std::string Title;
    std::vector<ClaimRewardItem> ItemList;
    Lanmere::Tandrel::ListenerList<void()> CloseButtonOnClick;
    float CloseButtonActivationDelay = 0.0f;
    bool OverridePulseSortingOrder = false;
    std::int32_t PulseSortingOrder = 0;
};

}  // namespace Game
