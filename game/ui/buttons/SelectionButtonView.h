#pragma once

#include "game/ui/buttons/BaseTextButtonView.h"
#include "game/ui/buttons/SelectionButtonColorData.h"
#include "platform/engine/Component.h"

namespace Game {

// A row of a list where one entry is chosen (the languages): a tap selects it after the owner's
// click listeners; it never deselects itself, the list's owner calls Deselect on the others.
// Selected, the tick and halo show at alpha 1 (0 otherwise) and the label and background take the
// selected colours. Its ripple plays nothing, although the flag is on; clicks are guarded.
// InitializeButton takes a SelectionButtonModel; a model of another kind is ignored.
class SelectionButtonView : public Platform::Engine::Cloneable<SelectionButtonView, BaseTextButtonView> {
public:
    bool SizeChangeEnabled() const override { return false; }
    bool RippleAnimationEnabled() const override { return true; }
    bool MultiClickEnabled() const override { return false; }

    void InitializeButton(const BaseButtonModel& model) override;
    // As DefaultButtonView, plus the tick and halo in the selection colours of the model it was
    // initialised with.
    void SetColors(const TextButtonColorData& colors) override;
    void RippleAnimation(Platform::Engine::Vector2 localPosition, Platform::Engine::Color rippleColor) override;

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    void Deselect() { SetIsSelected(false); }

    Platform::Engine::Image* selectionTickImage = nullptr;
    Platform::Engine::Image* selectionHaloImage = nullptr;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    void Select() { SetIsSelected(true); }
    void Refresh();

    bool _isSelected = false;
    SelectionButtonColorData _selectionButtonColorData;
};

}  // namespace Game
