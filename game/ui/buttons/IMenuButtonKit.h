#pragma once

#include <cstdint>
#include <string>

namespace Platform::Engine {
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class BaseButtonController;
class BaseDoubleIconButtonView;
class BaseEventButtonController;
class BaseSoviButtonView;
struct BaseBadgeButtonModel;
struct BaseButtonModel;
struct ButtonBadgeViewData;
struct ButtonLockParameters;
struct ButtonLockViewModel;
struct DailyLevelButtonColorData;
enum class ButtonLockType;

// The two columns of the menu's feature buttons.
enum class MenuColumn { Left, Right };

// What every menu feature button shares, as the menu's button hub offers it to the buttons' set-up:
// the parts of a model common to all of them, the locks, the columns, the one-shot introductions and
// popovers, and the menu's own hide, input block and scene load.
class IMenuButtonKit {
public:
    virtual ~IMenuButtonKit() = default;

    // Press (sound and a light haptic) and release sound and the shared ripple data.
    virtual void FillButtonModel(BaseButtonModel& model) const = 0;
    // FillButtonModel's, the shared colours, the default badge, and whether the language is English.
    virtual void FillFeatureModel(BaseBadgeButtonModel& model) const = 0;
    virtual DailyLevelButtonColorData ButtonColorData() const = 0;
    // The default badge: "!" unless a text is given.
    virtual ButtonBadgeViewData DefaultBadgeViewData(const std::string& text = "") const = 0;
    // A lock of that state whose locked tap tells the level the button opens at, by its rectangle.
    virtual ButtonLockViewModel LockViewModel(ButtonLockType type, std::int32_t minLevel,
                                              Platform::Engine::RectTransform* rect) = 0;
    virtual const ButtonLockParameters& LockParameters() const = 0;
    // The delay before the buttons' progress animations (longer after the daily screen).
    virtual float ProgressAnimationDelay() const = 0;
    virtual std::int32_t PlayerLevel() const = 0;

    // The button takes part in its column's placement at this set-up.
    virtual void EnterColumn(MenuColumn column, BaseEventButtonController* button) = 0;

    // A new button's one-shot introduction: input blocked 2.5 s, the view's intro animation, then its
    // popover (the text of the key) at the x offset.
    virtual void PlayButtonIntro(BaseDoubleIconButtonView& view, const char* popoverKey, float xOffset) = 0;
    // The text of the key as a popover at the target, 0.4 s from now.
    virtual void ShowDelayedPopover(const char* key, Platform::Engine::RectTransform* target, float xOffset,
                                    float yOffset) = 0;
    // The input blocked for that long, the hub the requester.
    virtual void BlockInput(float seconds) = 0;

    // The menu vanishes at once (FadeUIEvent 1 -> 0 in no time) and its buttons stop taking touches.
    virtual void HideMenu() = 0;
    virtual void ButtonPressed() = 0;
    virtual void ButtonReleased() = 0;
    // A tap that answers a button tutorial: the opening chain stops waiting for its completion.
    virtual void StopWaitingForTutorial() = 0;
    // The game scene, from within the next frame.
    virtual void LoadGameScene() = 0;
};

// Small questions about a button's view, shared by the menu's buttons.
namespace MenuButtonViews {

// Whether the controller has a view whose object is active; shows or hides that object.
bool Active(const BaseButtonController* controller);
void SetActive(const BaseButtonController* controller, bool active);
// Shows or hides the badge of a view that has one.
void SetBadge(const BaseButtonController* controller, bool active);
// The view's rectangle, null without one.
Platform::Engine::RectTransform* RectOf(const BaseButtonController* controller);
BaseSoviButtonView* ViewOf(const BaseButtonController* controller);
// The controller's button takes touches or stops taking them; nothing without a controller.
void SetInteractable(BaseButtonController* controller, bool interactable);

// The controller's view as that view type, null when it is another.
template <class TView>
TView* ViewAs(const BaseButtonController* controller) {
    return dynamic_cast<TView*>(ViewOf(controller));
}

}  // namespace MenuButtonViews

}  // namespace Game
