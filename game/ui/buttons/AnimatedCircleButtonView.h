#pragma once

#include <memory>

#include "game/ui/buttons/BaseIconButtonView.h"
#include "platform/engine/Component.h"

namespace Game {

// The round icon buttons with two looks (like, favourite, music, ambient): SetSpriteStatus shows the
// active or the inactive sprite; with `multipleSprite` AnimateButton steps through subSprites,
// forward ending on the last sprite, backward on the first. Plays a ripple; clicks are guarded for
// the wait its owner sets.
class AnimatedCircleButtonView final : public Platform::Engine::Cloneable<AnimatedCircleButtonView, BaseIconButtonView> {
public:
    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return true; }
    bool MultiClickEnabled() const override { return false; }
    // The base wiring, then the colours of the model (taken as an icon button model; other models
    // are wired without colours).
    void InitializeButton(const BaseButtonModel& model) override;
    // The fill in the background colour and the icon in the icon colour.
    void SetColors(const IconButtonColorData& colors) override;

    void SetSpriteStatus(bool isActive);
    void SetMultipleClickWait(float seconds) { OverrideMultipleClickWait(seconds); }
    void AnimateButton(float totalAnimationDuration, Platform::Tween::EaseFunction curve, bool forward);

    bool multipleSprite = false;
    Sprites subSprites;
    std::shared_ptr<Platform::Engine::Sprite> activeSprite;
    std::shared_ptr<Platform::Engine::Sprite> inactiveSprite;
};

}  // namespace Game
