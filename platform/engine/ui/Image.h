#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Graphic.h"

namespace Platform::Engine {

// How an image fills its rectangle, with the toolkit's numbers.
enum class ImageType {
    Simple = 0,  // the sprite stretched over the rectangle
    Sliced = 1,  // the sprite's border kept unscaled, its middle stretched
    Tiled = 2,   // the sprite repeated at its size, its border kept as in Sliced
    Filled = 3,  // a part of the sprite, by FillMethod and FillAmount
};

enum class FillMethod {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4,
};

// Fill origins: Horizontal Left = 0 / Right = 1; Vertical Bottom = 0 / Top = 1; Radial90 the corner
// it turns about, BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3; Radial180 the middle of
// the edge it turns about, Bottom = 0, Left = 1, Top = 2, Right = 3; Radial360 Bottom = 0, Right = 1,
// Top = 2, Left = 3 (where the sweep starts, turning about the centre).
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// A sprite drawn over the object's rectangle, tinted by the colour; without a sprite, a plain
// rectangle of the colour. Filled images show FillAmount (0 to 1) of themselves: a horizontal or
// vertical strip from the origin's side, or a radial sweep (clockwise unless told otherwise): a
// quarter turn about the origin's corner (radial 90), a half turn about the middle of the origin's
// edge (radial 180, over the half of the rectangle beyond that edge), or a whole turn about the
// centre from the origin's direction (radial 360). Sliced images keep the sprite's border, scaled
// by 1 / PixelsPerUnitMultiplier, and shrink it where the rectangle is smaller than both borders;
// tiled images repeat the sprite's middle at its size (sprite pixels / multiplier) from the
// lower-left corner within the same border. With PreserveAspect, simple and filled images draw the
// sprite at its own aspect, as large as the rectangle allows, placed towards the pivot (the
// rectangle, and where it is hit, stay as they are). Main thread only.
class Image final : public Cloneable<Image, Graphic> {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    // Values below 0.01 are taken as 0.01.
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Sizes the rectangle to the sprite's pixels (nothing without a sprite or a rectangle).
    void SetNativeSize();

private:
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace Platform::Engine
