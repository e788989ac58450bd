/*
 * Runs the vase-repair popup: it decides on an opening event whether an intro comes first, builds
 * the view from service values and steers the claim, share and close steps. The service owns the
 * progress, while _kintsugiState holds the state read when the view was built and is read again on
 * a tap, so the claim steps work from the state the opening began with. In a claim, control passes
 * through callbacks: the bar fills, the card hides, the interface fades out, the card is refilled
 * and the tap sets the piece. Those callbacks run later, so they ask for view() again and stop
 * when it is null. The vase scene belongs to the controller's openings as a whole: it is detached
 * at close and used again.
 */
#include "game/seasonal/KintsugiPopupViewController.h"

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
#include "game/seasonal/IKintsugiPopupView.h"
#include "game/seasonal/KintsugiPopupBackgroundView.h"
#include "game/seasonal/KintsugiService.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/seasonal/WeeklyEventPopupParts.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/KintsugiIntroStartEvent.h"
#include "game/shell/events/KintsugiPopupClosedEvent.h"
#include "game/shell/events/KintsugiPopupOpenedEvent.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

// Both claim states let OnBarAnimCompleted go on and make GetProgressDescription count from the
// previous progress instead of the current one.
bool IsKintsugiClaiming(KintsugiState state) {
    return state == KintsugiState::StageRewardClaiming || state == KintsugiState::EventRewardClaiming;
}

// Writes and saves the flag at once, so it does not wait for a later save of the preferences.
// Without a running application it does nothing.
void MarkKintsugiPlayedBefore() {
    if (auto* app = Platform::Engine::Application::TryCurrent()) {
        app->Preferences().SetInt(KintsugiService::PLAYED_BEFORE_KEY, 1);
        app->Preferences().Save();
    }
}

// The keyboard's stage shortcut is an admin's tool of the debug build: a release build never has it.
constexpr bool KINTSUGI_KEYBOARD_SHORTCUT =
#ifdef NDEBUG
    false;
#else
    true;
#endif

}  // namespace

// The update service holds a listener bound to this object, so it has to be removed before the
// object goes.
KintsugiPopupViewController::~KintsugiPopupViewController() { StopKeyListener(); }

// Code in this class checks a service for null before calling it, or just hands it on to the
// model, the scene or the share sheet. Keep to that when adding a use.
void KintsugiPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_kintsugiService, false);
    in(_publicRelationsService, false);
    in(_colorProvider, false);
    in(_slidePopupController, false);
    in(_toastMessageController, false);
    in(_vfxConfig, false);
    in(_animationConfig, false);
    in(_mainCamera, false);
    in(_monoActionService, false);
    Base::Inject(in);
}

// _keyListening keeps a repeated call from adding a second update listener, since StopKeyListener
// removes just one.
void KintsugiPopupViewController::FollowEvents() {
    FollowEvent<KintsugiPopupOpenedEvent>(this, TANDREL_LISTENER(this, &KintsugiPopupViewController::OnPopupEvent));
    // Only an admin's controller listens to the keyboard, and never in a release build.
    if (KINTSUGI_KEYBOARD_SHORTCUT && !_keyListening && _monoActionService != nullptr && Lanmere::Corvane::Admin::SuperUser::IsActive()) {
        _keyListening = true;
        _monoActionService->AddUpdateListener(TANDREL_LISTENER(this, &KintsugiPopupViewController::OnUpdate));
    }
}

void KintsugiPopupViewController::UnfollowEvents() {
    UnfollowEvent<KintsugiPopupOpenedEvent>(this, TANDREL_LISTENER(this, &KintsugiPopupViewController::OnPopupEvent));
    StopKeyListener();
}

void KintsugiPopupViewController::OnDismiss() { StopKeyListener(); }

