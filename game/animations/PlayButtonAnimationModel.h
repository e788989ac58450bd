#pragma once

#include <functional>

#include "game/presentation/AnimationPreset.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What a rounded play button hands its appear pulse: the button's rectangle, background image,
// colour image and text, the pulse image behind the button and its rectangle, the presets, the
// appear sound and the colour of a custom pulse. The callers fill what they have; the pulse reads
// the background image, the pulse image and rectangle, the scale-in preset and the colour. Nothing
// is owned.
struct PlayButtonAnimationModel {
    Platform::Engine::RectTransform* levelButtonRt = nullptr;
    Platform::Engine::Image* levelButtonImage = nullptr;
    Platform::Engine::Image* levelButtonMaskImage = nullptr;
    Platform::Engine::Text* levelButtonText = nullptr;
    Platform::Engine::Image* buttonPulseImage = nullptr;
    Platform::Engine::RectTransform* buttonPulseRt = nullptr;
    AnimationPreset levelButtonScaleInPreset;
    AnimationPreset levelButtonFadeInPreset;
    std::function<void()> buttonAppearSound;
    Platform::Engine::Color pulseColor{1, 1, 1, 1};
};

}  // namespace Game
