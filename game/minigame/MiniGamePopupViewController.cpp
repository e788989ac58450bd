/*
 * Drives a popup for a staged pair-matching game paid for with stones, standing between a view and
 * a service that holds the board, the stage progress and the stone count. An open event shows the
 * view, and each refresh turns a service snapshot into a fresh view model whose callbacks lead
 * back here. Service notices about stones, board, completion and failure then update that model
 * and the view together. A finished stage passes through a feedback message, a stage advance and,
 * on reward stages, a gift box claim before the menu can be played again. Pending flags carry that
 * news across the steps, so they must be set before the board is cleared and before the next
 * refresh.
 */
#include "game/minigame/MiniGamePopupViewController.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/constants/GameConstants.h"
#include "game/minigame/IMiniGamePopupView.h"
#include "game/ui/buttons/CoinHolderViewModel.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/minigame/MiniGameGiftBoxView.h"
#include "game/minigame/MiniGamePopupSnapshot.h"
#include "game/minigame/MiniGameService.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VibrationType.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/OpenMiniGamePopupEvent.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/parameters/MiniGameParameters.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/time/DateExtension.h"
#include "game/shell/time/IRemainingTimeText.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LogConsole.h"
#include "platform/tween/Tweens.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty.
std::string ReplaceAllOf(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
    return text;
}

// Thousands groups parted by a thin space (U+2009).
std::string ThinSpacedAmount(std::int32_t amount) {
    // Widened to 64 bits before the sign is flipped, because the lowest 32-bit value has no
    // positive 32-bit counterpart.
    std::string digits = std::to_string(amount < 0 ? -static_cast<std::int64_t>(amount) : amount);
    // Works from the right so that offsets still to be visited stay valid after an insertion. For
    // 1234567 the separators go in at 4 and then at 1, giving 1 234 567; three digits start at 0
    // and get none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), "\u2009");
    return amount < 0 ? "-" + digits : digits;
}

// Meant for differences between two readings, such as the stage duration. Without a running
// application it gives 0.
double RealSecondsNow() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->RealtimeSinceStartup() : 0.0;
}

}  // namespace

void MiniGamePopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_miniGameService, false);
    in(_publicRelationsService, false);
    in(_playerInventory, false);
    in(_lootChestInventory, false);
    in(_slidePopupController, false);
    in(_colorProvider, false);
    in(_camera, false);
    in(_vfxConfig, false);
    in(_adController, false);
    in(_upperFontSizeConfig, false);
    in(_gameIconConfig, false);
    Base::Inject(in);
}

// The service listeners are added along with the open event, so service notices can arrive while
// no view is shown; the handlers test the view for that reason.
void MiniGamePopupViewController::FollowEvents() {
    FollowEvent<OpenMiniGamePopupEvent>(this, TANDREL_LISTENER(this, &MiniGamePopupViewController::OnMiniGamePopupOpen));
    RegisterServiceEvents();
}

void MiniGamePopupViewController::UnfollowEvents() {
    UnfollowEvent<OpenMiniGamePopupEvent>(this, TANDREL_LISTENER(this, &MiniGamePopupViewController::OnMiniGamePopupOpen));
    UnregisterServiceEvents();
}

void MiniGamePopupViewController::RegisterServiceEvents() {
    // The flag keeps a repeated call from adding the listeners twice. With no service it stays
    // false, so a later call can still register.
    if (_eventsRegistered || _miniGameService == nullptr) return;
    _miniGameService->AddTempleStoneChangedListener(TANDREL_LISTENER(this, &MiniGamePopupViewController::OnTempleStoneChanged));
    _miniGameService->AddBoardStateChangedListener(TANDREL_LISTENER(this, &MiniGamePopupViewController::OnBoardStateChanged));
    _miniGameService->AddStageCompletedListener(TANDREL_LISTENER(this, &MiniGamePopupViewController::OnStageCompleted));
    _miniGameService->AddGameFailedListener(TANDREL_LISTENER(this, &MiniGamePopupViewController::OnGameFailed));
    _eventsRegistered = true;
}

void MiniGamePopupViewController::UnregisterServiceEvents() {
    if (!_eventsRegistered || _miniGameService == nullptr) return;
    _miniGameService->RemoveTempleStoneChangedListener(TANDREL_LISTENER(this, &MiniGamePopupViewController::OnTempleStoneChanged));
    _miniGameService->RemoveBoardStateChangedListener(TANDREL_LISTENER(this, &MiniGamePopupViewController::OnBoardStateChanged));
    _miniGameService->RemoveStageCompletedListener(TANDREL_LISTENER(this, &MiniGamePopupViewController::OnStageCompleted));
    _miniGameService->RemoveGameFailedListener(TANDREL_LISTENER(this, &MiniGamePopupViewController::OnGameFailed));
    _eventsRegistered = false;
    // The delayed stage continuations capture this controller, so they are stopped together with
    // the listeners and cannot run after it has stopped following events.
    for (auto& call : _calls) call.Kill();
    _calls.clear();
}

bool MiniGamePopupViewController::IsMiniGameActiveToday(const MiniGameParameters* parameters, std::int32_t level) {
    // Missing parameters count as an inactive day, so callers may pass the remote configuration on
    // without testing it.
    return parameters != nullptr && parameters->IsAvailableToday(level, DateExtension::Today());
}

bool MiniGamePopupViewController::ActiveToday() const {
    const auto parameters = RemoteConfigController::GetMiniGameParameters();
    // Without an inventory the availability check is made for level 0.
    return IsMiniGameActiveToday(parameters.get(), _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0);
}

