#pragma once

#include <functional>

#include "game/ui/popups/ISetStartAnimationView.h"
#include "platform/engine/Cloneable.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

// The full-screen set-start view: the set's location name with its slogan under it over a bottom
// shadow, the game's logo above them on the first set, and a "TapToSkipText" line. Its opening
// fades the whole view in over 0.5 s, lifts the location in by 20 units over 0.6 s (OutCubic), fades
// the slogan in from 0.4 s and the tap-to-skip line from 1 s, holds, and ends at 3.5 s; a tap
// anywhere once the view is open ends it at once. The end calls the model's OnAnimationComplete
// exactly once (a tap after the end, or the end after a tap, calls nothing). Closing fades the view
// out over the out preset. Spawned for one set start. Main thread only.
class SetStartAnimationView final : public Platform::Engine::Cloneable<SetStartAnimationView, ISetStartAnimationView> {
public:
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr float LOCATION_RISE = 20.0f;
    static constexpr float LOCATION_RISE_DURATION = 0.6f;
    static constexpr float DESCRIPTION_FADE_AT = 0.4f;
    static constexpr float TAP_TO_SKIP_AT = 1.0f;
    static constexpr float ANIMATION_DURATION = 3.5f;
    static constexpr const char* TAP_TO_SKIP_KEY = "TapToSkipText";

    static const SetStartAnimationView& Template();

    SetStartAnimationView() = default;
    SetStartAnimationView(const SetStartAnimationView& other) = default;

    void Initialize(const SetStartAnimationModel& model) override;
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void AnimatePopupClosing(Action onComplete) override;
    // Ends the animation now (the tap-to-skip); nothing once it has ended.
    void SkipAnimation();
    bool AnimationEnded() const { return _ended; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Text* locationText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* tapToSkipText = nullptr;
    Platform::Engine::Image* logoImage = nullptr;
    Platform::Engine::Image* bottomShadow = nullptr;
    Lanmere::Tandrel::View::Button* skipButton = nullptr;

protected:
    void OnDestroy() override;

private:
    void EndAnimation();

    std::function<void()> _onAnimationComplete;
    Platform::Tween::Sequence _sequence;
    Platform::Tween::Sequence _closing;
    bool _ended = false;
};

}  // namespace Game
