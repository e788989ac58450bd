#pragma once

#include "framework/events/Event.h"
#include "game/shell/events/BaseHintUsageConsumableData.h"
#include "game/shell/events/HintUsageSource.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// A hint was asked for; the board answers with HintUsedEvent, or not at all when it cannot serve it
// (which costs nothing). Its senders and followers: game/EVENTS.md.
struct HintButtonPressedEvent : Lanmere::Tandrel::Event {
    Platform::Engine::RectTransform*
        HintButtonRectTransform = nullptr;   // the pressed button (flight start)
    HintUsageSource Source{};   // what triggered the hint
    BaseHintUsageConsumableData
        baseHintUsageConsumableData;   // the price, paid once the board used it
};

}  // namespace Game