std::int32_t MiniGamePopupViewController::Coins() const { return _playerInventory != nullptr ? _playerInventory->Get<CoinItem>() : 0; }

// The price depends on the current balance, so read it before any coins are taken. With a
// CoinLimit of 100, a balance of 100 still pays DefaultExtraMovePrice and 101 pays
// OverCoinMovePrice. Without parameters the cost is 0.
std::int32_t MiniGamePopupViewController::GetExtraMoveCost() const {
    const auto parameters = RemoteConfigController::GetMiniGameParameters();
    if (parameters == nullptr) return 0;
    return Coins() > parameters->CoinLimit ? parameters->OverCoinMovePrice : parameters->DefaultExtraMovePrice;
}

// The balance may equal the cost exactly. A cost of 0 is met even by an empty purse, which is also
// the outcome when no inventory or parameters exist.
bool MiniGamePopupViewController::CanAffordExtraMove() const { return Coins() >= GetExtraMoveCost(); }

// Fills the number into COST_FORMAT first and then puts the result in place of each "@" in the
// localized text. An empty result means there is nothing to show, either because entry is free or
// because the text is empty.
std::string MiniGamePopupViewController::GetRequirementText(bool requiresEntryFee, std::int32_t cost) {
    if (!requiresEntryFee) return {};
    const std::string text = Localization::GetText(COST_TEXT_KEY);
    if (text.empty()) return {};
    return ReplaceAllOf(text, "@", ReplaceAllOf(COST_FORMAT, "{0}", std::to_string(cost)));
}

std::string MiniGamePopupViewController::GetRemainingTimeText(const MiniGameParameters* parameters) const {
    if (_publicRelationsService == nullptr) return {};
    // Default parameters stand in for missing ones, so a period end can still be worked out and
    // the timer text does not depend on the remote configuration.
    const MiniGameParameters fallback;
    return _publicRelationsService->GetLocalizedSpecificRemainingTimeDayHourMinute(
        (parameters != nullptr ? *parameters : fallback).GetCurrentPeriodEndDate(DateExtension::Today()));
}

std::int32_t MiniGamePopupViewController::RemainingSeconds() const {
    return _miniGameService != nullptr ? static_cast<std::int32_t>(_miniGameService->GetRemainingTimeSeconds()) : 0;
}

void MiniGamePopupViewController::OnMiniGamePopupOpen(const OpenMiniGamePopupEvent& event) {
    // Both callbacks are stored before the day is checked, because the refusal below has to answer
    // through the close callback too.
    _onMiniGamePopupClosed = event.OnCloseCallback;
    _onStageEntered = event.OnStageEntered;
    if (!ActiveToday()) {
        if (auto callback = std::move(_onMiniGamePopupClosed)) {
            // Cleared before the call, so a callback that asks for the popup again can store its
            // own follow-up without having it wiped here afterwards.
            _onMiniGamePopupClosed = nullptr;
            callback();
        }
        return;
    }
    ++openings;
    // Background effects stay stopped while the popup is open; OnClose starts them again.
    VFXController::StopAllBackgroundVFX();
    OpenView(false, 0);
    // The track belongs to the view, so the theme is set after OpenView. Without a view the sound
    // manager receives null.
    if (_soundManager != nullptr) _soundManager->SetMiniGameTheme(view() != nullptr ? view()->AmbientTrack() : nullptr);
}

void MiniGamePopupViewController::OnBuild() {
    SendPopupOpenEvent();
    // Setup comes before the analytics call because it may advance the stage, and the reported
    // stage, loop and stone figures should be read after that.
    SetupView();
    if (analyticsEventDispatcher != nullptr && _miniGameService != nullptr) {
        analyticsEventDispatcher->OnMemoryMatchOpened(_miniGameService->GetTempleStoneCount(), _miniGameService->GetActiveStageIndex(),
                                                       _miniGameService->GetLoopCount(), _miniGameService->GetWeekNumber(), RemainingSeconds());
    }
}

void MiniGamePopupViewController::SetupView() {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr || _miniGameService == nullptr) return;
    // Must run before the snapshot is taken in RefreshView, otherwise the popup would be filled
    // from the stage as it stood before the advance.
    _miniGameService->AdvanceStageIfNeeded();
    RefreshView(true);
    // This price is the one at opening time. The balance can change later, so the calls that show
    // the button during play work the price out again.
    shown->SetupBuyExtraMoveButton([this] { HandleBuyExtraMove(); }, GetExtraMoveCost());
    CoinHolderViewModel coins;
    coins.CoinText = ThinSpacedAmount(Coins());
    coins.IconColor = {1, 1, 1, 1};
    coins.TextColor = {1, 1, 1, 1};
    coins.UpperFontSizeConfig = _upperFontSizeConfig;
    shown->InitializeCoinHolder(coins);
    InitializeGiftBoxes();
}

// Replaces the whole view model from a new service snapshot. On the first build isBegin is true
// and the switch to menu mode is left out; later refreshes end in EnterMenuMode.
void MiniGamePopupViewController::RefreshView(bool isBegin) {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr || _miniGameService == nullptr) return;
    const MiniGamePopupSnapshot snapshot = _miniGameService->GetSnapshot();
    _viewModel = BuildViewModel(snapshot, _pendingStageAdvancedForIndicatorAnimation, _pendingAllStagesComplete, _pendingGiftClaim);
    // The three flags are used up by one refresh, so their animations are not asked for again by
    // the next. A pending claim lives on in the model's HasPendingGiftClaim, which keeps the play
    // and close buttons locked after the controller's own flag is cleared.
    _pendingStageAdvancedForIndicatorAnimation = false;
    _pendingAllStagesComplete = false;
    _pendingGiftClaim = false;
    shown->InitializeView(*_viewModel);
    if (!isBegin) EnterMenuMode();
}

