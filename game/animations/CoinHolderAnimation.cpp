/*
 * Turns a change of the coin balance into a rolling number and, on a gain, a colour flash running
 * beside it. The whole count is laid out in advance: each step's curve value is computed while
 * building, and its callback only rounds, formats and writes the text. The steps share one digit
 * count, which lets them report a change of text width once per change. CountCoinAnimation also
 * works alone; AnimateCoinIncrease adds the recording, the stored model and the flash.
 */
#include "game/animations/CoinHolderAnimation.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "game/shell/utilities/Extensions.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::ObjectRef;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;

// floor(log10(v)) + 1, and a count of its own (no positive value has it) for 0 and below.
int DigitCount(std::int64_t value) {
    // Counting up from 0 thus reports a size change at the first positive value shown, such as 10
    // with its two digits.
    if (value <= 0) return INT_MIN;
    int digits = 0;
    for (; value > 0; value /= 10) ++digits;
    return digits;
}

}  // namespace

float CoinHolderAnimation::DurationMultiplier(std::int64_t diff) {
    const std::int64_t size = std::llabs(diff);
    float multiplier = 1.0f;
    // The table must stay sorted by threshold, since the loop stops at the first one above the
    // size: 999 gives 1, 1000 gives 1.2 and -12000 gives 2.
    for (const auto& [threshold, value] : _CoinAnimationDurationMultipliers) {
        if (threshold > size) break;
        multiplier = value;
    }
    return multiplier;
}

std::int64_t CoinHolderAnimation::RoundToTens(double value) {
    // For example 1235 becomes 123.5, then 124, and shows as 1240; 1245 becomes 124.5 and also
    // shows as 1240.
    return 10 * static_cast<std::int64_t>(std::nearbyint(value / 10.0));   // the default rounding: halves to even
}

std::string CoinHolderAnimation::CoinText(std::int64_t amount) {
    // The clamp keeps the cast to 32 bits in range, also when a curve overshoots its ends during
    // the count.
    const std::int64_t shown = std::clamp<std::int64_t>(amount, 0, INT32_MAX);
    return Extensions::SeparateThousands(static_cast<std::int32_t>(shown), GROUP_SEPARATOR);
}

Sequence CoinHolderAnimation::CountCoinAnimation(const CoinHolderAnimationModel& model) {
    const float duration = model.textCountAnimationPreset.duration;
    const std::int64_t from = model.currentValue;
    const std::int64_t diff = static_cast<std::int64_t>(model.targetValue) - from;
    const float multiplier = DurationMultiplier(diff);
    const Platform::Tween::EaseFunction curve = model.textCountAnimationPreset.EaseCurve();
    const ObjectRef<Platform::Engine::Text> text(model.coinAmountText);
    // The digit count last shown, shared by the steps.
    auto digits = std::make_shared<int>(DigitCount(from));
    auto onTextSizeChange = model.onTextSizeChange;

    Sequence sequence = Platform::Tween::NewSequence();
    // A longer preset duration gives more steps, not a longer count: 0.5 s gives steps of 1/30 in
    // t, about 31 of them. A duration of 0 leaves the single step at t = 0, followed at once by
    // the final text.
    const float step = duration > 0 ? STEP_SECONDS / duration : COUNT_END;
    for (float t = 0; t < COUNT_END; t += step) {
        // The preset's curve holds its last value past its end.
        const float eased = curve(std::min(t, 1.0f));
        sequence.InsertCallback(multiplier * COUNT_END * t, [text, digits, onTextSizeChange, from, diff, eased] {
            if (!text) return;
            const std::int64_t shown = RoundToTens(static_cast<double>(from) + static_cast<double>(diff) * eased);
            const std::string value = CoinText(shown);
            const int count = DigitCount(shown);
            // From 950 with a difference of 100, halfway shows 1000: four digits after three, so
            // the listener hears of the wider text before the label gets it.
            if (count != *digits) {
                if (onTextSizeChange) onTextSizeChange(value);
                *digits = count;
            }
            text.Get()->SetText(value);
        });
    }
    // The steps show tens only, so a target of 1234 rolls to 1230 and needs this last write to be
    // exact.
    const std::string finalText = CoinText(model.targetValue);
    sequence.AppendCallback([text, finalText] {
        if (text) text.Get()->SetText(finalText);
    });
    return sequence;
}

Sequence CoinHolderAnimation::AnimateCoinIncrease(const CoinHolderAnimationModel& model) {
    namespace PT = PresentationTweens;
    if (AnimationRecording::IsOn()) Counts().push_back(model);
    auto stored = std::make_shared<CoinHolderAnimationModel>(model);
    SetModel(stored);

    Sequence sequence = Platform::Tween::NewSequence();
    sequence.Append(CountCoinAnimation(*stored));
    if (!stored->coinIncrease) return sequence;
    // The resting colour comes from the model, not from the label, so a flash begun while the text
    // is still tinted returns to the right colour.
    const Color rest = stored->holderOriginalColor;
    Sequence flash = Platform::Tween::NewSequence();
    if (stored->coinAmountText != nullptr) {
        flash.Insert(0, PT::GraphicColor(stored->coinAmountText, {1, 1, 1, 1}, 0.35f).SetEase(Ease::OutQuad));
    }
    if (stored->coinIcon != nullptr) {
        flash.Insert(0, PT::GraphicColor(stored->coinIcon, {1, 1, 0.87f, 1}, 0.35f).SetEase(Ease::OutQuad));
    }
    if (stored->coinAmountText != nullptr) flash.Insert(0.2f, PT::GraphicColor(stored->coinAmountText, rest, 0.5f).SetEase(Ease::OutQuad));
    if (stored->coinIcon != nullptr) flash.Insert(0.65f, PT::GraphicColor(stored->coinIcon, rest, 1.3f).SetEase(Ease::OutQuad));
    // Joined to the count, so both start together. With an icon the flash ends at 0.65 + 1.3 =
    // 1.95 s, which outlasts a count of about 1.02 s and delays the sequence's completion.
    sequence.Join(flash);
    return sequence;
}

}  // namespace Game
