#pragma once

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"

namespace Game {

class AnimationInventory;
class BasePlatformHapticProvider;
class CoinHolderViewController;
class ColorProvider;
class InputBlockerService;
class PlayerInventory;
class SoundManager;
class UpperFontSizeConfig;

// Sets the menu's coin counter up when the button context starts: the player's coins in the top
// bar's icon colour, with the counter's sounds, haptics and font-size rule, as the level screen's
// counter is. It stands where the menu's button hub will set the counter up. Eager service of the
// menu's button context.
class MenuCoinHolderSetup final : public Lanmere::Tandrel::IInitializable {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

private:
    CoinHolderViewController* _coinHolderViewController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    AnimationInventory* _animationInventory = nullptr;
    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    ColorProvider* _colorProvider = nullptr;
    UpperFontSizeConfig* _upperFontSizeConfig = nullptr;
    InputBlockerService* _inputBlockerService = nullptr;
};

}  // namespace Game