MiniGamePopupViewModel MiniGamePopupViewController::BuildViewModel(const MiniGamePopupSnapshot& snapshot, bool animateStageAdvance,
                                                                   bool animateAllStagesComplete, bool hasPendingGiftClaim) {
    const auto parameters = RemoteConfigController::GetMiniGameParameters();
    const bool active = ActiveToday();
    MiniGamePopupViewModel model;
    model.HeaderText = snapshot.StageDefinition.HeaderText;
    // Stage indices start at 0 while the label starts at 1, so index 0 is shown as stage 1.
    model.StageText = Localization::GetText(STAGE_KEY) + " " + std::to_string(snapshot.StageDefinition.StageIndex + 1);
    model.TimerText = GetRemainingTimeText(parameters.get());
    model.RequirementText = GetRequirementText(snapshot.RequiresEntryFee, snapshot.TempleStoneCost);
    // Stones are spent on entry, so a board in progress can be continued whatever the stone count.
    // With a cost of 5 and 4 stones the button is enabled for an active board and disabled for a
    // new one. A pending gift claim or an inactive day disables it in both cases.
    if (snapshot.HasActiveBoard) {
        model.PlayButtonText = Localization::GetText(CONTINUE_TEXT_KEY);
        model.IsPlayButtonEnabled = active && !hasPendingGiftClaim;
    } else {
        model.PlayButtonText = Localization::GetText(PLAY_TEXT_KEY);
        model.IsPlayButtonEnabled = active && !hasPendingGiftClaim && snapshot.TempleStoneCount >= snapshot.TempleStoneCost;
    }
    model.AutoEnableBoardInput = snapshot.HasActiveBoard;
    model.HasActiveBoard = snapshot.HasActiveBoard;
    model.RequiresEntryFee = snapshot.RequiresEntryFee;
    model.CurrentTempleStoneCount = snapshot.TempleStoneCount;
    model.TempleStoneCost = snapshot.TempleStoneCost;
    model.StageAttemptCount = snapshot.StageAttemptCount;
    model.StageDefinition = snapshot.StageDefinition;
    model.BoardState = snapshot.BoardState;
    // A board in progress shows the moves it has left; otherwise the stage's full allowance is
    // shown.
    model.MoveCount = snapshot.HasActiveBoard && snapshot.BoardState.has_value() ? snapshot.BoardState->movesRemaining : snapshot.StageDefinition.MoveCount;
    model.ShouldAnimateStageAdvance = animateStageAdvance;
    model.ShouldAnimateAllStagesComplete = animateAllStagesComplete;
    model.HasPendingGiftClaim = hasPendingGiftClaim;
    model.SoundManager = _soundManager;
    model.HapticProvider = _hapticProvider;
    // Captured as a pointer of its own, so the board callback reaches the service without going
    // through this controller or its view.
    MiniGameService* service = _miniGameService;
    model.ControllerCallbacks.OnBoardChanged = [service](const MiniGameBoardState& state) {
        if (service != nullptr) service->UpdateBoardState(state);
    };
    // Hides the close button as soon as the winning match is seen, before the completion notice is
    // handled, so the popup is not closed in the middle of the sequence. EnterMenuMode or the end
    // of the claim brings it back.
    model.ControllerCallbacks.OnWinningMatchDetected = [this] {
        if (IMiniGamePopupView* shown = view()) shown->SetCloseButtonActive(false);
    };
    model.ControllerCallbacks.OnPairMatched = [this](int stage, int move) {
        if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnMemoryMatchPairMatched(stage, move);
    };
    model.ControllerCallbacks.OnPairFailed = [this](int stage, int move, int left) {
        if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnMemoryMatchPairFailed(stage, move, left);
    };
    model.ControllerCallbacks.OnMoveConsumed = [this](int left) {
        if (IMiniGamePopupView* shown = view()) shown->UpdateGameplayMoveCount(left);
    };
    // Copied out because the snapshot is only borrowed for this call, while the button callback
    // runs much later.
    const std::int32_t stage = snapshot.StageDefinition.StageIndex;
    model.OnPlayButtonClicked = [this, stage] { HandlePlayButtonPressed(stage); };
    return model;
}

// Changes the view and the model together so they cannot disagree about the button. Each is tested
// by itself, since either may be absent.
void MiniGamePopupViewController::ShowPlayButtonEnabled(bool enabled) {
    if (IMiniGamePopupView* shown = view()) shown->SetPlayButtonInteractable(enabled, true);
    if (_viewModel) _viewModel->IsPlayButtonEnabled = enabled;
}

// Also ends a failed game and a running transition, and resets those flags even when no view is
// left.
void MiniGamePopupViewController::EnterMenuMode() {
    IMiniGamePopupView* shown = view();
    _isGameFailed = false;
    _isTransitioningToGameplay = false;
    if (shown == nullptr) return;
    shown->SetBuyExtraMoveActive(false, false, 0);
    // The claim is looked for in two places because RefreshView moves it from the controller's
    // flag into the view model just before coming here. Testing the flag alone would show the
    // close button while a gift is still waiting.
    shown->SetCloseButtonActive(!_pendingGiftClaim && !(_viewModel && _viewModel->HasPendingGiftClaim));
    shown->ShowMenuMode(MiniGamePopupMode::Menu);
    shown->RestoreDefaultCloseClick();
}

