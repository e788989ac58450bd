#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/animations/BotanicPopupAnimation.h"
#include "game/seasonal/BotanicPopupModel.h"
#include "game/seasonal/IBotanicPopupView.h"
#include "game/seasonal/StagedEventService.h"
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

class BotanicProgressView;
class PlantAnimationController;
class RoundedButtonView;

// The plant-growing popup: the header, the time left, the stage counter and its description, the
// progress card, the tap button that waters the plant, and the completion, share and expired
// screens over them. It drives the plant scene the controller hands it (the gauge, the plant's
// growth, the skip button) and decides nothing: every value comes from the model.
//
// The opening fades the card in and animates it from the progress last seen; a stage claim then
// clears the card and the header and, 1.1 s later, gives the player the tap button (and the skip
// button). Letting go before the hold is full, or never touching the button, starts the automatic
// fill: once the player has left the button alone for the hold's remaining time (at most 5 s) it
// presses for them and holds for what remains; any press resets its wait, and it never runs in the
// intro or outside a stage claim. The intro shows its two lines (from 0.5 s and 5 s) while the orb
// flies into the pot, then lets the player water; a plant completed here sends the orb out of the
// pot before the completion screen. A finished event shows the completion screen, whose share button
// moves the plant up and small for the share sheet; the sheet's close brings the completion screen
// back. The share picture is the frame the popup draws, saved or shared by the capture routine.
// Template built in code; spawned for one opening. Main thread only.
class BotanicPopupView final : public Platform::Engine::Cloneable<BotanicPopupView, IBotanicPopupView> {
public:
    using IBotanicPopupView::AnimatePopupOpening;
    static constexpr float AUTO_FILL_DEFAULT_DELAY = 5.0f;
    static constexpr float TAP_BUTTON_DELAY = 1.1f;
    static constexpr float GROWTH_SECONDS = 1.5f;
    static constexpr float SHARE_LIFT = 160.0f;   // how far the plant rises for the share sheet
    static constexpr const char* AMBIENT_TRACK = "AmbientGardens";

    static BotanicPopupView& MakeTemplate();
    static const BotanicPopupView& Template();

    BotanicPopupView() = default;
    BotanicPopupView(const BotanicPopupView& other);
    ~BotanicPopupView() override;

    void InitializeView(const BotanicPopupModel& model, StagedEventState state, Action onProgressAnimationComplete) override;
    void SetTexts(const std::string& header, const std::string& timer, const std::string& bottomDescription,
                  const std::string& progressHeader) override;
    void FadeUIElements(bool fadeIn, float duration, Action onComplete, float delay) override;
    void HideProgressCard(Action onComplete) override;
    void UpdateProgressCard(std::int32_t targetProgress, std::int32_t reward) override;
    void PrepareNewProgressCard(std::int32_t targetProgress, std::int32_t reward) override;
    const BotanicPopupBackgroundView* BackgroundTemplate() const override;
    // The scene goes under the view, behind its parts and over its fade panel.
    void SetInstantiatedBotanicPopupBackgroundView(BotanicPopupBackgroundView* view) override;
    void OnSlideContentClosed() override;
    void SetTapButtonInteractable(bool isInteractable) override;
    Platform::Tween::Sequence AfterClaimPopupOpeningAnimation(bool shouldShowProgress) override;
    void OnBotanicCompleted() override;
    void AnimateIntroPopupOpening() override;
    void AnimatePopupOpening() override;
    void SaveOrShareImage(bool justSave) override;
    void SetCompleteDescriptionText(const std::string& description) override;
    void OnHoldStarted() override;
    void OnHoldCanceled() override;
    void OnHoldInterrupted() override;
    void UpdateFillImage(float fillAmount) override;
    void OnHoldCompleted(Action onGrowthComplete, bool isSkip) override;
    void SetWaterHoldFillAmount(float fillAmount) override;
    void IntroHoldFinished() override;
    void IntroBeginGrowthAnimation() override;
    void IntroSkipToPopup() override;
    void SetPlantInitialStage(std::int32_t stageIndex) override;
    void PotVfxVisibility(bool visible) override;
    std::shared_ptr<CompoundTrack> AmbientTrack() const override { return _ambientTrack; }
    void ReapplyCloseButton() override { ShowCloseButton(_closeShown, _closeIconAlpha); }
    Platform::Engine::Color CloseButtonIconColor() const override { return {1, 1, 1, 1}; }
    Platform::Engine::Color CloseButtonBackgroundColor() const override { return {0, 0, 0, 0}; }

