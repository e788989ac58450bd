/*
 * Decides whether the level starts at once or after the set-start view, and grants the chapter
 * reward in between. OnInitialize queues OnDelayEnd on the streamer; that step either finishes
 * directly or opens the view, whose OnBuild fills a model with texts, colours and the callback for
 * the end of the animation. From there control passes to SetStartAnimationFinishedEvent, either
 * straight away or by way of GiftSetStartReward and the close of the claim popup, and then to
 * StartGame. The set-start item in the player inventory remembers the last set handled, and
 * _finished lets a single finish through.
 */
#include "game/ui/popups/SetStartAnimationController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/context/ContextExtensions.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/SetStartAnimationItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/camera/CameraMovementService.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/PreloadLevelEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/shell/parameters/AccuracySegmentationEconomyMultipliersParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/telemetry/LifecycleSegmentationService.h"
#include "game/telemetry/types/AnalyticsScreenType.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/popups/IDailyCamAnimationStatus.h"
#include "game/ui/popups/ISetStartAnimationView.h"
#include "game/ui/popups/ISetStartSetSource.h"
#include "game/ui/popups/SetStartAnimationModel.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {

using Lanmere::Corvane::Tools::Localization;

// The methods below test these services for null before using them, so a scene that lacks one
// takes a shorter path: without the set service, for example, no level counts as the first of a
// set and the level starts directly.
void SetStartAnimationController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_setService, false);
    in(_lootChestInventory, false);
    in(_playerInventory, false);
    in(_monoActionService, false);
    in(_colorProvider, false);
    in(_cameraMovementService, false);
    in(_animationConfig, false);
    in(_dailyGameService, false);
    in(_lifecycleSegmentationService, false);
    Base::Inject(in);
}

// The reward list is read once, here. Without a remote record it stays empty, which later selects
// the path that grants nothing. The fade event has zero strength and zero duration, so it asks for
// a clear screen at once, before the stream step runs.
void SetStartAnimationController::OnInitialize() {
    if (const auto record = RemoteConfigController::setRewardParameters()) _rewards = record->SetRewards;
    SendEvent(this, GameSceneInitializedEvent{});
    FadeUIEvent clear;
    clear.fade = 0;
    clear.duration = 0;
    clear.from = 0;
    clear.withBg = false;
    SendEvent(this, clear);
    if (streamer != nullptr) {
        streamer->AddToStream(TANDREL_LISTENER(this, &SetStartAnimationController::OnDelayEnd), 0);
    }
}

// The delayed close captures this, so it must not fire after the controller has been dismissed.
void SetStartAnimationController::OnDismiss() { _closeDelay.Kill(); }

// Without an inventory the level is 0, which differs from 1, so the first-set handling stays off.
std::int32_t SetStartAnimationController::LevelNumber() const {
    return _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
}

void SetStartAnimationController::OnDelayEnd(Lanmere::Tandrel::Stream& step) {
    stream = &step;
    const bool firstOfSet = _setService != nullptr && _setService->IsFirstLevelOfSet();
    const std::int32_t seen = _playerInventory != nullptr ? _playerInventory->Get<SetStartAnimationItem>() : 0;
    const std::int32_t set = _setService != nullptr ? _setService->GetSetNumberItem() : 0;
    // With set 3 and a seen value of 2 the view opens; with a seen value of 3 the set has been
    // handled and the level starts without it. The arena skips the view whatever the numbers are.
    if (!firstOfSet || seen >= set || LevelInfo::GetGameMode() == GameMode::Arena) {
        SetStartAnimationFinishedEvent(false);
        return;
    }
    OpenAnimationPopup();
}

void SetStartAnimationController::OpenAnimationPopup() {
    // The item is raised before the view opens, not at the end of the animation. From 0 it becomes
    // 1, so the end callback built in OnBuild finds set 1 already seen and adds nothing more.
    if (LevelNumber() == 1 && _playerInventory != nullptr) _playerInventory->Add<SetStartAnimationItem>(1, ITEM_REASON);
    OpenView(false, 0);
}