void MiniGamePopupViewController::EnterGameplayMode(bool isFreshStage) {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr) return;
    shown->SetCloseButtonActive(true);
    shown->ShowGameplayMode(isFreshStage);
    // During play the close button steps back to the menu, or asks first after a failure, instead
    // of closing the popup. EnterMenuMode and OnClose undo this override.
    shown->OverrideCloseClickToBack([this] { HandleGameplayBackPressed(); });
    // Unlike the close callback this one is kept, so it runs on each entry into gameplay,
    // including a return to a board already started.
    if (_onStageEntered) _onStageEntered();
}

// Takes one of two ways: a stage without a board is paid for and opened through a start sequence,
// while an existing board is entered at once and free of charge.
void MiniGamePopupViewController::HandlePlayButtonPressed(std::int32_t stageIndex) {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr || _miniGameService == nullptr || !_viewModel) return;
    // Presses are ignored while a start sequence runs, so gameplay is not entered ahead of its
    // callback, and while a gift still has to be claimed.
    if (_isTransitioningToGameplay || _pendingGiftClaim || _viewModel->HasPendingGiftClaim) return;
    // The active period can end while the popup is open, so the day is checked again before
    // anything is spent.
    if (!ActiveToday()) {
        shown->SetPlayButtonInteractable(false, true);
        return;
    }
    // Stones are taken only if both the view model and the service know of no board. If either
    // still has one, the player goes on without paying a second time.
    if (!_viewModel->HasActiveBoard && !_miniGameService->HasActiveBoardForStage(stageIndex)) {
        const std::int32_t cost = MiniGameStageLayoutConfig::GetStageCost(stageIndex);
        // A refused payment changes no stage state here; the player gets a warning haptic and a
        // hint at the missing stones, and the attempt is reported.
        if (!_miniGameService->TrySpendTempleStonesForStageEntry(stageIndex)) {
            if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Warning);
            shown->ShowInsufficientStonesPopover();
            shown->ShowInsufficientStoneAnimateBowl();
            if (analyticsEventDispatcher != nullptr)
                analyticsEventDispatcher->OnMemoryMatchNoStones(stageIndex, cost, _miniGameService->GetTempleStoneCount());
            return;
        }
        if (_soundManager != nullptr) _soundManager->PlayMemoryGameStartButton();
        shown->SetCloseButtonActive(false);
        _miniGameService->RecordStageStart(cost);
        const MiniGameStageDefinition& stage = _viewModel->StageDefinition;
        if (analyticsEventDispatcher != nullptr) {
            analyticsEventDispatcher->OnMemoryMatchStageStarted(stageIndex, cost, stage.MoveCount,
                                                                 std::to_string(stage.Rows) + "x" + std::to_string(stage.Columns),
                                                                 stage.SlotCount() / 2);
        }
        if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
        // While this is set, further presses are dropped and OnBoardStateChanged leaves the play
        // label and requirement text alone, so the menu does not change under the start sequence.
        _isTransitioningToGameplay = true;
        shown->SetPlayButtonInteractable(false, false);
        // The stored board is the service's fresh one: the view's board deals from it.
        _viewModel->BoardState = _miniGameService->GetBoardState();
        // Runs once the view has finished its start sequence. The popup may have been closed by
        // then, which is why the model and the view are looked up again instead of being captured.
        shown->StartGameplaySession([this] {
            _isTransitioningToGameplay = false;
            if (_viewModel) {
                _viewModel->HasActiveBoard = true;
                _viewModel->RequiresEntryFee = false;
                _viewModel->RequirementText.clear();
            }
            if (IMiniGamePopupView* current = view()) current->UpdateRequirement("");
            // The clock starts when the board is ready, so the start sequence does not count
            // towards the stage duration.
            _stageStartTime = RealSecondsNow();
            EnterGameplayMode(false);
            ShowPlayButtonEnabled(true);
        });
        return;
    }
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
    // The clock restarts on each return to a board, so the reported duration covers the time since
    // the latest entry and not the whole life of the board.
    _stageStartTime = RealSecondsNow();
    shown->FadeAllGiftboxVFX(false);
    EnterGameplayMode(true);
    ShowPlayButtonEnabled(true);
}

// Handles three cases: no board, a board in play and a completed board. A board in play returns
// early; the other two fall through to the texts for a new paid entry.
void MiniGamePopupViewController::OnBoardStateChanged(const std::optional<MiniGameBoardState>& state) {
    IMiniGamePopupView* shown = view();
    if (!_viewModel || shown == nullptr || _miniGameService == nullptr) return;
    const bool active = ActiveToday();
    if (!state.has_value()) {
        // ContinueAfterStageCompleted sets these flags before it clears the board. Leaving here
        // keeps the menu from appearing over the completion or gift sequence.
        if (_pendingAllStagesComplete || _pendingGiftClaim) return;
        _viewModel->BoardState.reset();
        _viewModel->HasActiveBoard = false;
        _viewModel->RequiresEntryFee = true;
        EnterMenuMode();
        shown->UpdateAttemptCount(_miniGameService->GetStageAttemptCount(_miniGameService->GetActiveStageIndex()));
    } else {
        _viewModel->BoardState = state;
        // A completed board counts as no active board, so the next entry costs stones again.
        _viewModel->RequiresEntryFee = state->stageCompleted;
        _viewModel->HasActiveBoard = !state->stageCompleted;
        shown->UpdateAttemptCount(_miniGameService->GetStageAttemptCount(state->stageIndex));
        if (!state->stageCompleted) {
            shown->UpdateGameplayMoveCount(state->movesRemaining);
            // With no moves left the extra move is offered. As soon as a move is available again,
            // the offer is withdrawn and the failed state ends.
            if (state->movesRemaining < 1) {
                shown->SetBuyExtraMoveActive(true, CanAffordExtraMove(), GetExtraMoveCost());
            } else {
                shown->SetBuyExtraMoveActive(false, false, 0);
                _isGameFailed = false;
            }
            if (!_isTransitioningToGameplay) {
                shown->UpdateRequirement("");
                _viewModel->RequirementText.clear();
                shown->RefreshPlayLabel(Localization::GetText(CONTINUE_TEXT_KEY));
                if (active) ShowPlayButtonEnabled(true);
            }
            return;
        }
        _isGameFailed = false;
        shown->SetBuyExtraMoveActive(false, false, 0);
    }
    // The cost comes from the view model, so it is the one from the latest refresh.
    const std::string requirement = GetRequirementText(true, _viewModel->TempleStoneCost);
    shown->UpdateRequirement(requirement);
    shown->RefreshPlayLabel(Localization::GetText(PLAY_TEXT_KEY));
    // This path can enable the button but does not disable it; OnTempleStoneChanged does that when
    // the stones run short.
    if (active && _miniGameService->GetTempleStoneCount() >= _viewModel->TempleStoneCost) ShowPlayButtonEnabled(true);
}

