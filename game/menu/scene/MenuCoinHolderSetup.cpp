/*
 * Gathers the coin counter's services into one model and hands it to the counter's view controller
 * when the context initialises.
 */
#include "game/menu/scene/MenuCoinHolderSetup.h"

#include "game/economy/CoinHolderControllerModel.h"
#include "game/economy/CoinHolderViewController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/ui/colors/ColorProvider.h"

namespace Game {

// The false argument makes each dependency optional, so these pointers can still be null when
// Initialize runs.
void MenuCoinHolderSetup::Inject(Lanmere::Tandrel::Injector& in) {
    in(_coinHolderViewController, false);
    in(_playerInventory, false);
    in(_animationInventory, false);
    in(_soundManager, false);
    in(_hapticProvider, false);
    in(_colorProvider, false);
    in(_upperFontSizeConfig, false);
    in(_inputBlockerService, false);
}

void MenuCoinHolderSetup::Initialize() {
    if (_coinHolderViewController == nullptr) return;
    CoinHolderControllerModel coins;
    coins.playerInventory = _playerInventory;
    coins.soundManager = _soundManager;
    coins.hapticProvider = _hapticProvider;
    // The colour is read out of its service here, hence the null test; without a provider the
    // model keeps its default colour. The other pointers are passed on as they are, null included.
    if (_colorProvider != nullptr) coins.color = _colorProvider->GetColor(ColorType::MenuGameTopNavButtonIcons);
    coins.animationInventory = _animationInventory;
    coins.upperFontSizeConfig = _upperFontSizeConfig;
    coins.inputBlockerService = _inputBlockerService;
    _coinHolderViewController->InitializeView(coins);
}

}  // namespace Game
