#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/shell/events/ItemType.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine { class Sprite; }

namespace Game {

// One reward of a claim popup: the item type, its icon and the amount.
using ClaimRewardItem = std::tuple<ItemType, std::shared_ptr<Platform::Engine::Sprite>, std::int32_t>;

// What the claim popup's view shows: the title and the description line in its colour, one card per
// reward in order, the tap that closes it (taken only after the activation delay, in unscaled
// seconds) and the tap pulse's sorting override.
struct ClaimPopupModel {
    std::string Title;
    std::string Description;
    Platform::Engine::Color DescriptionColor;
    std::vector<ClaimRewardItem> ItemList;
    Lanmere::Tandrel::ListenerList<void()> CloseButtonOnClick;
    float CloseButtonActivationDelay = 0.0f;
    bool OverridePulseSortingOrder = false;
    std::int32_t PulseSortingOrder = 0;
};

}  // namespace Game