void MiniGamePopupViewController::OnTempleStoneChanged(int stones) {
    IMiniGamePopupView* shown = view();
    if (!_viewModel || shown == nullptr) return;
    _viewModel->CurrentTempleStoneCount = stones;
    shown->UpdateBadgeTileCount(stones);
    const bool active = ActiveToday();
    // An active board has already been paid for, so losing stones does not disable the button.
    // Otherwise the count must reach the cost, and the button can be switched either way.
    if (active && _viewModel->HasActiveBoard) {
        ShowPlayButtonEnabled(true);
    } else {
        const bool can = active && stones >= _viewModel->TempleStoneCost;
        shown->SetPlayButtonInteractable(can, false);
        _viewModel->IsPlayButtonEnabled = can;
    }
}

// Collects the figures for analytics from the current board, so call it before ClearBoardState.
// Without a board the move figures are 0 and the stage falls back to the service's active one.
void MiniGamePopupViewController::StageStats(std::int32_t& stage, std::int32_t& totalMoves, std::int32_t& failedAttempts,
                                             std::int32_t& duration) const {
    const auto board = _miniGameService != nullptr ? _miniGameService->GetBoardState() : std::nullopt;
    stage = board.has_value() ? board->stageIndex : (_miniGameService != nullptr ? _miniGameService->GetActiveStageIndex() : 0);
    totalMoves = board.has_value() ? board->attemptsSpent : 0;
    // Two matched slots make one successful attempt, and the remaining attempts failed. With 10
    // attempts and 12 matched slots, 6 pairs were found and 4 attempts failed.
    failedAttempts = board.has_value() ? board->attemptsSpent - static_cast<std::int32_t>(board->matchedSlots.size()) / 2 : 0;
    // Rounded down to whole seconds, so 12.9 seconds are reported as 12.
    duration = static_cast<std::int32_t>(std::floor(RealSecondsNow() - _stageStartTime));
}

// Stops input, records and reports the stage, then hands over to ContinueAfterStageCompleted once
// the view's feedback has played. The board is still in place here, which the figures below rely
// on.
void MiniGamePopupViewController::OnStageCompleted(int stageIndex) {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr || _miniGameService == nullptr) return;
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Selection);
    shown->EnableGameplayInput(false);
    shown->PlayBoardZoomOut();
    std::int32_t stage = 0, totalMoves = 0, failed = 0, duration = 0;
    StageStats(stage, totalMoves, failed, duration);
    if (analyticsEventDispatcher != nullptr)
        analyticsEventDispatcher->OnMemoryMatchStageCompleted(stageIndex, totalMoves, failed, duration, RemainingSeconds());
    _miniGameService->RecordStageComplete(totalMoves, duration);
    // Every third stage carries a gift: indices 2, 5, 8 and so on.
    const bool rewarded = stageIndex % 3 == 2;
    const bool last = stageIndex == MiniGameStageLayoutConfig::StageCount() - 1;
    // Read now and handed to the continuation, which marks the hint as shown when it displays it.
    const bool firstHint = _miniGameService->ShouldShowFirstCompletionPopover();
    if (last && analyticsEventDispatcher != nullptr) {
        // Read after RecordStageComplete has received this stage's figures and before the
        // continuation advances the stage.
        const auto [moves, stones, loopDuration] = _miniGameService->GetCumulativeLoopStats();
        analyticsEventDispatcher->OnMemoryMatchAllCompleted(moves, stones, loopDuration, RemainingSeconds());
    }
    const std::string message = Localization::GetText(STAGE_COMPLETE_TEXT_KEY + std::to_string(stageIndex));
    auto continuation = [this, stageIndex, last, rewarded, firstHint] { ContinueAfterStageCompleted(stageIndex, last, rewarded, firstHint); };
    if (last) {
        // For the last stage the success sequence carries the continuation. The message therefore
        // gets a null callback, or the follow-up would run twice.
        shown->ShowSuccessSequence(continuation);
        shown->ShowMinigameEndFeedbackMessage(message, nullptr, {1, 1, 1, 1}, _stageFeedbackTextColor, STAGE_FEEDBACK_ANIMATION_DURATION);
        return;
    }
    shown->ShowStageFeedbackMessage(
        message,
        [this, continuation] {
            // Finished calls are dropped before a new one is stored, so the list does not grow
            // from stage to stage.
            std::erase_if(_calls, [](const Platform::Tween::Tween& call) { return !call.IsActive(); });
            // Kept in the list so that UnregisterServiceEvents can stop it during the tenth of a
            // second before it fires.
            _calls.push_back(Platform::Tween::DelayedCall(0.1f, continuation));
        },
        {1, 1, 1, 1}, _stageFeedbackTextColor, STAGE_FEEDBACK_ANIMATION_DURATION);
}

