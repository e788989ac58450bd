#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Platform::Engine

namespace Game::MiniGameTweens {

// Tweens of a scene object's local placement and of a sprite's colour, from their values when the
// tween starts; each ends quietly once its object is gone. Default ease; the caller sets its own.
Platform::Tween::Tweener LocalPosition(Platform::Engine::GameObject& object, Platform::Engine::Vector3 to, float seconds);
Platform::Tween::Tweener LocalScale(Platform::Engine::GameObject& object, Platform::Engine::Vector3 to, float seconds);
Platform::Tween::Tweener LocalScaleX(Platform::Engine::GameObject& object, float to, float seconds);
Platform::Tween::Tweener LocalEulerAngles(Platform::Engine::GameObject& object, Platform::Engine::Vector3 to, float seconds);
Platform::Tween::Tweener SpriteAlpha(Platform::Engine::SpriteRenderer& sprite, float to, float seconds);

}  // namespace Game::MiniGameTweens
