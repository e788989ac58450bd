// Stand-in: counts the coin holder's balance to its new value and flashes the coin on a gain (comes with the feature animations)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/animations/CoinHolderAnimationModel.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// Stand-in of the coin holder's count, as far as the holder uses it. AnimateCoinIncrease counts the
// label from the current to the target value over the preset's duration (COUNT_SECONDS when the
// preset has none) with its ease, writing each value grouped by thousands with a thin space ("0"
// below 1) and calling onTextSizeChange whenever the written text changes; on a gain the coin icon
// flashes white and settles on its original colour. The returned sequence belongs to the caller,
// who attaches its completion; it writes nothing once the label or the icon is gone. Every count
// asked for is recorded in call order while AnimationRecording is on, for tests.
class CoinHolderAnimation {
public:
    CoinHolderAnimation() = delete;

    static constexpr float COUNT_SECONDS = 0.5f;
    static constexpr float FLASH_SECONDS = 0.15f;
    static constexpr const char* GROUP_SEPARATOR = "\u2009";   // thin space

    static Platform::Tween::Sequence AnimateCoinIncrease(const CoinHolderAnimationModel& model);

    // An amount as the holder writes it: groups of three digits split by a thin space, "0" below 1.
    static std::string CoinText(std::int32_t amount);

    static std::vector<CoinHolderAnimationModel>& Counts() {
        static std::vector<CoinHolderAnimationModel> counts;
        return counts;
    }
    // Back to a fresh process (test fixtures).
    static void Reset() { Counts().clear(); }
};

}  // namespace Game
