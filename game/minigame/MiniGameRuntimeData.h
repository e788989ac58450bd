#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/minigame/MiniGameBoardState.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// The mini-game's whole stored state under "MiniGameRuntimeData": the stage offered next, the board
// of the paid stage (none when no stage is paid or its board was cleared), the attempts of each
// stage's current board, the menu button's bell and displayed-stone bookkeeping (-1: never), the
// three gift boxes of the current loop, the loop's counters and times (UTC Unix seconds; 0: not
// yet). `pendingTokenAnimation` and `pendingTokenReward` are an earlier form of the displayed-stone
// bookkeeping, read only by the service's migration. Keys missing from a stored record keep the
// values below.
struct MiniGameRuntimeData {
    static constexpr std::int32_t GIFT_BOX_COUNT = 3;

    std::int32_t activeStageIndex = 0;
    std::optional<MiniGameBoardState> boardState;
    std::int64_t lastUpdatedUnixTime = 0;
    std::vector<std::int32_t> stageAttemptCounts;
    std::int32_t bellAcknowledgedStoneCount = -1;
    bool bellAppeared = false;
    bool pendingTokenAnimation = false;
    std::int32_t pendingTokenReward = 0;
    std::int32_t lastDisplayedStoneCount = -1;
    std::optional<std::vector<bool>> giftBoxClaimed;
    std::int32_t loopCount = 0;
    std::int64_t firstPlayUnixTime = 0;
    std::int64_t stageStartUnixTime = 0;
    std::int32_t cumulativeMovesInLoop = 0;
    std::int32_t cumulativeStonesInLoop = 0;
    std::int32_t cumulativeDurationInLoop = 0;
    bool hasShownFirstCompletionPopover = false;

    // One entry per stage of the table, keeping the common prefix of a list of another length.
    void EnsureAttemptCountsArray();
    // Three flags; a list of another length is dropped for three false ones.
    void EnsureGiftBoxClaimedArray();

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("activeStageIndex", activeStageIndex);
        v("boardState", boardState);
        v("lastUpdatedUnixTime", lastUpdatedUnixTime);
        v("stageAttemptCounts", stageAttemptCounts);
        v("bellAcknowledgedStoneCount", bellAcknowledgedStoneCount);
        v("bellAppeared", bellAppeared);
        v("pendingTokenAnimation", pendingTokenAnimation);
        v("pendingTokenReward", pendingTokenReward);
        v("lastDisplayedStoneCount", lastDisplayedStoneCount);
        v("giftBoxClaimed", giftBoxClaimed);
        v("loopCount", loopCount);
        v("firstPlayUnixTime", firstPlayUnixTime);
        v("stageStartUnixTime", stageStartUnixTime);
        v("cumulativeMovesInLoop", cumulativeMovesInLoop);
        v("cumulativeStonesInLoop", cumulativeStonesInLoop);
        v("cumulativeDurationInLoop", cumulativeDurationInLoop);
        v("hasShownFirstCompletionPopover", hasShownFirstCompletionPopover);
    }
};

}  // namespace Game