// Reached from the destructor, UnfollowEvents and OnDismiss, in whatever order they come; the flag
// makes the second call a no-op. The listener is built again here, so it must name the same object
// and method as the one added in FollowEvents.
void KintsugiPopupViewController::StopKeyListener() {
    if (!_keyListening) return;
    _keyListening = false;
    if (_monoActionService != nullptr) _monoActionService->RemoveUpdateListener(TANDREL_LISTENER(this, &KintsugiPopupViewController::OnUpdate));
}

// Admin rights are checked again on each update, because they may end after the listener was
// added. The key sets progress one short of the target: a target of 10 gives 9.
void KintsugiPopupViewController::OnUpdate() {
    if (_kintsugiService == nullptr || !Lanmere::Corvane::Admin::SuperUser::IsActive()) return;
    if (Platform::Engine::Application::TryCurrent() == nullptr || !Platform::Engine::Input::GetKeyDown(Platform::Engine::KeyCode::T)) return;
    _kintsugiService->OverrideKintsugiProgressView(_kintsugiService->GetTargetLevelProgress() - 1, -1);
}

void KintsugiPopupViewController::OnPopupEvent(const KintsugiPopupOpenedEvent& event) {
    if (view() != nullptr || _kintsugiService == nullptr) return;   // one opening at a time
    ++openings;
    const bool first = _kintsugiService->IsFirstKintsugiUnlock();
    // Read before anything below marks the intro as seen, so the later test still tells whether
    // this opening is the one that must mark it.
    const bool weekly = _kintsugiService->IsWeeklyIntroSeen();
    const std::int32_t stage = _kintsugiService->GetCurrentStageIndex();
    // The intro plays on the first unlock, or at stage index 0 while the weekly intro is unseen.
    // At index 2 with the weekly intro unseen, the popup opens directly and the intro is just
    // marked as seen below.
    if (first || (stage == 0 && !weekly)) {
        KintsugiIntroStartEvent intro;
        // The intro path returns without a view; this callback opens it once the intro is about to
        // end. It captures this, so the controller must still exist then.
        intro.OnBeforeIntroEnded = [this](bool isFirst) { AfterIntroOpenView(isFirst); };
        intro.IsFirstKintsugiUnlock = first;
        ::SendEvent(this, intro);
        if (_soundManager != nullptr) _soundManager->FadeOutMainTheme(0, 2.0f);
        MarkKintsugiPlayedBefore();
        return;
    }
    if (!weekly) {
        _kintsugiService->SetKintsugiIntroSeen();
        MarkKintsugiPlayedBefore();
    }
    OpenViewPanel();
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnKintsugiPopupOpened(event.IsForcedOpen);
    // Comes after OpenViewPanel because the ambient track belongs to the view. If no view was
    // made, the theme is set with a null track.
    if (_soundManager != nullptr) _soundManager->SetKintsugiTheme(view() != nullptr ? view()->AmbientTrack() : nullptr);
}

void KintsugiPopupViewController::OpenViewPanel() {
    VFXController::StopAllBackgroundVFX();
    // Set before OpenView, because the model and the scene's delay are both built from _waitTime.
    // A value left from an earlier intro would otherwise delay this opening.
    _waitTime = 0;
    OpenView(false, 0);
    if (IKintsugiPopupView* shown = view()) shown->AnimatePopupOpening();
}

// Opens the view after an intro. A view opened in the meantime wins, and the call then does
// nothing. The wait depends on which intro ran and is set before OpenView for the same reason as
// in OpenViewPanel.
void KintsugiPopupViewController::AfterIntroOpenView(bool isFirstKintsugiUnlock) {
    if (view() != nullptr) return;
    VFXController::StopAllBackgroundVFX();
    _waitTime = isFirstKintsugiUnlock ? LONG_WAIT_TIME : SHORT_WAIT_TIME;
    OpenView(false, 0);
    if (IKintsugiPopupView* shown = view()) shown->AnimateIntroPopupOpening();
}

