#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/listeners/Listener.h"
#include "game/shell/sorting/SortingLayerData.h"
#include "platform/engine/Component.h"

namespace Lanmere::Tandrel {
class Injector;
namespace View { class Button; }
}  // namespace Lanmere::Tandrel
namespace Platform::Engine {
class Camera;
class Canvas;
class CanvasGroup;
class CloneMap;
class RectTransform;
struct Color;
}  // namespace Platform::Engine

namespace Game {

class BaseSoviButtonView;
class ColorProvider;
class FadeViewController;
struct AnimationConfig;
struct AnimationPresetsModel;
struct PopupAnimationModel;
struct VFXConfig;
struct VFXSortData;
enum class PopupAnimationType : std::int32_t;

// The root component of every popup, overlay, toast and ribbon view. It owns what they share: the
// optional close button, the panel that stays hidden while the view waits or closes, the fade button
// it borrows from the fade panel under it, the canvas and sorting orders its controller hands it,
// and the opening and closing animations. A view only shows what its controller gives it.
//
// Closing through the close or the fade button plays the closing animation first and calls the
// close callback at its end; the first tap disables the close button and makes the fade button
// non-interactable, so a second tap does nothing. The fade panel is pooled and outlives the view:
// the view takes its handler off the fade button again when it is destroyed, so that the panel's
// next owner is not calling a view that is gone.
//
// Spawned by its factory when its controller opens, never reused for a second opening. The
// injected services and the fade panel belong to the scene or the project; the parts (set in the
// view's template) to the view's own hierarchy. Main thread only.
class BaseView : public Platform::Engine::Component {
public:
    using Action = Lanmere::Tandrel::ListenerList<void()>;

    void Inject(Lanmere::Tandrel::Injector& in);

    // The close button's colours: ripple, background and icon.
    virtual Platform::Engine::Color CloseButtonRippleColor() const;
    virtual Platform::Engine::Color CloseButtonBackgroundColor() const;
    virtual Platform::Engine::Color CloseButtonIconColor() const;
    virtual void SetSortingLayerData(SortingLayerData sortingLayerData, std::string sortingLayerName);
    // The view's opening animation; it shows the panel when it starts.
    virtual void AnimatePopupOpening(float existingPanelFadeOutDuration);
    // The closing animation, then `onComplete`.
    virtual void AnimatePopupClosing(Action onComplete);
    virtual PopupAnimationModel GetPopupAnimationModel();

    // Nothing without a close button. Otherwise the button is shown and interactable, `close` becomes
    // the close callback and a tap plays the closing animation and then calls it.
    void SetCloseButton(Action close, Action onPress, Action onRelease);
    // A close control of the view's own: a tap plays the closing animation, then calls `close`.
    void SetCustomCloseButton(Lanmere::Tandrel::View::Button& button, Action close);
    void SetCloseButtonStatus(bool enabled);
    void SetCanvas(Platform::Engine::Canvas* value) { canvas = value; }
    // Effects draw above the fade panel and below the view: FadeOrder + 5 on the view's layer.
    VFXSortData GetVFXSortData() const;
    // Takes the fade panel and hooks its button (see the class comment); the button stays switched
    // off until ActivateFadeButton(true).
    void SetFade(FadeViewController* fade, Action close, bool animated);
    void ActivateFadeButton(bool active);
    void AnimatedOnCloseButtonClicked();
    void NonAnimatedOnCloseButtonClicked();
    // The back key, the view on top of the open popups (PopupBackKey): a close button that is shown
    // and takes taps closes the view as its tap does (true); otherwise nothing happens (false). A
    // view with another way out overrides it.
    virtual bool CloseByBackKey();
    // Local position zero, scale one, size delta zero.
    void OpenView();
    // Hides the panel.
    void CloseView();
    void SetPanelStatus(bool active);
    AnimationPresetsModel GetAnimationPresets() const;

    const SortingLayerData& GetSortingLayerData() const { return _sortingLayerData; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    Platform::Engine::Canvas* Canvas() const { return canvas; }
    FadeViewController* FadeView() const { return fadeView; }
    Lanmere::Tandrel::View::Button* FadeButton() const { return _fadeButton; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Parts set in the view's template; each but animatedBgRect may be absent.
    BaseSoviButtonView* closeButton = nullptr;
    Platform::Engine::RectTransform* panel = nullptr;
    Platform::Engine::RectTransform* animatedBgRect = nullptr;
    Platform::Engine::CanvasGroup* animatedCanvasGroup = nullptr;
    // Both Default until set (by the constructor, out of line, so that this header needs no
    // enumerator).
    PopupAnimationType popupOpeningAnimationType;
    PopupAnimationType popupClosingAnimationType;

protected:
    BaseView();
    BaseView(const BaseView& other) = default;

    void OnDestroy() override;
    // Both buttons stop taking taps: the close button is disabled, the fade button non-interactable.
    void DisableCloseButtons();
    // For CloseByBackKey: a press of the button, as a tap gives it, when it is shown and takes
    // taps (true); otherwise nothing (false).
    static bool PressIfLive(BaseSoviButtonView* button);

    AnimationConfig* animationConfig = nullptr;
    VFXConfig* vfxConfig = nullptr;
    Platform::Engine::Camera* mainCamera = nullptr;
    ColorProvider* colorProvider = nullptr;

    FadeViewController* fadeView = nullptr;
    Lanmere::Tandrel::View::Button* _fadeButton = nullptr;
    Action _onCloseCallback;
    std::function<void()> _onDestroyPopup;
    SortingLayerData _sortingLayerData;
    std::string _sortingLayerName;
    Platform::Engine::Canvas* canvas = nullptr;
};

}  // namespace Game
