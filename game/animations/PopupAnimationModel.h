#pragma once

#include <functional>

#include "game/animations/PopupAnimationType.h"
#include "game/presentation/AnimationPreset.h"

namespace Platform::Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class FadeViewController;

// What a popup's opening or closing animation moves: the popup's rectangle and canvas group (may be
// none), its fade panel (may be none), the in (primary) and out (secondary) presets and the two
// animation types; `startCallback` runs when the animation starts. A panel-only or on-top popup
// keeps the fade panel's alpha at its start. Nothing is owned.
struct PopupAnimationModel {
    Platform::Engine::RectTransform* popupRect = nullptr;
    AnimationPreset primaryPreset;
    AnimationPreset secondaryPreset;
    FadeViewController* fadePanel = nullptr;
    PopupAnimationType openingAnimationType = PopupAnimationType::Default;
    PopupAnimationType closingAnimationType = PopupAnimationType::Default;
    float existingPanelFadeOutDuration = 0.0f;
    Platform::Engine::CanvasGroup* popupCanvasGroup = nullptr;
    std::function<void()> startCallback;
    bool isPanelOnly = false;
    bool isOnTop = false;
};

}  // namespace Game
