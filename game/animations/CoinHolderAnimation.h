#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/animations/CoinHolderAnimationModel.h"
#include "game/presentation/BaseAnimation.h"

namespace Platform::Tween { class Sequence; }

namespace Game {

// The coin balance widget's count. CountCoinAnimation lays the count out as steps on the balance
// text: with D the preset's duration and m the multiplier of |target - current| (1 below 1000, 1.2
// from 1000, 2 from 10000), t runs from 0 while t < 1.01 by STEP_SECONDS / D, and each step, at
// m × 1.01 × t seconds, shows current + diff × curve(t) rounded to tens (halves to even), grouped by
// thousands with a thin space ("0" below 1); a step whose number of digits differs from the last
// one calls onTextSizeChange with the new text before it is shown. The count ends on the exact
// target. The count lasts about 1.02 × m seconds whatever D is (steps at a fixed rate of 60 a
// second stand for the frames). AnimateCoinIncrease returns the count with, on a gain, the flash:
// the text to white and the icon to a warm white over 0.35 s, the text back to the rest colour from
// 0.2 s over 0.5 s and the icon from 0.65 s over 1.3 s (OutQuad). The returned sequence belongs to
// the caller, who attaches its completion; it writes nothing once the label or the icon is gone.
// Every count asked for is recorded in call order while AnimationRecording is on, for tests.
class CoinHolderAnimation final : public BaseUIAnimation {
public:
    static constexpr float COUNT_SECONDS = 0.5f;
    static constexpr float STEP_SECONDS = 1.0f / 60.0f;
    static constexpr float COUNT_END = 1.01f;
    static constexpr const char* GROUP_SEPARATOR = "\u2009";   // thin space
    // (threshold, multiplier): the last pair whose threshold |diff| reaches sets the multiplier.
    static constexpr std::array<std::pair<std::int32_t, float>, 3> _CoinAnimationDurationMultipliers{
        {{0, 1.0f}, {1000, 1.2f}, {10000, 2.0f}}};

    Platform::Tween::Sequence AnimateCoinIncrease(const CoinHolderAnimationModel& model);
    Platform::Tween::Sequence CountCoinAnimation(const CoinHolderAnimationModel& model);

    static float DurationMultiplier(std::int64_t diff);
    // A value shown during the count: 10 × the nearest integer to value / 10, halves to even.
    static std::int64_t RoundToTens(double value);
    // An amount as the holder writes it: groups of three digits split by a thin space, "0" below 1.
    static std::string CoinText(std::int64_t amount);

    static std::vector<CoinHolderAnimationModel>& Counts() {
        static std::vector<CoinHolderAnimationModel> counts;
        return counts;
    }
    // Back to a fresh process (test fixtures).
    static void Reset() { Counts().clear(); }
};

}  // namespace Game
