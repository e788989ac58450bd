/*
 * Builds the mini-game's tweens for position, scale, angles and sprite alpha. Each public function
 * supplies a getter and a setter for one property, and the shared helper Of turns them into a
 * tween bound to the object's lifetime. The tween holds its object through an ObjectRef, so
 * nothing has to be stopped by hand before the object is destroyed.
 */
#include "game/minigame/MiniGameObjectTweens.h"

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game::MiniGameTweens {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;

// T and O are named at each call, since they cannot be deduced from lambdas passed as
// std::function. Both accessors are copied into the tween's closures and so outlive this call.
template <class T, class O>
Platform::Tween::Tweener Of(O& object, T to, float seconds, std::function<T(O&)> get, std::function<void(O&, const T&)> set) {
    const ObjectRef<O> ref(object);
    // With the object gone the getter gives a zero value and the setter does nothing, so a late
    // step cannot touch freed memory.
    auto tween = Platform::Tween::To<T>([ref, get] { return ref ? get(*ref.Get()) : T{}; },
                                        [ref, set](const T& value) {
                                            if (ref) set(*ref.Get(), value);
                                        },
                                        to, seconds);
    // The target ties the tween to its object, and the link reports whether that object still
    // exists.
    tween.SetTarget(&object).SetLink([ref] { return static_cast<bool>(ref); });
    return tween;
}

}  // namespace

Platform::Tween::Tweener LocalPosition(GameObject& object, Vector3 to, float seconds) {
    return Of<Vector3, GameObject>(object, to, seconds, [](GameObject& o) { return o.LocalPosition(); },
                                   [](GameObject& o, const Vector3& v) { o.SetLocalPosition(v); });
}

Platform::Tween::Tweener LocalScale(GameObject& object, Vector3 to, float seconds) {
    return Of<Vector3, GameObject>(object, to, seconds, [](GameObject& o) { return o.LocalScale(); },
                                   [](GameObject& o, const Vector3& v) { o.SetLocalScale(v); });
}

Platform::Tween::Tweener LocalScaleX(GameObject& object, float to, float seconds) {
    return Of<float, GameObject>(object, to, seconds, [](GameObject& o) { return o.LocalScale().x; },
                                 [](GameObject& o, const float& x) {
                                     // The scale is read again at each step, so changes made to y
                                     // and z by other code while the tween runs are kept.
                                     const Vector3 scale = o.LocalScale();
                                     o.SetLocalScale({x, scale.y, scale.z});
                                 });
}

Platform::Tween::Tweener LocalEulerAngles(GameObject& object, Vector3 to, float seconds) {
    return Of<Vector3, GameObject>(object, to, seconds, [](GameObject& o) { return o.LocalEulerAngles(); },
                                   [](GameObject& o, const Vector3& v) { o.SetLocalEulerAngles(v); });
}

Platform::Tween::Tweener SpriteAlpha(Platform::Engine::SpriteRenderer& sprite, float to, float seconds) {
    using Platform::Engine::SpriteRenderer;
    return Of<float, SpriteRenderer>(sprite, to, seconds, [](SpriteRenderer& s) { return s.GetColor().a; },
                                     [](SpriteRenderer& s, const float& a) {
                                         // Only the alpha is replaced; red, green and blue are
                                         // taken from the sprite at each step, so a tint changed
                                         // meanwhile survives.
                                         Platform::Engine::Color color = s.GetColor();
                                         color.a = a;
                                         s.SetColor(color);
                                     });
}

}  // namespace Game::MiniGameTweens
