/*
 * Runs the in-level button that offers a reward for watching an ad. SetupInGameRewardedButton
 * takes the remote parameters for the level and either hides the button or gives it its model and
 * starts its delayed appearance. A click then leads to a toast, to the popup or straight to an ad
 * break, whose result comes back through RewardedResult and, on success, Grant. The parameters
 * copied at setup are shared by all these steps, so setup has to come before any click.
 */
#include "game/core/scene/InGameRewardedButtonController.h"

#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/tools/ArrayExtensions.h"
#include "game/core/constants/GameConstants.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LastInGameRewardedSeenLevelItem.h"
#include "game/economy/items/LastInGameRewardedSeenStageItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/CompleteLevelEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/RewardedAdPopupOpenedEvent.h"
#include "game/shell/items/InGameRewardedFirstShowItem.h"
#include "game/shell/items/InGameRewardedPopupShownCountItem.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/utilities/Extensions.h"
#include "game/ui/buttons/DoubleIconButtonViewModel.h"
#include "game/ui/buttons/InGameRewardedButtonView.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Network.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/logging/Log.h"
#include "sdk/monetization/ads/Ads.h"

namespace Game {
namespace {

constexpr const char* REWARDED_TAG = "GAME";

// A missing rewarded-video provider counts as not ready, so the click ends in the loading toast.
bool RewardedAdReady() {
    const auto* rewarded = Lanmere::Corvane::Monetization::Ads::RewardedVideo();
    return rewarded != nullptr && rewarded->IsReady();
}

}  // namespace

InGameRewardedButtonController::InGameRewardedButtonController(InGameRewardedButtonView* view)
    : BaseDoubleIconButtonController(view), _view(view), _titleKeys{"HintRewardedClaimTitle1", "HintRewardedClaimTitle2"} {}

void InGameRewardedButtonController::Inject(Lanmere::Tandrel::Injector& in) {
    // The members injected with false may stay null and are checked before use or passed on as
    // they are. The two inventories are required and used unchecked.
    in(_toastMessageController, false);
    in(_soundManager, false);
    in(_hapticProvider, false);
    in(_colorProvider, false);
    in(_vfxConfig, false);
    in(_cam, false);
    in(_lootChestInventory);
    in(_playerInventory);
    in(_levelService, false);
    in(_adController, false);
}

void InGameRewardedButtonController::Initialize() {
    FollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &InGameRewardedButtonController::OnCompleteLevel));
    // Records that the listener is attached, so that Dismiss detaches it just once.
    _followsCompleteLevel = true;
    // Built from injected members, so it has to follow Inject; the model in setup takes its
    // effects data from here.
    _buttonVFXData = ButtonVFXData{_vfxConfig, _cam};
}

void InGameRewardedButtonController::Dismiss() {
    // Setup calls Dismiss itself when the button is not offered, so the later call from the
    // context finds the flag cleared and does nothing.
    if (!_followsCompleteLevel) return;
    _followsCompleteLevel = false;
    UnfollowEvent<CompleteLevelEvent>(this, TANDREL_LISTENER(this, &InGameRewardedButtonController::OnCompleteLevel));
}

bool InGameRewardedButtonController::popupCanBeShown() {
    // Strictly less: with a limit of 3 the popup opens at counts 0, 1 and 2, and from the fourth
    // eligible click the ad starts directly. A limit of 0 skips the popup altogether.
    return _playerInventory->Get<InGameRewardedPopupShownCountItem>() < _inGameRewardedParameters.popupOpenLimit;
}

