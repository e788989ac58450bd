#pragma once

#include "platform/engine/math/Vector3.h"

namespace Platform::Tween { class Tweener; }

namespace Platform::Engine {
class AnimationCurve;
class GameObject;
}  // namespace Platform::Engine

namespace Game {

// The daily popup's orbs fly in the owl's world: its origin is where the owl figure stands, and a
// unit is 1 / REFERENCE_CANVAS_SCALE canvas pixels (about 40 on a phone), so that the orbs' places
// and flights are the same on every screen about the owl. An orb's scale counts in the same way:
// ORB_SCALE_UNIT draws it at the size its catalogue look gives it.
struct DailyPuzzleOrbSpace {
    static constexpr float ORB_SCALE_UNIT = 0.03f;

    // The frame about `owl` (its world position and its scale on the screen); without one, the
    // screen's origin at one unit per pixel.
    static DailyPuzzleOrbSpace About(const Platform::Engine::GameObject* owl);

    // The world position of a point of the owl's world.
    Platform::Engine::Vector3 World(Platform::Engine::Vector3 point) const;
    float WorldX(float x) const { return World({x, 0, 0}).x; }
    float WorldY(float y) const { return World({0, y, 0}).y; }
    float WorldZ(float z) const { return World({0, 0, z}).z; }
    // A length of the owl's world in the local units of a child of the owl (its own scale left out).
    static float LocalLength(float length);
    // The local scale that draws an orb at the scale `scale` of the owl's world.
    static Platform::Engine::Vector3 OrbScale(float scale);
    // A flight's tween eased by a curve of its preset, or left at the default ease when the curve is empty.
    static Platform::Tween::Tweener Curved(Platform::Tween::Tweener tween, const Platform::Engine::AnimationCurve& curve);

    Platform::Engine::Vector3 origin;
    float unit = 1;
};

}  // namespace Game