// Collects a snapshot for one opening; later changes in the service do not reach it. Without a
// service the progress fields keep their defaults. The callbacks capture this, so whoever keeps
// the model must not call them after the controller is gone.
KintsugiPopupModel KintsugiPopupViewController::GetKintsugiPopupModel() {
    KintsugiPopupModel model;
    if (const KintsugiService* service = _kintsugiService) {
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
    }
    model.HapticProvider = _hapticProvider;
    model.TapButtonCallback = [this] { OnTapButtonClicked(); };
    model.ShareButtonText = Localization::GetText(SAVE_AND_SHARE_KEY);
    model.ProgressDescription = Localization::GetText(LEVEL_PROGRESS_DESC_KEY);
    model.SoundManager = _soundManager;
    model.AnimationConfig = _animationConfig;
    model.VFXConfig = _vfxConfig;
    model.Camera = _mainCamera;
    model.ColorProvider = _colorProvider;
    model.OpenSharePanelButtonClickedAction = [this] { OnOpenSharePanelButtonClicked(); };
    model.WaitTime = _waitTime;
    model.OnKintsugiSaveSuccessAction = [this] { Toast(SAVED_TOAST_KEY); };
    model.OnKintsugiSaveFailedAction = [this](const std::string&) { Toast(SAVE_FAILED_TOAST_KEY); };
    model.OnKintsugiSaveDeniedAction = [this] { Toast(SAVE_DENIED_TOAST_KEY); };
    return model;
}

// Order matters: the state is read first, because the model's use, the texts and the scene's piece
// count depend on it. OnPopupSeen comes last, so the view and the scene are set up from the
// service's values before that call.
void KintsugiPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    IKintsugiPopupView* shown = view();
    if (shown == nullptr || _kintsugiService == nullptr) return;
    _kintsugiState = _kintsugiService->GetKintsugiState();
    const KintsugiPopupModel model = GetKintsugiPopupModel();
    shown->InitializeView(model, _kintsugiState, [this] { OnBarAnimCompleted(); });
    SetViewTexts(_kintsugiState == KintsugiState::StageRewardClaiming);
    InitializeBackground(model);
    _kintsugiService->OnPopupSeen();
}

void KintsugiPopupViewController::InitializeBackground(const KintsugiPopupModel& model) {
    IKintsugiPopupView* shown = view();
    if (shown == nullptr || _kintsugiService == nullptr) return;
    // The scene is instantiated once and then kept; a later opening puts the same instance under
    // its new view and initializes it again.
    if (_background == nullptr && shown->BackgroundTemplate() != nullptr) {
        _background = &Platform::Engine::GameObject::Instantiate(*shown->BackgroundTemplate());
    }
    if (_background == nullptr) return;
    shown->SetInstantiatedKintsugiPopupBackgroundView(_background);
    _background->GetGameObject().SetActive(true);
    const KintsugiVaseConfig* vases = _kintsugiService->VaseConfig();
    if (vases == nullptr) return;
    const std::int32_t stages = _kintsugiService->TotalStageCount();
    const std::int32_t current = _kintsugiService->GetCurrentStageIndex();
    // Pieces in the scene at the start, by state. With 5 stages and current index 2: 3 in the
    // ordinary case, 2 in a stage claim, where the index already points past the finished stage, 5
    // in an event claim and 6 when completed.
    std::int32_t pieces = current + 1;
    if (_kintsugiState == KintsugiState::Completed) pieces = stages + 1;
    if (_kintsugiState == KintsugiState::EventRewardClaiming) pieces = stages;
    if (_kintsugiState == KintsugiState::StageRewardClaiming) pieces = current;
    // The scene waits just for the part of _waitTime beyond SHORT_WAIT_TIME. A plain opening, with
    // a wait of 0, and one after the short intro both pass 0; max keeps the delay from going
    // negative.
    _background->Initialize(*vases, pieces, model.VaseIndex, _vfxConfig, _animationConfig, _hapticProvider, [this] { OnPiecePlaced(); },
                            std::max(_waitTime - SHORT_WAIT_TIME, 0.0f), _soundManager);
}

