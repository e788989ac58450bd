#pragma once

#include <functional>

#include "platform/engine/math/Color.h"

namespace Game {

class AnimationInventory;
class BasePlatformHapticProvider;
class InputBlockerService;
class PlayerInventory;
class SoundManager;
class UpperFontSizeConfig;

// What the coin counter of a screen is built with: the inventories it counts from and animates
// with, its sounds and haptics, its icon colour, the font-size configuration and the input blocker;
// without a click action the counter keeps its own. None is owned.
struct CoinHolderControllerModel {
    PlayerInventory* playerInventory = nullptr;
    SoundManager* soundManager = nullptr;
    BasePlatformHapticProvider* hapticProvider = nullptr;
    Platform::Engine::Color color;
    AnimationInventory* animationInventory = nullptr;
    UpperFontSizeConfig* upperFontSizeConfig = nullptr;
    InputBlockerService* inputBlockerService = nullptr;
    std::function<void()> onClick;
};

}  // namespace Game
