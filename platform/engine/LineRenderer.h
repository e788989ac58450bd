#pragma once

#include <utility>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {

// What line and trail renderers share: a band drawn through points, its width and colour given
// along its length (0 at the first point, 1 at the last). The width is the width curve's value
// (when it has keys) or runs from the start width to the end width, times the width multiplier; the
// colour is the colour gradient's (when it has keys) or runs from the start colour to the end
// colour, times the material's tint. The band is soft across its width (the material's texture,
// else a soft edge) and blended as the material says.
class StripRenderer : public BaseRenderer {
public:
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    AnimationCurve widthCurve;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    Gradient colorGradient;

    float WidthAt(float along) const;
    Color ColorAt(float along) const;
    // The band's points in world units, from its start (0) to its end (1).
    virtual std::vector<Vector3> WorldPoints() const = 0;

protected:
    StripRenderer() = default;
    StripRenderer(const StripRenderer&) = default;
};

// A line through points given by the caller: in world units, or relative to the object (placed,
// turned and scaled with it) when `useWorldSpace` is off.
class LineRenderer final : public Cloneable<LineRenderer, StripRenderer> {
public:
    bool useWorldSpace = true;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

    std::vector<Vector3> WorldPoints() const override;

private:
    std::vector<Vector3> positions_;
};

// A trail behind a moving object: while it emits, the object's world position is taken as a new
// point each frame once it lies farther than `minVertexDistance` from the newest point; each point
// lives `time` seconds (scaled frame time). The band runs from the object (start) to the oldest
// point (end).
class TrailRenderer final : public Cloneable<TrailRenderer, StripRenderer> {
public:
    float time = 5;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    int PositionCount() const { return static_cast<int>(points_.size()); }
    // Newest first.
    Vector3 GetPosition(int index) const;
    void Clear() { points_.clear(); }
    // Ages the points by `seconds` and takes the object's position (what Update does each frame).
    void Advance(float seconds);

    std::vector<Vector3> WorldPoints() const override;

protected:
    void Update() override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
    };
    std::vector<Point> points_;  // newest first
};

}  // namespace Platform::Engine