std::string KintsugiPopupViewController::GetRemainingTimeText() const {
    if (_publicRelationsService == nullptr || _kintsugiService == nullptr) return {};
    return _publicRelationsService->GetLocalizedSpecificRemainingTimeDayHourMinute(_kintsugiService->GetEndDate());
}

// Builds a localization key from the stage and its progress, then puts the number left into the
// text. stageNumber counts from 1. The completed and expired states ignore it and rotate through
// four texts.
std::string KintsugiPopupViewController::GetProgressDescription(std::int32_t stageNumber) const {
    const std::int32_t i = _stageDescriptionIndex;
    if (_kintsugiState == KintsugiState::Completed || _kintsugiState == KintsugiState::Expired || _kintsugiService == nullptr) {
        return Localization::GetText("KintsugiAllStagesCompletedText" + std::to_string(i % 4));
    }
    const std::int32_t a = _kintsugiService->GetCurrentLevelProgress();
    const std::int32_t b = _kintsugiService->GetTargetLevelProgress();
    // In a claim the count starts from the progress before the claim, against the finished stage's
    // target; stageNumber - 1 turns the number back into an index. With target 10 and previous
    // progress 7 the text says 3.
    const std::int32_t left =
        IsKintsugiClaiming(_kintsugiState) ? _kintsugiService->GetStageTarget(stageNumber - 1) - _kintsugiService->GetPreviousLevelProgress() : b - a;
    std::string key = "KintsugiStage" + std::to_string(stageNumber);
    // b / 2 is an integer division, so 2 of 5 counts as halfway. Zero progress is tested first, so
    // a target of 1, whose half is 0, still gives NotStarted at 0. For stage 3, 4 of 10 and i = 7,
    // the key is KintsugiStage3InProgress2. The moduli must match the number of texts for each
    // kind.
    if (a != 0 && a != b / 2) {
        key += "InProgress" + std::to_string(i % 5);
    } else {
        key += (a != 0 ? "Halfway" : "NotStarted") + std::to_string(i % 3);
    }
    return WeeklyEventPopupParts::WithNumber(Localization::GetText(key), left);
}

void KintsugiPopupViewController::SetViewTexts(bool hasAnim) {
    IKintsugiPopupView* shown = view();
    if (shown == nullptr || _kintsugiService == nullptr) return;
    // n is the stage number shown to the player. With current index 2 it is 3, but while a stage
    // claim animates it is 2, the stage just finished.
    const std::int32_t n = _kintsugiService->GetCurrentStageIndex() + (hasAnim ? 0 : 1);
    const std::string description = GetProgressDescription(n);
    // Moves on after the description is built, so the next call gets the next text variant.
    ++_stageDescriptionIndex;
    const std::string stageHeader =
        Localization::GetText(PIECE_COUNTER_KEY) + " " + std::to_string(n) + "/" + std::to_string(_kintsugiService->TotalStageCount());
    if (_kintsugiState == KintsugiState::Completed) {
        shown->SetTexts(Localization::GetText(KINTSUGI_COMPLETED_HEADER_KEY), "", description, stageHeader);
    } else {
        shown->SetTexts(HEADER_TEXT, COUNTER_TIME_ICON_TEXT + GetRemainingTimeText(), description, stageHeader);
    }
}

void KintsugiPopupViewController::Haptic(int type) const {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(static_cast<VibrationType>(type));
}

void KintsugiPopupViewController::Toast(const char* key) const {
    if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText(key));
}

// Amount of the stage's first reward. An index outside the stages, such as one past the last, or a
// stage without rewards gives 0.
std::int32_t KintsugiPopupViewController::FirstRewardAmount(std::int32_t stageIndex) const {
    if (_kintsugiService == nullptr || stageIndex < 0 || stageIndex >= _kintsugiService->TotalStageCount()) return 0;
    const auto rewards = _kintsugiService->GetStageRewards(stageIndex);
    return rewards.empty() ? 0 : rewards.front().second;
}

