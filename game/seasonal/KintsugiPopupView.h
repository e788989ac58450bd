#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/animations/KintsugiPopupAnimation.h"
#include "game/seasonal/IKintsugiPopupView.h"
#include "game/seasonal/KintsugiPopupModel.h"
#include "game/seasonal/KintsugiService.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Platform::Engine {
class CanvasGroup;
class CloneMap;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class KintsugiProgressView;
class RoundedButtonView;

// The vase-repair popup over its vase scene: the header, the time left, the piece counter and its
// description, the progress card, the prompt and the tap that sets a finished stage's piece, and the
// completed, share and expired screens over them. Every value comes from the model; the view
// decides nothing.
//
// The opening fades the card in and animates it from the progress last seen. A stage claim fills
// the finished stage's card, clears the card, the counter and the interface while the scene lifts
// the piece, and then, after 1 s, gives the player the tap (the prompt fades in from 0.75 s); the
// last stage's claim does the same with the final piece. A second fill in one opening does nothing.
// The completed screen (at once for a finished event, 8.25 s after the last piece) brings in its
// title, description, share button and the close icon; the share button moves the vase up and small
// for the share sheet, whose close brings the completed screen back with the vase at full size. The
// share picture is the frame the popup draws, saved or shared by the capture routine. Template built
// in code; spawned for one opening. Main thread only.
class KintsugiPopupView final : public Platform::Engine::Cloneable<KintsugiPopupView, IKintsugiPopupView> {
public:
    using IKintsugiPopupView::AnimatePopupOpening;
    static constexpr const char* AMBIENT_TRACK = "AmbientSprings";
    static constexpr float TAP_BUTTON_DELAY = 1.0f;
    static constexpr float SHARE_LIFT = 160.0f;   // how far the vase rises for the share sheet
    static constexpr float SHARE_SCALE = 0.58f;

    static KintsugiPopupView& MakeTemplate();
    static const KintsugiPopupView& Template();

    KintsugiPopupView() = default;
    KintsugiPopupView(const KintsugiPopupView& other);
    ~KintsugiPopupView() override;

    void InitializeView(const KintsugiPopupModel& model, KintsugiState state, Action progressAnimationComplete) override;
    void SetTexts(const std::string& header, const std::string& timer, const std::string& description,
                  const std::string& stageHeader) override;
    void FadeUIElements(bool fadeIn, float duration, Action onComplete, float delay) override;
    void HideProgressCard(Action onComplete) override;
    void UpdateProgressCard(std::int32_t target, std::int32_t reward) override;
    const KintsugiPopupBackgroundView* BackgroundTemplate() const override;
    // The scene goes under the view, behind its parts.
    void SetInstantiatedKintsugiPopupBackgroundView(KintsugiPopupBackgroundView* view) override;
    void OnSlideContentClosed() override;
    void SetTapButtonInteractable(bool on) override;
    Platform::Tween::Sequence AfterClaimPopupOpeningAnimation(bool showProgress) override;
    void OnKintsugiCompleted() override;
    void AnimateIntroPopupOpening() override;
    void AnimatePopupOpening() override;
    void AnimateOpeningForKintsugiIntro() override;
    void PrepareNewProgressCard(std::int32_t target, std::int32_t reward) override;
    void SaveOrShareImage(bool justSave) override;
    void SetCompleteDescriptionText(const std::string& text) override;
    std::shared_ptr<CompoundTrack> AmbientTrack() const override { return _ambientTrack; }
    void ReapplyCloseButton() override { ShowCloseButton(_closeShown, _closeIconAlpha); }
    Platform::Engine::Color CloseButtonIconColor() const override { return {1, 1, 1, 1}; }
    Platform::Engine::Color CloseButtonBackgroundColor() const override { return {0, 0, 0, 0}; }

    // The opening's card has faded in: the card fills by the state (once per opening in a claim).
    void OnProgressViewFadeIn();
    void OnOpenSharePanelClick();
    bool IsTapButtonShown() const;
    bool HasAnimatedCompletion() const { return _hasAnimatedCompletion; }
    KintsugiPopupBackgroundView* Background() const { return _background; }
    const Platform::Tween::Sequence& CompletedOpening() const { return _completedOpening; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* timerText = nullptr;
    Platform::Engine::Text* progressDescriptionText = nullptr;
    Platform::Engine::Text* completeDescriptionText = nullptr;
    Platform::Engine::Text* progressHeaderText = nullptr;
    RoundedButtonView* openSharePanelButton = nullptr;
    KintsugiProgressView* progressView = nullptr;
    Platform::Engine::CanvasGroup* mainCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* completePanelCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* sharePanelCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* expiredPanelCanvasGroup = nullptr;
    RoundedButtonView* tapButton = nullptr;
    Platform::Engine::Image* logoImage = nullptr;
    Platform::Engine::GameObject* tapToPlaceTextObject = nullptr;
    Platform::Engine::Text* tapToPlaceText = nullptr;

private:
    // A fresh model of the openings, its parts and callbacks from the view.
    std::shared_ptr<KintsugiPopupAnimationModel> AnimationModel();
    void ShowCompleteScreen(bool isSlideClosed, float delay);
    void ShowExpiredScreen();
    void ShowShareScreen();
    void StageRewardClaimAnimation(std::int32_t stage);
    void EventRewardClaimAnimation(std::int32_t stage);
    void SetCardTexts(std::int32_t target, std::int32_t progress, std::int32_t reward);
    void FadeInCard();
    void ShowCloseButton(bool shown, float iconAlpha);
    Platform::Engine::RectTransform* Vase() const;

    KintsugiPopupModel _model;
    KintsugiState _state = KintsugiState::NoAnim;
    Action _progressAnimationComplete;
    std::shared_ptr<CompoundTrack> _ambientTrack;
    KintsugiPopupBackgroundView* _background = nullptr;
    float _vaseRestY = 0;
    bool _hasAnimatedCompletion = false;
    bool _closeShown = true;
    float _closeIconAlpha = 1;
    KintsugiPopupAnimation _popupAnimation;
    Platform::Tween::Sequence _opening;
    Platform::Tween::Sequence _mainFade;
    Platform::Tween::Sequence _completedOpening;
    Platform::Tween::Sequence _shareSequence;
    Platform::Tween::Sequence _sharePanelFade;
    Platform::Tween::Sequence _tapSequence;
    Platform::Tween::Tween _openingDelay;
};

}  // namespace Game
