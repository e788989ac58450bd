#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {
class GameObject;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// What a button view hands its animations: where the ripple starts (in the local space of the
// effect's parent), the ripple effect's template, the object the effect is copied under, the
// ripple's tint, the button's rectangle and the pulse effect's template. Nothing is owned; the
// parent and the rectangle belong to the button's view.
struct ButtonAnimationModel {
    Platform::Engine::Vector2 buttonRipplePosition;
    const Platform::Engine::GameObject* buttonRippleVFX = nullptr;
    Platform::Engine::GameObject* vfxObjectParent = nullptr;
    Platform::Engine::Color rippleAnimationColor;
    Platform::Engine::RectTransform* buttonRt = nullptr;
    const Platform::Engine::GameObject* buttonPulseParticle = nullptr;
};

}  // namespace Game
