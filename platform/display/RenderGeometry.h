#pragma once

#include <vector>

#include "platform/display/DrawTarget.h"
#include "platform/engine/math/Color.h"

namespace Platform::Display {

inline constexpr float kPi = 3.14159265358979323846f;

// A point of the target in pixels (x to the right, y down).
struct Point {
    float x;
    float y;
};

// The rectangle's own space as it lies on the target: a point (u, v) of the rectangle's unit
// square (0..1 from its lower-left corner) goes to origin + u * du + v * dv.
struct Quad {
    Point origin;
    Point du;
    Point dv;
    Point At(float u, float v) const { return {origin.x + u * du.x + v * dv.x, origin.y + u * du.y + v * dv.y}; }
    // The part [u0, u1] × [v0, v1] of the square as a quad of its own.
    Quad Part(float u0, float v0, float u1, float v1) const {
        return {At(u0, v0), {du.x * (u1 - u0), du.y * (u1 - u0)}, {dv.x * (v1 - v0), dv.y * (v1 - v0)}};
    }
};

// The triangles of one draw call as the renderer gathers them, before they go to the target.
struct TriangleList {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void AddVertex(Point position, Engine::Color32 color, float s, float t) {
        vertices.push_back(Vertex{position.x, position.y, color, s, t});
    }

    // A quad of the rectangle's unit square (u0..u1, v0..v1) with texture coordinates (s, t; t from
    // the texture's top).
    void AddQuad(const Quad& quad, float u0, float v0, float u1, float v1, float s0, float t0, float s1, float t1,
                 Engine::Color32 color) {
        if (u1 <= u0 || v1 <= v0) return;
        const int base = static_cast<int>(vertices.size());
        // From the upper-left corner, as (a, b, c), (a, c, d): the form rectangles are drawn by.
        AddVertex(quad.At(u0, v1), color, s0, t1);
        AddVertex(quad.At(u1, v1), color, s1, t1);
        AddVertex(quad.At(u1, v0), color, s1, t0);
        AddVertex(quad.At(u0, v0), color, s0, t0);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

}  // namespace Platform::Display
