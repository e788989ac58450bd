#pragma once

#include "game/ui/buttons/BaseTextButtonView.h"
#include "platform/engine/Component.h"

namespace Game {

// The plain pill-shaped action button: sized by its label, with the ripple, clicks guarded.
// SetColors paints backgroundImage with the background colour at alpha 1/255, the background-colour
// image with the background colour and the label with the text colour.
class DefaultButtonView : public Platform::Engine::Cloneable<DefaultButtonView, BaseTextButtonView> {
public:
    bool SizeChangeEnabled() const override { return true; }
    bool RippleAnimationEnabled() const override { return true; }
    bool MultiClickEnabled() const override { return false; }

    // Wires the actions, then sets the label and sizes the button by the model's width differences.
    void InitializeButton(const BaseButtonModel& model) override;
    void SetColors(const TextButtonColorData& colors) override;
};

}  // namespace Game
