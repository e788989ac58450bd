#pragma once

#include <functional>
#include <vector>

#include "framework/events/Event.h"
#include "game/shell/events/BaseHintUsageConsumableData.h"
#include "game/shell/events/MultipleHintUsageSource.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class Cell;

// The board has chosen the cells of a multiple hint; the controller charges on it. Its senders and
// followers: game/EVENTS.md.
struct MultipleHintUsedEvent : Lanmere::Tandrel::Event {
    std::vector<Cell*> hintCells;       // the cells revealed; owned by the board
    Platform::Engine::RectTransform*
        hintButtonRectTransform = nullptr;   // the button (flight start)
    std::function<void()> OnComplete;   // called when the first cell is revealed
    MultipleHintUsageSource source{};   // what triggered the hint
    BaseHintUsageConsumableData
        baseHintUsageConsumableData;   // the price, paid once the board used it
    bool IsTutorial = false;            // used by the tutorial
};

}  // namespace Game
