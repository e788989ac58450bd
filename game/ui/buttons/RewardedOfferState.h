#pragma once

namespace Game {

// Whether a rewarded pill's advertisement is still loading or ready to show.
enum class RewardedOfferState { Loading = 0, Loaded = 1 };

}  // namespace Game
