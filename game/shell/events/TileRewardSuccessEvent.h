#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class Cell;

// Its senders and followers: game/EVENTS.md.
struct TileRewardSuccessEvent : Lanmere::Tandrel::Event {
    std::int32_t x = 0;                 // board column of the rewarded cell
    std::int32_t y = 0;                 // board row of the rewarded cell
    Cell* rewardedCell = nullptr;       // the cell revealed; owned by the board
    Platform::Engine::RectTransform*
        hintButtonRectTransform = nullptr;   // the button (flight start)
    std::function<void()> OnComplete;   // called when the reveal has ended
};

}  // namespace Game
