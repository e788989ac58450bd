#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/EventHandlers.h"

namespace Platform::Engine {

// The visual states of a selectable control, with the toolkit's numbers.
enum class SelectionState {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4,
};

// How a selectable control shows its state.
enum class SelectableTransition {
    None = 0,
    ColorTint = 1,
    SpriteSwap = 2,
    Animation = 3,
};

// The tint of each state and how long a change of tint takes.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
};

// The base of the toolkit's controls (buttons and the like): an interactable flag (together with the
// canvas groups above it), and a visual state kept from the pointer and the selection. The current state is Disabled when the control is
// not interactable, else Pressed while the primary button is down on it, else Selected while it is
// the event system's selected object, else Highlighted while the pointer is over it, else Normal.
// Every change of those facts runs the state transition (DoStateTransition, which derived controls
// may replace) while the control is active and interactable; enabling runs it at once (instant),
// disabling forgets the pointer and selection without a transition. A press with the primary button
// selects the control when it is interactable. The colour-tint transition records the tint it
// aims for and how long the fade takes, for the images to come. A raycast target, so that pointer
// events reach it where its rectangle lies. Main thread only.
class Selectable : public Component,
                   public IRaycastTarget,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Whether the control answers the player now: its flag, and every canvas group above it (up to
    // one that ignores its parents) interactable; controls may add conditions.
    virtual bool IsInteractable() const;
    // A canvas group above the control changed whether it lets interaction through: the control
    // shows its state again (and gives up the selection when it may no longer be used).
    void OnCanvasGroupChanged();

    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition) { transition_ = transition; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }

    SelectionState CurrentSelectionState() const;
    // Makes the control the event system's selected object.
    void Select();

    // The tint the colour-tint transition last aimed for, and how long it takes to get there.
    Color TargetColor() const { return targetColor_; }
    float TintDuration() const { return tintDuration_; }

    bool IsRaycastTarget() const override { return true; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    // Shows the state; `instant` skips the fade. The toolkit's own transition: the colour tint.
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool IsPointerDown() const { return isPointerDown_; }
    bool IsPointerInside() const { return isPointerInside_; }
    bool HasSelection() const { return hasSelection_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void EvaluateAndTransition();

    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    Color targetColor_{1, 1, 1, 1};
    float tintDuration_ = 0;
    bool isPointerDown_ = false;
    bool isPointerInside_ = false;
    bool hasSelection_ = false;
};

}  // namespace Platform::Engine
