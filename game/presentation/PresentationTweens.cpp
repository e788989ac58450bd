/*
 * Makes tweens for single properties of UI elements and sprites: alpha, colour, position,
 * rotation, scale and size. Most functions hand a getter and a setter to one of two templates,
 * Bound for floats and BoundValue for other types as well, while AnchoredPosition and LocalScale
 * build the same kind of tween directly. The tweens hold their object through a tested reference,
 * so a null or lost object makes them do nothing. Ease and delay are left to the caller, who
 * chains them on the returned tweener.
 */
#include "game/presentation/PresentationTweens.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game::PresentationTweens {
namespace {

using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
namespace Tween = Platform::Tween;

// The start value comes from the getter, not from an argument. Once the reference is empty the
// getter answers 0 and the setter is skipped, so the callbacks never touch a lost object. The
// object is also set as the tween's target.
template <class T, class Get, class Set>
Tween::Tweener Bound(T* object, float to, float seconds, Get get, Set set) {
    ObjectRef<T> ref(object);
    return Tween::To<float>([ref, get] { return ref ? get(*ref.Get()) : 0.0f; },
                            [ref, set](const float& v) {
                                if (ref) set(*ref.Get(), v);
                            },
                            to, seconds)
        .SetTarget(object);
}

float AlphaOf(const Platform::Engine::Graphic& g) { return g.GetColor().a; }
// Reads the colour back on each step and replaces only its alpha, so a change made to red, green
// or blue during the tween is kept.
void SetAlphaOf(Platform::Engine::Graphic& g, float a) {
    auto c = g.GetColor();
    c.a = a;
    g.SetColor(c);
}

}  // namespace

Tween::Tweener GraphicAlpha(Platform::Engine::Graphic* graphic, float to, float seconds) {
    return Bound(graphic, to, seconds, AlphaOf, SetAlphaOf);
}

// Fades from the given alpha to the one the graphic has now. The target must be read before the
// start value is written: a graphic at 0.8 called with 0 drops to 0 at once and returns to 0.8. A
// second call in mid-fade would take the half-way alpha as its target.
Tween::Tweener GraphicAlphaFrom(Platform::Engine::Graphic* graphic, float from, float seconds) {
    const float to = graphic != nullptr ? graphic->GetColor().a : 0.0f;
    if (graphic != nullptr) SetAlphaOf(*graphic, from);
    return Bound(graphic, to, seconds, AlphaOf, SetAlphaOf);
}

// SpriteRenderer gets its own getter and setter, since AlphaOf and SetAlphaOf take a Graphic.
Tween::Tweener SpriteAlpha(Platform::Engine::SpriteRenderer* sprite, float to, float seconds) {
    return Bound(
        sprite, to, seconds, [](const Platform::Engine::SpriteRenderer& s) { return s.GetColor().a; },
        [](Platform::Engine::SpriteRenderer& s, float a) {
            auto c = s.GetColor();
            c.a = a;
            s.SetColor(c);
        });
}

Tween::Tweener GroupAlpha(Platform::Engine::CanvasGroup* group, float to, float seconds) {
    return Bound(
        group, to, seconds, [](const Platform::Engine::CanvasGroup& g) { return g.Alpha(); },
        [](Platform::Engine::CanvasGroup& g, float a) { g.SetAlpha(a); });
}

// x is read anew on each step, so this can run beside AnchoredX on the same rect without either
// undoing the other.
Tween::Tweener AnchoredY(RectTransform* rect, float to, float seconds) {
    return Bound(
        rect, to, seconds, [](const RectTransform& r) { return r.AnchoredPosition().y; },
        [](RectTransform& r, float y) { r.SetAnchoredPosition({r.AnchoredPosition().x, y}); });
}

Tween::Tweener AnchoredX(RectTransform* rect, float to, float seconds) {
    return Bound(
        rect, to, seconds, [](const RectTransform& r) { return r.AnchoredPosition().x; },
        [](RectTransform& r, float x) { r.SetAnchoredPosition({x, r.AnchoredPosition().y}); });
}

// Writes both coordinates on each step, so it would overwrite an AnchoredX or AnchoredY tween
// running on the same rect.
Tween::Tweener AnchoredPosition(RectTransform* rect, Platform::Engine::Vector2 to, float seconds) {
    ObjectRef<RectTransform> ref(rect);
    return Tween::To<Platform::Engine::Vector2>(
               [ref] { return ref ? ref.Get()->AnchoredPosition() : Platform::Engine::Vector2{}; },
               [ref](const Platform::Engine::Vector2& p) {
                   if (ref) ref.Get()->SetAnchoredPosition(p);
               },
               to, seconds)
        .SetTarget(rect);
}

// Changes y alone; x and z are read back on each step, which lets LocalX run at the same time.
Tween::Tweener LocalY(RectTransform* rect, float to, float seconds) {
    return Bound(
        rect, to, seconds, [](const RectTransform& r) { return r.LocalPosition().y; },
        [](RectTransform& r, float y) {
            const auto p = r.LocalPosition();
            r.SetLocalPosition({p.x, y, p.z});
        });
}

Tween::Tweener LocalX(RectTransform* rect, float to, float seconds) {
    return Bound(
        rect, to, seconds, [](const RectTransform& r) { return r.LocalPosition().x; },
        [](RectTransform& r, float x) {
            const auto p = r.LocalPosition();
            r.SetLocalPosition({x, p.y, p.z});
        });
}

