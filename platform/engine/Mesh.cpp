/*
 * Measures a closed outline and tests points against it; ParticleSystem draws candidates from the
 * bounds and keeps one that the outline contains.
 */
#include "platform/engine/Mesh.h"

#include <algorithm>

namespace Platform::Engine {

Rect Mesh::Bounds() const {
    if (outline_.empty()) return {};
    float left = outline_.front().x, right = left, bottom = outline_.front().y, top = bottom;
    for (const Vector2& point : outline_) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool Mesh::Contains(Vector2 point) const {
    if (outline_.size() < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = outline_.size() - 1; i < outline_.size(); j = i++) {
        const Vector2& a = outline_[i];
        const Vector2& b = outline_[j];
        // Each edge crossed to the right of the point flips the answer. The first test also rules
        // out horizontal edges, so the division never meets a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace Platform::Engine
