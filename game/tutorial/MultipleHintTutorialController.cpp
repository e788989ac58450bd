#include "game/tutorial/MultipleHintTutorialController.h"

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintTutorialItem.h"
#include "game/shell/parameters/MultipleHintParameters.h"
#include "game/shell/remote/RemoteConfigController.h"

namespace Game {

void MultipleHintTutorialController::Inject(Lanmere::Tandrel::Injector& in) { in(_playerInventory); }

void MultipleHintTutorialController::Initialize() {
    if (_playerInventory->Get<MultipleHintTutorialItem>() > 0) return;
    const auto parameters = RemoteConfigController::GetMultipleHintParameters();
    if (parameters == nullptr || _playerInventory->Get<LevelNumberItem>() < parameters->unlockLevel) return;
    _playerInventory->Add<MultipleHintTutorialItem>(1, "MultipleHintTutorial");
}

}  // namespace Game
