#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/listeners/Listener.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform::Engine

namespace Game {

class BackgroundViewHandler;
class EndgameAnimation;
class SoundManager;
struct ArenaEndgameModel;

// The arena's end screen over the arena pattern: the title and the tap-to-skip line fade in while
// the background's arena pattern plays its end game (the phoenix pattern rising), the glows come
// in, and the model's callback runs 3.2 s in (the way to the menu). A tap anywhere skips; its
// listener removes itself, so a second tap does nothing. Spawned for one end screen. Main thread.
class ArenaEndgameView final : public Platform::Engine::Cloneable<ArenaEndgameView, BasePopupView> {
public:
    static constexpr float TAP_TO_SKIP_DELAY = 0.0f;

    static const ArenaEndgameView& Template();

    ArenaEndgameView();
    ArenaEndgameView(const ArenaEndgameView& other);
    ~ArenaEndgameView() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize(const ArenaEndgameModel& model);
    // The popup's fade panel at alpha 0.
    void FadeFade();
    void SetTapToSkipButton(std::function<void()> onClick);
    void FadePopup(float duration, float alpha);
    void FadePopup(float duration, float alpha, std::function<void()> onComplete);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    // The opening leaves the fade panel alone: the screen's dimming is the arena pattern's tint, and
    // the panel is cleared as the opening completes (FadeFade), which here is the frame the opening
    // starts in, so a fade-in of the panel would outlast it and dim the screen.
    PopupAnimationModel GetPopupAnimationModel() override;
    void ButtonAppearSound();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Lanmere::Tandrel::View::Button* tapToSkipButton = nullptr;
    Platform::Engine::Text* tapToClaimText = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Image* rightGlowImage = nullptr;
    Platform::Engine::Image* leftGlowImage = nullptr;

protected:
    void OnDestroy() override;

private:
    SoundManager* _soundManager = nullptr;
    BackgroundViewHandler* _backgroundViewHandler = nullptr;
    std::shared_ptr<EndgameAnimation> _endgameAnimation;
    std::function<void()> _onAnimationComplete;
    std::function<void()> _onTap;
    std::optional<Lanmere::Tandrel::Listener<void()>> _tapListener;
    Platform::Tween::Sequence _cgTween;
    Platform::Tween::Sequence _enableTap;
};

}  // namespace Game
