#pragma once

#include <cmath>

#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

// A placement in the plane: world = offset + (a, c) · x + (b, d) · y. Objects compose their parents'
// placements with their own (translation, rotation about z, scale).
struct Affine2D {
    Vector2 offset;
    float a = 1, b = 0, c = 0, d = 1;

    // Translate by `position`, turn by `degrees` counter-clockwise, scale by `scale`.
    static Affine2D From(Vector2 position, float degrees, Vector2 scale) {
        const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
        const float cosine = degrees == 0 ? 1.0f : static_cast<float>(std::cos(radians));
        const float sine = degrees == 0 ? 0.0f : static_cast<float>(std::sin(radians));
        return {position, cosine * scale.x, -sine * scale.y, sine * scale.x, cosine * scale.y};
    }

    Vector2 Apply(Vector2 p) const { return {offset.x + a * p.x + b * p.y, offset.y + c * p.x + d * p.y}; }
    float Determinant() const { return a * d - b * c; }
    // The point that Apply maps to `p`; the origin when the placement has no inverse.
    Vector2 Invert(Vector2 p) const {
        const float determinant = Determinant();
        if (determinant == 0) return {0, 0};
        const float x = p.x - offset.x;
        const float y = p.y - offset.y;
        return {(d * x - b * y) / determinant, (a * y - c * x) / determinant};
    }
    // This placement applied after `inner`.
    Affine2D operator*(const Affine2D& inner) const {
        return {Apply(inner.offset), a * inner.a + b * inner.c, a * inner.b + b * inner.d, c * inner.a + d * inner.c,
                c * inner.b + d * inner.d};
    }
};

}  // namespace Platform::Engine
