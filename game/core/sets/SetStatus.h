#pragma once

#include <cstdint>

namespace Game {

// Where a level stands in the current set: the set's subsets and size, the level's 1-based place k
// in the set, k / total and 1 / total, and one past the set's last level number.
struct SetStatus {
    std::int32_t subSetCount = 0;
    std::int32_t activeSubSetIndex = 0;
    std::int32_t setTotalLevelCount = 0;
    std::int32_t setProgressedLevelIndex = 0;
    float setProgress = 0.0f;
    float setProgressStep = 0.0f;
    std::int32_t setLastLevelIndex = 0;

    SetStatus() = default;
    SetStatus(std::int32_t subSetCount, std::int32_t activeSubSetIndex, std::int32_t setTotalLevelCount,
              std::int32_t setProgressedLevelIndex, float setProgress, float setProgressStep,
              std::int32_t setLastLevelIndex)
        : subSetCount(subSetCount),
          activeSubSetIndex(activeSubSetIndex),
          setTotalLevelCount(setTotalLevelCount),
          setProgressedLevelIndex(setProgressedLevelIndex),
          setProgress(setProgress),
          setProgressStep(setProgressStep),
          setLastLevelIndex(setLastLevelIndex) {}
};

}  // namespace Game
