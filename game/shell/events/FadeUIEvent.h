#pragma once

#include <functional>
#include <utility>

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

// The UI faded out, from alpha 1 to 0, over `duration` seconds.
inline FadeUIEvent FadeUIOut(float duration, std::function<void()> onComplete = {}, bool withBg = false) {
    return FadeUIEvent{{}, 0.0f, duration, 1.0f, std::move(onComplete), withBg};
}

// The UI faded back in, from alpha 0 to 1, over `duration` seconds.
inline FadeUIEvent FadeUIIn(float duration, std::function<void()> onComplete = {}, bool withBg = false) {
    return FadeUIEvent{{}, 1.0f, duration, 0.0f, std::move(onComplete), withBg};
}

}  // namespace Game
