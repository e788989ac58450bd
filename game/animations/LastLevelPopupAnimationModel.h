#pragma once

#include "game/presentation/AnimationPreset.h"

namespace Platform::Engine {
class Component;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class FadeViewController;

// What the information popup's emphasised appearance moves: its fade panel, rectangle, background
// image, description text, button label and button background, and the in-preset. Nothing is owned.
struct LastLevelPopupAnimationModel {
    FadeViewController* fadePanel = nullptr;
    Platform::Engine::RectTransform* popupRect = nullptr;
    Platform::Engine::Image* popupBackgroundImage = nullptr;
    Platform::Engine::Component* descriptionText = nullptr;
    Platform::Engine::Component* buttonText = nullptr;
    Platform::Engine::Image* buttonBackground = nullptr;
    AnimationPreset inPreset;
};

}  // namespace Game
