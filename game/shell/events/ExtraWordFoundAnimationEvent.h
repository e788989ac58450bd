#pragma once

#include "framework/events/Event.h"

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// Sent by PreviewController; followed by ButtonContextVFXServiceNarrow and
// TutorialButtonContextVFXService. Registered by the game scene and by the tutorial-level
// scene: separate channels, each service reaching the nearest one up its own context chain.
struct ExtraWordFoundAnimationEvent : Lanmere::Tandrel::Event {
    Platform::Engine::RectTransform*
        PreviewRectTransform = nullptr;   // the word preview (flight start)
};

}  // namespace Game
