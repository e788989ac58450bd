#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"
#include "game/shell/events/BaseHintUsageConsumableData.h"
#include "game/shell/events/HintUsageSource.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class Cell;

// The board has chosen and revealed a hinted cell; the hint controller charges on it. Its senders
// and followers: game/EVENTS.md.
struct HintUsedEvent : Lanmere::Tandrel::Event {
    std::int32_t x = 0;                 // board column of the hinted cell
    std::int32_t y = 0;                 // board row of the hinted cell
    Cell* hintCell = nullptr;           // the cell revealed; owned by the board
    Platform::Engine::RectTransform*
        hintButtonRectTransform = nullptr;   // the button (flight start)
    std::function<void()> OnComplete;   // called when the hint has reached the cell
    HintUsageSource source{};           // what triggered the hint
    BaseHintUsageConsumableData
        baseHintUsageConsumableData;   // the price, paid once the board used it
};

}  // namespace Game
