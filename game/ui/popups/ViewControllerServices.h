#pragma once

#include <cstdint>
#include <string>

#include "framework/listeners/Listener.h"
#include "game/ui/popups/BannerBlocker.h"

namespace Lanmere::Tandrel {
class Injector;
class Stream;
namespace View { class ViewOperator; }
}  // namespace Lanmere::Tandrel
namespace Platform::Engine {
class Component;
template <class T>
class ObjectRef;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class BasePlatformHapticProvider;
class BaseView;
class CanvasOrderHelper;
class FadeProvider;
class FadeViewController;
class IBannerController;
class IBaseStreamer;
class PopupBackKey;
class SoundManager;
struct SortingLayerData;
enum class AnalyticsPopupType : std::int32_t;
enum class ColorType : std::int32_t;
enum class SortingLayerType : std::int32_t;
enum class ViewType : std::int32_t;

// The services that the view and popup controller bases only call: the sound manager and the haptic
// provider for the close button's press and release, the analytics dispatcher for "popup_open". One
// class outside the templates, with its injection and its calls in the .cpp, so that a controller's
// header needs none of their headers; a controller that calls them itself includes the service's
// header in its .cpp. Each may be null (injected with throwIfNotFound false). The view base injects
// the sound manager and the haptic provider, the popup base the analytics dispatcher (before them,
// as the most derived class's members come first); the dispatcher stays null in a view that is no
// popup. The view base's other services (the fade provider, the banner controller, the sorting
// helper and the streamer), what it does with the view operator and the calls it makes on its view
// are here too, for the same reason. Main thread only.
class ViewControllerServices {
protected:
    // The phases of a view operator a controller follows.
    enum class OperatorPhase { StartedOpening, CompletedOpening, StartedClosing, CompletedClosing };

    // The sound manager, then the haptic provider.
    void InjectFeedback(Lanmere::Tandrel::Injector& in);
    // The feedback services, then the fade provider, the banner controller, the sorting helper and
    // the streamer.
    void InjectViewServices(Lanmere::Tandrel::Injector& in);
    // The analytics dispatcher.
    void InjectAnalytics(Lanmere::Tandrel::Injector& in);
    // The popup base's back key, when the scene has one.
    static void InjectBackKey(Lanmere::Tandrel::Injector& in, PopupBackKey*& backKey);
    // The view becomes one of the open popups the back key goes to, held in `held` (the one held
    // before released first); then it stops being one and `held` is cleared. Nothing without a back
    // key or a view.
    static void TakeBackKey(PopupBackKey* backKey, Platform::Engine::ObjectRef<BaseView>& held, BaseView* view);
    static void ReleaseBackKey(PopupBackKey* backKey, Platform::Engine::ObjectRef<BaseView>& held);

    // The close button's press: its sound and a light vibration.
    void PlayButtonPressFeedback() const;
    // The close button's release: its sound.
    void PlayButtonReleaseFeedback() const;
    // Reports "popup_open" with the popup's analytics kind.
    void SendPopupOpen(AnalyticsPopupType type) const;

    // The view base's default fade colour (FadePanel), and the popup base's view kind and sorting
    // layer (both Popup), here so that the bases' headers need no enumerators.
    static ColorType DefaultFadeColorType();
    static ViewType PopupViewType();
    static SortingLayerType PopupSortingLayerType();

    // Adds the listener to the operator's event of that phase.
    static void Follow(Lanmere::Tandrel::View::ViewOperator& op, OperatorPhase phase,
                       Lanmere::Tandrel::Listener<void()> listener);
    static void SetDurations(Lanmere::Tandrel::View::ViewOperator& op, float openingDuration, float closingDuration);
    // A fade panel from the fade provider for the view, at alpha 0 (null without a provider).
    FadeViewController* RequestFadeFor(BaseView& view, const void* requester, ColorType color) const;
    // The fade panel goes back to the provider (nothing without a provider or a fade).
    void DismissFadeOf(FadeViewController* fade) const;
    // The banner lowered or raised for this controller's blocker (nothing without a banner controller).
    void LowerBanner();
    void RaiseBanner();
    // Ends the held scene-stream step and forgets it (nothing without one, or when its run has
    // finished already).
    static void EndStream(Lanmere::Tandrel::Stream*& held);

    // The calls on the spawned view, each nothing without a view. The view as a BaseView (null when
    // it is none).
    static BaseView* AsBaseView(Platform::Engine::Component* view);
    static void SetPanelShown(BaseView* view, bool shown);
    static void SetViewSortingLayer(BaseView* view, const SortingLayerData& data, const std::string& layerName);
    // The view's closing animation's duration (0 without a view).
    static float ClosingDuration(const BaseView* view);
    // The fade panel handed to the view (animated or not), with its button calling `close` (or
    // closing nothing).
    static void LendFade(BaseView& view, FadeViewController* fade, Lanmere::Tandrel::Listener<void()> close,
                         bool animated);
    static void LendFade(BaseView& view, FadeViewController* fade, bool animated);
    static void SetViewCloseButton(BaseView& view, Lanmere::Tandrel::Listener<void()> close,
                                   Lanmere::Tandrel::Listener<void()> press, Lanmere::Tandrel::Listener<void()> release);
    // The view placed and its opening animation played.
    static void OpenAndAnimate(BaseView* view, float existingPanelFadeOutDuration);
    // The panel hidden.
    static void CloseViewPanel(BaseView* view);
    static void ActivateViewFadeButton(BaseView* view);
    static void SetViewCloseButtonStatus(BaseView* view, bool enabled);

    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    AnalyticsEventDispatcher* analyticsEventDispatcher = nullptr;
    FadeProvider* fadeProvider = nullptr;
    IBannerController* _bannerController = nullptr;
    CanvasOrderHelper* canvasOrderHelper = nullptr;
    IBaseStreamer* streamer = nullptr;
    BannerBlocker _bannerBlocker;
};

}  // namespace Game
