#pragma once

#include "framework/events/Event.h"
#include "game/shell/events/BaseHintUsageConsumableData.h"
#include "game/shell/events/MultipleHintUsageSource.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// A multiple hint was asked for; the board answers with MultipleHintUsedEvent. Its senders and
// followers: game/EVENTS.md.
struct MultipleHintButtonPressedEvent : Lanmere::Tandrel::Event {
    Platform::Engine::RectTransform*
        HintButtonRectTransform = nullptr;   // the pressed button (flight start)
    MultipleHintUsageSource Source{};   // what triggered the hint
    BaseHintUsageConsumableData
        baseHintUsageConsumableData;   // the price, paid once the board used it
    bool IsTutorial = false;            // used by the tutorial
};

}  // namespace Game
