#pragma once

#include <string>
#include <string_view>

#include "game/core/loading/BaseLevelService.h"

namespace Game {

class LifecycleSegmentationService;

// The level source of the normal mode: levels under "Levels/" named by the player's LevelNumber,
// cached under "NormalLevelCache". In the normal mode, when the segmentation service is present and
// asks for segmented levels (segmentation active, level number above 10), the level comes instead
// from "AccuracySegmentedLevels/" + language + "/" + number + "Easy" or "Regular" (no "_"), its Id
// set to number + "_" + the variant; the remote suffix plays no part there. A segmented asset that
// is missing or holds no level (or one without words) falls back to the ordinary path without a
// message; one that is empty or cut short is logged as an error on the way. When a later level is
// played in place of one that cannot be played, the player's LevelNumber moves to it (reason
// LEVEL_SKIPPED_REASON).
class NormalLevelService : public BaseLevelService {
public:
    static constexpr const char* SEGMENTED_LEVELS_PATH = "AccuracySegmentedLevels/";

    void Inject(Lanmere::Tandrel::Injector& in);

    std::string LevelsPath() const override { return "Levels/"; }
    std::string GetUniqueName() override;
    std::string LevelCacheKey() const override { return NORMAL_LEVEL_CACHE_KEY; }
    Level* GetLevel(std::string_view suffix) override;

protected:
    void OnLevelSkipped(const std::string& playedName) override;

private:
    // A level number below 0 (a spoilt stored value, which the inventory keeps as it is) would be
    // no level at all: the last good copy's number is stored in its place, else level 1, and said.
    void RepairNegativeLevelNumber();

    Level* GetSegmentedLevel();

    LifecycleSegmentationService* _lifecycleSegmentationService = nullptr;   // may be absent
};

}  // namespace Game
