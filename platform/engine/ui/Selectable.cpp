/*
 * Remembers whether the pointer is down, whether it is inside and whether the control is selected,
 * and derives the visual state from these flags whenever it is needed. Pointer and selection
 * events change a flag and then go through EvaluateAndTransition. Enabling and changes of
 * interactability call DoStateTransition more directly, since they must also be able to show
 * Disabled.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/EventSystem.h"

namespace Platform::Engine {

// The pointer and selection flags are not copied, so a copy of a pressed or selected control
// starts with neither.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      IRaycastTarget(other),
      IPointerDownHandler(other),
      IPointerUpHandler(other),
      IPointerEnterHandler(other),
      IPointerExitHandler(other),
      ISelectHandler(other),
      IDeselectHandler(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      targetColor_(other.targetColor_) {}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(GetGameObject()); }

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    // Stored first, because the call below asks IsInteractable again.
    interactable_ = interactable;
    OnCanvasGroupChanged();
}

void Selectable::OnCanvasGroupChanged() {
    if (!IsInteractable()) {
        EventSystem* system = EventSystem::Current();
        if (system != nullptr && system->CurrentSelectedGameObject() == &GetGameObject()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    if (IsActiveAndEnabled()) DoStateTransition(CurrentSelectionState(), false);
}

SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests is the priority. A control released with the pointer still over it
    // shows Selected, not Highlighted, as long as the press left it selected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedGameObject(&GetGameObject());
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!GetGameObject().ActiveInHierarchy() || transition_ != SelectableTransition::ColorTint) return;
    Color tint{};
    switch (state) {
        case SelectionState::Normal: tint = colors_.normalColor; break;
        case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
        case SelectionState::Pressed: tint = colors_.pressedColor; break;
        case SelectionState::Selected: tint = colors_.selectedColor; break;
        case SelectionState::Disabled: tint = colors_.disabledColor; break;
    }
    // The multiplier scales alpha as well, and nothing is clamped here: a disabled alpha of 0.502
    // with a multiplier of 2 becomes 1.004.
    const float m = colors_.colorMultiplier;
    targetColor_ = Color{tint.r * m, tint.g * m, tint.b * m, tint.a * m};
    tintDuration_ = instant ? 0 : colors_.fadeDuration;
}

void Selectable::EvaluateAndTransition() {
    // The callers have already updated their flag, so events that arrive while the control is not
    // interactable are still remembered and count once it becomes interactable again.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    isPointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    EvaluateAndTransition();
}

// Bypasses EvaluateAndTransition, which would return early for a control that starts out not
// interactable and leave the Disabled tint unset.
void Selectable::OnEnable() { DoStateTransition(CurrentSelectionState(), true); }

void Selectable::OnDisable() {
    // Clears the state without a transition, as the toolkit does: the tint returns to white at once.
    isPointerDown_ = false;
    isPointerInside_ = false;
    hasSelection_ = false;
    targetColor_ = Color{1, 1, 1, 1};
    tintDuration_ = 0;
}

}  // namespace Platform::Engine
