#pragma once

#include <cstdint>
#include <string>

#include "framework/context/Hooks.h"
#include "framework/listeners/Listener.h"
#include "framework/views/ViewController.h"
#include "game/shell/sorting/SortingLayerData.h"
#include "game/ui/popups/ViewCanvasOrder.h"
#include "game/ui/popups/ViewControllerServices.h"

namespace Lanmere::Tandrel { class Stream; }

namespace Game {

enum class ColorType : std::int32_t;
enum class SortingLayerType : std::int32_t;
enum class ViewType : std::int32_t;

// The common base of every controller that opens and closes a view on screen (popups, full-screen
// views, tutorial overlays, toasts, the praise ribbon), over the framework's view controllers. A
// controller is a service of its scene context and lives as long as it; its view is spawned from
// the view source at each opening and destroyed by it after each close.
//
// Building a view (at once, even when its opening waits in the viewer's queue): the panel hidden,
// the sorting orders read from the layer (view at base + 10, fade at the base), the operator's
// durations (opening OpeningDuration, closing the view's out preset) and events, then OnBuild.
// Opening: a fade panel just under the view at alpha 0 (when hasFade), its button closing the view
// once opening has completed (when HasFadeButton), the close button (when HasCloseButton), the
// view's opening animation and the banner lowered (when HidesBanner); then the view's canvas takes
// its order and the layer's base rises by 100. Closing completed: the panel hidden, the scene-stream
// step held ended, the banner raised, the fade panel returned, its order back to 0 and the layer's
// base lowered by 100 (never below 0); then the view goes back to its source.
//
// Opening on top (OpenView(true, 0)) opens at once above what is open; OpenWithStream, given as the
// scene stream's callback, holds the stream's step until the view has closed, so queued popups open
// one after the other. A controller supports one opening at a time; asking it to open while its
// view is opening or open changes nothing. The injected services belong to the scene or the
// project; the fade panel is lent from open to close. Main thread only.
template <class TView>
class BaseViewController : public Lanmere::Tandrel::View::ViewController<TView>,
                           public Lanmere::Tandrel::IInitializable,
                           public Lanmere::Tandrel::IDismissible,
                           public ViewControllerServices {
    using Base = Lanmere::Tandrel::View::ViewController<TView>;

public:
    void Inject(Lanmere::Tandrel::Injector& in) {
        InjectViewServices(in);
        Base::Inject(in);
    }

    bool affectedByBanner() const override { return false; }
    void Build() override;

    virtual bool HasCloseButton() const = 0;
    virtual bool HasFadeButton() const = 0;
    virtual float OpeningDuration() const = 0;
    virtual Game::ViewType ViewType() const = 0;
    virtual Game::SortingLayerType SortingLayerType() const = 0;
    virtual bool HidesBanner() const = 0;
    virtual ColorType FadeColorType() const { return DefaultFadeColorType(); }

    // Opens at once on top (isOnTop) or through the viewer's queue; controllers pass priority 0.
    void OpenView(bool isOnTop, std::int32_t priority) { this->Open(isOnTop, priority); }
    // The scene stream's callback: holds the step and opens; the step ends when the view has closed.
    void OpenWithStream(Lanmere::Tandrel::Stream& step) {
        stream = &step;
        OpenView(false, 0);
    }
    // The callback for IBaseStreamer::AddToStream and RemoveFromStream (one identity per controller).
    Lanmere::Tandrel::Listener<void(Lanmere::Tandrel::Stream&)> OpenWithStreamCallback() {
        return TANDREL_LISTENER(this, &BaseViewController::OpenWithStream);
    }
    void SetCloseButtonStatus(bool status) { SetViewCloseButtonStatus(View(), status); }
    // The close button's press and release feedback.
    void ButtonPress() { PlayButtonPressFeedback(); }
    void ButtonReleaseRelease() { PlayButtonReleaseFeedback(); }

    // The spawned view as a BaseView, or nullptr.
    BaseView* View() const { return AsBaseView(this->view()); }
    FadeViewController* Fade() const { return fade; }
    const SortingLayerData& GetSortingLayerData() const { return sortingLayerData; }
    Lanmere::Tandrel::Stream* HeldStream() const { return stream; }
    const BannerBlocker& GetBannerBlocker() const { return _bannerBlocker; }

protected:
    virtual void OnBuild() = 0;
    virtual void HandleFade();
    virtual void HandleCloseButton();
    virtual void SetViewOperatorDuration();
    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnStartClose() {}

    void EnableCanvasForPopup();
    void DisableCanvasForPopup();
    void SetFadeOrder() { ViewCanvasOrder::ActivateFade(fade, sortingLayerData.FadeOrder, LayerName()); }
    void RevertFadeCanvas() { ViewCanvasOrder::RevertFade(fade); }
    virtual void SetViewOperator();
    // The view's fade button takes taps from now on.
    void ActivateFadeButton() { ActivateViewFadeButton(View()); }
    // Ends the held scene-stream step, if any (nothing when its run has finished already).
    void EndHeldStream() { EndStream(stream); }
    std::string LayerName() const { return ViewCanvasOrder::LayerName(SortingLayerType()); }

    float _existingPanelFadeOutDuration = 0.0f;
    FadeViewController* fade = nullptr;
    SortingLayerData sortingLayerData;
    Lanmere::Tandrel::Stream* stream = nullptr;
};

template <class TView>
void BaseViewController<TView>::Build() {
    BaseView* shown = View();
    SetPanelShown(shown, false);
    sortingLayerData = ViewCanvasOrder::SortingOrder(canvasOrderHelper, SortingLayerType());
    SetViewSortingLayer(shown, sortingLayerData, LayerName());
    SetViewOperatorDuration();
    SetViewOperator();
    OnBuild();
}

template <class TView>
void BaseViewController<TView>::SetViewOperatorDuration() {
    SetDurations(*this->viewOperator(), OpeningDuration(), ClosingDuration(View()));
}

template <class TView>
void BaseViewController<TView>::SetViewOperator() {
    auto& op = *this->viewOperator();
    Follow(op, OperatorPhase::StartedOpening, TANDREL_LISTENER(this, &BaseViewController::OnOpen));
    Follow(op, OperatorPhase::StartedOpening, TANDREL_LISTENER(this, &BaseViewController::EnableCanvasForPopup));
    Follow(op, OperatorPhase::CompletedClosing, TANDREL_LISTENER(this, &BaseViewController::OnClose));
    Follow(op, OperatorPhase::CompletedClosing, TANDREL_LISTENER(this, &BaseViewController::DisableCanvasForPopup));
    Follow(op, OperatorPhase::StartedClosing, TANDREL_LISTENER(this, &BaseViewController::OnStartClose));
}

template <class TView>
void BaseViewController<TView>::HandleFade() {
    BaseView* shown = View();
    if (!this->hasFade() || fadeProvider == nullptr || shown == nullptr) return;
    fade = RequestFadeFor(*shown, this, FadeColorType());
    if (HasFadeButton()) {
        LendFade(*shown, fade, TANDREL_LISTENER(this, &BaseViewController::Close), true);
        Follow(*this->viewOperator(), OperatorPhase::CompletedOpening,
               TANDREL_LISTENER(this, &BaseViewController::ActivateFadeButton));
    } else {
        LendFade(*shown, fade, true);
    }
}

template <class TView>
void BaseViewController<TView>::HandleCloseButton() {
    BaseView* shown = View();
    if (!HasCloseButton() || shown == nullptr) return;
    SetViewCloseButton(*shown, TANDREL_LISTENER(this, &BaseViewController::Close),
                       TANDREL_LISTENER(this, &BaseViewController::ButtonPress),
                       TANDREL_LISTENER(this, &BaseViewController::ButtonReleaseRelease));
}

template <class TView>
void BaseViewController<TView>::OnOpen() {
    HandleFade();
    HandleCloseButton();
    OpenAndAnimate(View(), _existingPanelFadeOutDuration);
    if (HidesBanner()) LowerBanner();
}

template <class TView>
void BaseViewController<TView>::EnableCanvasForPopup() {
    if (BaseView* shown = View()) ViewCanvasOrder::GiveCanvas(*shown, sortingLayerData.ViewOrder, LayerName());
    if (this->hasFade()) SetFadeOrder();
    ViewCanvasOrder::AddToLayer(canvasOrderHelper, SortingLayerType());
}

template <class TView>
void BaseViewController<TView>::OnClose() {
    CloseViewPanel(View());
    EndHeldStream();
    if (HidesBanner()) RaiseBanner();
    if (this->hasFade()) DismissFadeOf(fade);
}

template <class TView>
void BaseViewController<TView>::DisableCanvasForPopup() {
    if (this->hasFade()) RevertFadeCanvas();
    fade = nullptr;
    ViewCanvasOrder::RemoveFromLayer(canvasOrderHelper, SortingLayerType());
}

}  // namespace Game
