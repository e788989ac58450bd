#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/core/endgame/IEndGameView.h"
#include "game/ui/popups/BasePopupView.h"
#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Lanmere::Tandrel::View { class Button; }
namespace Platform::Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
struct EndgameAnimationModel;
class PlayButtonView;
class PortalAnimation;
struct PortalAnimationModel;
class SoundManager;
struct VFXConfig;
class VFXController;

// The end-of-level screen: the portal that fills with the set's progress, the title, the play
// button and the tap-to-skip line, over the game screen. Built from the template MakeTemplate
// makes (its parts are children of the view's object, named after them); the view's factory copies
// it and injects the sound manager.
//
// Its timing: when it opens, the portal appears, and after 2.0 s (1.8 s past the first levels) the
// fill moves one level on; once the fill and the close delay are over, the model's onComplete runs.
// The close delay is the remote record's closeDelay, 0 for a finished set (but closeDelay for the
// intro level); without the record the title shows and the delay is 0. The tap-to-skip button (the
// whole screen below the portal and the play button, which take taps only once they appear) takes
// one tap, and only 1.1 s (0.7 s on a finished set) of unscaled time after it was set up, when its
// text starts to fade in: a tap anywhere skips from the moment the text shows.
//
// Every tween of the screen carries the id 100 and is tied to the view: when the view is disabled
// (also when its scene unloads) all tweens with that id are killed without their completions, so
// that no fade of a screen being left loads a scene afterwards. Main thread only.
class EndGameView final : public Platform::Engine::Cloneable<EndGameView, BasePopupView>, public IEndGameView {
public:
    static constexpr float TAP_TO_SKIP_DELAY = 1.1f;
    static constexpr float LAST_LEVEL_TAP_TO_SKIP_DELAY = 0.7f;
    static constexpr int TWEEN_ID = 100;
    static constexpr float FIRST_LEVEL_PROGRESS_DELAY = 2.0f;
    static constexpr float PROGRESS_DELAY = 1.8f;

    // The screen's template (kept out of every scene), built in code.
    static EndGameView& MakeTemplate();
    // The running application's template, made at the first call and again once it is gone (a new
    // application).
    static const EndGameView& Template();

    void Inject(Lanmere::Tandrel::Injector& in);

    // IEndGameView
    void SetProgress(const EndgameSetProgressModel& model) override;
    void SetTopText(const std::string& title, Platform::Engine::Color textColor) override;
    void SetPlayButton(const BaseTextButtonModel& model) override;
    Platform::Engine::RectTransform* GetProgressRectTransform() override;
    Platform::Tween::Sequence PortalProgressCompletedAnimation() override;
    Platform::Tween::Sequence EndgamePortalOpeningDisappearAnimation() override;
    Platform::Engine::Image* GetReferenceToMaskSpriteRenderer() override { return maskSpriteRenderer; }
    void FadePopup(float duration, float alpha) override;
    void FadePopup(float duration, float alpha, std::function<void()> onComplete) override;
    void DisablePlayButton() override;
    Platform::Engine::Image* GetReferenceToIdleSpriteRenderer() override { return idleSpriteRenderer; }
    void SetTapToSkipButton(std::function<void()> onClick, const std::string& title, Platform::Engine::Color textColor,
                            bool isLastLevel) override;
    Platform::Tween::Sequence PortalProgressCompletedSkippedAnimation() override;

    // The popup's opening: the portal appears and the progress starts (see above).
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;

    Platform::Engine::RectTransform* OrbAnimationEndPoint() const { return orbAnimationEndPoint; }
    // Unscaled seconds since start of the last change of the tap-to-skip button's interactability, -1
    // before the first.
    double LastInteractableStateChangeTime() const { return _lastInteractableStateChangeTime; }
    float CloseDelay() const { return _closeDelay; }

    // Ends every sequence the screen started (their callbacks reach the scene's services, such as
    // the fade panel): when the view is disabled and when its scene ends.
    void EndSequences();

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // The parts, set by MakeTemplate (a copy's point at the copy's own).
    Platform::Engine::RectTransform* rect = nullptr;
    Platform::Engine::CanvasGroup* canvasGroup = nullptr;
    Platform::Engine::Image* progressFill = nullptr;
    Platform::Engine::Image* portalMiddle = nullptr;
    Platform::Engine::Image* portalBackground = nullptr;
    Platform::Engine::RectTransform* portalRect = nullptr;
    Platform::Engine::Image* orbProgress = nullptr;
    // Turned with the progress about the portal's centre; the progress effect rides it at the ring.
    Platform::Engine::RectTransform* progressEffectContainer = nullptr;
    VFXController* progressEffect = nullptr;
    Platform::Engine::Image* hitFresnel = nullptr;
    Platform::Engine::Image* glowCover = nullptr;
    Platform::Engine::Image* levelButtonPulse = nullptr;
    Platform::Engine::RectTransform* orbAnimationEndPoint = nullptr;
    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* tapToSkipText = nullptr;
    Lanmere::Tandrel::View::Button* tapToSkipButton = nullptr;
    Lanmere::Tandrel::View::Button* portalButton = nullptr;
    PlayButtonView* playButtonView = nullptr;
    Platform::Engine::Image* maskSpriteRenderer = nullptr;
    Platform::Engine::Image* idleSpriteRenderer = nullptr;

protected:
    void OnDisable() override;

private:
    std::shared_ptr<PortalAnimationModel> PortalModel(float target, float start, bool setFinished, float step) const;
    std::shared_ptr<EndgameAnimationModel> EndgameModel() const;
    void FillEndgameModel(EndgameAnimationModel& model) const;
    // The screen's one animation object, made at the first use and kept until the view goes.
    PortalAnimation& Animation();
    // Tags a sequence as the screen's and ties it to the view's life.
    Platform::Tween::Sequence Own(Platform::Tween::Sequence sequence);
    void SetTapToSkipInteractable(bool interactable);
    void SortProgressEffectOverPortal();
    void OnTapToSkipClicked();
    Platform::Engine::Routine EnableTapToSkipAfter(float seconds);
    void TapToSkipFadeOut();

    SoundManager* _soundManager = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    std::shared_ptr<PortalAnimation> _animation;

    float _targetProgress = 0.0f;
    float _startProgress = 0.0f;
    float _progressStep = 0.0f;
    bool _isSetFinished = false;
    bool _isFirstLevel = false;
    bool _isLastLevel = false;
    bool _isIntroLevel = false;
    bool _isFirstSet = false;
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    bool _titleVisible = true;
    float _closeDelay = 0.0f;

    Platform::Tween::Sequence _portalProgressAnimation;
    Platform::Tween::Sequence _portalProgressCompletedSequence;
    Platform::Tween::Sequence _tapToSkipFadeOutSequence;
    bool _portalAnimationIsSkipped = false;
    double _lastInteractableStateChangeTime = -1.0;

    std::function<void()> tapToSkipAction_;   // the tap's action until its one tap
    Platform::Engine::RoutineHandle tapToSkipEnabling_;
};

}  // namespace Game
