#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/presentation/AnimationPreset.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the coin holder hands its count: the label counted, the count's duration and ease, the coin
// icon that flashes on a gain and its colour at rest, the values from and to, and the callback that
// refits the pill to every new text. Nothing is owned; the parts belong to the holder's view.
struct CoinHolderAnimationModel {
    Platform::Engine::Text* coinAmountText = nullptr;
    AnimationPreset textCountAnimationPreset;
    Platform::Engine::Image* coinIcon = nullptr;
    std::int32_t targetValue = 0;
    std::int32_t currentValue = 0;
    bool coinIncrease = false;
    Platform::Engine::Color holderOriginalColor;
    std::function<void(const std::string&)> onTextSizeChange;
};

}  // namespace Game
