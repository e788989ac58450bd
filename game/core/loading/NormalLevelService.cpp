#include "game/core/loading/NormalLevelService.h"

#include "game/core/levels/SegmentedLevelAsset.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/LifecycleSegmentationService.h"

namespace Game {

void NormalLevelService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_lifecycleSegmentationService, false);
    BaseLevelService::Inject(in);
}

std::string NormalLevelService::GetUniqueName() { return std::to_string(_playerInventory->Get<LevelNumberItem>()); }

Level* NormalLevelService::GetLevel(std::string_view suffix) {
    if (LevelInfo::GetGameMode() == GameMode::Game && _lifecycleSegmentationService != nullptr &&
        _lifecycleSegmentationService->ShouldUseSegmentedLevelsForCurrentLevel()) {
        if (Level* level = GetSegmentedLevel()) return level;
    }
    return BaseLevelService::GetLevel(suffix);
}

Level* NormalLevelService::GetSegmentedLevel() {
    const std::string name = GetUniqueName();
    const std::string segment = SanitizeSuffix(_lifecycleSegmentationService->GetLevelSuffix());
    const std::string levelId = segment.empty() ? name : name + "_" + segment;
    Level cached = ReadCache();
    if (cached.Id == levelId && IsPlayable(cached)) return HoldCachedLevel(std::move(cached));

    auto asset = LoadAsset<SegmentedLevelAsset>(SEGMENTED_LEVELS_PATH + LanguageName() + "/" + name + segment);
    if (!asset) return nullptr;
    asset->level.Id = levelId;
    return HoldAndCache(std::move(asset));
}

}  // namespace Game
