#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

// A flat mesh as the game's renderers and particle shapes use it: a closed outline in the unit
// square of its renderer (x and y from 0 to 1, y up), the shape its picture is cut to and its
// particles are emitted from. Meshes are shared between renderers and are never changed once made.
class Mesh final {
public:
    Mesh() = default;
    Mesh(std::string name, std::vector<Vector2> outline) : name_(std::move(name)), outline_(std::move(outline)) {}

    const std::string& Name() const { return name_; }
    const std::vector<Vector2>& Outline() const { return outline_; }
    // The smallest rectangle holding the outline (empty without one): the shared mesh's bounds.
    Rect Bounds() const;
    // Whether the point lies inside the outline (even-odd rule; an outline of fewer than three
    // points holds nothing).
    bool Contains(Vector2 point) const;

private:
    std::string name_;
    std::vector<Vector2> outline_;
};

}  // namespace Platform::Engine