void KintsugiPopupViewController::OnTapButtonClicked() {
    IKintsugiPopupView* shown = view();
    if (shown == nullptr || _kintsugiService == nullptr) return;
    // Worked out before _kintsugiState is read again below, since the choice depends on the claim
    // being finished. With 5 stages, an event claim animates piece 5 and a stage claim at current
    // index 2 animates piece 2, the same numbers InitializeBackground uses.
    const std::int32_t k =
        _kintsugiState == KintsugiState::EventRewardClaiming ? _kintsugiService->TotalStageCount() : _kintsugiService->GetCurrentStageIndex();
    // Turned off first, so a second tap cannot start the piece animation again.
    shown->SetTapButtonInteractable(false);
    Haptic(static_cast<int>(VibrationType::Light));
    if (_background != nullptr) _background->StageCompletedBackgroundTapAnimation(k);
    // The new state decides whether PrepareNewCard fills a card for a next stage and whether the
    // animation shows progress.
    _kintsugiState = _kintsugiService->GetKintsugiState();
    PrepareNewCard();
    const bool completed = _kintsugiState == KintsugiState::Completed;
    Platform::Tween::Sequence after = shown->AfterClaimPopupOpeningAnimation(!completed);
    // completed is captured by value, so the ending matches the animation that was started even if
    // _kintsugiState changes meanwhile. When a stage remains, the interface fades back in over
    // 0.25 s after a 0.5 s delay.
    after.OnComplete([this, completed] {
        if (completed) {
            CheckIfCompleted();
            return;
        }
        if (IKintsugiPopupView* current = view()) current->FadeUIElements(true, 0.25f, {}, 0.5f);
    });
}

// A completed event has no next stage, so its card is left alone and just the texts change.
void KintsugiPopupViewController::PrepareNewCard() {
    IKintsugiPopupView* shown = view();
    if (shown == nullptr || _kintsugiService == nullptr) return;
    if (_kintsugiState != KintsugiState::Completed) {
        shown->PrepareNewProgressCard(_kintsugiService->GetTargetLevelProgress(), FirstRewardAmount(_kintsugiService->GetCurrentStageIndex()));
    }
    SetViewTexts(false);
}

// Asks the service again, as time has passed since the tap. The description goes in before the
// completed screen starts, so the screen never comes in with the old text. The stage number passed
// has no effect on a completed text.
void KintsugiPopupViewController::CheckIfCompleted() {
    IKintsugiPopupView* shown = view();
    if (shown == nullptr || _kintsugiService == nullptr || _kintsugiService->GetKintsugiState() != KintsugiState::Completed) return;
    shown->SetCompleteDescriptionText(GetProgressDescription(_kintsugiService->GetCurrentStageIndex()));
    shown->OnKintsugiCompleted();
}

// The view calls this when the card's bar has filled. Outside a claim the chain ends here and the
// card stays.
void KintsugiPopupViewController::OnBarAnimCompleted() {
    IKintsugiPopupView* shown = view();
    if (shown == nullptr || !IsKintsugiClaiming(_kintsugiState)) return;
    shown->HideProgressCard([this] { OnStageRewardCardHide(); });
}

// Clears the interface over 0.5 s after a 0.2 s delay; the card's values are changed in the
// callback, when the fade is done and the swap is out of sight.
void KintsugiPopupViewController::OnStageRewardCardHide() {
    if (IKintsugiPopupView* shown = view()) shown->FadeUIElements(false, 0.5f, [this] { OnStageRewardProcessed(); }, 0.2f);
}

