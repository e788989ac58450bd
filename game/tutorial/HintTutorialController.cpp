#include "game/tutorial/HintTutorialController.h"

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/economy/items/LevelNumberItem.h"

namespace Game {

void HintTutorialController::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

void HintTutorialController::Initialize() {
    if (_playerInventory->Get<HintTutorialItem>() > 0) return;
    if (_playerInventory->Get<LevelNumberItem>() < UNLOCK_LEVEL) return;
    _playerInventory->Add<HintTutorialItem>(1, "HintTutorial");
}

}  // namespace Game
