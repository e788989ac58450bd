#pragma once

#include <functional>

#include "framework/events/Event.h"

namespace Game {

// Fades the screen's UI from alpha `from` to `fade` over `duration` seconds, then calls onComplete.
// Its senders and followers: game/EVENTS.md.
struct FadeUIEvent : Lanmere::Tandrel::Event {
    float fade = 0.0f;                  // target alpha; 0.5 or less also fades the effects out
    float duration = 0.0f;              // seconds
    float from = 0.0f;                  // start alpha
    std::function<void()> onComplete;   // called when the fade has ended
    bool withBg = false;                // with the background's effects when fading out
};

}  // namespace Game
