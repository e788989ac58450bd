#pragma once

#include <functional>

namespace Game {

// What the koi claim popup's view reports to its controller: the koi released, and a player's hold
// starting and ending.
struct KoiClaimPopupModel {
    std::function<void()> OnClaimedCallback;
    std::function<void()> OnHoldStartedCallback;
    std::function<void()> OnHoldEndedCallback;
};

}  // namespace Game
