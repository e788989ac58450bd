#include "game/animations/CoinHolderAnimation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/presentation/AnimationRecording.h"
#include "game/shell/utilities/Extensions.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

std::string CoinHolderAnimation::CoinText(std::int32_t amount) {
    return Extensions::SeparateThousands(std::max<std::int32_t>(amount, 0), GROUP_SEPARATOR);
}

Platform::Tween::Sequence CoinHolderAnimation::AnimateCoinIncrease(const CoinHolderAnimationModel& model) {
    namespace Tween = Platform::Tween;
    using Platform::Engine::ObjectRef;
    if (AnimationRecording::IsOn()) Counts().push_back(model);

    const ObjectRef<Platform::Engine::Text> text(model.coinAmountText);
    const ObjectRef<Platform::Engine::Image> icon(model.coinIcon);
    const float seconds = model.textCountAnimationPreset.duration > 0 ? model.textCountAnimationPreset.duration : COUNT_SECONDS;
    // The last text written, shared by the copies of the setter.
    auto written = std::make_shared<std::string>(text ? text.Get()->GetText() : std::string());
    auto onText = model.onTextSizeChange;

    auto count = Tween::Value<float>(static_cast<float>(model.currentValue), static_cast<float>(model.targetValue), seconds,
                                     [text, written, onText](const float& value) {
                                         if (!text) return;
                                         std::string shown = CoinText(static_cast<std::int32_t>(std::lround(value)));
                                         if (shown == *written) return;
                                         *written = shown;
                                         text.Get()->SetText(shown);
                                         if (onText) onText(shown);
                                     });
    model.textCountAnimationPreset.ApplyEase(count);

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(count);
    if (model.coinIncrease && icon) {
        const Platform::Engine::Color rest = model.holderOriginalColor;
        const Platform::Engine::Color white{1, 1, 1, rest.a};
        auto flash = Tween::Value<float>(0.0f, 1.0f, 2 * FLASH_SECONDS, [icon, rest, white](const float& t) {
            if (!icon) return;
            const float w = t < 0.5f ? 2 * t : 2 * (1 - t);   // to white and back
            icon.Get()->SetColor({rest.r + (white.r - rest.r) * w, rest.g + (white.g - rest.g) * w,
                                  rest.b + (white.b - rest.b) * w, rest.a});
        });
        sequence.Join(flash.SetEase(Tween::Ease::Linear));
    }
    return sequence;
}

}  // namespace Game