void InGameRewardedButtonController::SetupInGameRewardedButton() {
    const auto parameters = RemoteConfigController::GetInGameRewardedParameters();
    // Copied by value, so clicks and grants keep using the values of this setup. Without remote
    // parameters the defaults apply.
    _inGameRewardedParameters = parameters != nullptr ? *parameters : InGameRewardedParameters{};
    _gameMode = LevelInfo::GetGameMode();
    _currentLevel = _playerInventory->Get<LevelNumberItem>();
    // The minimum is inclusive: with minLevel 10, level 9 gets no button and level 10 does. Daily
    // levels are held to the same player level, not to their own index.
    const bool offered = _inGameRewardedParameters.isActive >= 1 && _currentLevel >= _inGameRewardedParameters.minLevel;
    switch (_gameMode) {
        case GameMode::Game:
        case GameMode::Arena:
            _isActive = offered;
            break;
        case GameMode::DailyMeta:
            // Kept for OnMovementEnd, which stores it as the last daily stage where the button was
            // seen.
            _currentDailyId = _levelService != nullptr ? _levelService->LevelIndex() : 0;
            _isActive = offered;
            break;
        default:
            Lanmere::Corvane::Core::Log::Error(REWARDED_TAG, GAME_MODE_ERROR);
            break;
    }
    if (_view == nullptr) return;
    if (!_isActive) {
        // With the button hidden there are no animation routines to stop, so the level-complete
        // event need not be followed any longer.
        Dismiss();
        _view->GetGameObject().SetActive(false);
        return;
    }
    DisableButton();
    DoubleIconButtonViewModel model;
    model.OnClick += TANDREL_LISTENER(this, &InGameRewardedButtonController::OnClick);
    model.OnPress += TANDREL_LISTENER(this, &InGameRewardedButtonController::OnPress);
    model.OnRelease += TANDREL_LISTENER(this, &InGameRewardedButtonController::OnRelease);
    model.ButtonVFXData = _buttonVFXData;
    model.isEnglish = false;
    if (_colorProvider != nullptr) {
        model.ButtonColorData = DoubleIconButtonColorData{
            _colorProvider->GetColor(ColorType::LightHighContrastPrimary, Alpha::Alpha60),
            _colorProvider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha50),
            _colorProvider->GetColor(ColorType::LightPrimaryContainer, Alpha::Alpha80)};
    }
    // The model has to be complete here, with its listeners and colours, before the routine below
    // brings the button in.
    InitializeButton(model);
    _view->StartAnimationRoutine(_inGameRewardedParameters.appearDelay, [this] { OnMovementEnd(); });
}

// Notes that the player has seen the button, once its entrance has finished. Arena levels reach
// the default branch and store nothing.
void InGameRewardedButtonController::OnMovementEnd() {
    switch (_gameMode) {
        case GameMode::DailyMeta: {
            const std::int32_t stored = _playerInventory->Get<LastInGameRewardedSeenStageItem>();
            // The inventory adds rather than sets, so the difference is passed: stored 4 and
            // current 7 adds 3 and gives 7. Seeing the same stage again adds 0.
            _playerInventory->Add<LastInGameRewardedSeenStageItem>(_currentDailyId - stored, "InGameRewardedSeen");
            break;
        }
        case GameMode::Game: {
            const std::int32_t stored = _playerInventory->Get<LastInGameRewardedSeenLevelItem>();
            _playerInventory->Add<LastInGameRewardedSeenLevelItem>(_currentLevel - stored, "InGameRewardedSeen");
            break;
        }
        default:
            break;
    }
}

void InGameRewardedButtonController::OnCompleteLevel(const CompleteLevelEvent& /*event*/) {
    // Stops the routines started in setup, so a button still waiting for its delay does not come
    // in over a finished level.
    if (_view != nullptr) _view->KillAnimationRoutines();
}

void InGameRewardedButtonController::OnPress() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
}

