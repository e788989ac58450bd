#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace Game {

// The curve maths of the orb paths.
class StandartAnims {
public:
    StandartAnims() = delete;

    // segments + 1 points of the quadratic Bezier curve from p0 through p1 to p2, point i at
    // t = i / segments (the first p0, the last p2). `segments` must be positive.
    static std::vector<Platform::Engine::Vector3> BezierPoint(int segments, Platform::Engine::Vector3 p0,
                                                              Platform::Engine::Vector3 p1, Platform::Engine::Vector3 p2);
    // The same points (the hint orb's flight takes 20 segments).
    static std::vector<Platform::Engine::Vector3> BezierPointArr(int segments, Platform::Engine::Vector3 p0,
                                                                 Platform::Engine::Vector3 p1,
                                                                 Platform::Engine::Vector3 p2) {
        return BezierPoint(segments, p0, p1, p2);
    }
    // The cubic Bezier point at t.
    static Platform::Engine::Vector3 CubicBezierPoint(float t, Platform::Engine::Vector3 p0, Platform::Engine::Vector3 p1,
                                                      Platform::Engine::Vector3 p2, Platform::Engine::Vector3 p3);
    // The quintic Bezier point at t.
    static Platform::Engine::Vector3 CalculateQuinticBezierPoint(Platform::Engine::Vector3 p0, Platform::Engine::Vector3 p1,
                                                                 Platform::Engine::Vector3 p2, Platform::Engine::Vector3 p3,
                                                                 Platform::Engine::Vector3 p4, Platform::Engine::Vector3 p5,
                                                                 float t);
    // resolution + 1 quintic points through the list's first six points, at t = i / resolution. The
    // list needs six points.
    static std::vector<Platform::Engine::Vector3> GenerateCurve(const std::vector<Platform::Engine::Vector3>& pointList,
                                                                int resolution);
};

}  // namespace Game
