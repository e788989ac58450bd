#pragma once

#include <functional>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class Canvas;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BackgroundAnimationService;
class PopoverPopupView;

// What a popover view is built from: its message and tap-to-skip line, the element it points at
// (its rectangle), the gap and shift, the three colours, what to call when it has closed (with the
// view), its earliest tap-to-close and automatic closing times with and without a tap-to-skip line,
// the canvas it sits on, the background animation service and its opening sound. The rectangle,
// canvas and service are not owned.
struct PopoverPopupModel {
    std::string Message;
    std::string TapToSkipText;
    Platform::Engine::RectTransform* TargetRect = nullptr;
    float Margin = 0.0f;
    Platform::Engine::Vector2 Offset;
    Platform::Engine::Color PanelColor;
    Platform::Engine::Color TextColor;
    Platform::Engine::Color TapToSkipTextColor;
    std::function<void(PopoverPopupView&)> OnCloseAction;
    float MinTapToClosePopoverTime = 0.0f;
    float MaxTapToClosePopoverTime = 0.0f;
    float MinSimplePopoverTime = 0.0f;
    float MaxSimplePopoverTime = 0.0f;
    Platform::Engine::Canvas* TargetCanvas = nullptr;
    ::Game::BackgroundAnimationService* BackgroundAnimationService = nullptr;
    std::function<void()> OpeningSound;
};

}  // namespace Game
