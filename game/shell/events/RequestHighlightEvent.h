#pragma once

#include <vector>

#include "framework/events/Event.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class GameObject;
}  // namespace Platform::Engine

namespace Game {

// Lifts scene objects above a fade to point the player at them. Its senders and followers:
// game/EVENTS.md.
struct RequestHighlightEvent : Lanmere::Tandrel::Event {
    std::vector<Platform::Engine::GameObject*>
        TransformsToHighlight;   // objects lifted above the fade
    const void* Requester = nullptr;           // who asks; the same object cancels it
    bool HasCustomColor = false;  // use CustomFadeColor instead of the default fade colour
    Platform::Engine::Color CustomFadeColor;   // the fade colour when HasCustomColor
};

}  // namespace Game
