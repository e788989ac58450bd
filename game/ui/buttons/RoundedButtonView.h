#pragma once

#include "game/ui/buttons/BaseTextButtonView.h"
#include "platform/engine/Component.h"

namespace Game {

struct ButtonStateColorData;

// The rounded (pill) button, base of the play, level, rewarded and icon-and-text buttons: sized and
// coloured as DefaultButtonView, with the ripple, clicks guarded unless its multi-click flag is set.
// Its size applies only while auto-sizing is on, and then its corners follow the height: both
// sliced background images get the pixels-per-unit multiplier 99 / height, so the radius stays half
// the height. With auto-sizing off the template's size and corners stay (the label may still switch
// to automatic font sizing). The visual states change colours only, never the interactable state.
class RoundedButtonView : public Platform::Engine::Cloneable<RoundedButtonView, BaseTextButtonView> {
public:
    static constexpr float DEFAULT_ROUNDED_CORNER_SIZE = 99;
    static constexpr float DISABLED_ALPHA = 0.3f;

    bool SizeChangeEnabled() const override { return true; }
    bool RippleAnimationEnabled() const override { return true; }
    bool MultiClickEnabled() const override { return _multiClickEnabled; }

    void InitializeButton(const BaseButtonModel& model) override;
    void SetColors(const TextButtonColorData& colors) override;
    void SetSizeDelta(Platform::Engine::Vector2 size) override;

    void SetRoundedCorners(float height);
    // The background-colour image keeps its colour, at `enabledAlpha` when enabled and 0.3 when not.
    void SetButtonVisualState(bool enabled, float enabledAlpha);
    // The background-colour image and the label take the enabled or the disabled colours.
    void SetButtonVisualState(bool enabled, const ButtonStateColorData& data);
    void SetMultiClickEnabled(bool enabled) { _multiClickEnabled = enabled; }

    bool isAutoSizingEnabled = true;

protected:
    bool _multiClickEnabled = false;
    float _disabledAlpha = DISABLED_ALPHA;
};

}  // namespace Game
