#pragma once

#include <functional>

#include "game/animations/PopupAnimation.h"
#include "game/ui/popups/BaseView.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel::View {
class Button;
}
namespace Platform::Engine {
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct AnimationPreset;
struct BaseToastMessageModel;
struct TextToastMessageAnimationModel;

// The base of the toast views: a message on a background that slides down from the top edge, stays
// a moment and slides back up, then calls the model's onComplete. A touch on the toast (a pointer
// entering earlyCloseButton, which covers it) does nothing while it slides in; once it has arrived
// the touch stops the slide and sends it up at once (OnEarlyClose). The panel is the view's root
// object: the build hides it and the opening shows it again at (0, 0); animatedBgRect is what slides.
// Spawned by its factory at each opening and destroyed after it; main thread only.
class BaseToastMessageView : public BaseView {
public:
    static constexpr float BASE_WAITING_DURATION = 1.5f;   // seconds at rest on screen
    static constexpr float TOP_MARGIN = 12.0f;             // gap under the top edge at rest

    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    // Plays the toast's slide.
    virtual void Animate() = 0;
    // A touch on the toast: nothing before it has arrived, else the slide stops and OnEarlyClose runs.
    void BaseOnEarlyClose();

    bool OpeningComplete() const { return _openingComplete; }
    const Platform::Tween::Tween& ToastTween() const { return toastTween; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* messageText = nullptr;
    Platform::Engine::Image* bgImage = nullptr;
    Lanmere::Tandrel::View::Button* earlyCloseButton = nullptr;

protected:
    BaseToastMessageView() = default;
    BaseToastMessageView(const BaseToastMessageView& other);

    virtual void OnEarlyClose();
    // Hooks the early close, colours the background, keeps onComplete and the safe-area margin.
    void BaseInitialize(const BaseToastMessageModel& model);
    void OnToastOpeningComplete() { _openingComplete = true; }
    // The slide's model: this toast's rectangle and margins with the preset's ease and the scaler.
    TextToastMessageAnimationModel ToastAnimationModel(const AnimationPreset& inPreset, float waitScaler);
    // The animation catalogue's presets, or the defaults when the view was not injected.
    AnimationPreset EmphasizedAppearPreset() const;
    AnimationPreset ToastInPreset() const;

    bool _openingComplete = false;
    bool _closingEarly = false;
    PopupAnimation popupAnimation;
    Platform::Tween::Tween toastTween;
    std::function<void()> onComplete;
    float topSafeAreaMargin = 0.0f;
};

}  // namespace Game
