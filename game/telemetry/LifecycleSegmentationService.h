// Stand-in: measures the player's lifecycle segment, which picks the level catalogue (comes with the telemetry)
#pragma once

#include <algorithm>
#include <string>

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;

// Stand-in of the lifecycle segmentation, as far as the normal level source uses it: whether the
// current level comes from the accuracy-segmented catalogue (segmentation active for the current
// language and the player past level 10) and which variant ("Easy" for difficulty segment 0, else
// "Regular"), and for the chapter reward whether the segmentation is active and the player's economy
// difficulty (0 to 2, clamped). The segments and the switches are plain settable values here;
// measuring the player comes with the telemetry. Counts the questions it was asked.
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

    bool isActive = false;
    int economyDifficulty = 1;
    bool IsActive() const { return isActive; }
    int GetEconomyDifficulty() const { return std::clamp(economyDifficulty, 0, 2); }

    int suffixQuestions = 0;

private:
    PlayerInventory* _playerInventory = nullptr;
};

}  // namespace Game
