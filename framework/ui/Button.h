#pragma once

#include <cstdint>
#include <functional>

#include "framework/listeners/Listener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/Selectable.h"

namespace Lanmere::Tandrel::View {

// The framework's clickable control: the toolkit's selectable control (interactable flag,
// selection states and their visual transitions) that raises plain events for clicks, pointer
// activity and selection, and announces every change of its visual state. Its owner may add a
// condition for being interactable (asked only while the toolkit's flag is on). A click with the
// primary button, or a submit, presses it: ButtonClickEvent when it is active and interactable. A
// submit also shows Pressed for the colour fade's duration in unscaled time, then the current state
// again. Pointer and selection events are raised whatever the button and the interactable state.
// Every event goes through safe invocation. A copy (Instantiate) keeps the settings, not the
// listeners or the condition. Main thread only.
class Button : public Platform::Engine::Cloneable<Button, Platform::Engine::Selectable>,
               public Platform::Engine::IPointerClickHandler,
               public Platform::Engine::ISubmitHandler {
public:
    enum class State : std::int32_t {
        Normal = 0,
        Highlighted = 1,
        Pressed = 2,
        Selected = 3,
        Disabled = 4,
    };

    Button() = default;
    Button(const Button& other);

    ListenerList<void()> ButtonClickEvent;
    ListenerList<void()> PointerDownEvent;
    ListenerList<void()> PointerUpEvent;
    ListenerList<void()> PointerEnterEvent;
    ListenerList<void()> PointerExitEvent;
    ListenerList<void()> SelectEvent;
    ListenerList<void()> DeselectEvent;
    ListenerList<void(State)> ButtonStateChangedEvent;
    // Empties all eight events.
    void ResetAllListeners();

    // The interactable test; setting writes the toolkit's flag.
    bool Interactable() const { return IsInteractable(); }
    // Sets or replaces the condition; an empty function removes it.
    void SetInteractableChecker(std::function<bool()> interactableFunc) { _interactableFunc = std::move(interactableFunc); }
    bool IsInteractable() const override;

    void Press();
    State CurrentState() const { return _currentState; }

    void OnPointerDown(const Platform::Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Platform::Engine::PointerEventData& eventData) override;
    void OnPointerEnter(const Platform::Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Platform::Engine::PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(const Platform::Engine::PointerEventData& eventData) override;
    void OnSubmit() override;

protected:
    void DoStateTransition(Platform::Engine::SelectionState state, bool instant) override;
    void Start() override;

private:
    Platform::Engine::Routine OnFinishSubmit();

    std::function<bool()> _interactableFunc;
    State _currentState = State::Normal;
};

}  // namespace Lanmere::Tandrel::View
