#pragma once

#include "game/ui/buttons/BaseIconButtonView.h"
#include "game/ui/buttons/IconButtonColorData.h"
#include "platform/engine/Component.h"

namespace Game {

// The round icon button that follows its size type (Small 36 with a 24 icon, Large 56 with a 28
// icon) and plays a ripple; the base of the hint buttons. Clicks are guarded.
class CircleButtonView : public Platform::Engine::Cloneable<CircleButtonView, BaseIconButtonView> {
public:
    bool SizeChangeEnabled() const override { return true; }
    bool RippleAnimationEnabled() const override { return true; }
    bool MultiClickEnabled() const override { return false; }
    void InitializeButton(const BaseButtonModel& model) override {
        SetButtonActions(model);
        SetIconAndButtonSize();
    }
    // The near-invisible background at alpha 1/255, the fill in the background colour, the icon.
    void SetColors(const IconButtonColorData& colors) override { SetButtonColors(colors.BackgroundColor, colors.IconColor); }
};

}  // namespace Game
