#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {
class LineRenderer;
}

namespace Game {

// A smoothed trail drawn by the line renderer on the same object, behind a moving orb: the object's
// world positions (newest first) are kept while they are younger than the trail's lifetime and at
// least the minimum distance apart, and the line is drawn through them after corner cutting. A
// trail that stops emitting drags its points behind the object instead of adding new ones and
// vanishes once one point is left. `updateType` chooses when it updates: 0 every frame, 1 every late
// frame, 2 every physics step (the engine has no fixed step; the frame's), 3 never by itself.
class SmoothLineTrailController final : public Platform::Engine::Cloneable<SmoothLineTrailController> {
public:
    float trailLifetime = 1;
    float minPointDistance = 0.1f;
    bool emitting = true;
    bool ignoreTimeScale = false;
    std::int32_t updateType = 0;
    std::int32_t iterations = 1;

    // Forgets every point and empties the line.
    void Clear();
    void SetTrailLifeTime(float lifetime) { trailLifetime = lifetime; }
    // One step of the trail with the frame's time (what the chosen update runs).
    void UpdateTrail();
    void UpdateTrail(float deltaTime);

    const std::vector<float>& Times() const { return times; }
    const std::vector<Platform::Engine::Vector3>& Points() const { return points; }
    const std::vector<Platform::Engine::Vector3>& ProcessedPoints() const { return processedPoints; }

    // Corner cutting: each pass replaces every pair of neighbours (a, b) by a + (b - a) x 0.25 and
    // a + (b - a) x 0.75, keeping the pass's first and last point at the ends.
    static std::vector<Platform::Engine::Vector3> ApplySmoothing(const std::vector<Platform::Engine::Vector3>& input,
                                                                 int iterations);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Draw(const std::vector<Platform::Engine::Vector3>& line);

    Platform::Engine::LineRenderer* _lineRenderer = nullptr;
    std::vector<float> times;
    std::vector<Platform::Engine::Vector3> points;
    std::vector<Platform::Engine::Vector3> processedPoints;
};

}  // namespace Game
