/*
 * Does index draws, number formatting and button wiring without keeping state: randomness comes
 * from the SDK's shared generator, and listeners are kept by the button passed in.
 */
#include "game/shell/utilities/Extensions.h"

#include <algorithm>
#include <cstdint>

#include "framework/ui/Button.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {

int Extensions::GetWeightedRandomIndex(std::span<const std::int32_t> weights) {
    std::int64_t sum = 0;
    for (const std::int32_t weight : weights) sum += weight;
    if (weights.empty() || sum <= 0) return 0;
    const auto draw = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX)));
    // With r starting at 1, each index owns as many values as its weight: for weights 2, 0, 3, r
    // of 1 or 2 gives index 0 and 3 to 5 give index 2, so a zero weight is not drawn.
    std::int64_t r = static_cast<std::int64_t>(draw) + 1;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 1) return static_cast<int>(i);
    }
    return 0;
}

std::string Extensions::SeparateThousands(std::int32_t value, std::string_view separator) {
    std::string digits = std::to_string(value);
    if (value < 1) return digits;
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 * separator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to write: 1234567 gets separators at i = 1 and i = 4, and i > 0
        // keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

void Extensions::SetButton(Lanmere::Tandrel::View::Button& button, const Lanmere::Tandrel::Listener<void()>& onClick,
                           const Lanmere::Tandrel::Listener<void()>& onPress,
                           const Lanmere::Tandrel::Listener<void()>& onRelease, bool overrideExisting) {
    // Clearing comes first, or it would also remove the actions added below.
    if (overrideExisting) button.ResetAllListeners();
    button.ButtonClickEvent += onClick;
    button.PointerDownEvent += onPress;
    button.PointerUpEvent += onRelease;
}

}  // namespace Game
