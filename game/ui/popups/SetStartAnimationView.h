#pragma once

#include <functional>
#include <memory>

#include "game/ui/popups/ISetStartAnimationView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CanvasGroup;
class Font;
class Image;
class Text;
class Routine;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class PlayerInventory;
class SoundManager;
struct NewSetAnimationModel;

// The full-screen set-start view: the set's location name with its slogan under it over a bottom
// shadow, the game's logo above them on the first set, and a "TapToSkipText" line, animated by the
// new set's title animation (NewSetAnimation). Taps count only after a wait (1 s on the first set,
// TAP_TO_SKIP_DELAY otherwise, a routine of the view); a later tap completes the animation at once
// and sends the "tap_to_skip" analytics event. The end calls the model's OnAnimationComplete exactly
// once (a tap after the end, or the end after a tap, calls nothing). Closing fades the view out over
// the out preset. Spawned for one set start. Main thread only.
class SetStartAnimationView final : public Platform::Engine::Cloneable<SetStartAnimationView, ISetStartAnimationView> {
public:
    static constexpr float TAP_TO_SKIP_DELAY = 0.2f;
    static constexpr float FIRST_SET_TAP_TO_SKIP_DELAY = 1.0f;
    static constexpr const char* TAP_TO_SKIP_KEY = "TapToSkipText";

    static const SetStartAnimationView& Template();

    SetStartAnimationView() = default;
    SetStartAnimationView(const SetStartAnimationView& other) = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize(const SetStartAnimationModel& model) override;
    // The base opening, the title animation, then the tap-to-skip wait.
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePopupClosing(Action onComplete) override;
    // Builds the title sequence, whose completion runs `onAnimationComplete`, and keeps it.
    void Animate(std::function<void()> onAnimationComplete);
    NewSetAnimationModel SetNewSetAnimationModel() const;
    // Completes the animation at once and sends the tap-to-skip event; nothing once it has ended.
    void InterruptAnimation();
    // The slogan takes the alternative or the default font (kept when that one is not set) and size.
    void ApplySloganFontSettings(bool isAlternative);
    bool AnimationEnded() const { return _ended; }
    float TapToSkipTime() const { return tapToSkipTime; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Text* locationText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* tapToSkipText = nullptr;
    Platform::Engine::Image* logoImage = nullptr;
    Platform::Engine::Image* bottomShadow = nullptr;
    Lanmere::Tandrel::View::Button* skipButton = nullptr;
    std::shared_ptr<Platform::Engine::Font> defaultFontAsset;
    int defaultFontSize = 18;
    std::shared_ptr<Platform::Engine::Font> alternativeFontAsset;
    int alternativeFontSize = 16;

protected:
    void OnDestroy() override;

private:
    void EndAnimation();
    // Waits tapToSkipTime, then lets the skip button take taps.
    Platform::Engine::Routine SetTapToSkipRoutine();

    AnalyticsEventDispatcher* _eventDispatcher = nullptr;
    SoundManager* _soundManager = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    bool _isFirstSet = false;
    bool _isAlternativeSlogan = false;
    float tapToSkipTime = TAP_TO_SKIP_DELAY;
    std::function<void()> _onAnimationComplete;
    Platform::Tween::Sequence _currentAnimation;
    Platform::Tween::Sequence _closing;
    bool _ended = false;
};

}  // namespace Game
