/*
 * Runs the koi claim popup from the opening event to its close, and claims the koi itself if the
 * player does not hold in time. OnOpenKoiClaimPopup stores the bubble and a close callback, opens
 * the view and hands it three callbacks; OnBuild fills in the buttons, texts and counts. The
 * view's hold and claim reports stop or restart the auto-claim timer. The stored close callback
 * doubles as the mark that the quest's sub-popup token is still held, so whichever path ends the
 * popup empties it.
 */
#include "game/quest/KoiClaimPopupViewController.h"

#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/SoundManager.h"
#include "game/quest/DailyQuestService.h"
#include "game/quest/FishConfig.h"
#include "game/quest/IKoiClaimPopupView.h"
#include "game/quest/KoiClaimPopupModel.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/OpenKoiClaimPopupEvent.h"
#include "game/shell/localization/SoviLocalization.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {

void KoiClaimPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestServiceV2, false);
    in(_monoActionService, false);
    Base::Inject(in);
}

void KoiClaimPopupViewController::FollowEvents() {
    FollowEvent<OpenKoiClaimPopupEvent>(this, TANDREL_LISTENER(this, &KoiClaimPopupViewController::OnOpenKoiClaimPopup));
}

void KoiClaimPopupViewController::UnfollowEvents() {
    UnfollowEvent<OpenKoiClaimPopupEvent>(this, TANDREL_LISTENER(this, &KoiClaimPopupViewController::OnOpenKoiClaimPopup));
}

// Takes the last entry of the collected list: ids 4, 9, 2 give 2. Returns -1 when the service, the
// collection, the list or that entry is missing, or the list is empty.
std::int32_t KoiClaimPopupViewController::LastCollectedFishId() const {
    const FishCollectionData* collection = _dailyQuestServiceV2 != nullptr ? _dailyQuestServiceV2->GetFishCollectionData() : nullptr;
    if (collection == nullptr || !collection->CollectedFishRuntimeData.has_value() || collection->CollectedFishRuntimeData->empty()) return -1;
    const auto& last = collection->CollectedFishRuntimeData->back();
    return last != nullptr ? last->fishId : -1;
}

void KoiClaimPopupViewController::OnOpenKoiClaimPopup(const OpenKoiClaimPopupEvent& event) {
    ++openings;
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnKoiClaimPopupOpened(LastCollectedFishId());
    if (_dailyQuestServiceV2 != nullptr) _dailyQuestServiceV2->OnSubPopupOpened(&_subPopupBlocker);
    // Set before OpenView because OnBuild passes it on to the view.
    _bubbleVFX = event.BubbleVFX;
    // Copied into the callback, which runs long after this event's handler has returned.
    const auto opener = event.OnCloseCallback;
    _onCloseCallback = [this, opener] {
        if (_dailyQuestServiceV2 != nullptr) _dailyQuestServiceV2->OnSubPopupClosed(&_subPopupBlocker);
        if (opener) opener();
    };
    OpenView(true, 0);
    IKoiClaimPopupView* shown = view();
    if (shown == nullptr) {
        // Nothing to show: the quest popup is not left waiting.
        if (auto close = std::exchange(_onCloseCallback, nullptr)) close();
        return;
    }
    KoiClaimPopupModel model;
    model.OnClaimedCallback = [this] { OnKoiClaimed(); };
    model.OnHoldStartedCallback = [this] { OnHoldStarted(); };
    model.OnHoldEndedCallback = [this] { OnHoldEnded(); };
    shown->InitializePopup(model);
    // Cleared before the timer starts: a true left from an earlier claim would make
    // AutoClaimRoutine quit without claiming.
    _isClaimCompleted = false;
    StartAutoClaimTimer();
    if (_soundManager != nullptr) _soundManager->PlayKoiFishEntry();
    _bubbleTargetParent = Platform::Engine::ObjectRef<Platform::Engine::GameObject>(event.BubbleTargetParent);
}

void KoiClaimPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    IKoiClaimPopupView* shown = view();
    if (shown == nullptr) return;
    const std::int32_t fishId = LastCollectedFishId();
    shown->InitButtons([this] { OnClosePopup(); }, [this] { OnAddToPond(); }, fishId, false);
    shown->SetBubbleVFX(_bubbleVFX.Get());
    shown->InitText(SoviLocalization::GetText(FishConfig::GetKoiNameKey(fishId)), SoviLocalization::GetText(FishConfig::GetKoiDescriptionKey(fishId)),
                    SoviLocalization::GetText(KOI_HOLD_TO_RELEASE_1_KEY), SoviLocalization::GetText(KOI_HOLD_TO_RELEASE_2_KEY));
    const FishCollectionData* collection = _dailyQuestServiceV2 != nullptr ? _dailyQuestServiceV2->GetFishCollectionData() : nullptr;
    const int selected = collection != nullptr && collection->SelectedFishIds.has_value() ? static_cast<int>(collection->SelectedFishIds->size()) : 0;
    shown->InitPanel(selected, fishId, collection != nullptr ? collection->CollectedCount() : 0);
}

// Stops any earlier wait first, so one routine at most is pending. The wait starts from zero each
// time: a hold broken off after 2 s is followed by a full AUTO_CLAIM_DELAY, not the remainder.
// Without the action service there is no auto-claim.
void KoiClaimPopupViewController::StartAutoClaimTimer() {
    StopAutoClaimTimer();
    if (_monoActionService != nullptr) _autoClaimRoutine = _monoActionService->AddCoroutine(AutoClaimRoutine(), true);
}

void KoiClaimPopupViewController::StopAutoClaimTimer() {
    if (_monoActionService != nullptr && _autoClaimRoutine.IsRunning()) _monoActionService->RemoveCoroutine(_autoClaimRoutine);
    _autoClaimRoutine = {};
}

Platform::Engine::Routine KoiClaimPopupViewController::AutoClaimRoutine() {
    co_await Platform::Engine::WaitSeconds{AUTO_CLAIM_DELAY};
    // The handle is emptied before the view is called, so a StopAutoClaimTimer reached through
    // OnHoldStarted does not try to remove the routine that is still executing.
    _autoClaimRoutine = {};
    if (_isClaimCompleted) co_return;
    if (IKoiClaimPopupView* shown = view()) shown->OnAutoClaimStarted();
}

void KoiClaimPopupViewController::OnHoldStarted() { StopAutoClaimTimer(); }

void KoiClaimPopupViewController::OnHoldEnded() {
    // After a claim the timer stays off, even if the view reports the hold's end later.
    if (!_isClaimCompleted) StartAutoClaimTimer();
}

void KoiClaimPopupViewController::OnKoiClaimed() {
    _isClaimCompleted = true;
    StopAutoClaimTimer();
}

void KoiClaimPopupViewController::OnAddToPond() {
    if (_soundManager != nullptr) _soundManager->PlayKoiPostClaimFishEntry();
    Platform::Engine::GameObject* target = _bubbleTargetParent.Get();
    // The popup closes even when the target or the bubble is gone; just the move is skipped.
    if (target != nullptr && _bubbleVFX != nullptr && _bubbleVFX->bubbleRt != nullptr) {
        // Reparented before OnClosePopup, so the bubble already hangs under the target when the
        // view closes.
        _bubbleVFX->bubbleRt->GetGameObject().SetParent(target, true);
        _bubbleVFX->SetRaycastTargets(true);
    }
    OnClosePopup();
}

void KoiClaimPopupViewController::OnClosePopup() {
    StopAutoClaimTimer();
    // The exchange empties the member before the call, so a second close, or OnDismiss during
    // Close, finds nothing to run and the token is released once.
    if (auto close = std::exchange(_onCloseCallback, nullptr)) close();
    this->Close();
}

// Unlike OnClosePopup, this drops the opener's callback without calling it.
void KoiClaimPopupViewController::OnDismiss() {
    StopAutoClaimTimer();
    // A scene ending with the popup open still releases the quest's sub-popup token.
    if (_onCloseCallback && _dailyQuestServiceV2 != nullptr) _dailyQuestServiceV2->OnSubPopupClosed(&_subPopupBlocker);
    _onCloseCallback = nullptr;
}

}  // namespace Game