    // The card's fade-in has shown the progress last seen: animate it on by the state.
    void OnProgressCardFadedIn();
    void OnSharePanelButtonClicked();
    bool IsAutoFillActive() const { return _autoFillActive || _fillHoldRunning; }
    bool IsTapButtonShown() const;
    BotanicPopupBackgroundView* Scene() const { return _scene; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* headerText = nullptr;
    Platform::Engine::Text* timerText = nullptr;
    Platform::Engine::Text* progressDescriptionText = nullptr;
    Platform::Engine::Text* completeDescriptionText = nullptr;
    Platform::Engine::Text* progressHeaderText = nullptr;
    Platform::Engine::Text* tapToPlaceText = nullptr;
    RoundedButtonView* tapButton = nullptr;
    RoundedButtonView* openSharePanelButton = nullptr;
    Platform::Engine::CanvasGroup* mainCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* completePanelCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* sharePanelCanvasGroup = nullptr;
    Platform::Engine::CanvasGroup* expiredPanelCanvasGroup = nullptr;
    Platform::Engine::Image* logoImage = nullptr;
    Platform::Engine::GameObject* tapToPlaceTextObject = nullptr;
    BotanicProgressView* progressView = nullptr;
    // The intro's two lines, shown while the main group is hidden.
    Platform::Engine::Text* introText1 = nullptr;
    Platform::Engine::Text* introText2 = nullptr;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ShowCompletionScreen(bool isSlideClosed, float delay);
    void ShowExpiredScreen();
    void ShowShareScreen();
    void ShowTapText(bool show);
    void SetCardTexts(std::int32_t target, std::int32_t progress, std::int32_t reward);
    Platform::Engine::RectTransform* Plant() const;
    PlantAnimationController* PlantAnimation() const;
    void StageRewardClaimAnimation();
    void StartAutoFill();
    void StopAutoFill();
    void RunFillHold();
    void ShowCloseButton(bool shown, float iconAlpha);
    void StartIntroHold();
    // A fresh model of the openings, its parts and callbacks from the view.
    std::shared_ptr<BotanicPopupAnimationModel> AnimationModel();
    double Now() const;

    BotanicPopupModel _model;
    StagedEventState _state = StagedEventState::NoAnim;
    Action _onProgressAnimationComplete;
    BotanicPopupBackgroundView* _scene = nullptr;
    bool _hasAnimatedCompletion = false;
    bool _closeShown = true;
    float _closeIconAlpha = 1;
    bool _introMode = false;
    bool _tapInteractable = false;
    bool _autoFillActive = false;
    double _lastInputTime = 0;
    float _autoFillDelay = AUTO_FILL_DEFAULT_DELAY;
    bool _fillHoldRunning = false;
    double _fillHoldStart = 0;
    float _fillHoldRemaining = 0;
    bool _fillHoldPressed = false;
    BotanicPopupAnimation _popupAnimation;
    Platform::Tween::Sequence _opening;
    Platform::Tween::Sequence _introTexts;
    Platform::Tween::Sequence _outro;
    Platform::Tween::Sequence _mainFade;
    Platform::Tween::Sequence _completedOpening;
    Platform::Tween::Sequence _shareSequence;
    Platform::Tween::Sequence _sharePanelFade;
    float _plantRestY = 0;
    Platform::Tween::Tween _tapDelay;
    Platform::Tween::Tween _growthDelay;
    Platform::Tween::Tween _introDelay;
    Platform::Tween::Tween _completionDelay;
    std::shared_ptr<CompoundTrack> _ambientTrack;
};

}  // namespace Game
