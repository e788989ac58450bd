/*
 * Opens the dash popup on request, fills its view from the dash service and settles the reward's
 * events when it closes. An open event stores the opener's callback and asks for the view; OnBuild
 * then fills it and only afterwards records the visit, because recording overwrites the state the
 * view is built from. The model's lambdas carry control back: the close action starts closing, and
 * the end of the progress animation claims the reward. OnClose then releases the background, calls
 * the opener and lets the service send the events it held.
 */
#include "game/seasonal/MatchaDashPopupViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "game/menu/PublicRelationsService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/seasonal/IMatchaDashPopupView.h"
#include "game/seasonal/MatchaDashPopupViewModel.h"
#include "game/seasonal/MatchaDashService.h"
#include "game/shell/events/MatchaDashPopupClosedEvent.h"
#include "game/shell/events/OpenMatchaDashPopupEvent.h"
#include "game/shell/time/DateExtension.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Random.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

using Lanmere::Corvane::Tools::Localization;

// These pointers are tested for null before they are called through here, and a missing service
// yields zeros or empty text. The effects config and the camera are only handed on to the view in
// the model.
void MatchaDashPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_matchaDashService, false);
    in(_publicRelationsService, false);
    in(_avatarRenderTextureService, false);
    in(_gameIconConfig, false);
    in(_vfxConfig, false);
    in(_mainCamera, false);
    Base::Inject(in);
}

void MatchaDashPopupViewController::FollowEvents() {
    FollowEvent<OpenMatchaDashPopupEvent>(this, TANDREL_LISTENER(this, &MatchaDashPopupViewController::OnOpened));
}

void MatchaDashPopupViewController::UnfollowEvents() {
    UnfollowEvent<OpenMatchaDashPopupEvent>(this, TANDREL_LISTENER(this, &MatchaDashPopupViewController::OnOpened));
}

// The callback is stored before OpenView so that it is in place whenever the view closes. A second
// open event replaces the callback of the first.
void MatchaDashPopupViewController::OnOpened(const OpenMatchaDashPopupEvent& event) {
    ++openings;
    _onCloseCallback = event.OnCloseCallback;
    OpenView(false, 0);
}

void MatchaDashPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    SetupView();
    // After the view has read the progress last seen: the visit makes the current one seen.
    if (_matchaDashService != nullptr) _matchaDashService->OnPopupOpened();
}

// Completion is tested before the earlier visits, so a finished event gets the complete text even
// on a first visit. Variant 1 of an event in progress gives "MatchaPopupDescInProgress1". Without
// a service the not-started key is used.
std::string MatchaDashPopupViewController::GetDescriptionKey(int variant) const {
    const char* key = MATCHA_DESC_NOT_STARTED_KEY;
    if (_matchaDashService != nullptr && _matchaDashService->IsEventCompleted()) {
        key = MATCHA_DESC_COMPLETE_KEY;
    } else if (_matchaDashService != nullptr && _matchaDashService->HasEverOpenedPopup()) {
        key = MATCHA_DESC_IN_PROGRESS_KEY;
    }
    return key + std::to_string(variant);
}

std::string MatchaDashPopupViewController::GetDescriptionText() const {
    return Localization::GetText(GetDescriptionKey(Platform::Engine::Random::Range(0, 2)));
}

// Takes a snapshot: later progress does not reach a model already handed out. GetTargetProgress
// may store a missing target on the way, so this call is not purely a read.
MatchaDashPopupViewModel MatchaDashPopupViewController::GetViewModel() {
    MatchaDashPopupViewModel model;
    MatchaDashService* service = _matchaDashService;
    const std::int32_t current = service != nullptr ? service->GetCurrentProgress() : 0;
    const std::int32_t previous = service != nullptr ? service->GetPreviousProgress() : 0;
    const std::int32_t target = service != nullptr ? service->GetTargetProgress() : 0;
    const bool complete = service != nullptr && service->IsEventCompleted();
    // These lambdas hold this controller, so it must outlive the view that calls them.
    model.OnCloseCallback = [this] { Close(); };
    model.OnPress = [this] { ButtonPress(); };
    model.OnRelease = [this] { ButtonReleaseRelease(); };
    model.ProgressSoundAction = [this] {
        if (_soundManager != nullptr) _soundManager->PlayProgressBar();
    };
    model.RewardSoundAction = [this] {
        if (_soundManager != nullptr) _soundManager->PlayProgressBarFilled();
    };
    model.ButtonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    model.HapticProvider = _hapticProvider;
    model.ApproveButtonText = Localization::GetText(complete ? CLOSE_TEXT_KEY : CONTINUE_TEXT_KEY);
    std::string level = Localization::GetText(LEVEL_PROGRESS_DESC_KEY);
    const std::string number = std::to_string(target);
    // The search resumes after the inserted number, so inserted text is not scanned again. With
    // target 12, "a@b" becomes "a12b" and the next search starts at index 3.
    for (std::size_t at = level.find('@'); at != std::string::npos; at = level.find('@', at + number.size())) level.replace(at, 1, number);
    model.ProgressDescription = level;
    model.ProgressText = std::to_string(current) + "/" + std::to_string(target);
    model.RewardText = std::to_string(service != nullptr ? service->GetRewardAmount() : 0);
    // Captures the service pointer rather than this, so the claim does not go through the
    // controller. Repeated calls are harmless because the service pays once per event.
    model.OnProgressAnimationComplete = [service] {
        if (service != nullptr) service->ClaimCompletionRewards();
    };
    model.PreviousProgress = previous;
    model.CurrentProgress = current;
    model.TargetProgress = target;
    model.AvatarRenderTextureService = _avatarRenderTextureService;
    model.IsRewardClaimed = service != nullptr && service->IsRewardClaimed();
    model.RewardType = service != nullptr ? service->GetRewardType() : ItemType::Coin;
    if (_gameIconConfig != nullptr) model.RewardIconSprite = _gameIconConfig->GetIcon(model.RewardType).iconSprite;
    return model;
}

// The description and the model are read while the service still holds the state from before this
// visit. After OnPopupOpened the previous progress would equal the current one, leaving nothing to
// animate.
void MatchaDashPopupViewController::SetupView() {
    IMatchaDashPopupView* shown = view();
    if (shown == nullptr) return;
    const std::string title = Localization::GetText(MATCHA_TITLE_KEY);
    const std::string description = GetDescriptionText();
    const std::string timeLeft = _publicRelationsService != nullptr
                                     ? _publicRelationsService->GetLocalizedSpecificRemainingTimeDayHourMinute(
                                           DateExtension::Today().AddDays(1))
                                     : std::string();
    shown->InitializeView(GetViewModel());
    shown->SetTexts(title, description, timeLeft);
}

void MatchaDashPopupViewController::OnClose() {
    if (_avatarRenderTextureService != nullptr) _avatarRenderTextureService->UnloadMatchaDashBgRenderTextureAnimation();
    Base::OnClose();
    // The member is emptied before the call, so a callback that opens the popup again can store a
    // new one without it being erased afterwards.
    if (auto callback = std::move(_onCloseCallback)) {
        _onCloseCallback = nullptr;
        callback();
    }
    // Held reward events go out only after the base close and the opener's callback, and before
    // the closed event, so listeners to that event run after the reward events were sent.
    if (_matchaDashService != nullptr) _matchaDashService->SendPendingVisualUpdates();
    ::SendEvent(this, MatchaDashPopupClosedEvent{});
}

}  // namespace Game
