#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace Game {

// Shared curve helpers of the presentation's animations.
class StandartAnims {
public:
    // segments + 1 points of the quadratic Bezier curve from p0 through p1 to p2, point i at
    // t = i / segments.
    static std::vector<Platform::Engine::Vector3> BezierPointArr(int segments, Platform::Engine::Vector3 p0,
                                                                 Platform::Engine::Vector3 p1,
                                                                 Platform::Engine::Vector3 p2) {
        std::vector<Platform::Engine::Vector3> points;
        points.reserve(static_cast<std::size_t>(segments) + 1);
        for (int i = 0; i <= segments; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(segments);
            const float a = (1 - t) * (1 - t);
            const float b = 2 * (1 - t) * t;
            const float c = t * t;
            points.push_back({a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y,
                              a * p0.z + b * p1.z + c * p2.z});
        }
        return points;
    }
};

}  // namespace Game
