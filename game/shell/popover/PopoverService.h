#pragma once

#include <functional>

#include "framework/context/Hooks.h"
#include "platform/engine/ObjectRef.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Lanmere::Tandrel::View { class Viewer; }
namespace Platform::Engine { class Canvas; }

namespace Game {

class BackgroundAnimationService;
class ColorProvider;
class PopoverPopupView;
class SoundManager;
struct CompleteLevelEvent;
struct PopoverPopupModel;
struct ShowPopoverPopupEvent;

// Shows the scene's popovers, one at a time: a new request first destroys the open popover (its
// close callback runs), then copies the view template onto the canvas and builds it with the remote
// closing times and the themed colours (an all-zero colour of the request stands for the theme's).
// A permanent popover takes the largest float as every time, so only a new request or a level
// completion closes it. A request's custom canvas becomes the canvas of later requests too, until it
// is destroyed: then the scene's canvas (its viewer's) takes over again. A level completion closes
// the open popover with its closing animation. A failing close callback is reported and the
// popover is still destroyed.
//
// A plain eager service of the menu's and the game's UI scene context, built with the popover view
// template (not owned; it outlives the service). Main thread only.
class PopoverService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    explicit PopoverService(const PopoverPopupView* popoverTemplate) : template_(popoverTemplate) {}

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

    void OnShowPopoverPopup(const ShowPopoverPopupEvent& event);
    void OnLevelCompleted(const CompleteLevelEvent& event);
    void ForceCloseAll();
    PopoverPopupModel GetModel(const ShowPopoverPopupEvent& event);
    void DestroyPopup(PopoverPopupView& view);

    // The open popover, or none.
    PopoverPopupView* OpenPopup() const { return _openPopup.Get(); }

private:
    // The canvas new popovers go on: the remembered custom canvas while it lives, else the scene's.
    Platform::Engine::Canvas* Canvas() const;

    const PopoverPopupView* template_;
    Lanmere::Tandrel::View::Viewer* viewer_ = nullptr;
    ColorProvider* _colorProvider = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    SoundManager* _soundManager = nullptr;
    Platform::Engine::ObjectRef<Platform::Engine::Canvas> customCanvas_;
    float _minTimeTapToClosePopover = 0.0f;
    float _maxTimeTapToClosePopover = 0.0f;
    float _minTimeToCloseSimplePopover = 0.0f;
    float _maxTimeToCloseSimplePopover = 0.0f;
    std::function<void()> _onCloseCallback;
    Platform::Engine::ObjectRef<PopoverPopupView> _openPopup;
};

}  // namespace Game
