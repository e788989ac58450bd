#pragma once

#include <memory>
#include <utility>

#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/math/Color.h"

namespace Platform::Engine {

// How a sprite renderer meets sprite masks: drawn whatever the masks, only inside them, or only
// outside them.
enum class SpriteMaskInteraction {
    None = 0,
    VisibleInsideMask = 1,
    VisibleOutsideMask = 2,
};

// A sprite in the scene: its rectangle in world units (pixels / pixels per unit) about its pivot,
// placed, turned and scaled with its object, tinted by the colour and the material's tint.
class SpriteRenderer final : public Cloneable<SpriteRenderer, BaseRenderer> {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_{1, 1, 1, 1};
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

// A mask for sprite renderers: the screen box of its sprite's rectangle (placed as a sprite
// renderer's would be) is where renderers visible inside a mask show, and where those visible
// outside do not. A renderer meets the nearest mask on its object or its parents, else the first
// active, enabled mask of the scene. It draws nothing itself.
class SpriteMask final : public Cloneable<SpriteMask> {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace Platform::Engine
