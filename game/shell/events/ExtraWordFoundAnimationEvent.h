#pragma once

#include "framework/events/Event.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// Its senders and followers: game/EVENTS.md.
struct ExtraWordFoundAnimationEvent : Lanmere::Tandrel::Event {
    Platform::Engine::RectTransform*
        PreviewRectTransform = nullptr;   // the word preview (flight start)
};

}  // namespace Game
