/*
 * Turns a popover request into one live view and takes care of its end. The request event closes
 * what is open, picks the canvas, copies the template and builds the view from the model that
 * GetModel fills. Closing goes through DestroyPopup, whether a new request forces it or the view
 * calls the close action in its model. _openPopup and _onCloseCallback belong together: both
 * describe the current popover and are cleared together.
 */
#include "game/shell/popover/PopoverService.h"

#include <limits>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/views/Viewer.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/parameters/PopoverParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/PopoverPopupView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::Color;

// An all-zero colour stands for the theme's.
Color OrTheme(Color color, Color theme) {
    // The squared sum allows for tiny rounding instead of asking for exact zeros. Opaque black (0,
    // 0, 0, 1) sums to 1 and is kept, while (0, 0, 0, 0) takes the theme's colour, so a request
    // cannot ask for a fully transparent black.
    const float squares = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    return squares < 1e-10f ? theme : color;
}

}  // namespace

void PopoverService::Inject(Lanmere::Tandrel::Injector& in) {
    in(viewer_);
    in(_colorProvider);
    in(_backgroundAnimationService);
    in(_soundManager);
}

void PopoverService::Initialize() {
    FollowEvent<ShowPopoverPopupEvent>(this,
                                       TANDREL_LISTENER(this, &PopoverService::OnShowPopoverPopup), 0);
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &PopoverService::OnLevelCompleted), 0);
    // The times are read once, here; a later fetch does not change them. Without the record they
    // stay 0.
    if (const auto parameters = RemoteConfigController::GetPopoverParameters()) {
        _minTimeTapToClosePopover = parameters->minTimeTapToClosePopover;
        _maxTimeTapToClosePopover = parameters->maxTimeTapToClosePopover;
        _minTimeToCloseSimplePopover = parameters->minTimeSimplePopover;
        _maxTimeToCloseSimplePopover = parameters->maxTimeSimplePopover;
    }
}

// Only stops listening. A popover that is still open stays open and keeps its close action, which
// points back to this service.
void PopoverService::Dismiss() {
    UnfollowEvent<ShowPopoverPopupEvent>(this,
                                         TANDREL_LISTENER(this, &PopoverService::OnShowPopoverPopup));
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &PopoverService::OnLevelCompleted));
}

void PopoverService::OnShowPopoverPopup(const ShowPopoverPopupEvent& event) {
    // Has to come before GetModel, which overwrites _onCloseCallback: closing afterwards would run
    // the new request's callback for the old popover.
    ForceCloseAll();
    // Set before Canvas() is asked, here and in GetModel, so that the view's parent and the
    // model's TargetCanvas agree.
    if (event.customCanvas != nullptr) customCanvas_ = event.customCanvas;
    Platform::Engine::Canvas* canvas = Canvas();
    Platform::Engine::GameObject* parent = canvas != nullptr ? &canvas->GetGameObject() : nullptr;
    PopoverPopupView& view = Platform::Engine::GameObject::Instantiate(*template_, parent);
    // Recorded before the view is built, so that a close during Initialize is already recognised
    // as the open popover's.
    _openPopup = &view;
    view.Initialize(GetModel(event));
}

PopoverPopupModel PopoverService::GetModel(const ShowPopoverPopupEvent& event) {
    PopoverPopupModel model;
    // The theme's dark panel with its light text, a pair the palette keeps legible, so that the
    // message reads over any sky.
    model.TextColor = OrTheme(event.textColor, _colorProvider->GetColor(ColorType::DarkOnPrimary, Alpha::Alpha100));
    model.TapToSkipTextColor = OrTheme(event.tapToSkipColor, _colorProvider->GetColor(ColorType::DarkOnPrimary, Alpha::Alpha80));
    model.PanelColor = OrTheme(event.panelColor, _colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha90));
    // GetModel is more than a conversion: it replaces the stored close callback, so call it only
    // for the popover that is about to open.
    _onCloseCallback = event.onCloseAction;
    model.Message = event.message;
    model.TapToSkipText = event.hasTapToSkip ? Lanmere::Corvane::Tools::Localization::GetText("TapToSkipText") : std::string();
    model.TargetRect = event.targetRect;
    model.Margin = event.margin;
    model.Offset = {event.xOffset, event.yOffset};
    if (event.isPermanent) {
        // Neither closes by itself nor takes a tap.
        constexpr float never = std::numeric_limits<float>::max();
        model.MinTapToClosePopoverTime = model.MaxTapToClosePopoverTime = never;
        model.MinSimplePopoverTime = model.MaxSimplePopoverTime = never;
    } else {
        model.MinTapToClosePopoverTime = _minTimeTapToClosePopover;
        model.MaxTapToClosePopoverTime = _maxTimeTapToClosePopover;
        model.MinSimplePopoverTime = _minTimeToCloseSimplePopover;
        model.MaxSimplePopoverTime = _maxTimeToCloseSimplePopover;
    }
    // Captures this, so the service must outlive a view that can still call its close action.
    model.OnCloseAction = [this](PopoverPopupView& view) { DestroyPopup(view); };
    SoundManager* sound = _soundManager;
    model.OpeningSound = [sound] { sound->PlayTutorialPopover(); };
    model.TargetCanvas = Canvas();
    model.BackgroundAnimationService = _backgroundAnimationService;
    return model;
}

void PopoverService::OnLevelCompleted(const CompleteLevelEvent& /*event*/) {
    // _openPopup is not cleared here; that is left to DestroyPopup, which the view holds as its
    // OnCloseAction.
    if (PopoverPopupView* open = _openPopup.Get()) open->ForceClose(false);
}

void PopoverService::ForceCloseAll() {
    if (PopoverPopupView* open = _openPopup.Get()) DestroyPopup(*open);
}

void PopoverService::DestroyPopup(PopoverPopupView& view) {
    // Decided before Destroy, since the reference may no longer yield the view afterwards.
    const bool isOpen = &view == _openPopup.Get();
    Platform::Engine::GameObject::Destroy(view.GetGameObject());
    if (!isOpen) return;  // a popover already replaced has no callback left
    // Forgotten before its callback runs, so that a callback that asks for the next popover sees
    // none open; the callback runs once, and a throwing one does not stop the close.
    _openPopup.Reset();
    if (auto callback = std::exchange(_onCloseCallback, {})) {
        Lanmere::Tandrel::Tools::SafeInvoke(Lanmere::Tandrel::ListenerList<void()>(
            Lanmere::Tandrel::Listener<void()>::FromCallable(std::move(callback), "OnCloseCallback")));
    }
}

// Null when there is neither a live custom canvas nor a viewer; the popover is then created
// without a parent.
Platform::Engine::Canvas* PopoverService::Canvas() const {
    if (Platform::Engine::Canvas* custom = customCanvas_.Get()) return custom;
    return viewer_ != nullptr ? &viewer_->canvas() : nullptr;
}

}  // namespace Game
