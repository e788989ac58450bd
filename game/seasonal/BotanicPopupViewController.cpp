/*
 * Runs one opening of the plant popup from the opened event to close, standing between the event
 * service, which owns progress and stages, and the view, which draws them. Opening builds the
 * view, hands it a model of values and callbacks and attaches the plant scene; button callbacks
 * then come back here to run a hold timer fed by frame updates. A full hold or a skip starts the
 * growth animation, whose completion shows either the next stage's card or the completion screen.
 * The state read when the view is built steers the texts and later steps until growth completes
 * and it is read again. Animation callbacks fetch the view afresh, since it may be gone by the
 * time they run.
 */
#include "game/seasonal/BotanicPopupViewController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VibrationType.h"
#include "game/seasonal/BotanicConfig.h"
#include "game/seasonal/BotanicPopupBackgroundView.h"
#include "game/seasonal/BotanicService.h"
#include "game/seasonal/IBotanicPopupView.h"
#include "game/seasonal/WeeklyEventPopupParts.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/BotanicPopupClosedEvent.h"
#include "game/shell/events/BotanicPopupOpenedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

// Gives the state a readable name for the log line written while the popup is built.
const char* BotanicStateName(StagedEventState state) {
    switch (state) {
        case StagedEventState::NoAnim: return "NoAnim";
        case StagedEventState::Progressing: return "Progressing";
        case StagedEventState::StageRewardClaiming: return "StageRewardClaiming";
        case StagedEventState::EventRewardClaiming: return "EventRewardClaiming";
        case StagedEventState::Completed: return "Completed";
        case StagedEventState::Expired: return "Expired";
    }
    // Reached only for a value outside the enumerators above. The switch has no default, so a
    // compiler can warn when a new state is added without a name.
    return "";
}

// Groups the two states in which a reward is being claimed. The answer decides which stage the
// plant starts at, how the remaining amount is counted and whether the progress animation leads on
// to a new card.
bool IsBotanicClaiming(StagedEventState state) {
    return state == StagedEventState::StageRewardClaiming || state == StagedEventState::EventRewardClaiming;
}

}  // namespace

// Takes the frame listener off, because the update service would otherwise keep calling into a
// destroyed controller.
BotanicPopupViewController::~BotanicPopupViewController() { CancelHoldTimer(); }

// The methods below test the services they call for null before use, and new code here should keep
// doing so.
void BotanicPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_botanicService, false);
    in(_publicRelationsService, false);
    in(_colorProvider, false);
    in(_slidePopupController, false);
    in(_vfxConfig, false);
    in(_mainCamera, false);
    in(_animationConfig, false);
    in(_toastMessageController, false);
    in(_monoActionService, false);
    Base::Inject(in);
}

void BotanicPopupViewController::FollowEvents() {
    FollowEvent<BotanicPopupOpenedEvent>(this, TANDREL_LISTENER(this, &BotanicPopupViewController::OnOpened));
}

// The event, target and method must match those given in FollowEvents, or the subscription would
// outlive this call.
void BotanicPopupViewController::UnfollowEvents() {
    UnfollowEvent<BotanicPopupOpenedEvent>(this, TANDREL_LISTENER(this, &BotanicPopupViewController::OnOpened));
}

void BotanicPopupViewController::OnDismiss() { CancelHoldTimer(); }

// Clears what the last opening left behind, opens the view, then picks the intro or the normal
// animation. The hold fields have to be reset before OpenView, since the model's callbacks read
// them live.
void BotanicPopupViewController::OnOpened(const BotanicPopupOpenedEvent& event) {
    if (view() != nullptr) return;   // one opening at a time
    ++openings;
    VFXController::StopAllBackgroundVFX();
    _waitTime = 0;
    _introEndSent = false;
    // Every opening waters afresh: a hold finished or begun in an earlier opening counts for nothing.
    CancelHoldTimer();
    _isHoldComplete = false;
    _accumulatedHoldTime = 0;
    OpenView(false, 0);
    IBotanicPopupView* shown = view();
    // Fixed here for the whole opening. Finishing the intro hold marks the intro as seen in the
    // service, but this flag stays set, so the intro's end is still reported for this opening.
    _isIntroFlow = _botanicService != nullptr && !_botanicService->IsWeeklyIntroSeen();
    if (shown != nullptr) {
        if (_isIntroFlow) {
            if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnBotanicIntroStarted();
            shown->AnimateIntroPopupOpening();
            Platform::Engine::LogConsole::Warning("Intro entered");
        } else {
            shown->AnimatePopupOpening();
        }
    }
    // Saved at once rather than left for a later write, so the flag survives if the app is ended
    // during the intro.
    if (_isIntroFlow) {
        if (auto* app = Platform::Engine::Application::TryCurrent()) {
            app->Preferences().SetInt(BotanicService::PLAYED_BEFORE_KEY, 1);
            app->Preferences().Save();
        }
    }
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnBotanicPopupOpened(event.IsForcedOpen);
    if (_soundManager != nullptr) _soundManager->SetBotanicTheme(shown != nullptr ? shown->AmbientTrack() : nullptr);
}

