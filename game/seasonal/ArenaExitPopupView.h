#pragma once

#include <functional>
#include <memory>

#include "game/seasonal/ArenaOutroAnimationModel.h"
#include "game/presentation/AnimationPreset.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class ArenaEntrancePhoenixView;
class ArenaOutroAnimation;
class PlayButtonView;
class SoundManager;
struct ArenaExitPopupModel;

// The popup that takes the player out of an ended arena. Initialize colours and fills it (a title
// wider than its line is shrunk by the ratio of the widths), puts a phoenix at the scene's root and
// wires the play button. The opening plays the phoenix's outro: the popup fades in at 2.75 s and its
// texts, button and pulse come in, all on real time so that a paused game does not hold them. The
// first click on the button brings the phoenix back and whitens the screen (FadePanelIn: white over
// 3 s, the model's "faded" action, back over 2.25 s, its "complete" action); later clicks change
// nothing. Spawned for one exit; the phoenix lies at the scene's root but leaves with the popup (or
// with the scene, should that go first). Main thread only.
class ArenaExitPopupView final : public Platform::Engine::Cloneable<ArenaExitPopupView, BasePopupView> {
public:
    static constexpr float WHITE_IN_DURATION = 3.0f;
    static constexpr float WHITE_OUT_DURATION = 2.25f;

    static const ArenaExitPopupView& Template();

    ArenaExitPopupView();
    ArenaExitPopupView(const ArenaExitPopupView& other);
    ~ArenaExitPopupView() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize(const ArenaExitPopupModel& model);
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void ArenaPhoenixExitAnimation();
    void OnPlayButtonClicked();
    // Stops the popup's own fade and fades its canvas group to `alpha` over `duration` of real time.
    void FadePopup(float duration, float alpha);
    void FadePanelIn();
    Platform::Tween::Sequence ConstructPopupUIOpeningSequence();
    ArenaOutroAnimationModel GetArenaOutroAnimationModel();

    ArenaOutroAnimation* GetArenaOutroAnimation() const { return _arenaOutroAnimation.get(); }
    // The popup's phoenix; nullptr once it is gone.
    ArenaEntrancePhoenixView* PhoenixView() const { return _phoenixAlive ? _phoenixView : nullptr; }
    bool ExitStarted() const { return _exitStarted; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* header = nullptr;
    Platform::Engine::Text* description = nullptr;
    Platform::Engine::Text* nirvanaText = nullptr;
    Platform::Engine::Text* remainingTimeText = nullptr;
    PlayButtonView* playButton = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    const ArenaEntrancePhoenixView* phoenixViewPrefab = nullptr;
    Platform::Engine::Image* buttonPulseImage = nullptr;
    Platform::Engine::Image* arenaExitFadePanel = nullptr;
    Platform::Engine::Image* remainingTextBadgeImage = nullptr;
    Platform::Engine::RectTransform* nirvanaTextRt = nullptr;
    Platform::Engine::RectTransform* headerTextRt = nullptr;
    Platform::Engine::RectTransform* descriptionRt = nullptr;
    Platform::Engine::RectTransform* buttonPulseRt = nullptr;
    AnimationPreset _textEaseInConfig;
    AnimationPreset _levelButtonScaleIn;
    AnimationPreset _levelButtonFadeIn;

    std::function<void()> OnFadeCompleteAction;
    std::function<void()> OnLightFadeCompleteAction;

protected:
    void OnDestroy() override;

private:
    ArenaEntrancePhoenixView* _phoenixView = nullptr;
    Platform::Engine::ObjectRef<Platform::Engine::Component> _phoenixAlive;
    std::unique_ptr<ArenaOutroAnimation> _arenaOutroAnimation;
    ArenaOutroAnimationModel _arenaOutroAnimationModel;
    SoundManager* _soundManager = nullptr;
    Platform::Tween::Sequence _popupFade;
    Platform::Tween::Sequence _whiteFade;
    bool _exitStarted = false;
};

}  // namespace Game
