/*
 * Computes points on quadratic, cubic and quintic Bezier curves as weighted sums of their control
 * points. The single-point methods take t directly, while the list methods step t from 0 to 1 in
 * equal parts and include both ends. Nothing is stored between calls.
 */
#include "game/presentation/StandartAnims.h"

#include <initializer_list>
#include <utility>

namespace Game {
namespace {

using Platform::Engine::Vector3;

// Adds weight times point for each pair. In the Bezier callers the weights add up to 1, so the sum
// stays a blend of the control points.
Vector3 Weighted(std::initializer_list<std::pair<float, Vector3>> terms) {
    Vector3 sum{0, 0, 0};
    for (const auto& [w, p] : terms) {
        sum.x += w * p.x;
        sum.y += w * p.y;
        sum.z += w * p.z;
    }
    return sum;
}

}  // namespace

std::vector<Vector3> StandartAnims::BezierPoint(int segments, Vector3 p0, Vector3 p1, Vector3 p2) {
    std::vector<Vector3> points;
    // Returning an empty list here also keeps the division by `segments` below from dividing by
    // zero.
    if (segments <= 0) return points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float u = 1 - t;
        // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so p1 pulls the curve without lying on
        // it.
        points.push_back(Weighted({{u * u, p0}, {2 * t * u, p1}, {t * t, p2}}));
    }
    return points;
}

Vector3 StandartAnims::CubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1 - t;
    return Weighted({{u * u * u, p0}, {3 * u * u * t, p1}, {3 * u * t * t, p2}, {t * t * t, p3}});
}

Vector3 StandartAnims::CalculateQuinticBezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4, Vector3 p5,
                                                   float t) {
    const float u = 1 - t;
    const float u2 = u * u;
    const float t2 = t * t;
    return Weighted({{u2 * u2 * u, p0},
                     {5 * u2 * u2 * t, p1},
                     {10 * u2 * u * t2, p2},
                     {10 * u2 * t2 * t, p3},
                     {5 * u * t2 * t2, p4},
                     {t2 * t2 * t, p5}});
}

std::vector<Vector3> StandartAnims::GenerateCurve(const std::vector<Vector3>& pointList, int resolution) {
    std::vector<Vector3> points;
    // The six fixed indices below rely on this size check; points after the sixth are ignored.
    if (pointList.size() < 6 || resolution <= 0) return points;
    points.reserve(static_cast<std::size_t>(resolution) + 1);
    for (int i = 0; i <= resolution; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(resolution);
        points.push_back(CalculateQuinticBezierPoint(pointList[0], pointList[1], pointList[2], pointList[3], pointList[4],
                                                     pointList[5], t));
    }
    return points;
}

}  // namespace Game
