#pragma once

#include <functional>
#include <string>

#include "framework/events/Event.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Canvas;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// Shows a popover bubble next to a target element. Its senders and followers: game/EVENTS.md.
struct ShowPopoverPopupEvent : Lanmere::Tandrel::Event {
    std::string message;                                     // the bubble's text
    Platform::Engine::RectTransform* targetRect = nullptr;   // the element the bubble points at
    float margin = 0.0f;                                     // gap between bubble and target
    float xOffset = 0.0f;                                    // horizontal shift of the bubble
    float yOffset = 0.0f;                                    // vertical shift of the bubble
    bool hasTapToSkip = false;                               // shows the tap-to-skip line
    bool isPermanent = false;                                // stays until closed by code
    std::function<void()> onCloseAction;                     // called when the bubble has closed
    Platform::Engine::Canvas* customCanvas = nullptr;  // canvas to use; null: the popover's own
    Platform::Engine::Color textColor;                       // colour of the message
    Platform::Engine::Color tapToSkipColor;                  // colour of the tap-to-skip line
    Platform::Engine::Color panelColor;                      // colour of the bubble
};

}  // namespace Game
