/*
 * Turns the selectable's input and state changes into listener events. Pointer and selection
 * handlers let the base class act first and then raise their event, while clicks and submits meet
 * in Press, which checks that the button may be used. DoStateTransition mirrors the base's visual
 * state in _currentState, the value later changes are compared with, and Start sets its first
 * value without an event.
 */
#include "framework/ui/Button.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "platform/engine/Application.h"

namespace Lanmere::Tandrel::View {
namespace {

// Button::State is the selectable's state under the button's own name, converted by number.
constexpr bool SameStateNumber(Button::State state, Platform::Engine::SelectionState selection) {
    return static_cast<int>(state) == static_cast<int>(selection);
}
// DoStateTransition and Start cast between the two enums by number, so a renumbering on either
// side stops the build here instead of announcing wrong states.
static_assert(SameStateNumber(Button::State::Normal, Platform::Engine::SelectionState::Normal));
static_assert(SameStateNumber(Button::State::Highlighted, Platform::Engine::SelectionState::Highlighted));
static_assert(SameStateNumber(Button::State::Pressed, Platform::Engine::SelectionState::Pressed));
static_assert(SameStateNumber(Button::State::Selected, Platform::Engine::SelectionState::Selected));
static_assert(SameStateNumber(Button::State::Disabled, Platform::Engine::SelectionState::Disabled));

}  // namespace

// The events and the interactable condition are left out of this list and so start empty. A new
// setting has to be added here by hand, or copies get its default.
Button::Button(const Button& other)
    : Cloneable<Button, Platform::Engine::Selectable>(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      _currentState(other._currentState) {}

// The interactable condition is not an event and stays set.
void Button::ResetAllListeners() {
    ButtonClickEvent = {};
    PointerDownEvent = {};
    PointerUpEvent = {};
    PointerEnterEvent = {};
    PointerExitEvent = {};
    SelectEvent = {};
    DeselectEvent = {};
    ButtonStateChangedEvent = {};
}

bool Button::IsInteractable() const {
    // The toolkit's flag is tested first, so the owner's condition can only narrow it, never
    // override it.
    if (!Selectable::IsInteractable()) return false;
    return !_interactableFunc || _interactableFunc();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Tools::SafeInvoke(ButtonClickEvent);
}

void Button::OnPointerDown(const Platform::Engine::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    Tools::SafeInvoke(PointerDownEvent);
}

void Button::OnPointerUp(const Platform::Engine::PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    Tools::SafeInvoke(PointerUpEvent);
}

void Button::OnPointerEnter(const Platform::Engine::PointerEventData& eventData) {
    Selectable::OnPointerEnter(eventData);
    Tools::SafeInvoke(PointerEnterEvent);
}

void Button::OnPointerExit(const Platform::Engine::PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    Tools::SafeInvoke(PointerExitEvent);
}

void Button::OnSelect() {
    Selectable::OnSelect();
    Tools::SafeInvoke(SelectEvent);
}

void Button::OnDeselect() {
    Selectable::OnDeselect();
    Tools::SafeInvoke(DeselectEvent);
}

void Button::OnPointerClick(const Platform::Engine::PointerEventData& eventData) {
    if (eventData.button != Platform::Engine::PointerButton::Left) return;
    Press();
}

void Button::OnSubmit() {
    Press();
    // Tested again because a click listener run by Press may have disabled or deactivated the
    // button; the owner's condition can therefore run twice per submit.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(Platform::Engine::SelectionState::Pressed, false);
    StartRoutine(OnFinishSubmit());
}

// With a fade of 0.1 s and frames of 0.04 s, elapsedTime goes 0.04, 0.08, 0.12, so Pressed stays
// for three frame waits. A fade of 0 skips the loop.
Platform::Engine::Routine Button::OnFinishSubmit() {
    const float fadeTime = Colors().fadeDuration;
    float elapsedTime = 0;
    while (elapsedTime < fadeTime) {
        elapsedTime += static_cast<float>(Platform::Engine::Application::Current().UnscaledDeltaTime());
        co_await Platform::Engine::NextFrame{};
    }
    // The state is read after the wait, so a change made meanwhile, such as disabling the button,
    // is what gets shown.
    DoStateTransition(CurrentSelectionState(), false);
}

void Button::DoStateTransition(Platform::Engine::SelectionState state, bool instant) {
    Selectable::DoStateTransition(state, instant);
    const auto next = static_cast<State>(state);
    if (next == _currentState) return;
    // Stored before the event, so a listener calling CurrentState gets the new state. A repeated
    // state has already returned above and raises nothing.
    _currentState = next;
    Tools::SafeInvoke(ButtonStateChangedEvent, next);
}

void Button::Start() { _currentState = static_cast<State>(CurrentSelectionState()); }

}  // namespace Lanmere::Tandrel::View
