#pragma once

#include <string>

#include "game/presentation/AnimationPreset.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

// What a button view hands its animations: where the ripple starts (in the local space of the
// effect's parent), the ripple effect's template, the object the effect is copied under, the
// ripple's tint, the button's rectangle and the pulse effect's template; for the count badge's
// animations its background, text and icon parts, the preset its count comes in with and the text
// it showed before (empty when none). Nothing is owned; the parts belong to the button's view.
struct ButtonAnimationModel {
    Platform::Engine::Vector2 buttonRipplePosition;
    const Platform::Engine::GameObject* buttonRippleVFX = nullptr;
    Platform::Engine::GameObject* vfxObjectParent = nullptr;
    Platform::Engine::Color rippleAnimationColor;
    Platform::Engine::RectTransform* buttonRt = nullptr;
    const Platform::Engine::GameObject* buttonPulseParticle = nullptr;
    Platform::Engine::RectTransform* badgeRt = nullptr;
    Platform::Engine::RectTransform* badgeTextRt = nullptr;
    Platform::Engine::Text* badgeText = nullptr;
    Platform::Engine::Image* badgeImage = nullptr;
    Platform::Engine::Image* badgeIcon = nullptr;
    AnimationPreset badgeCountInAnimationPreset;
    std::string previousBadgeText;
};

}  // namespace Game
