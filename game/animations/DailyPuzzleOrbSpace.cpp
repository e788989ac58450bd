/*
 * Turns places and sizes of the owl's world into engine values. About measures the owl once, so a
 * frame kept while the owl moves or rescales goes on giving the old places.
 */
#include "game/animations/DailyPuzzleOrbSpace.h"

#include "game/presentation/BaseAnimation.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweener.h"

namespace Game {

DailyPuzzleOrbSpace DailyPuzzleOrbSpace::About(const Platform::Engine::GameObject* owl) {
    DailyPuzzleOrbSpace space;
    if (owl == nullptr) return space;
    space.origin = owl->Position();
    space.unit = owl->LossyScale().x / BaseAnimation::REFERENCE_CANVAS_SCALE;
    return space;
}

Platform::Engine::Vector3 DailyPuzzleOrbSpace::World(Platform::Engine::Vector3 point) const {
    return {origin.x + point.x * unit, origin.y + point.y * unit, origin.z + point.z * unit};
}

float DailyPuzzleOrbSpace::LocalLength(float length) { return length / BaseAnimation::REFERENCE_CANVAS_SCALE; }

Platform::Engine::Vector3 DailyPuzzleOrbSpace::OrbScale(float scale) {
    // A scale of 0.03 gives 1, and 0.01 gives a third.
    const float local = scale / ORB_SCALE_UNIT;
    return {local, local, local};
}

Platform::Tween::Tweener DailyPuzzleOrbSpace::Curved(Platform::Tween::Tweener tween, const Platform::Engine::AnimationCurve& curve) {
    // A course needs at least two keys; with fewer the tween keeps its ease.
    if (curve.Length() >= 2) tween.SetEase(curve.AsEase());
    return tween;
}

}  // namespace Game
