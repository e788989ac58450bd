#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/EndgameAnimationModel.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What the coin holder hands its count: the label counted, the preset whose curve shapes the count
// and whose duration sets its number of steps, the coin icon that flashes on a gain, the colour text
// and icon return to after the flash, the values from and to, and the callback told each new text
// whose number of digits differs (the pill refits). Nothing is owned; the parts belong to the
// holder's view. Of the endgame model it derives from nothing is read.
struct CoinHolderAnimationModel : EndgameAnimationModel {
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
