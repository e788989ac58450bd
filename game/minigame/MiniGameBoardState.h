#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One memory-match board in play: the card kind in every slot (slot = row × columns + column; empty
// until the board deals), the slots already matched, the slots turned up in the pair now in
// progress, the pair checks made and left, and whether every slot is matched. A board is active
// for a stage while it belongs to that stage and is not completed. Copies are plain value copies:
// the board controller and the service hand out nothing else.
struct MiniGameBoardState {
    std::int32_t stageIndex = 0;
    std::vector<std::int32_t> cardSlotToInstanceIndex;
    std::vector<std::int32_t> matchedSlots;
    std::vector<std::int32_t> revealedSlots;
    std::int32_t attemptsSpent = 0;
    std::int32_t movesRemaining = 0;
    bool stageCompleted = false;

    bool operator==(const MiniGameBoardState&) const = default;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("stageIndex", stageIndex);
        v("cardSlotToInstanceIndex", cardSlotToInstanceIndex);
        v("matchedSlots", matchedSlots);
        v("revealedSlots", revealedSlots);
        v("attemptsSpent", attemptsSpent);
        v("movesRemaining", movesRemaining);
        v("stageCompleted", stageCompleted);
    }
};

}  // namespace Game
