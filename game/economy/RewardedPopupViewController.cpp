/*
 * Runs the loop of offering, showing and paying out a rewarded ad. An event opens the sheet
 * through OpenSheet, its button leads to WatchRewardedAd, and the ad's outcome returns to
 * RewardedResult, which either pays out or opens the sheet again. isOpen and _slideView hold the
 * sheet's state and are reset both when the sheet is closed and when the ad is asked for. The
 * payout puts the goods into the loot chest first and then raises the claim popup.
 */
#include "game/economy/RewardedPopupViewController.h"

#include <string>
#include <vector>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/constants/GameConstants.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/shell/items/InGameRewardedFirstShowItem.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/RewardedAdPopupOpenedEvent.h"
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/shell/parameters/InGameRewardedParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/engine/Camera.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {

using Lanmere::Corvane::Monetization::RewardedAttemptResult;
using Lanmere::Corvane::Tools::Localization;
using Lanmere::Corvane::Tools::PCGRandom;

void RewardedPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_colorProvider, false);
    in(_vfxConfig, false);
    in(_mainCamera, false);
    in(_soundManager, false);
    in(_slidePopupController, false);
    in(_hapticProvider, false);
    in(_adController, false);
    in(_playerInventory, false);
    in(_lootChestInventory, false);
}

void RewardedPopupViewController::Initialize() {
    _parameters = RemoteConfigController::GetInGameRewardedParameters();
    // Copies the injected config and camera pointers, so it has to run after Inject. Each button
    // model built later gets this same data.
    _buttonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    FollowEvent<RewardedAdPopupOpenedEvent>(this, TANDREL_LISTENER(this, &RewardedPopupViewController::OnPopupOpened));
}

void RewardedPopupViewController::Dismiss() {
    UnfollowEvent<RewardedAdPopupOpenedEvent>(this, TANDREL_LISTENER(this, &RewardedPopupViewController::OnPopupOpened));
}

// Builds the watch button. Colours and press sounds are filled in only when their providers exist;
// otherwise those fields keep the model's defaults, while the click still leads to
// WatchRewardedAd.
BaseTextButtonModel RewardedPopupViewController::GetTextButtonModel(const char* textKey) {
    BaseTextButtonModel model;
    if (_colorProvider != nullptr) {
        model.ColorData.BackgroundColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary);
        model.ColorData.TextColor = _colorProvider->GetColor(ColorType::LightOnPrimary);
        model.RippleColor = _colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha20);
    }
    model.ButtonVFXData = _buttonVFXData;
    model.OnClick = TANDREL_LISTENER(this, &RewardedPopupViewController::WatchRewardedAd);
    if (_soundManager != nullptr) {
        model.OnPress = TANDREL_LISTENER(_soundManager, &SoundManager::PlayButtonPressed);
        model.OnRelease = TANDREL_LISTENER(_soundManager, &SoundManager::PlayButtonReleased);
    }
    model.Text = Localization::GetText(textKey);
    return model;
}

std::shared_ptr<RewardedPopupSlideViewModel> RewardedPopupViewController::GetModel() {
    auto model = std::make_shared<RewardedPopupSlideViewModel>();
    model->Title = Localization::GetText(TITLE_KEY);
    model->Description = Localization::GetText(DESCRIPTION_KEY);
    model->WatchAdButtonModel = GetTextButtonModel(WATCH_AD_BUTTON_KEY);
    if (_colorProvider != nullptr) {
        model->ColorModel.StrokeColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary);
        model->ColorModel.FillColor = _colorProvider->GetColor(ColorType::LightPrimaryContainer);
        model->ColorModel.TitleTextColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
        model->ColorModel.DescriptionTextColor = _colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha100);
    }
    return model;
}

void RewardedPopupViewController::OnPopupOpened(const RewardedAdPopupOpenedEvent& /*event*/) { OpenSheet(); }

void RewardedPopupViewController::OpenSheet() {
    // Covers both ways in, the event and a failed ad, so two requests can't stack two sheets.
    if (isOpen) return;
    isOpen = true;
    if (_slidePopupController != nullptr) {
        ShowSlidePopupEvent request;
        request.ContentTypeId = CONTENT_TYPE_ID;
        request.SlidePopupModel = GetModel();
        request.PanelHeight = PANEL_HEIGHT;
        // The sheet reports its closing here; without the reset in ClosePopup, isOpen would stay
        // set and later requests would be ignored.
        request.CloseAction = [this] { ClosePopup(); };
        request.IsFollowingLocalKeyboard = false;
        request.ShowFadePanel = true;
        _slideView = _slidePopupController->OpenSlidePanel(request);
    }
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Medium);
}

