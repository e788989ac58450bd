#pragma once

#include <memory>

#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"

namespace Platform::Engine {

// A part of a texture that images show: its rectangle in texture pixels (y up from the texture's
// bottom edge, as the engine counts), a pivot (a fraction of the rectangle), the border kept unscaled
// when an image slices it (left, bottom, right, top, in pixels) and how many pixels make one unit.
// Shared, like the texture it points to.
class Sprite final {
public:
    // The rectangle is clamped to the texture; a missing texture gives nullptr.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100, Vector4 border = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vector4 border = {});

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    Rect GetRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    Vector4 Border() const { return border_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_;
    float pixelsPerUnit_ = 100;
};

}  // namespace Platform::Engine
