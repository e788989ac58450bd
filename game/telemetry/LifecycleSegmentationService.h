// Stand-in: measures the player's lifecycle segment, which picks the level catalogue (comes with the telemetry)
#pragma once

#include <string>

#include "framework/injection/Injector.h"

namespace Game {

class PlayerInventory;

// Stand-in of the lifecycle segmentation, as far as the normal level source uses it: whether the
// current level comes from the accuracy-segmented catalogue (segmentation active for the current
// language and the player past level 10) and which variant ("Easy" for difficulty segment 0, else
// "Regular"). The segment and the switch are plain settable values here; measuring the player
// comes with the telemetry. Counts the questions it was asked.
class LifecycleSegmentationService {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    bool accuracySegmentationActive = false;
    int levelDifficultySegment = 1;

    std::string GetLevelSuffix() {
        ++suffixQuestions;
        return levelDifficultySegment == 0 ? "Easy" : "Regular";
    }
    bool ShouldUseSegmentedLevelsForCurrentLevel();

    int suffixQuestions = 0;

private:
    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