void RewardedPopupViewController::ClosePopup() {
    _slideView = nullptr;
    isOpen = false;
}

void RewardedPopupViewController::WatchRewardedAd() {
    if (_slideView != nullptr) _slideView->CloseWithAnimation();
    // The state is cleared before the ad is requested, so that RewardedResult finds the sheet
    // closed and OpenSheet can show a new one after a failed attempt.
    isOpen = false;
    _slideView = nullptr;
    if (_adController == nullptr) return;
    AdBreakEvent request;
    // The callback holds a plain pointer to this controller, which therefore has to live until the
    // ad reports its result.
    request.OnRewardedResult = [this](RewardedAttemptResult result) { RewardedResult(result); };
    request.AdBreakType = AdBreakType::Rewarded;
    request.Screen = &Lanmere::Corvane::GameData::ScreenName::Game();
    _adController->AdBreak(request);
}

void RewardedPopupViewController::RewardedResult(RewardedAttemptResult result) {
    if (result == RewardedAttemptResult::Success) {
        OnInGameRewardedSuccess();
    } else {
        OpenSheet();
    }
}

// Each entry owns a stretch of the numbers 1 to total as long as its weight. With weights 50, 30
// and 20 and r = 65, the first step leaves 15 and the second -15, so index 1 is drawn. An entry of
// weight 0 can't be the one that brings a positive r down, so it isn't drawn by the loop. The list
// must not be empty, because the fallback index 0 would then point at nothing; the caller checks
// this.
int RewardedPopupViewController::DrawIndex(const std::vector<InGameRewardedRewards>& rewards) {
    std::int32_t total = 0;
    for (const auto& reward : rewards) total += reward.weight;
    // NextInt excludes its upper bound, so adding 1 turns 0 to total - 1 into 1 to total.
    std::int32_t r = PCGRandom::Default().NextInt(0, total) + 1;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        r -= rewards[i].weight;
        if (r <= 0) return static_cast<int>(i);
    }
    // Reached when the weights never use up r, as when they are all zero; the first entry is taken
    // then.
    return 0;
}

// Fades the game, settles on one reward, stores it in the chest and then announces it. The claim
// shows the same item and amount that went into the chest.
void RewardedPopupViewController::OnInGameRewardedSuccess() {
    SendEvent(this, FadeUIOut(FADE_OUT_DURATION));
    InGameRewardedRewards reward;
    // An empty list grants nothing but still shows the claim: the ad has been watched.
    const bool hasList = _parameters != nullptr && !_parameters->rewardList.empty();
    if (hasList) reward = _parameters->rewardList[static_cast<std::size_t>(DrawIndex(_parameters->rewardList))];
    // The first reward replaces the draw made above. The marker item is added only when that
    // reward is really given, so watches made while it is disabled don't use it up. Once the
    // marker's count is above 0, the drawn reward stands.
    if (_playerInventory != nullptr && _playerInventory->Get<InGameRewardedFirstShowItem>() == 0 && _parameters != nullptr &&
        _parameters->firstRewardEnabled && _parameters->firstReward.has_value()) {
        _playerInventory->Add<InGameRewardedFirstShowItem>(1, FIRST_SHOW_REASON);
        reward = *_parameters->firstReward;
    }
    const ItemType item = reward.ItemType();
    const auto& classes = GameConstants::ItemTypeMap();
    // A type with no item class, or an amount of 0, adds nothing to the chest, yet the claim below
    // is still sent.
    if (const auto found = classes.find(item); found != classes.end() && _lootChestInventory != nullptr && reward.amount != 0) {
        _lootChestInventory->Add(*found->second, reward.amount, CLAIM_REASON);
    }
    ClaimPopupOpenEvent claim;
    claim.ItemList = {{item, reward.amount}};
    claim.OnClose = [] {};
    // The bound is the array's size and is excluded, so with two keys the index is 0 or 1.
    claim.TitleTextKey = TITLE_KEYS[static_cast<std::size_t>(PCGRandom::Default().NextInt(0, static_cast<int>(TITLE_KEYS.size())))];
    claim.ConsumableSource = ConsumableSource::InGameRewarded;
    claim.HasFade = true;
    claim.FadeColor = {0, 0, 0, 0};
    claim.FadePanelColor = {0, 0, 0, 0};
    claim.PreviousFadeColor = {0, 0, 0, 0};
    claim.FadeGame = true;
    claim.OnTop = false;
    claim.Order = CLAIM_ORDER;
    claim.IsAfterIntro = false;
    SendEvent(this, claim);
}

}  // namespace Game
