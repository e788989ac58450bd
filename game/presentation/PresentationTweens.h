#pragma once

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteRenderer;
struct Color;
struct Vector2;
struct Vector3;
}  // namespace Platform::Engine

namespace Game::PresentationTweens {

// The tweens the effects and the animation bases build their sequences from. Each is bound to the
// object it changes (its tween target) and writes nothing once that object is gone; the default
// ease applies unless the caller sets one.

// A graphic's (image's, text's) colour alpha from its value at the start to `to`.
Platform::Tween::Tweener GraphicAlpha(Platform::Engine::Graphic* graphic, float to, float seconds);
// Set to `from` at once, then tweened back to the alpha it had.
Platform::Tween::Tweener GraphicAlphaFrom(Platform::Engine::Graphic* graphic, float from, float seconds);
Platform::Tween::Tweener SpriteAlpha(Platform::Engine::SpriteRenderer* sprite, float to, float seconds);
Platform::Tween::Tweener GroupAlpha(Platform::Engine::CanvasGroup* group, float to, float seconds);
// The anchored y from its value at the start to `to`.
Platform::Tween::Tweener AnchoredY(Platform::Engine::RectTransform* rect, float to, float seconds);
Platform::Tween::Tweener AnchoredX(Platform::Engine::RectTransform* rect, float to, float seconds);
Platform::Tween::Tweener AnchoredPosition(Platform::Engine::RectTransform* rect, Platform::Engine::Vector2 to, float seconds);
// The local y from its value at the start to `to`.
Platform::Tween::Tweener LocalY(Platform::Engine::RectTransform* rect, float to, float seconds);
// The local x from its value at the start to `to`.
Platform::Tween::Tweener LocalX(Platform::Engine::RectTransform* rect, float to, float seconds);
// The local rotation about z (degrees) from its value at the start to `to`.
Platform::Tween::Tweener LocalRotationZ(Platform::Engine::RectTransform* rect, float to, float seconds);
Platform::Tween::Tweener LocalScale(Platform::Engine::RectTransform* rect, Platform::Engine::Vector3 to, float seconds);
// Set to a uniform `from` at once, then tweened back to the scale it had.
Platform::Tween::Tweener LocalScaleFrom(Platform::Engine::RectTransform* rect, float from, float seconds);
// To a uniform `to`.
Platform::Tween::Tweener UniformScale(Platform::Engine::RectTransform* rect, float to, float seconds);
// Set to `from` at once, then tweened to `to`.
Platform::Tween::Tweener GraphicAlphaFromTo(Platform::Engine::Graphic* graphic, float from, float to, float seconds);
Platform::Tween::Tweener LocalPosition(Platform::Engine::RectTransform* rect, Platform::Engine::Vector3 to, float seconds);
// The world position of the rectangle's object from its value at the start to `to`.
Platform::Tween::Tweener WorldPosition(Platform::Engine::RectTransform* rect, Platform::Engine::Vector3 to, float seconds);
// One axis of the world position (y when `vertical`, else x) from its value at the start to `to`,
// the other axes left as they are (so that each axis may take an ease of its own).
Platform::Tween::Tweener WorldAxis(Platform::Engine::RectTransform* rect, bool vertical, float to, float seconds);
// The depth (z) of the world position, the same way.
Platform::Tween::Tweener WorldDepth(Platform::Engine::RectTransform* rect, float to, float seconds);
// A graphic's whole colour from its value at the start to `to`.
Platform::Tween::Tweener GraphicColor(Platform::Engine::Graphic* graphic, Platform::Engine::Color to, float seconds);
Platform::Tween::Tweener SizeDelta(Platform::Engine::RectTransform* rect, Platform::Engine::Vector2 to, float seconds);

}  // namespace Game::PresentationTweens