void MiniGamePopupViewController::ContinueAfterStageCompleted(std::int32_t stageIndex, bool lastStage, bool rewardedStage,
                                                              bool firstCompletionHint) {
    IMiniGamePopupView* shown = view();
    // Time has passed since the stage was completed, so the view may be gone by now.
    if (shown == nullptr || _miniGameService == nullptr) return;
    if (lastStage) {
        shown->UpdateIndicatorsForLastStage();
        for (MiniGameGiftBoxView* box : shown->GetGiftBoxViews()) {
            if (box != nullptr) box->ResetState();
        }
    }
    // Turns the stage index into a zero-based box index: stage 2 gives (2 + 1) / 3 - 1 = 0, stage
    // 5 gives 1 and stage 8 gives 2.
    if (rewardedStage) {
        // The box opens by itself; it is flagged claimed when its goods are in the loot chest.
        shown->UnlockGiftBox((stageIndex + 1) / 3 - 1);
    }
    _miniGameService->AdvanceStageIfNeeded();
    // Both flags must be set before ClearBoardState, because OnBoardStateChanged reads them to
    // decide whether a cleared board should lead back to the menu.
    _pendingAllStagesComplete = lastStage;
    _pendingGiftClaim = rewardedStage;
    _miniGameService->ClearBoardState();
    _pendingStageAdvancedForIndicatorAnimation = true;
    // No refresh happens here after the last stage, so the pending indicator and all-stages flags
    // wait for the one made when the third box's claim closes.
    if (lastStage) {
        shown->FadeInUI(true);
        return;
    }
    shown->SetMainPanelVisible(true);
    RefreshView(false);
    // The first completed stage borrows the popover for missing stones as a hint. It is marked as
    // shown first, so it is not offered again.
    if (firstCompletionHint) {
        _miniGameService->MarkFirstCompletionPopoverShown();
        shown->ShowInsufficientStonesPopover();
        shown->ShowInsufficientStoneAnimateBowl();
    }
}

std::vector<std::vector<MiniGameReward>> MiniGamePopupViewController::GiftBoxRewards() const {
    const auto parameters = RemoteConfigController::GetMiniGameParameters();
    std::vector<std::vector<MiniGameReward>> boxes;
    // Without configured rewards there are still three boxes, each holding 0 coins. They can be
    // drawn, but the claim skips amounts below 1, so they grant nothing.
    const std::size_t count = parameters != nullptr && !parameters->RewardArray.empty() ? parameters->RewardArray.size() : 3;
    for (std::size_t i = 0; i < count; ++i) {
        MiniGameReward reward{static_cast<std::int32_t>(ItemType::Coin), 0};
        if (parameters != nullptr && i < parameters->RewardArray.size()) reward = parameters->RewardArray[i];
        boxes.push_back({reward});
    }
    return boxes;
}

void MiniGamePopupViewController::InitializeGiftBoxes() {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr) return;
    const auto& classes = GameConstants::ItemTypeMap();
    std::vector<MiniGameGiftBoxData> boxes;
    const auto rewards = GiftBoxRewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        MiniGameGiftBoxData data;
        std::vector<MiniGameReward> granted;
        for (const MiniGameReward& reward : rewards[i]) {
            Platform::Engine::LogConsole::Info("[MiniGame] GiftBox[" + std::to_string(i) + "] itemType=" + std::to_string(reward.itemType) +
                                               " amount=" + std::to_string(reward.amount));
            // A reward whose type has no known item is left out of both the tooltip and the
            // granted list, so the player is not shown something the claim would not give.
            if (classes.find(reward.ItemType()) == classes.end()) {
                Platform::Engine::LogConsole::Warning("[MiniGame] GiftBox[" + std::to_string(i) + "] itemType=" + std::to_string(reward.itemType) +
                                                      " has no item and is left out");
                continue;
            }
            TooltipRewardData shownReward;
            if (_gameIconConfig != nullptr) shownReward.Icon = _gameIconConfig->GetIcon(reward.ItemType()).iconSprite;
            shownReward.ImageColor = GameIconConfig::GetIconColor(reward.ItemType());
            shownReward.AmountText = std::to_string(reward.amount);
            shownReward.IsCoin = reward.ItemType() == ItemType::Coin;
            shownReward.ItemType = reward.ItemType();
            data.Rewards.push_back(std::move(shownReward));
            granted.push_back(reward);
        }
        const auto index = static_cast<std::int32_t>(i);
        // The granted list is captured by value because the claim comes long after this method has
        // returned.
        data.OnClaim = [this, index, granted] { ClaimGiftBoxReward(index, granted); };
        boxes.push_back(std::move(data));
    }
    shown->InitializeGiftBoxes(boxes);
    // The claimed states are applied after the boxes have been handed to the view, since they
    // describe those boxes.
    if (_miniGameService != nullptr) shown->UpdateGiftBoxStates(_miniGameService->GetActiveStageIndex(), _miniGameService->GetGiftBoxClaimedStates());
}