// Builds a new model on each call. Progress, stage and reward numbers are copies taken now, while
// the hold callbacks read this controller when they are called, so they stay current during a
// hold. The lambdas keep a bare pointer to this controller and must not be called after it is
// destroyed. Without a service the numbers keep the model's defaults.
BotanicPopupModel BotanicPopupViewController::GetViewModel() {
    BotanicPopupModel model;
    const BotanicService* service = _botanicService;
    if (service != nullptr) {
        model.CurrentLevelProgress = service->GetCurrentLevelProgress();
        model.TargetLevelProgress = service->GetTargetLevelProgress();
        model.PreviousLevelProgress = service->GetPreviousLevelProgress();
        model.CurrentStageIndex = service->GetCurrentStageIndex();
        model.TotalStageCount = service->TotalStageCount();
        model.PreviousStageProgress = service->GetPreviousStageIndex();
        model.PreviousTargetMaxLevelProgress = service->GetPreviousTargetMaxLevelProgress();
        model.RewardCount = service->GetCurrentReward();
        model.VaseIndex = service->GetCurrentVaseIndex();
        model.PreviousRewardCount = service->GetPreviousRewardCount();
        model.IsWeeklyIntroSeen = service->IsWeeklyIntroSeen();
    }
    model.HapticProvider = _hapticProvider;
    model.TapButtonPressCallback = [this] { OnTapButtonPressed(); };
    model.TapButtonReleaseCallback = [this] { OnTapButtonReleased(); };
    model.IsHoldComplete = [this] { return _isHoldComplete; };
    // The frame that ends a hold usually overshoots a little, so the difference can drop below
    // zero; the clamp makes the remaining time zero then.
    model.GetHoldRemainingDuration = [this] { return std::max(HOLD_DURATION - _accumulatedHoldTime, 0.0f); };
    model.ShareButtonText = Localization::GetText(SHARE_PANEL_BUTTON_KEY);
    model.ProgressDescription = Localization::GetText(PROGRESS_DESCRIPTION_KEY);
    model.SoundManager = _soundManager;
    model.AnimationConfig = _animationConfig;
    model.Camera = _mainCamera;
    model.ColorProvider = _colorProvider;
    model.OpenSharePanelButtonClickedAction = [this] { OnOpenSharePanelClicked(); };
    model.VFXConfig = _vfxConfig;
    model.WaitTime = _waitTime;
    model.OnBotanicSaveSuccessAction = [this] { Toast(SAVED_TOAST_KEY); };
    model.OnBotanicSaveFailedAction = [this](const std::string&) { Toast(SAVE_FAILED_TOAST_KEY); };
    model.OnBotanicSaveDeniedAction = [this] { Toast(SAVE_DENIED_TOAST_KEY); };
    return model;
}

// Fills the new view. The state is read first because the view's setup, the texts and the plant's
// starting stage all depend on it.
void BotanicPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    IBotanicPopupView* shown = view();
    if (shown == nullptr) return;
    _state = _botanicService != nullptr ? _botanicService->GetBotanicState() : StagedEventState::NoAnim;
    shown->InitializeView(GetViewModel(), _state, [this] { OnProgressAnimationComplete(); });
    // Only a stage claim counts as an advance, so the header first names the stage just finished
    // and moves to the new one once the claim has played.
    UpdateTexts(_state == StagedEventState::StageRewardClaiming);
    SetupScene(GetViewModel());
    if (_botanicService != nullptr && _botanicService->IsWeeklyIntroSeen()) {
        Platform::Engine::LogConsole::Warning(std::string("Current ") + BotanicStateName(_state));
        if (_state == StagedEventState::Completed) shown->PotVfxVisibility(false);
        const std::int32_t stage = _botanicService->GetCurrentStageIndex();
        // During a claim the service's index has already moved on, so the plant is drawn one stage
        // back and the growth animation has something to grow into. With index 3 it starts at 2
        // while claiming, and at 3 otherwise.
        shown->SetPlantInitialStage(IsBotanicClaiming(_state) ? stage - 1 : stage);
    }
    // Comes last, after the state, model and texts have been read, so whatever it changes in the
    // service cannot alter what this build shows.
    if (_botanicService != nullptr) _botanicService->OnPopupSeen();
}

