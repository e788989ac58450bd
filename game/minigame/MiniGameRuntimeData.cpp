/*
 * Brings the record's attempt and gift box lists to the length their users index by.
 */
#include "game/minigame/MiniGameRuntimeData.h"

#include <algorithm>
#include <cstddef>

#include "game/minigame/MiniGameStageLayoutConfig.h"

namespace Game {

void MiniGameRuntimeData::EnsureAttemptCountsArray() {
    const auto count = static_cast<std::size_t>(MiniGameStageLayoutConfig::StageCount());
    if (stageAttemptCounts.size() == count) return;
    std::vector<std::int32_t> resized(count, 0);
    // From five entries to nine, the first five counts stay and four zeros follow; from nine to
    // five, the last four are dropped.
    std::copy_n(stageAttemptCounts.begin(), std::min(count, stageAttemptCounts.size()), resized.begin());
    stageAttemptCounts = std::move(resized);
}

void MiniGameRuntimeData::EnsureGiftBoxClaimedArray() {
    if (giftBoxClaimed.has_value() && giftBoxClaimed->size() == static_cast<std::size_t>(GIFT_BOX_COUNT)) return;
    giftBoxClaimed = std::vector<bool>(GIFT_BOX_COUNT, false);
}

}  // namespace Game