// Puts the goods into the loot chest, marks the box as claimed and then asks for the claim popup.
// The play and close buttons stay locked until that popup closes.
void MiniGamePopupViewController::ClaimGiftBoxReward(std::int32_t giftBoxIndex, const std::vector<MiniGameReward>& rewards) {
    IMiniGamePopupView* shown = view();
    const auto& classes = GameConstants::ItemTypeMap();
    ClaimPopupOpenEvent claim;
    for (const MiniGameReward& reward : rewards) {
        const auto found = classes.find(reward.ItemType());
        // Rewards of unknown type or with an amount below 1 are skipped for the chest and the
        // popup alike, so both hold the same items.
        if (found == classes.end() || reward.amount < 1) continue;
        if (_lootChestInventory != nullptr) _lootChestInventory->Add(*found->second, reward.amount, GIFT_BOX_REASON);
        claim.ItemList.emplace_back(reward.ItemType(), reward.amount);
    }
    // Flagged with the goods in the chest: a close from here on keeps them for the next claim popup.
    if (_miniGameService != nullptr) _miniGameService->MarkGiftBoxClaimed(giftBoxIndex);
    if (shown != nullptr) shown->FadeOutUI();
    claim.TitleTextKey = CLAIM_TITLE_KEY;
    claim.ConsumableSource = ConsumableSource::MiniGameReward;
    claim.ClaimReasonId = GIFT_BOX_REASON;
    claim.Screen = "";
    claim.HasFade = true;
    claim.FadeColor = {0, 0, 0, 0};
    claim.FadePanelColor = {0, 0, 0, 0};
    claim.PreviousFadeColor = {0, 0, 0, 0};
    claim.FadeGame = false;
    claim.OnTop = true;
    claim.Order = CLAIM_ORDER;
    // Ends the claim: the lock is lifted in the controller and the model first, so it is gone even
    // if the view has been closed in the meantime.
    claim.OnClose = [this, giftBoxIndex] {
        IMiniGamePopupView* current = view();
        _pendingGiftClaim = false;
        if (_viewModel) _viewModel->HasPendingGiftClaim = false;
        if (current == nullptr) return;
        current->SetCloseButtonActive(true);
        // The third box, unlocked by stage index 8, is treated as the end of the run. The refresh
        // in this branch uses up the flags left by the last stage, and the boxes are then rebuilt
        // from the service's claimed states.
        if (giftBoxIndex == 2) {
            current->SetActiveStageIndicatorsForCompletion(true);
            current->SetMainPanelVisibleForLastStage();
            RefreshView(false);
            current->SetAllGiftboxVisualsCompleted();
            InitializeGiftBoxes();
            current->ShowAllStagesCompleteSequence(nullptr);
            return;
        }
        current->ShowStageAdvanceAnimations();
        current->FadeInUI(false);
        const bool can = ActiveToday() && _miniGameService != nullptr && _viewModel &&
                         _miniGameService->GetTempleStoneCount() >= _viewModel->TempleStoneCost;
        // The model was built with the button disabled because of the pending claim, so it has to
        // be enabled here if the day is active and the stones suffice.
        if (can) ShowPlayButtonEnabled(true);
    };
    SendEvent(this, claim);
}

// The board is kept, so an extra move continues the same attempt. The failed flag makes the back
// button ask for confirmation and is cleared by an extra move, by a board update that has moves
// left or by the menu.
void MiniGamePopupViewController::OnGameFailed(int stageIndex) {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr) return;
    _isGameFailed = true;
    shown->EnableGameplayInput(false);
    shown->SetBuyExtraMoveActive(true, CanAffordExtraMove(), GetExtraMoveCost());
    std::int32_t stage = 0, totalMoves = 0, failed = 0, duration = 0;
    StageStats(stage, totalMoves, failed, duration);
    if (analyticsEventDispatcher != nullptr)
        analyticsEventDispatcher->OnMemoryMatchStageFailed(stageIndex, totalMoves, failed, duration, RemainingSeconds());
}

// Shared end of the coin and the rewarded ad paths; source tells analytics which one paid. The
// view is tested again because an ad result can arrive after the popup has closed.
void MiniGamePopupViewController::GrantExtraMoves(const char* source) {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr) return;
    shown->AddExtraMove();
    shown->SetBuyExtraMoveActive(false, false, 0);
    shown->EnableGameplayInput(true);
    _isGameFailed = false;
    if (analyticsEventDispatcher != nullptr && _miniGameService != nullptr)
        analyticsEventDispatcher->OnMemoryMatchExtraMoveGranted(_miniGameService->GetActiveStageIndex(), source, 1);
}

void MiniGamePopupViewController::HandleBuyExtraMove() {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr) return;
    // Read once before paying: the purchase can bring the balance down to CoinLimit or below,
    // after which GetExtraMoveCost would give a different price.
    const std::int32_t cost = GetExtraMoveCost();
    // Coins are used first. The rewarded ad is the fallback when they do not cover the price or
    // there is no inventory.
    if (_playerInventory != nullptr && CanAffordExtraMove()) {
        const std::int32_t before = Coins();
        _playerInventory->Add<CoinItem>(-cost, EXTRA_MOVE_REASON);
        // The balance is read back instead of computed, so the coin text and the event show what
        // the inventory really holds.
        const std::int32_t after = Coins();
        if (_soundManager != nullptr) _soundManager->PlayMemoryGameStartButton();
        shown->UpdateCoinHolderText(before, after);
        SendEvent(this, UpdateConsumableItemVisuallyEvent{{}, "MiniGame", "MainCurrency", ConsumableSource::ConsumableUse, before, after});
        GrantExtraMoves("coin");
        return;
    }
    if (_adController == nullptr) return;
    _adController->ShowRewarded(Lanmere::Corvane::GameData::ScreenName::Game(), [this](Lanmere::Corvane::Monetization::RewardedAttemptResult result) {
        OnRewardedResult(static_cast<int>(result));
    });
}