// Creates the plant scene at the first opening that has a template and reuses that instance
// afterwards. Each opening attaches it to the new view, switches it on again after OnStartClose
// switched it off, and initializes it with the current vase.
void BotanicPopupViewController::SetupScene(const BotanicPopupModel& model) {
    IBotanicPopupView* shown = view();
    if (shown == nullptr) return;
    if (_scene == nullptr && shown->BackgroundTemplate() != nullptr) {
        _scene = &Platform::Engine::GameObject::Instantiate(*shown->BackgroundTemplate());
    }
    if (_scene == nullptr) return;
    shown->SetInstantiatedBotanicPopupBackgroundView(_scene);
    _scene->GetGameObject().SetActive(true);
    const BotanicConfig* config = _botanicService != nullptr ? _botanicService->VisualConfig() : nullptr;
    if (config != nullptr) {
        _scene->Initialize(*config, model.VaseIndex, model.VFXConfig, model.AnimationConfig, model.HapticProvider, _soundManager,
                           [this] { OnSkipClicked(); });
    }
}

// Composes a localization key from stage number, phase and variant, then puts the remaining amount
// into the text. Stage 2 with target 7, progress 3 and variant 1 gives the stage key followed by
// 2Halfway1, with 4 left. For a completed or expired event the stage number is ignored.
std::string BotanicPopupViewController::GetStageDescription(std::int32_t stageNumber) const {
    const std::int32_t variant = _stageDescriptionCounter % 2;
    if (_state == StagedEventState::Completed || _state == StagedEventState::Expired || _botanicService == nullptr) {
        return Localization::GetText(ALL_STAGES_COMPLETED_KEY + std::to_string(variant));
    }
    const std::int32_t current = _botanicService->GetCurrentLevelProgress();
    const std::int32_t target = _botanicService->GetTargetLevelProgress();
    // A claim counts what was left before the finished stage was filled. The stage number starts
    // at 1 and the service's stage index at 0, hence the minus one.
    const std::int32_t left = IsBotanicClaiming(_state) ? _botanicService->GetStageTarget(stageNumber - 1) - _botanicService->GetPreviousLevelProgress()
                                                 : target - current;
    // Zero is tested first, so a target of 1 with no progress reads as not started although half
    // of it also rounds to 0. Halfway matches a single value, rounded down: 3 for a target of 7.
    const char* phase = current == 0 ? "NotStarted" : current == target / 2 ? "Halfway" : "InProgress";
    const std::string key = std::string(STAGE_KEY) + std::to_string(stageNumber) + phase + std::to_string(variant);
    return WeeklyEventPopupParts::WithNumber(Localization::GetText(key), left);
}

// Sets header, timer, description and stage counter together. It works from the stored state, so a
// caller that wants the texts of a newer state must refresh that first.
void BotanicPopupViewController::UpdateTexts(bool isStageAdvance) {
    IBotanicPopupView* shown = view();
    if (shown == nullptr || _botanicService == nullptr) return;
    const std::string timer = _publicRelationsService != nullptr
                                  ? TIMER_PREFIX + _publicRelationsService->GetLocalizedSpecificRemainingTimeDayHourMinute(_botanicService->GetEndDate())
                                  : std::string();
    // Turns the zero-based index into the number shown. With index 2 the counter normally reads 3;
    // on a stage advance it reads 2, the stage just finished.
    const std::int32_t stageNumber = _botanicService->GetCurrentStageIndex() + (isStageAdvance ? 0 : 1);
    const std::string description = GetStageDescription(stageNumber);
    // Raised after the description is made, so successive calls alternate between variants 0 and
    // 1. OnOpened does not reset it, so the alternation carries over between openings.
    ++_stageDescriptionCounter;
    const std::string counter = Localization::GetText(STAGE_KEY) + " " + std::to_string(stageNumber) + "/" +
                                std::to_string(_botanicService->TotalStageCount());
    if (_state == StagedEventState::Completed) {
        shown->SetTexts(Localization::GetText(COMPLETED_TITLE_KEY), "", description, counter);
    } else {
        shown->SetTexts(Localization::GetText(TITLE_KEY), timer, description, counter);
    }
}

