#include "game/telemetry/LifecycleSegmentationService.h"

#include "game/economy/LevelNumberItem.h"
#include "game/economy/PlayerInventory.h"

namespace Game {

void LifecycleSegmentationService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
}

bool LifecycleSegmentationService::ShouldUseSegmentedLevelsForCurrentLevel() {
    return accuracySegmentationActive && _playerInventory->Get<LevelNumberItem>() > 10;
}

}  // namespace Game