void MiniGamePopupViewController::OnRewardedResult(int result) {
    // Any other result grants nothing and leaves the failed state and the extra move offer as they
    // are.
    if (result != static_cast<int>(Lanmere::Corvane::Monetization::RewardedAttemptResult::Success)) return;
    GrantExtraMoves("rewarded_ad");
}

// Outside gameplay it closes the popup. After a failure it asks whether to quit, and during normal
// play it returns to the menu with the board kept.
void MiniGamePopupViewController::HandleGameplayBackPressed() {
    IMiniGamePopupView* shown = view();
    if (shown == nullptr) return;
    if (!shown->IsInGameplayMode()) {
        Close();
        return;
    }
    if (_isGameFailed) {
        // A panel that is already open is not opened a second time; the pointer doubles as the
        // open marker.
        if (_slidePopupController == nullptr || _exitSlidePopupView != nullptr) return;
        const SlidePopupColors colors = shown->GetSlidePopupColors();
        auto model = std::make_shared<ExitSlidePopupViewModel>();
        model->Title = Localization::GetText(QUIT_TITLE_KEY);
        model->Description = Localization::GetText(QUIT_DESCRIPTION_KEY);
        model->LightMediumContrastPrimary = colors.TitleColor;
        model->LightPrimary = colors.DescriptionColor;
        // Confirm means quitting here and takes the cancel background, while the cancel button
        // means staying and takes the approve background. Keep the pairs together when changing
        // texts or colors.
        model->ConfirmButtonModel.Text = Localization::GetText(QUIT_TEXT_KEY);
        model->ConfirmButtonModel.ColorData = {colors.CancelButtonBgColor, {1, 1, 1, 1}};
        model->ConfirmButtonModel.OnClick = TANDREL_LISTENER(this, &MiniGamePopupViewController::OnQuit);
        model->ConfirmButtonModel.ButtonVFXData = ButtonVFXData{_vfxConfig, _camera};
        model->CancelButtonModel.Text = Localization::GetText(STAY_TEXT_KEY);
        model->CancelButtonModel.ColorData = {colors.ApproveButtonBgColor, {1, 1, 1, 1}};
        model->CancelButtonModel.OnClick = TANDREL_LISTENER(this, &MiniGamePopupViewController::OnStay);
        model->CancelButtonModel.ButtonVFXData = ButtonVFXData{_vfxConfig, _camera};
        ShowSlidePopupEvent event;
        event.ContentTypeId = EXIT_CONTENT_ID;
        event.SlidePopupModel = model;
        event.PanelHeight = EXIT_PANEL_HEIGHT;
        // Forgets the panel when it closes by itself; otherwise the check above would block the
        // next back press for good.
        event.CloseAction = [this] { _exitSlidePopupView = nullptr; };
        event.IsFollowingLocalKeyboard = false;
        event.ShowFadePanel = true;
        _exitSlidePopupView = _slidePopupController->OpenSlidePanel(event);
        return;
    }
    if (_miniGameService != nullptr && analyticsEventDispatcher != nullptr) {
        if (const auto board = _miniGameService->GetBoardState())
            analyticsEventDispatcher->OnMemoryMatchStageBack(board->stageIndex, board->attemptsSpent, board->movesRemaining);
    }
    // The board is not cleared on this way out, so the menu offers to continue.
    shown->RefreshPlayLabel(Localization::GetText(CONTINUE_TEXT_KEY));
    EnterMenuMode();
}

void MiniGamePopupViewController::CloseExitPanel() {
    // The pointer is emptied before closing starts, so a close action or a second button press
    // that comes in meanwhile finds nothing left to close.
    SlidePopupView* panel = std::exchange(_exitSlidePopupView, nullptr);
    if (panel != nullptr) panel->CloseWithAnimation();
}

void MiniGamePopupViewController::OnQuit() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
    CloseExitPanel();
    std::int32_t stage = 0, totalMoves = 0, failed = 0, duration = 0;
    // Gathered before the board is cleared, because afterwards the attempts and failures would be
    // reported as 0.
    StageStats(stage, totalMoves, failed, duration);
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnMemoryMatchStageQuit(stage, totalMoves, failed, duration);
    if (_miniGameService != nullptr) _miniGameService->ClearBoardState();
    if (IMiniGamePopupView* shown = view()) shown->SetBuyExtraMoveActive(false, false, 0);
    EnterMenuMode();
    // Rebuilds the model after the board is gone, so that label, price and button describe a new
    // entry.
    RefreshView(false);
}

// Closes just the panel. The failed state and the extra move offer remain, so the player can still
// buy a move or go back again.
void MiniGamePopupViewController::OnStay() {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
    CloseExitPanel();
    std::int32_t stage = 0, totalMoves = 0, failed = 0, duration = 0;
    StageStats(stage, totalMoves, failed, duration);
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->OnMemoryMatchStageStay(stage, totalMoves, failed, duration);
}

void MiniGamePopupViewController::OnClose() {
    if (IMiniGamePopupView* shown = view()) shown->RestoreDefaultCloseClick();
    Base::OnClose();
    VFXController::StartAllBackgroundVFX();
    // Callbacks that arrive late test the model or the view, so dropping the model here turns
    // their remaining work into nothing.
    _viewModel.reset();
    _isGameFailed = false;
    _isTransitioningToGameplay = false;
    if (auto callback = std::move(_onMiniGamePopupClosed)) {
        // The popup's own state is already reset and the callback taken out of the member, so a
        // callback that opens the popup again starts from a clean state and keeps what it stores.
        _onMiniGamePopupClosed = nullptr;
        callback();
    }
    if (_soundManager != nullptr) {
        _soundManager->ForceUpdateMainTheme(false);
        _soundManager->FadeInMainTheme();
    }
}

}  // namespace Game
