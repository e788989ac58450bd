/*
 * Gathers the service calls a view controller needs, so that the controller can work through plain
 * functions and pointers. The Inject methods fill optional services, and the later calls check for
 * null and skip a service that is absent. Feedback, analytics, fade and banner calls go to those
 * services, while the remaining helpers act on the view, operator or stream passed in. Injection
 * therefore has to come first, or the calls that use a service have no effect.
 */
#include "game/ui/popups/ViewControllerServices.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "framework/streams/Stream.h"
#include "framework/views/ViewOperator.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/sorting/SortingLayerType.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/colors/ColorType.h"
#include "game/ui/fade/FadeProvider.h"
#include "game/ui/popups/AnimationPresetsModel.h"
#include "game/ui/popups/BaseView.h"
#include "game/ui/popups/IBannerController.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/popups/PopupBackKey.h"
#include "game/ui/popups/ViewCanvasOrder.h"
#include "game/ui/popups/ViewType.h"

namespace Game {

void ViewControllerServices::InjectFeedback(Lanmere::Tandrel::Injector& in) {
    in(_soundManager, false);
    in(_hapticProvider, false);
}

// Includes the feedback services, so a caller needs either this or InjectFeedback alone. The
// analytics dispatcher and the back key are not part of it and have their own calls.
void ViewControllerServices::InjectViewServices(Lanmere::Tandrel::Injector& in) {
    InjectFeedback(in);
    in(fadeProvider, false);
    in(_bannerController, false);
    ViewCanvasOrder::InjectHelper(in, canvasOrderHelper);
    in(streamer, false);
}

void ViewControllerServices::InjectAnalytics(Lanmere::Tandrel::Injector& in) {
    in(analyticsEventDispatcher, false);
}

void ViewControllerServices::InjectBackKey(Lanmere::Tandrel::Injector& in, PopupBackKey*& backKey) {
    in(backKey, false);
}

void ViewControllerServices::TakeBackKey(PopupBackKey* backKey, Platform::Engine::ObjectRef<BaseView>& held,
                                         BaseView* view) {
    // Releasing first means that at most one view per held reference is registered: taking B while
    // A is held removes A, then adds B. Passing a null view amounts to a plain release.
    ReleaseBackKey(backKey, held);
    held = view;
    if (backKey != nullptr && held != nullptr) backKey->Add(*held);
}

void ViewControllerServices::ReleaseBackKey(PopupBackKey* backKey, Platform::Engine::ObjectRef<BaseView>& held) {
    if (backKey != nullptr && held != nullptr) backKey->Remove(*held);
    // Cleared even without a back key service, so the reference never outlasts the release.
    held = nullptr;
}

void ViewControllerServices::PlayButtonPressFeedback() const {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void ViewControllerServices::PlayButtonReleaseFeedback() const {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void ViewControllerServices::SendPopupOpen(AnalyticsPopupType type) const {
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->PopupOpenEvent(type);
}

ColorType ViewControllerServices::DefaultFadeColorType() { return ColorType::FadePanel; }

ViewType ViewControllerServices::PopupViewType() { return ViewType::Popup; }

SortingLayerType ViewControllerServices::PopupSortingLayerType() { return SortingLayerType::Popup; }

// Appends the listener to the event of the chosen phase, next to those already there. The switch
// has no default, so a phase added to the enum needs its own case here or its listener is dropped
// silently.
void ViewControllerServices::Follow(Lanmere::Tandrel::View::ViewOperator& op, OperatorPhase phase,
                                    Lanmere::Tandrel::Listener<void()> listener) {
    switch (phase) {
        case OperatorPhase::StartedOpening:
            op.OnStartedOpening += std::move(listener);
            break;
        case OperatorPhase::CompletedOpening:
            op.OnCompletedOpening += std::move(listener);
            break;
        case OperatorPhase::StartedClosing:
            op.OnStartedClosing += std::move(listener);
            break;
        case OperatorPhase::CompletedClosing:
            op.OnCompletedClosing += std::move(listener);
            break;
    }
}

void ViewControllerServices::SetDurations(Lanmere::Tandrel::View::ViewOperator& op, float openingDuration,
                                          float closingDuration) {
    op.OpeningDuration = openingDuration;
    op.ClosingDuration = closingDuration;
}

FadeViewController* ViewControllerServices::RequestFadeFor(BaseView& view, const void* requester,
                                                           ColorType color) const {
    // Null is a normal result for the caller: DismissFadeOf accepts it and does nothing.
    if (fadeProvider == nullptr) return nullptr;
    return fadeProvider->RequestFade(view, requester, 0, color);
}

void ViewControllerServices::DismissFadeOf(FadeViewController* fade) const {
    if (fadeProvider != nullptr && fade != nullptr) fadeProvider->DismissFade(fade);
}

void ViewControllerServices::LowerBanner() {
    // The address of the member identifies this object as the requester, so RaiseBanner must pass
    // the same address to withdraw the same request. Its value plays no part here.
    if (_bannerController != nullptr) _bannerController->LowerBanner(&_bannerBlocker);
}

void ViewControllerServices::RaiseBanner() {
    if (_bannerController != nullptr) _bannerController->RaiseBanner(&_bannerBlocker);
}

void ViewControllerServices::EndStream(Lanmere::Tandrel::Stream*& held) {
    // The caller's pointer is emptied before End runs, so code that End triggers and that comes
    // back here with the same pointer finds null and cannot end the stream twice. A stream already
    // finished is only let go.
    Lanmere::Tandrel::Stream* step = std::exchange(held, nullptr);
    if (step != nullptr && step->State != Lanmere::Tandrel::StreamState::Finished) step->End();
}

// Gives null for a component that is not a BaseView as well as for a null one; the helpers below
// that take a view pointer accept that result.
BaseView* ViewControllerServices::AsBaseView(Platform::Engine::Component* view) {
    return dynamic_cast<BaseView*>(view);
}

void ViewControllerServices::SetPanelShown(BaseView* view, bool shown) {
    if (view != nullptr) view->SetPanelStatus(shown);
}

void ViewControllerServices::SetViewSortingLayer(BaseView* view, const SortingLayerData& data,
                                                 const std::string& layerName) {
    if (view != nullptr) view->SetSortingLayerData(data, layerName);
}

float ViewControllerServices::ClosingDuration(const BaseView* view) {
    // The length comes from the view's out preset; without a view it is 0, so nothing is waited
    // for.
    return view != nullptr ? view->GetAnimationPresets().OutPopupAnimationPreset.duration : 0.0f;
}

void ViewControllerServices::LendFade(BaseView& view, FadeViewController* fade,
                                      Lanmere::Tandrel::Listener<void()> close, bool animated) {
    view.SetFade(fade, BaseView::Action(close), animated);
}

// Lends the fade with an empty close action, for a view that is not to be closed through it; the
// other overload passes the close listener along.
void ViewControllerServices::LendFade(BaseView& view, FadeViewController* fade, bool animated) {
    view.SetFade(fade, BaseView::Action(), animated);
}

void ViewControllerServices::SetViewCloseButton(BaseView& view, Lanmere::Tandrel::Listener<void()> close,
                                                Lanmere::Tandrel::Listener<void()> press,
                                                Lanmere::Tandrel::Listener<void()> release) {
    view.SetCloseButton(BaseView::Action(close), BaseView::Action(press), BaseView::Action(release));
}

void ViewControllerServices::OpenAndAnimate(BaseView* view, float existingPanelFadeOutDuration) {
    if (view == nullptr) return;
    // The view is opened before its animation starts, so the animation works on a view that is
    // already open.
    view->OpenView();
    view->AnimatePopupOpening(existingPanelFadeOutDuration);
}

void ViewControllerServices::CloseViewPanel(BaseView* view) {
    if (view != nullptr) view->CloseView();
}

// Only switches the button on; there is no counterpart here that switches it off.
void ViewControllerServices::ActivateViewFadeButton(BaseView* view) {
    if (view != nullptr) view->ActivateFadeButton(true);
}

void ViewControllerServices::SetViewCloseButtonStatus(BaseView* view, bool enabled) {
    if (view != nullptr) view->SetCloseButtonStatus(enabled);
}

}  // namespace Game
