/*
 * Drives one glow sprite with three tweens built by the same helper: width and height grow
 * together in a sequence, and alpha loops beside them. The tweens reach the sprite through a
 * checked reference, and each setter reads the current value, changes one component and writes it
 * back.
 */
#include "game/presentation/LotusAnim.h"

#include <functional>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::SpriteRenderer;
using Platform::Engine::Vector3;

// A tween of one of the glow's values by its settings.
Platform::Tween::Tweener GlowTween(const GlowTweenSettings& settings, std::function<float()> get,
                                   std::function<void(float)> set) {
    // The start value is read when the tween is built, not when its delay ends. With fromCurrent
    // and a delay of 1 second, a change made during that second does not move the start.
    const float from = settings.fromCurrent ? get() : settings.startValue;
    return Platform::Tween::Value<float>(from, settings.endValue, settings.duration, [set](const float& v) { set(v); })
        .SetEase(settings.ease)
        .SetDelay(settings.delay);
}

}  // namespace

void LotusAnim::EnableAnimation() {
    AvatarVFXBase::EnableAnimation();
    if (glow == nullptr) return;
    const Platform::Engine::ObjectRef<SpriteRenderer> alive(glow);
    auto scaleOf = [alive] { return alive ? alive.Get()->GetGameObject().LocalScale() : Vector3{}; };
    auto setScale = [alive](int axis, float v) {
        if (!alive) return;
        // Reading the scale afresh keeps the other axis as its own tween left it, and z as it was.
        // A scale captured once would make the width and height tweens undo each other.
        Vector3 s = alive.Get()->GetGameObject().LocalScale();
        (axis == 0 ? s.x : s.y) = v;
        alive.Get()->GetGameObject().SetLocalScale(s);
    };
    Platform::Tween::Sequence swell = Platform::Tween::NewSequence();
    swell.Append(GlowTween(glowScaleX, [scaleOf] { return scaleOf().x; }, [setScale](float v) { setScale(0, v); }));
    // Join runs height beside width instead of after it, and each keeps its own delay, duration
    // and ease.
    swell.Join(GlowTween(glowScaleY, [scaleOf] { return scaleOf().y; }, [setScale](float v) { setScale(1, v); }));
    swell.SetTarget(glow);
    activeTweens.emplace_back(GlowTween(glowAlpha, [alive] { return alive ? alive.Get()->GetColor().a : 0.0f; },
                                        [alive](float a) {
                                            if (!alive) return;
                                            // Just the alpha is replaced, so a tint set on the
                                            // sprite meanwhile survives.
                                            auto c = alive.Get()->GetColor();
                                            c.a = a;
                                            alive.Get()->SetColor(c);
                                        })
                                  .SetLoops(-1, glowAlpha.loopType)
                                  .SetTarget(glow));
}

void LotusAnim::DisableAnimation() {
    AvatarVFXBase::DisableAnimation();
    if (glow != nullptr) glow->GetGameObject().SetLocalScale({0, 0, 0});
}

void LotusAnim::RemapReferences(const Platform::Engine::CloneMap& map) {
    AvatarVFXBase::RemapReferences(map);
    map.Remap(glow);
}

}  // namespace Game
