#pragma once

#include <functional>

#include "game/animations/AdBreakAnimation.h"
#include "game/economy/AdBreakViewModel.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }
namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class MonoActionService;

// The ad break: a dimmed screen that says an ad is coming ("InterLoadingText", fading in over
// 0.5 s after 0.2 s, gone at 0.7 s) over a pulsing loading orb. One second after it starts opening
// the texts are hidden, the orb closes and the model's completion runs, whatever the ad network is
// doing. Spawned at each opening by its factory, destroyed after it closes; the template is built
// in code.
class AdBreakView final : public Platform::Engine::Cloneable<AdBreakView, BasePopupView> {
public:
    static constexpr const char* LOADING_TEXT_KEY = "InterLoadingText";
    static constexpr float BREATH_FADE_DELAY = 0.2f;
    static constexpr float BREATH_FADE_SECONDS = 0.5f;
    static constexpr float TEXTS_OUT_AT = 0.7f;
    static constexpr float TEXTS_OUT_SECONDS = 0.01f;
    static constexpr float LOAD_ANIMATION_DELAY = 1;

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializeView(const AdBreakViewModel& model);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    static AdBreakView& MakeTemplate();
    static const AdBreakView& Template();
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
    // The loading orb's animation (its orb while the loading shows).
    const AdBreakAnimation& Animation() const { return _animation; }

    // Parts set in the template.
    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* headerDescriptionText = nullptr;
    Platform::Engine::Text* breathText = nullptr;

protected:
    void OnDestroy() override;

private:
    void FinishLoading();

    std::function<void()> _onAnimationComplete;
    float _loadAnimationDelay = LOAD_ANIMATION_DELAY;
    bool _firstInterstitial = false;
    MonoActionService* _monoActionService = nullptr;
    AdBreakAnimationModel _animationModel;
    // Lives as long as the popup: the fade-in's start reads its model.
    AdBreakAnimation _animation;
    Platform::Tween::Sequence _fadeIn;
    Platform::Tween::Sequence _texts;
    Platform::Tween::Sequence _loading;
    Platform::Engine::RoutineHandle _wait;
};

}  // namespace Game
