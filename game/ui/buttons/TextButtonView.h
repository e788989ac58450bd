#pragma once

#include "game/ui/buttons/BaseTextButtonView.h"
#include "platform/engine/Component.h"

namespace Game {

// A plain text link: no ripple; its touch feedback is the background image growing to scale 2 on
// press and fading to alpha 0 on release (0.2 s each, the tween library's default ease, appended to
// the model's press and release so they run only while interactable). Nothing resets scale or
// alpha afterwards; SetColors restores the colour, not the scale. It sizes itself only on demand
// (SetBackgroundRect); clicks are guarded unless its multi-click flag is set.
class TextButtonView : public Platform::Engine::Cloneable<TextButtonView, BaseTextButtonView> {
public:
    static constexpr float PRESS_SCALE = 2.0f;
    static constexpr float TOUCH_SECONDS = 0.2f;

    bool SizeChangeEnabled() const override { return true; }
    bool RippleAnimationEnabled() const override { return false; }
    bool MultiClickEnabled() const override { return _multiClickEnabled; }

    // Appends the press and release effects, wires the actions, and sets the label unless the
    // model's text is empty (no resizing).
    void InitializeButton(const BaseButtonModel& model) override;
    // backgroundImage takes the background colour unchanged, the label the text colour.
    void SetColors(const TextButtonColorData& colors) override;
    void SetBackgroundRect(float decreaseMinWidth, float increaseMinWidth) {
        SetBackgroundSize(decreaseMinWidth, increaseMinWidth);
    }
    void SetMultiClickEnabled(bool enabled) { _multiClickEnabled = enabled; }

protected:
    bool _multiClickEnabled = false;

private:
    void PressAnimation();
    void ReleaseAnimation();
};

}  // namespace Game