// The angle is tweened as a plain number, with no choice of the shorter way round: from a reading
// of 350 to a target of 10 it runs down through 180.
Tween::Tweener LocalRotationZ(RectTransform* rect, float to, float seconds) {
    return Bound(
        rect, to, seconds, [](const RectTransform& r) { return r.LocalRotationZ(); },
        [](RectTransform& r, float z) { r.SetLocalRotationZ(z); });
}

Tween::Tweener LocalScale(RectTransform* rect, Platform::Engine::Vector3 to, float seconds) {
    ObjectRef<RectTransform> ref(rect);
    return Tween::To<Platform::Engine::Vector3>([ref] { return ref ? ref.Get()->LocalScale() : Platform::Engine::Vector3{}; },
                                                [ref](const Platform::Engine::Vector3& s) {
                                                    if (ref) ref.Get()->SetLocalScale(s);
                                                },
                                                to, seconds)
        .SetTarget(rect);
}

// The end scale is the one the rect has at the time of the call, so set the resting scale first. A
// call made while another scale tween runs would end on that tween's passing value. A null rect
// gets 1 as a placeholder target.
Tween::Tweener LocalScaleFrom(RectTransform* rect, float from, float seconds) {
    const Platform::Engine::Vector3 to = rect != nullptr ? rect->LocalScale() : Platform::Engine::Vector3{1, 1, 1};
    return LocalScale(rect, to, seconds).From(Platform::Engine::Vector3{from, from, from});
}

Tween::Tweener UniformScale(RectTransform* rect, float to, float seconds) {
    return LocalScale(rect, {to, to, to}, seconds);
}

// The start alpha is written during the call, so it shows even while a delay set on the tween is
// still running. Unlike GraphicAlphaFrom the target is given, so repeated calls end on the same
// alpha.
Tween::Tweener GraphicAlphaFromTo(Platform::Engine::Graphic* graphic, float from, float to, float seconds) {
    if (graphic != nullptr) SetAlphaOf(*graphic, from);
    return GraphicAlpha(graphic, to, seconds);
}

namespace {

// Bound for any value type: V is deduced from the target, and a lost object reads as V{}. The
// getter must therefore return the type of the target, as the float getters of WorldAxis and
// WorldDepth do.
template <class T, class V, class Get, class Set>
Tween::Tweener BoundValue(T* object, const V& to, float seconds, Get get, Set set) {
    ObjectRef<T> ref(object);
    return Tween::To<V>([ref, get] { return ref ? get(*ref.Get()) : V{}; },
                        [ref, set](const V& v) {
                            if (ref) set(*ref.Get(), v);
                        },
                        to, seconds)
        .SetTarget(object);
}

}  // namespace

Tween::Tweener LocalPosition(RectTransform* rect, Platform::Engine::Vector3 to, float seconds) {
    return BoundValue(
        rect, to, seconds, [](const RectTransform& r) { return r.LocalPosition(); },
        [](RectTransform& r, const Platform::Engine::Vector3& p) { r.SetLocalPosition(p); });
}

// Goes through the game object, whose position is in world space, so the target does not depend on
// the parent as it does in LocalPosition.
Tween::Tweener WorldPosition(RectTransform* rect, Platform::Engine::Vector3 to, float seconds) {
    return BoundValue(
        rect, to, seconds, [](const RectTransform& r) { return r.GetGameObject().Position(); },
        [](RectTransform& r, const Platform::Engine::Vector3& p) { r.GetGameObject().SetPosition(p); });
}

// Moves along y when vertical is true, else along x. The position is read again on each step and
// one coordinate replaced: at (3, 5, 1) with a vertical target of 9, only the 5 changes.
Tween::Tweener WorldAxis(RectTransform* rect, bool vertical, float to, float seconds) {
    return BoundValue(
        rect, to, seconds,
        [vertical](const RectTransform& r) {
            const Platform::Engine::Vector3 p = r.GetGameObject().Position();
            return vertical ? p.y : p.x;
        },
        [vertical](RectTransform& r, const float& value) {
            Platform::Engine::GameObject& object = r.GetGameObject();
            Platform::Engine::Vector3 p = object.Position();
            (vertical ? p.y : p.x) = value;
            object.SetPosition(p);
        });
}

// Changes z alone, so it can run beside WorldAxis; WorldPosition writes z too and would compete
// with it.
Tween::Tweener WorldDepth(RectTransform* rect, float to, float seconds) {
    return BoundValue(
        rect, to, seconds, [](const RectTransform& r) { return r.GetGameObject().Position().z; },
        [](RectTransform& r, const float& value) {
            Platform::Engine::GameObject& object = r.GetGameObject();
            Platform::Engine::Vector3 p = object.Position();
            p.z = value;
            object.SetPosition(p);
        });
}

// The target's alpha counts as well. To change only the tint, pass the graphic's present alpha,
// and do not run this beside an alpha tween on the same graphic, as both write it.
Tween::Tweener GraphicColor(Platform::Engine::Graphic* graphic, Platform::Engine::Color to, float seconds) {
    return BoundValue(
        graphic, to, seconds, [](const Platform::Engine::Graphic& g) { return g.GetColor(); },
        [](Platform::Engine::Graphic& g, const Platform::Engine::Color& c) { g.SetColor(c); });
}

Tween::Tweener SizeDelta(RectTransform* rect, Platform::Engine::Vector2 to, float seconds) {
    return BoundValue(
        rect, to, seconds, [](const RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, const Platform::Engine::Vector2& s) { r.SetSizeDelta(s); });
}

}  // namespace Game::PresentationTweens