void SetStartAnimationController::OnBuild() {
    _skipPopup = false;
    if (analyticsEventDispatcher != nullptr) analyticsEventDispatcher->ScreenViewEvent(AnalyticsScreenType::SetStartView);
    SetStartAnimationModel model;
    if (_setService != nullptr) {
        model.Location = Localization::GetText(_setService->SetNameTextKey());
        const std::string slogan = _setService->SetDescriptionTextKey();
        // An empty slogan key gives an empty description without a lookup.
        model.Description = slogan.empty() ? std::string() : Localization::GetText(slogan);
        model.IsAlternativeSlogan = _setService->IsCurrentSetUsingAlternativeSlogan();
    }
    model.IsFirstSet = LevelNumber() == 1;
    // The first set, and a reward list left empty by the remote record, start the level at the end.
    if (model.IsFirstSet || _rewards.empty()) {
        model.OnAnimationComplete = [this] {
            // With rewards present only the first set gets here, and OpenAnimationPopup has
            // already raised its item. With an empty list GiftSetStartReward never runs, so the
            // item has to be raised here, or the same set would open its view again: set 4 with 2
            // seen adds 2.
            if (!_rewards.empty() || _playerInventory == nullptr || _setService == nullptr) {
                SetStartAnimationFinishedEvent(false);
                return;
            }
            const std::int32_t set = _setService->GetSetNumberItem();
            const std::int32_t seen = _playerInventory->Get<SetStartAnimationItem>();
            if (set > seen) _playerInventory->Add<SetStartAnimationItem>(set - seen, ITEM_REASON);
            SetStartAnimationFinishedEvent(false);
        };
    } else {
        model.OnAnimationComplete = [this] { GiftSetStartReward(); };
    }
    if (_colorProvider != nullptr) {
        model.tapToSkipTextColor = _colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha100);
        model.locationTextColor = _colorProvider->GetColor(LOCATION_COLOR_TYPE, Alpha::Alpha100);
        model.descriptionTextColor = _colorProvider->GetColor(DESCRIPTION_COLOR_TYPE, Alpha::Alpha100);
        // The alternative slogan exchanges the two text colours, so the location takes
        // DESCRIPTION_COLOR_TYPE and the slogan LOCATION_COLOR_TYPE.
        if (model.IsAlternativeSlogan) std::swap(model.locationTextColor, model.descriptionTextColor);
        model.bottomShadowColor = _colorProvider->GetColor(ColorType::DarkMediumContrastOnPrimary, Alpha::Alpha80);
        model.logoColor = _colorProvider->GetColor(LOGO_COLOR_TYPE);
    }
    if (ISetStartAnimationView* shown = view()) shown->Initialize(model);
}

std::int32_t SetStartAnimationController::RewardAmount(float multiplier, std::int32_t rewardAmount) {
    // The default rounding mode rounds halves to even: 12.5 gives 12.
    const float product = multiplier * static_cast<float>(rewardAmount);
    // The lower bound keeps a small reward from vanishing: 0.25 times 1 rounds to 0 and becomes 1.
    // A product of 7.5 gives 8, its even neighbour.
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::nearbyint(product)));
}