void KintsugiPopupViewController::OnStageRewardProcessed() {
    IKintsugiPopupView* shown = view();
    if (shown == nullptr || _kintsugiService == nullptr) return;
    // The service is asked directly, because _kintsugiState may still hold the claiming state read
    // in OnBuild.
    if (_kintsugiService->GetKintsugiState() == KintsugiState::Completed) {
        SetViewTexts(false);
        shown->FadeUIElements(true, 0.25f, [this] {
            if (IKintsugiPopupView* again = view()) again->OnKintsugiCompleted();
        }, 0);
        return;
    }
    shown->UpdateProgressCard(_kintsugiService->GetTargetLevelProgress(), FirstRewardAmount(_kintsugiService->GetCurrentStageIndex()));
    SetViewTexts(false);
    shown->FadeUIElements(true, 0.25f, {}, 0);
}

void KintsugiPopupViewController::OnPiecePlaced() {
    if (_soundManager != nullptr) _soundManager->PlayKintsugiStageMend();
}

void KintsugiPopupViewController::OnOpenSharePanelButtonClicked() {
    const std::int32_t vase = _kintsugiService != nullptr ? _kintsugiService->GetCurrentVaseIndex() : 0;
    // Kept for the share and save analytics, which come later from the sheet, so they report the
    // vase the sheet was opened with. Without a service it is 0.
    _sharedVaseIndex = vase;
    AnalyticsEventDispatcher* analytics = analyticsEventDispatcher;
    WeeklyEventPopupParts::OpenShareSheet(
        _slidePopupController, SHARE_CONTENT_ID, std::make_shared<ShareKintsugiSlidePopupViewModel>(), [this] { ShareButtonClicked(); },
        [this] { SaveButtonClicked(); },
        [analytics, vase] {
            if (analytics != nullptr) analytics->OnKintsugiSharePopupOpened(vase);
        },
        [this] {
            if (IKintsugiPopupView* shown = view()) shown->OnSlideContentClosed();
        },
        {_hapticProvider, _soundManager, _vfxConfig, _mainCamera, _colorProvider});
}

void KintsugiPopupViewController::ShareButtonClicked() {
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnKintsugiShared(_sharedVaseIndex);
    if (IKintsugiPopupView* shown = view()) shown->SaveOrShareImage(false);
}

void KintsugiPopupViewController::SaveButtonClicked() {
    Haptic(static_cast<int>(VibrationType::Light));
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnKintsugiPhotoSaved(_sharedVaseIndex);
    if (IKintsugiPopupView* shown = view()) shown->SaveOrShareImage(true);
}

void KintsugiPopupViewController::HandleCloseButton() {
    Base::HandleCloseButton();
    // Comes after the base handling, so the view's own shown flag and icon alpha have the last
    // word on the close button.
    if (IKintsugiPopupView* shown = view()) shown->ReapplyCloseButton();
}

// Takes the scene out of the view while the view still exists; InitializeBackground activates it
// and attaches it again.
void KintsugiPopupViewController::OnStartClose() {
    Base::OnStartClose();
    if (_background == nullptr) return;
    // Out of the closing view, which goes with its close: the scene stays for the next opening.
    _background->GetGameObject().SetActive(false);
    _background->GetGameObject().SetParent(nullptr);
}

void KintsugiPopupViewController::SendFadeEvent(float alpha, float duration, float fromAlpha) {
    ::SendEvent(this, FadeUIEvent{{}, alpha, duration, fromAlpha, [] {}, false});
}

// Undoes what the opening did: the background effects stopped before OpenView start again, and the
// main theme and ambient track come back. The shell interface fades from 0 to 1 over 0.75 s. The
// closed event goes out last, so its listeners run after these steps.
void KintsugiPopupViewController::OnClose() {
    Base::OnClose();
    if (_kintsugiService != nullptr) _kintsugiService->SendPendingVisualUpdates();
    VFXController::StartAllBackgroundVFX();
    if (_soundManager != nullptr) {
        _soundManager->ForceUpdateMainTheme(false);
        _soundManager->RestoreAmbientTrack();
    }
    SendFadeEvent(1.0f, 0.75f, 0.0f);
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnKintsugiPopupClosed();
    ::SendEvent(this, KintsugiPopupClosedEvent{});
}

}  // namespace Game
