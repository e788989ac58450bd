#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Graphic.h"

namespace Platform::Engine {

// A texture (a render texture too) drawn over the object's rectangle, tinted by the colour; the UV
// rectangle picks the part shown (fractions of the texture, y up from its bottom edge). Without a
// texture it draws nothing. Main thread only.
class RawImage final : public Cloneable<RawImage, Graphic> {
public:
    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }
    // Draws the texture's part at its own aspect, as large as the rectangle allows, placed towards
    // the pivot (the rectangle itself, and where it is hit, stay as they are).
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
    bool preserveAspect_ = false;
};

}  // namespace Platform::Engine