// The value is cast straight to VibrationType, so callers must pass one of its enumerators.
void BotanicPopupViewController::Haptic(int type) const {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(static_cast<VibrationType>(type));
}

void BotanicPopupViewController::Toast(const char* key) const {
    if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText(key));
}

// Starts or resumes a hold. The haptic and the sound answer every press, but once the hold is
// complete nothing else happens, so a late press cannot water again.
void BotanicPopupViewController::OnTapButtonPressed() {
    Haptic(static_cast<int>(VibrationType::Light));
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_isHoldComplete) return;
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnBotanicHoldToWater();
    // Stops a hold that may still be running, so two presses without a release between them leave
    // a single timer.
    CancelHoldTimer();
    if (IBotanicPopupView* shown = view()) shown->OnHoldStarted();
    StartHoldTimer();
}

// Resets the time of this press but not the accumulated time, so a hold continues from where the
// last one stopped.
void BotanicPopupViewController::StartHoldTimer() {
    Haptic(static_cast<int>(VibrationType::Success));
    _holdElapsed = 0;
    _lastTick = 0;
    _holdRunning = true;
    // The flag keeps the listener from being added twice, which would count every frame double.
    if (!_holdListening && _monoActionService != nullptr) {
        _holdListening = true;
        _monoActionService->AddUpdateListener(TANDREL_LISTENER(this, &BotanicPopupViewController::OnHoldFrame));
    }
    // If the accumulated time is already full, the hold ends now instead of waiting for a frame.
    if (_accumulatedHoldTime >= HOLD_DURATION) OnHoldTimerFinished();
}

// Stops the timer and leaves the accumulated time alone, which is what lets a released hold
// resume. It can be called at any time, even with no hold running, and several paths do so.
void BotanicPopupViewController::CancelHoldTimer() {
    _holdRunning = false;
    if (_holdListening && _monoActionService != nullptr) {
        _holdListening = false;
        _monoActionService->RemoveUpdateListener(TANDREL_LISTENER(this, &BotanicPopupViewController::OnHoldFrame));
    }
}

// One frame of a hold: the held time and the gauge move on, and the haptic ticks quicken over the
// hold's own time (restarting with each press).
void BotanicPopupViewController::OnHoldFrame() {
    if (!_holdRunning) return;
    const auto* app = Platform::Engine::Application::TryCurrent();
    const float delta = app != nullptr ? static_cast<float>(app->DeltaTime()) : 0.0f;
    _accumulatedHoldTime += delta;
    _holdElapsed += delta;
    // The factor fills the gauge at 4 seconds of held time, and the cap stops it at HOLD_DURATION,
    // so the two must be changed together. After 1 second held in total the gauge stands at 0.25.
    if (IBotanicPopupView* shown = view()) shown->SetWaterHoldFillAmount(std::min(_accumulatedHoldTime, HOLD_DURATION) * 0.25f);
    const float p = _holdElapsed * 0.25f;
    // The gap between ticks shrinks from 0.15 s to 0.08 s over the first half and on to 0.05 s
    // over the second. One second into a press p is 0.25 and the gap 0.115 s; at three seconds p
    // is 0.75 and the gap 0.065 s. The clamps hold it at 0.05 s beyond that.
    const float interval = p < 0.5f ? 0.15f - 0.07f * std::clamp(2 * p, 0.0f, 1.0f) : 0.08f - 0.03f * std::clamp(2 * (p - 0.5f), 0.0f, 1.0f);
    if (_holdElapsed - _lastTick >= interval) {
        Haptic(static_cast<int>(p < 0.5f ? VibrationType::Light : VibrationType::Medium));
        _lastTick = _holdElapsed;
    }
    if (_accumulatedHoldTime >= HOLD_DURATION) OnHoldTimerFinished();
}