// Chest and item are both updated before the claim popup is requested, so closing that popup only
// has to start the level or load the menu.
void SetStartAnimationController::GiftSetStartReward() {
    if (_playerInventory == nullptr || _setService == nullptr || _rewards.empty()) {
        SetStartAnimationFinishedEvent(false);
        return;
    }
    const std::int32_t set = _setService->GetSetNumberItem();
    const std::int32_t last = static_cast<std::int32_t>(_rewards.size()) - 1;
    // With three entries, set 2 takes index 0, set 3 index 1, and set 9 is clamped from 7 to 2.
    // The empty-list check above keeps the upper bound from falling to -1, below the lower one,
    // which std::clamp does not allow.
    const SetReward reward = _rewards[static_cast<std::size_t>(std::clamp(set - SET_REWARD_STARTING_SET, 0, last))];
    const std::int32_t amount = RewardAmount(GetSetRewardEconomyMultiplier(), reward.rewardAmount);
    const auto itemClass = GameConstants::ItemTypeMap().find(reward.ItemType());
    if (itemClass != GameConstants::ItemTypeMap().end() && _lootChestInventory != nullptr) {
        _lootChestInventory->Add(*itemClass->second, amount, REWARD_REASON);
    }
    const std::int32_t seen = _playerInventory->Get<SetStartAnimationItem>();
    // Add takes a difference, not the new value: set 5 with 3 seen adds 2. Coming from OnDelayEnd
    // the difference is positive, since a set already seen never opens the view.
    _playerInventory->Add<SetStartAnimationItem>(set - seen, ITEM_REASON);

    ClaimPopupOpenEvent claim;
    claim.ItemList = {{reward.ItemType(), amount}};
    const bool toMenu = SceneController::previousScene() == SceneType::GAME;
    // The previous scene is read now and captured by value, so the choice between menu and level
    // is settled before the popup opens.
    claim.OnClose = [this, toMenu] { SetStartAnimationFinishedEvent(toMenu); };
    const auto title = Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(0, static_cast<std::int32_t>(_claimPopupKeys.size()));
    claim.TitleTextKey = _claimPopupKeys[static_cast<std::size_t>(title)];
    claim.ConsumableSource = ConsumableSource::ChapterReward;
    claim.ClaimReasonId = "";
    claim.Screen = CLAIM_SCREEN;
    claim.HasFade = true;
    claim.FadeColor = Platform::Engine::Color{0, 0, 0, 0};
    claim.FadeGame = false;
    claim.OnTop = true;
    claim.Order = CLAIM_POPUP_ORDER;
    claim.IsAfterIntro = true;
    claim.DescriptionColor = Platform::Engine::Color{0, 0, 0, 0};
    if (_colorProvider != nullptr) {
        claim.FadePanelColor = _colorProvider->GetColor(ColorType::TutorialFadePanel);
        claim.PreviousFadeColor = _colorProvider->GetColor(ColorType::FadePanel);
    }
    SendEvent(this, claim);
    // On the reward path Close is reached twice, here and again from StartGame once the claim
    // popup has closed.
    _closeDelay = Platform::Tween::DelayedCall(CLOSE_AFTER_CLAIM_DELAY, [this] { Close(); });
}

// The fallback of 1 leaves the remote amount unchanged when segmentation is inactive or has no
// record. Difficulty 0 takes the High multiplier, 1 takes Mid, and any other value takes Low.
float SetStartAnimationController::GetSetRewardEconomyMultiplier() const {
    if (_lifecycleSegmentationService == nullptr || !_lifecycleSegmentationService->IsActive()) return 1.0f;
    const auto multipliers = RemoteConfigController::GetAccuracySegmentationEconomyMultipliersParameters();
    if (multipliers == nullptr) return 1.0f;
    switch (_lifecycleSegmentationService->GetEconomyDifficulty()) {
        case 0: return multipliers->High;
        case 1: return multipliers->Mid;
        default: return multipliers->Low;
    }
}

void SetStartAnimationController::SetStartAnimationFinishedEvent(bool toMenu) {
    // Once per scene: the claim popup's close may call back more than once.
    if (_finished) return;
    _finished = true;
    if (LevelInfo::GetGameMode() != GameMode::DailyMeta) {
        StartGame(toMenu);
        return;
    }
    // The daily mode ignores toMenu. The flag is cleared before the zoom starts, so a later check
    // does not play it again, and the preload is requested first, leaving the level the length of
    // the zoom to get ready. StartGame then waits for the zoom to complete, while the daily is
    // marked as started without waiting.
    if (_dailyGameService != nullptr && _dailyGameService->ShouldPlayCamAnimation() && _cameraMovementService != nullptr &&
        _animationConfig != nullptr) {
        SendEvent(this, PreloadLevelEvent{});
        _dailyGameService->SetShouldPlayCamAnimation(false);
        _cameraMovementService->AnimateCameraZoom(0.5f, 0.76f, 1.03f, _animationConfig->cameraOwlFocusInPreset,
                                                  [this] { StartGame(false); });
    } else {
        StartGame(false);
    }
    if (_dailyGameService != nullptr) _dailyGameService->SetDailyStartedToday(true);
}

void SetStartAnimationController::StartGame(bool toMenu) {
    if (toMenu) {
        SceneController::LoadMenu();
    } else {
        // The full qualification is needed because the member function of the same name hides the
        // event type inside this class.
        SendEvent(this, ::Game::SetStartAnimationFinishedEvent{});
        // _skipPopup is still true only when OnBuild never ran, that is, when no view was built;
        // just then the held step is ended here.
        if (_skipPopup) EndHeldStream();
    }
    Close();
}

}  // namespace Game
