/*
 * Each update records the object's position, ages the stored points, drops the expired ones and
 * draws what is left, smoothed when there are enough points. `points` and `times` run in parallel,
 * newest first, and must be inserted into and erased from together. Entry 0 is the head, pinned to
 * the object with age 0; entry 1 is the newest point left behind.
 */
#include "game/presentation/SmoothLineTrailController.h"

#include <cstddef>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"

namespace Game {
namespace {

using Platform::Engine::Vector3;

float SquaredDistance(Vector3 a, Vector3 b) {
    const float x = a.x - b.x;
    const float y = a.y - b.y;
    const float z = a.z - b.z;
    return x * x + y * y + z * z;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}; }

}  // namespace

void SmoothLineTrailController::Awake() { _lineRenderer = GetGameObject().GetComponent<Platform::Engine::LineRenderer>(); }

void SmoothLineTrailController::Update() {
    if (updateType == 0 || updateType == 2) UpdateTrail();
}

void SmoothLineTrailController::LateUpdate() {
    if (updateType == 1) UpdateTrail();
}

// While emitting, the next update starts again at the object's current place, so clearing after a
// jump avoids a line across the gap.
void SmoothLineTrailController::Clear() {
    times.clear();
    points.clear();
    processedPoints.clear();
    if (_lineRenderer != nullptr) _lineRenderer->SetPositionCount(0);
}

void SmoothLineTrailController::UpdateTrail() {
    const auto& app = Platform::Engine::Application::Current();
    UpdateTrail(static_cast<float>(ignoreTimeScale ? app.UnscaledDeltaTime() : app.DeltaTime()));
}

void SmoothLineTrailController::UpdateTrail(float deltaTime) {
    const Vector3 p = GetGameObject().Position();
    // Two points are needed because the distance test below measures from points[1], the head
    // being moved on every update.
    while (emitting && points.size() < 2) {
        points.insert(points.begin(), p);
        times.insert(times.begin(), 0.0f);
    }
    // Compares squares to avoid a root: with a minimum of 0.1, the squared distance must exceed
    // 0.01.
    if (points.size() > 1 && SquaredDistance(points[1], p) > minPointDistance * minPointDistance) {
        if (emitting) {
            points.insert(points.begin(), p);
            times.insert(times.begin(), 0.0f);
        } else {
            // Dragged: every point one place back, the oldest dropping out, the ages staying.
            for (std::size_t i = points.size() - 1; i > 0; --i) points[i] = points[i - 1];
            points[0] = p;
        }
    }
    // Runs from the last index down to 1, so erasing does not skip an entry and the head never
    // ages. With no points the test fails at once.
    for (std::size_t i = points.size(); i-- > 1;) {
        times[i] += deltaTime;
        if (times[i] > trailLifetime) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            times.erase(times.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!emitting && points.size() <= 1) {
        points.clear();
        times.clear();
    }
    if (!points.empty()) {
        points[0] = p;
        times[0] = 0;
    }
    // Two points form a straight line, which corner cutting would not change, so smoothing starts
    // at three.
    if (points.size() > 2 && iterations > 0) {
        processedPoints = ApplySmoothing(points, iterations);
        Draw(processedPoints);
    } else {
        Draw(points);
    }
}

std::vector<Vector3> SmoothLineTrailController::ApplySmoothing(const std::vector<Vector3>& input, int iterations) {
    std::vector<Vector3> current = input;
    for (int pass = 0; pass < iterations && current.size() >= 2; ++pass) {
        std::vector<Vector3> next;
        // A pass turns n points into 2n: 0, 4, 8 becomes 0, 1, 3, 5, 7, 8. Each further iteration
        // doubles the count again.
        next.reserve(current.size() * 2);
        next.push_back(current.front());
        for (std::size_t i = 0; i + 1 < current.size(); ++i) {
            next.push_back(Lerp(current[i], current[i + 1], 0.25f));
            next.push_back(Lerp(current[i], current[i + 1], 0.75f));
        }
        next.push_back(current.back());
        current = std::move(next);
    }
    return current;
}

void SmoothLineTrailController::Draw(const std::vector<Vector3>& line) {
    // Looks again when Awake found no renderer, so one added to the object later is still picked
    // up.
    if (_lineRenderer == nullptr) _lineRenderer = GetGameObject().GetComponent<Platform::Engine::LineRenderer>();
    if (_lineRenderer == nullptr) return;
    _lineRenderer->SetPositions(line);
}

}  // namespace Game
