#pragma once

#include <utility>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Platform::Engine {

// A colour of a gradient at a place along it (0 to 1).
struct GradientKey {
    Color color;
    float time = 0;
};

// Colours along 0..1 through keys (kept sorted by place), blended linearly between neighbours and
// held before the first and after the last. An empty gradient is white.
class Gradient {
public:
    Gradient() = default;
    explicit Gradient(std::vector<GradientKey> keys);
    static Gradient TwoColor(Color from, Color to) { return Gradient({{from, 0}, {to, 1}}); }

    const std::vector<GradientKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    Color Evaluate(float time) const;

private:
    std::vector<GradientKey> keys_;
};

// The channels of `a` and `b` multiplied.
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace Platform::Engine
