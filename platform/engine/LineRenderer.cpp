/*
 * Supplies the world points of lines and trails, and the width and colour along the band drawn
 * through them. A line stores points set by its caller and maps them through its object's
 * placement on request. A trail collects its own points in Update and, while emitting, puts the
 * object's current position in front of them when read.
 */
#include "platform/engine/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {

float StripRenderer::WidthAt(float along) const {
    // Start 1, end 3 and multiplier 2 give (1 + 2 * 0.25) * 2 = 3 at 0.25.
    const float width = widthCurve.Length() > 0 ? widthCurve.Evaluate(along) : startWidth + (endWidth - startWidth) * along;
    return width * widthMultiplier;
}

Color StripRenderer::ColorAt(float along) const {
    if (!colorGradient.Empty()) return colorGradient.Evaluate(along);
    return {startColor.r + (endColor.r - startColor.r) * along, startColor.g + (endColor.g - startColor.g) * along,
            startColor.b + (endColor.b - startColor.b) * along, startColor.a + (endColor.a - startColor.a) * along};
}

// A negative count is taken as 0; cast directly to size_t it would ask for an enormous size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < PositionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return positions_;
    const Affine2D placement = GetGameObject().WorldPlacement();
    std::vector<Vector3> points;
    points.reserve(positions_.size());
    for (const Vector3& p : positions_) {
        const Vector2 at = placement.Apply({p.x, p.y});
        // The placement is 2D, so z passes through unchanged.
        points.push_back({at.x, at.y, p.z});
    }
    return points;
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? points_[static_cast<std::size_t>(index)].position : Vector3{};
}

void TrailRenderer::Advance(float seconds) {
    seconds = std::max(seconds, 0.0f);
    const float lifetime = time;
    // The test also ages each point, doing both in one pass. It runs before the emitting check, so
    // a stopped trail still fades out.
    std::erase_if(points_, [seconds, lifetime](Point& p) {
        p.age += seconds;
        return p.age > lifetime;
    });
    if (!emitting) return;
    const Vector3 here = GetGameObject().Position();
    if (!points_.empty()) {
        const Vector3& newest = points_.front().position;
        const float dx = here.x - newest.x, dy = here.y - newest.y;
        // Measured in x and y only, so movement in z alone adds no point. With a minimum of 0, an
        // object at rest still adds none.
        if (std::sqrt(dx * dx + dy * dy) <= minVertexDistance) return;
    }
    points_.insert(points_.begin(), Point{here, 0});
}

void TrailRenderer::Update() {
    const Application* app = Application::TryCurrent();
    Advance(app != nullptr ? static_cast<float>(app->DeltaTime()) : 0.0f);
}

std::vector<Vector3> TrailRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    points.reserve(points_.size() + 1);
    // The band starts at the object while it emits, so that it follows it between new points.
    if (emitting) {
        const Vector3 here = GetGameObject().Position();
        // Skips the object's position when the newest point is already there, which would start
        // the band with a zero-length piece.
        if (points_.empty() || !(points_.front().position == here)) points.push_back(here);
    }
    for (const Point& p : points_) points.push_back(p.position);
    return points;
}

}  // namespace Platform::Engine
