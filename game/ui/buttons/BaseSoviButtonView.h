#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/Listener.h"

namespace Lanmere::Tandrel::View {
class Button;
}
namespace Platform::Engine {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class Routine;
struct Vector2;
}  // namespace Platform::Engine
namespace Platform::Tween { class Sequence; }

namespace Game {

struct BaseButtonModel;
struct VFXConfig;

// The component under every tappable button of the game, on top of the framework button (which
// raises pointer down and up whatever its state, and a click only while active and interactable).
// It runs the model's press, release and click listeners through safe invocation only while the
// button is interactable; it guards a click (unless the family allows repeated clicks, or the view
// is not active and enabled) by making the button non-interactable for the multi-click wait (1.5 s
// unless overridden) and interactable again afterwards, whatever happened to it meanwhile, so the
// click itself already runs non-interactable and every tap during the wait is dropped. Families
// with the ripple play one at the touch point on pointer down. The click action can be swapped for
// another (no guard, no interactable test by the view) and restored.
//
// A view is wired once: SetButtonActions called again (an owner that initialises its button at
// every level) takes the new model's actions and ripple colour but adds none of its handlers a
// second time, so each listener still runs once per event. The guard is a routine of this
// component: deactivating the view ends it and leaves the button non-interactable. Deactivating also completes the last ripple
// at once (earlier ones finish on their own).
//
// The parts are set by the view's template and point into its own hierarchy (copies remap them);
// the effect catalogue and the camera come from the model and are not owned. Main thread only.
class BaseSoviButtonView : public Platform::Engine::Component {
public:
    using Action = Platform::ListenerList<void()>;
    using Listener = Platform::Listener<void()>;

    static constexpr float MULTI_CLICK_WAIT = 1.5f;
    // Most families paint backgroundImage with the background colour at alpha 1/255.
    static constexpr float BACKGROUND_IMAGE_ALPHA_255 = 1.0f;

    // Whether the size follows the size type (read by the icon family's sizing).
    virtual bool SizeChangeEnabled() const = 0;
    // Whether pointer down plays a ripple.
    virtual bool RippleAnimationEnabled() const = 0;
    // Whether clicks go unguarded.
    virtual bool MultiClickEnabled() const = 0;
    // The owner's one entry: the family takes its model, wires its actions, sets texts, sizes, states.
    virtual void InitializeButton(const BaseButtonModel& model) = 0;
    // Keeps the model's three actions, takes the effect catalogue (and the camera when the ripple
    // is on), adds the view's click, press and release handlers to the framework button's lists
    // and, with the ripple, one more pointer-down listener that plays it in the model's colour;
    // handlers already on the lists (a second wiring) stay where they are and are not added again.
    virtual void SetButtonActions(const BaseButtonModel& model);
    // One ripple at a point of backGroundRectTransform's local space, unless the button is not
    // interactable; replaces the kept sequence without stopping the previous one.
    virtual void RippleAnimation(Platform::Engine::Vector2 localPosition, Platform::Engine::Color rippleColor);

    // The framework button's interactable flag; nothing without a button.
    void SetInteractable(bool interactable);
    void EnableButton() { SetInteractable(true); }
    void DisableButton() { SetInteractable(false); }

    // Until restored, a click runs `action` instead of the view's handler: no interactable test by
    // the view, no guard, no click listener of the model.
    void OverrideButtonClickAction(const Listener& action);
    void RestoreClickAction();
    // `action` runs on every click the framework button raises, after the listeners added before
    // it, outside the guard.
    void AddButtonClickAction(const Listener& action);
    // The guard waits `seconds` from now on.
    void OverrideMultipleClickWait(float seconds) { _multiClickWait = seconds; }
    float MultipleClickWait() const { return _multiClickWait; }

    // For owners that recolour the button directly; each image only when present: backgroundImage
    // the background colour at alpha 1/255, backgroundColorImage the background colour, iconImage
    // the icon colour.
    void SetButtonColors(Platform::Engine::Color backgroundColor, Platform::Engine::Color iconColor);
    // The pointer's current screen position (the first touch, else the mouse) in the local space of
    // backGroundRectTransform, through mainCamera; the origin without that rectangle.
    Platform::Engine::Vector2 GetLocalClickPosition() const;

    float Width() const;
    float Height() const;
    Platform::Engine::Vector2 LocalPosition() const;
    Lanmere::Tandrel::View::Button* Button() const { return button; }
    Platform::Engine::RectTransform* SelfRectTransform() const { return selfRectTransform; }
    Platform::Engine::CanvasGroup* SelfCanvasGroup() const { return selfCanvasGroup; }
    // The framework button's interactable state (its interactable condition included); false
    // without a button.
    bool ButtonInteractable() const;
    // The sequence of the last ripple started (empty before the first).
    const Platform::Tween::Sequence& ActiveRippleSequence() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Lanmere::Tandrel::View::Button* button = nullptr;
    Platform::Engine::Image* backgroundImage = nullptr;        // parent of the ripple effect
    Platform::Engine::Image* backgroundColorImage = nullptr;   // the visible background fill
    Platform::Engine::Image* iconImage = nullptr;              // absent in pure text buttons
    Platform::Engine::RectTransform* selfRectTransform = nullptr;
    Platform::Engine::RectTransform* backGroundRectTransform = nullptr;   // where touches are measured
    Platform::Engine::CanvasGroup* selfCanvasGroup = nullptr;
    VFXConfig* vfxConfig = nullptr;
    Platform::Engine::Camera* mainCamera = nullptr;

protected:
    BaseSoviButtonView() = default;
    BaseSoviButtonView(const BaseSoviButtonView& other) = default;

    void OnDisable() override;

    Action _onPress;
    Action _onRelease;
    Action _onClick;
    Listener _overriddenOnClick;
    // Shared by a copy until either starts a ripple of its own, as the sequence handle itself is.
    std::shared_ptr<Platform::Tween::Sequence> _activeRippleSequence;
    Platform::Engine::Color _rippleColor{1, 1, 1, 0.1f};   // of the last model wired

private:
    void OnButtonClick();
    void OnButtonPress();
    void OnButtonRelease();
    void OnRipplePress();
    Platform::Engine::Routine MultiClickGuard();
    Listener ClickHandler();

    float _multiClickWait = MULTI_CLICK_WAIT;
};

}  // namespace Game
