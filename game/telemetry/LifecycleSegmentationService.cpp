#include "game/telemetry/LifecycleSegmentationService.h"

#include "framework/injection/Injector.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"

namespace Game {

void LifecycleSegmentationService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
}

bool LifecycleSegmentationService::ShouldUseSegmentedLevelsForCurrentLevel() {
    return accuracySegmentationActive && _playerInventory->Get<LevelNumberItem>() > 10;
}

}  // namespace Game
