#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Platform::Engine {

// The rectangle of a UI object: its size in pixels and its pivot (the point of the rectangle that
// sits at the object's position, in fractions of the size). A change of size tells every active and
// enabled component of the object (OnRectTransformDimensionsChange), as the engine does when a
// layout, a rotation or a new screen size resizes a rectangle. A root screen-space canvas takes its
// size from the screen (Canvas). Main thread.
class RectTransform final : public Cloneable<RectTransform> {
public:
    Vector2 SizeDelta() const { return size_; }
    void SetSizeDelta(Vector2 size);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }

    // The rectangle in the object's own space: its lower-left corner relative to the pivot and its size.
    Rect GetRect() const;

private:
    Vector2 size_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace Platform::Engine
