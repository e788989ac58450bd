#pragma once

#include <string>

#include "game/tutorial/BaseTutorialController.h"
#include "game/tutorial/ButtonTutorialData.h"

namespace Platform::Engine {
class Canvas;
class RectTransform;
class Routine;
}  // namespace Platform::Engine

namespace Game {

class BaseButtonTutorialViewController;
class BaseDoubleIconButtonView;
class ColorProvider;
class InputBlockerService;
class MenuUIController;
class MonoActionService;
class PlayButtonView;
class SoundManager;
struct ForceOpenHandledEvent;
template <class TController>
class ButtonTutorialViewController;

// The one-shot introduction of a menu feature's button, once the menu has faded in and its
// force-opened popups are handled (ForceOpenHandledEvent with InProgress false; an event with
// InProgress true changes nothing). Each tutorial tests its feature then: when it is on, the button
// is shown and frozen (not interactable, lifted above the tutorial's fade on a canvas of its own that
// takes touches) and the view is queued on the menu's opening stream, where the orb flies to the
// button and reveals it; when it is off, the tutorial stops following for the rest of the menu's
// life (a member may keep following instead, see OnFeatureOff), so it shows next time.
//
// The orb's end completes the tutorial (its reason followed by "End"): the button is shown,
// recoloured (background LightHighContrastPrimary at Alpha30, unless a member keeps it) and made
// interactable, the view is closed and the lift removed, the menu takes no input for 1.6 s, and the
// popover names the feature at once, `PopoverXOffset()` beside the button, in the dark popover
// colours (text LightMediumContrastPrimary, panel DarkPrimary) or the popover's defaults. The
// tutorials that end there (daily play, daily quest, profile) then send ButtonTutorialCompletedEvent,
// for which the menu's opening waits; the others (botanic, kintsugi, mini-game) asked at the orb's
// start for their button to be highlighted at the end of that frame, and the menu stops waiting
// when the player taps it. Registered in the menu's button context while not done, built with the
// button it explains (kept only when it is of the tutorial's button type). Main thread only.
class BaseButtonTutorialController : public BaseTutorialController {
public:
    static constexpr float INPUT_BLOCK_SECONDS = 1.6f;
    static constexpr float POPOVER_X_OFFSET = 145.0f;

    explicit BaseButtonTutorialController(BaseDoubleIconButtonView* buttonView) : _buttonView(buttonView) {}

    void Inject(Lanmere::Tandrel::Injector& in);

    int canvasOrder() const override { return 1000; }

    // The record of one play; its completion is OnComplete.
    ButtonTutorialData GetTutorialData();
    // The orb's end: completes the tutorial while it is active.
    void OnComplete();
    // Sends the highlight of the button at the end of the current frame.
    void RequestHighlightCallback();

    BaseDoubleIconButtonView* ButtonView() const { return _buttonView; }

    // What tells this tutorial apart (its table row).
    virtual const char* PopoverKey() const = 0;
    virtual float PopoverXOffset() const { return POPOVER_X_OFFSET; }
    // Text LightMediumContrastPrimary on a DarkPrimary panel; else the popover's own colours.
    virtual bool UsesDarkPopover() const = 0;
    virtual bool SendsCompletion() const = 0;
    // Follows ForceOpenHandledEvent only while its item is 0, read when it starts following.
    virtual bool FollowsOnlyWhileNotDone() const { return true; }
    // The tutorial's fade (daily play, daily quest, profile); the others end on the highlighter's.
    virtual bool HasFade() const = 0;

protected:
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnPlayTutorial() override;
    void OnCompleteTutorial() override;

    // The feature passes its test at the menu's fade-in.
    virtual bool FeatureOn() = 0;
    // A feature that is off: the tutorial stops following.
    virtual void OnFeatureOff() { UnfollowEvents(); }
    // The view controller of the tutorial.
    virtual BaseButtonTutorialViewController* Overlay() const = 0;
    // The button's own SetTutorial (it shows the button, with its lock where it has one).
    virtual void ShowButton() = 0;
    // The first step of a play, before the button is shown.
    virtual void OnStart() {}
    // After the button is shown, before the view is queued.
    virtual void BeforeOpen() {}
    // The first step of the completion.
    virtual void BeforeRestore() {}
    // After the popover, before ButtonTutorialCompletedEvent.
    virtual void AfterPopover() {}
    virtual bool RestoresBackground() const { return true; }
    // Who the highlight is asked for: the button's controller, which the menu's button cancels it
    // with when the player taps it. None: no highlight.
    virtual const void* HighlightRequester() const { return nullptr; }
    // The view's settings of the orb for this tutorial.
    virtual void FillData(ButtonTutorialData& data) const { (void)data; }

    const ColorProvider* Colors() const { return _colorProvider; }

private:
    void OnForceOpenHandled(const ForceOpenHandledEvent& event);
    Platform::Engine::Routine HighlightAtEndOfFrame();
    void ShowPopover();

    BaseDoubleIconButtonView* const _buttonView;
    PlayButtonView* _playButtonView = nullptr;
    MenuUIController* _menuUIController = nullptr;
    const ColorProvider* _colorProvider = nullptr;
    SoundManager* _soundManager = nullptr;
    InputBlockerService* _inputBlockerService = nullptr;
    MonoActionService* _monoActionService = nullptr;
    Platform::Engine::Canvas* _canvas = nullptr;
    bool _following = false;
};

}  // namespace Game