// Ends a full hold in one of two ways. Normally it takes the same path as a release, which is why
// the complete flag must be set first: OnTapButtonReleased reads it to choose between growth and
// interruption. In the intro the view gets its own sequence instead, and no growth callback is
// passed.
void BotanicPopupViewController::OnHoldTimerFinished() {
    _holdRunning = false;
    _isHoldComplete = true;
    if (_botanicService == nullptr || _botanicService->IsWeeklyIntroSeen()) {
        OnTapButtonReleased();
        return;
    }
    SendIntroEnd();
    IBotanicPopupView* shown = view();
    if (shown != nullptr) shown->IntroHoldFinished();
    CancelHoldTimer();
    if (shown != nullptr) shown->OnHoldCanceled();
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
    if (shown != nullptr) {
        shown->SetTapButtonInteractable(false);
        shown->IntroBeginGrowthAnimation();
    }
    // Marked only once the intro hold has been filled, so a player who closes the popup before
    // that gets the intro again. It also comes after the branch above, which reads the same flag.
    _botanicService->SetBotanicIntroSeen();
}

// Stops the timer and resets the held look in either case. A hold that is not yet full is reported
// as interrupted and keeps its time; a full one starts the growth, which leads to
// OnGrowthComplete, and locks the button.
void BotanicPopupViewController::OnTapButtonReleased() {
    CancelHoldTimer();
    IBotanicPopupView* shown = view();
    if (shown != nullptr) shown->OnHoldCanceled();
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
    if (shown == nullptr) return;
    if (!_isHoldComplete) {
        shown->OnHoldInterrupted();
        return;
    }
    shown->OnHoldCompleted([this] { OnGrowthComplete(); }, false);
    shown->SetTapButtonInteractable(false);
}

void BotanicPopupViewController::OnSkipClicked() {
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnBotanicSkipButton();
    SendIntroEnd();
    CancelHoldTimer();
    // Treats the hold as full whatever time was held, so a press arriving after the skip does not
    // start the timer again.
    _isHoldComplete = true;
    IBotanicPopupView* shown = view();
    if (shown != nullptr) shown->OnHoldCanceled();
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
    if (shown == nullptr) return;
    shown->OnHoldCompleted([this] { OnGrowthComplete(); }, true);
    shown->SetTapButtonInteractable(false);
}

// Reports the intro's end at most once per opening, since both a finished hold and the skip button
// come through here. Outside an intro opening it does nothing.
void BotanicPopupViewController::SendIntroEnd() {
    if (!_isIntroFlow || _introEndSent) return;
    _introEndSent = true;
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnBotanicIntroEnded();
}

// Gives the amount of the stage's first reward for the card; further rewards are not counted. With
// no service or an empty list it is 0.
std::int32_t BotanicPopupViewController::FirstRewardAmount(std::int32_t stageIndex) const {
    if (_botanicService == nullptr) return 0;
    const auto rewards = _botanicService->GetStageRewards(stageIndex);
    return rewards.empty() ? 0 : rewards.front().second;
}

// Decides what follows the growth. The state is read again here because the one stored at build
// time describes the claim that has just played out. If stages remain, the next card and its texts
// are prepared before the sequence that reveals them.
void BotanicPopupViewController::OnGrowthComplete() {
    IBotanicPopupView* shown = view();
    if (shown == nullptr || _botanicService == nullptr) return;
    _state = _botanicService->GetBotanicState();
    const bool completed = _state == StagedEventState::Completed;
    if (!completed) {
        shown->PrepareNewProgressCard(_botanicService->GetTargetLevelProgress(), FirstRewardAmount(_botanicService->GetCurrentStageIndex()));
        UpdateTexts(false);
    }
    Platform::Tween::Sequence after = shown->AfterClaimPopupOpeningAnimation(!completed);
    after.OnComplete([this, completed] {
        IBotanicPopupView* current = view();
        if (current == nullptr || _botanicService == nullptr) return;
        if (completed) {
            // The service is asked again because the event may have left the completed state while
            // the sequence ran; the completion screen is then not opened.
            if (_botanicService->GetBotanicState() == StagedEventState::Completed) {
                current->SetCompleteDescriptionText(GetStageDescription(_botanicService->GetCurrentStageIndex()));
                current->OnBotanicCompleted();
            }
            return;
        }
        // The fade takes 0.25 s and begins half a second after the sequence ends.
        current->FadeUIElements(true, 0.25f, {}, 0.5f);
    });
}

