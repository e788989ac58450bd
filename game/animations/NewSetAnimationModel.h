#pragma once

#include <functional>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/VFXSortData.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class VFXController;

// What the new set's title animation is given by the set-start view: the location (title) and the
// slogan (subtitle) with their rectangles, the logo's rectangle and image, the bottom shadow, the
// tap text, the text ease, the set's flags, the tap pulse effect, the logo's sound and the effects'
// sorting; `canvasGroup` is the whole view's. Nothing is owned.
struct NewSetAnimationModel {
    Platform::Engine::Text* title = nullptr;
    Platform::Engine::Text* subtitle = nullptr;
    Platform::Engine::RectTransform* titleRt = nullptr;
    Platform::Engine::RectTransform* subtitleRt = nullptr;
    Platform::Engine::RectTransform* logoRt = nullptr;
    Platform::Engine::Image* logoImage = nullptr;
    Platform::Engine::Image* bottomShadow = nullptr;
    Platform::Engine::Text* tapText = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    AnimationPreset textEasePreset;
    bool isFirstSet = false;
    bool isAlternativeSlogan = false;
    const VFXController* tapPulseVFXController = nullptr;
    std::function<void()> logoSound;
    VFXSortData sortData;
};

}  // namespace Game