void InGameRewardedButtonController::OnRelease() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void InGameRewardedButtonController::OnClick() {
    using Lanmere::Corvane::Tools::Localization;
    // The checks run from the most basic one: connection, loaded ad, then popup. The popup is
    // therefore opened, and counted, only when an ad was ready at the click.
    if (Platform::Engine::Network::InternetReachability() == Platform::Engine::NetworkReachability::NotReachable) {
        if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("NoInternetConnectionText"));
        return;
    }
    if (!RewardedAdReady()) {
        if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("RewardedLoadingText"));
        return;
    }
    if (popupCanBeShown()) {
        SendEvent(this, RewardedAdPopupOpenedEvent{});
        _playerInventory->Add<InGameRewardedPopupShownCountItem>(1, "InGameRewardedPopupShown");
        return;
    }
    AdBreakEvent adBreak;
    adBreak.AdBreakType = AdBreakType::Rewarded;
    adBreak.Screen = &Lanmere::Corvane::GameData::ScreenName::Game();
    adBreak.OnRewardedResult = [this](Lanmere::Corvane::Monetization::RewardedAttemptResult result) { RewardedResult(result); };
    // Switched off before the request goes out, so a second tap cannot start another break;
    // RewardedResult switches it on again.
    DisableButton();
    if (_adController != nullptr) {
        _adController->AdBreak(adBreak);
    } else {
        // Without an injected ad controller the same break, callback included, goes out as an
        // event for a listener to handle.
        SendEvent(this, adBreak);
    }
}

void InGameRewardedButtonController::RewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult result) {
    if (result == Lanmere::Corvane::Monetization::RewardedAttemptResult::Success) Grant();
    // Runs for every result, so a skipped or failed ad leaves the button usable for another try.
    EnableButton();
}

void InGameRewardedButtonController::Grant() {
    SendEvent(this, FadeUIOut(0.5f));

    // Weights are collected in the order of rewardList, so the drawn index can be used on the list
    // directly.
    std::vector<std::int32_t> weights;
    weights.reserve(_inGameRewardedParameters.rewardList.size());
    for (const InGameRewardedRewards& entry : _inGameRewardedParameters.rewardList) weights.push_back(entry.weight);
    const int index = Extensions::GetWeightedRandomIndex(weights);
    InGameRewardedRewards reward =
        static_cast<std::size_t>(index) < _inGameRewardedParameters.rewardList.size()
            ? _inGameRewardedParameters.rewardList[static_cast<std::size_t>(index)]
            : InGameRewardedRewards{};
    // The first grant replaces the drawn reward with the configured one. The counter is raised at
    // once, so this happens a single time per inventory; with firstRewardEnabled off it stays 0
    // and the first reward remains available.
    if (_playerInventory->Get<InGameRewardedFirstShowItem>() == 0 && _inGameRewardedParameters.firstRewardEnabled) {
        _playerInventory->Add<InGameRewardedFirstShowItem>(1, "InGameRewardedFirstShow");
        reward = _inGameRewardedParameters.firstReward.value_or(InGameRewardedRewards{});
    }

    const ItemType type = reward.ItemType();
    const auto itemClass = GameConstants::ItemTypeMap().find(type);
    // Only a type with a known item class is added. It goes into the loot chest inventory, not
    // directly to the player's, under the claim source.
    if (itemClass != GameConstants::ItemTypeMap().end() && itemClass->second != nullptr) {
        _lootChestInventory->Add(*itemClass->second, reward.amount, "InGameRewardedClaim");
    }

    ClaimPopupOpenEvent claim;
    // Shows the same type and amount as were added above, so the two have to be kept in step.
    claim.ItemList = {{type, reward.amount}};
    // An empty function rather than an unset one, so closing the popup has something to call.
    claim.OnClose = [] {};
    claim.TitleTextKey = Lanmere::Tandrel::Tools::ArrayExtensions::GetRandom(_titleKeys);
    claim.ConsumableSource = ConsumableSource::InGameRewarded;
    claim.HasFade = true;
    claim.FadeGame = true;
    claim.OnTop = false;
    claim.Order = CLAIM_ORDER;
    claim.IsAfterIntro = false;
    claim.DescriptionColor = {0, 0, 0, 0};
    claim.FadeColor = {0, 0, 0, 0};
    claim.FadePanelColor = {0, 0, 0, 0};
    claim.PreviousFadeColor = {0, 0, 0, 0};
    SendEvent(this, claim);
}

}  // namespace Game