// Called by the view when the card has finished animating its progress. Outside a claim the card
// simply stays. In a claim it is hidden, the rest fades out over 0.5 s after a 0.2 s delay, and
// the contents are swapped while out of sight before fading back in.
void BotanicPopupViewController::OnProgressAnimationComplete() {
    IBotanicPopupView* shown = view();
    if (shown == nullptr || !IsBotanicClaiming(_state)) return;
    shown->HideProgressCard({});
    shown->FadeUIElements(
        false, 0.5f,
        [this] {
            IBotanicPopupView* current = view();
            if (current == nullptr || _botanicService == nullptr) return;
            if (_botanicService->GetBotanicState() == StagedEventState::Completed) {
                UpdateTexts(false);
                // The completion screen waits for this fade to finish, so the two do not run over
                // each other.
                current->FadeUIElements(true, 0.25f, [this] {
                    if (IBotanicPopupView* again = view()) again->OnBotanicCompleted();
                }, 0);
                if (_scene != nullptr) _scene->DisableVFXOnComplete();
                return;
            }
            current->UpdateProgressCard(_botanicService->GetTargetLevelProgress(), FirstRewardAmount(_botanicService->GetCurrentStageIndex()));
            UpdateTexts(false);
            current->FadeUIElements(true, 0.25f, {}, 0);
        },
        0.2f);
}

void BotanicPopupViewController::OnOpenSharePanelClicked() {
    const std::int32_t plant = _botanicService != nullptr ? _botanicService->GetCurrentVaseIndex() : 0;
    // Kept so that a later share or save reports the plant the sheet was opened for, even if the
    // service has moved on to another vase.
    _sharedPlantIndex = plant;
    // Copied to a local so that the sheet's opened callback does not need this controller.
    AnalyticsEventDispatcher* analytics = analyticsEventDispatcher;
    WeeklyEventPopupParts::OpenShareSheet(
        _slidePopupController, SHARE_CONTENT_ID, std::make_shared<ShareBotanicSlidePopupViewModel>(), [this] { OnShareClicked(); },
        [this] { OnSaveClicked(); },
        [analytics, plant] {
            if (analytics != nullptr) analytics->OnBotanicSharePopupOpened(plant);
        },
        [this] {
            if (IBotanicPopupView* shown = view()) shown->OnSlideContentClosed();
        },
        {_hapticProvider, _soundManager, _vfxConfig, _mainCamera, _colorProvider});
}

// Share and save use the same view routine; the flag tells it whether to only save the picture.
void BotanicPopupViewController::OnShareClicked() {
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnBotanicShared(_sharedPlantIndex);
    if (IBotanicPopupView* shown = view()) shown->SaveOrShareImage(false);
}

void BotanicPopupViewController::OnSaveClicked() {
    Haptic(static_cast<int>(VibrationType::Light));
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnBotanicPhotoSaved(_sharedPlantIndex);
    if (IBotanicPopupView* shown = view()) shown->SaveOrShareImage(true);
}

void BotanicPopupViewController::HandleCloseButton() {
    Base::HandleCloseButton();
    // Runs after the base handling so that the look the view last chose for its close button is
    // the one that remains.
    if (IBotanicPopupView* shown = view()) shown->ReapplyCloseButton();
}

// The counterpart of SetupScene. Left attached, the scene would be destroyed with the view and the
// kept pointer would dangle at the next opening.
void BotanicPopupViewController::OnStartClose() {
    Base::OnStartClose();
    if (_scene == nullptr) return;
    // Out of the closing view, which goes with its close: the scene stays for the next opening.
    _scene->GetGameObject().SetActive(false);
    _scene->GetGameObject().SetParent(nullptr);
}

// Undoes what OnOpened changed around the popup: the background effects start again and the main
// theme and ambient track return. The closed event goes out last, so its listeners find all of
// this already done.
void BotanicPopupViewController::OnClose() {
    Base::OnClose();
    CancelHoldTimer();
    if (_botanicService != nullptr) _botanicService->SendPendingVisualUpdates();
    VFXController::StartAllBackgroundVFX();
    if (_soundManager != nullptr) {
        _soundManager->ForceUpdateMainTheme(false);
        _soundManager->RestoreAmbientTrack();
    }
    ::SendEvent(this, FadeUIEvent{{}, 1.0f, 0.75f, 0.0f, [] {}, false});
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnBotanicPopupClosed();
    ::SendEvent(this, BotanicPopupClosedEvent{});
}

}  // namespace Game
