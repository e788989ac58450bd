#pragma once

#include <cstdint>
#include <functional>

#include "framework/events/Event.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct HintGainedEvent : Lanmere::Tandrel::Event {
    std::int32_t hintCount = 0;         // hints gained
    Platform::Engine::RectTransform*
        extraWordButtonRectTransform = nullptr;   // the extra-words button (flight start)
    std::function<void()> OnComplete;   // called when the hints have arrived
};

}  // namespace Game
