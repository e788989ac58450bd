/*
 * Runs the gift popup from the menu's tap to its closing. The button event opens the view, OnBuild
 * fills it from the gift service, and a card's click ends in ClaimGift, for an ad slot after a
 * successful rewarded ad. ClaimGift books the reward, fades this popup out and asks for the claim
 * popup, whose OnClose leads to OnClaimReturn, where the popup fades back in and the cards and
 * coins catch up. Two fields carry state between these steps: the coin amount last shown, and
 * whether the hourly gift was claimed during this opening.
 */
#include "game/daily/DailyGiftPopupViewController.h"

#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/core/constants/GameConstants.h"
#include "game/daily/DailyGiftPopupModel.h"
#include "game/daily/DailyGiftService.h"
#include "game/daily/IDailyGiftPopupView.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/VibrationType.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/AdBreakEvent.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/ConsumableItemVisuallyUpdatedEvent.h"
#include "game/shell/events/DailyGiftButtonPressedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/HourlyFreeGiftClaimedEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Network.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"
#include "framework/tools/PCGRandom.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

// How many text variants each stage has. The drawn number becomes the end of the localization key,
// counted from 0, so a count must match the keys that exist.
constexpr int NO_CLAIM_VARIANTS = 4;
constexpr int FREE_CLAIMED_VARIANTS = 3;
constexpr int ALL_CLAIMED_VARIANTS = 4;

}  // namespace

// All are requested with false, so most uses check for null. ClaimGift and OnClaimReturn use the
// gift service unchecked, because the path to them starts in OnButtonClicked, which returns when
// it is null.
void DailyGiftPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyGiftService, false);
    in(_playerInventory, false);
    in(_lootChestInventory, false);
    in(_animationInventory, false);
    in(_colorProvider, false);
    in(_adController, false);
    in(_toastMessageController, false);
    in(_backgroundAnimationService, false);
    in(_gameIconConfig, false);
    in(_animationConfig, false);
    in(_vfxConfig, false);
    in(_upperFontSizeConfig, false);
    in(_inputBlockerService, false);
    in(_camera, false);
    Base::Inject(in);
}

bool DailyGiftPopupViewController::hasFade() const { return SceneController::IsMenuScene(); }

void DailyGiftPopupViewController::FollowEvents() {
    FollowEvent<DailyGiftButtonPressedEvent>(this, TANDREL_LISTENER(this, &DailyGiftPopupViewController::OnGiftButtonPressed));
}

void DailyGiftPopupViewController::UnfollowEvents() {
    UnfollowEvent<DailyGiftButtonPressedEvent>(this, TANDREL_LISTENER(this, &DailyGiftPopupViewController::OnGiftButtonPressed));
}

void DailyGiftPopupViewController::OnGiftButtonPressed(const DailyGiftButtonPressedEvent& /*event*/) { OpenView(false, 0); }

// Falls back to opaque black when there is no colour provider, so the model can still be built.
Platform::Engine::Color DailyGiftPopupViewController::Color(ColorType type) const {
    return _colorProvider != nullptr ? _colorProvider->GetColor(type, Alpha::Alpha100) : Platform::Engine::Color{0, 0, 0, 1};
}

std::int32_t DailyGiftPopupViewController::Coins() const { return _playerInventory != nullptr ? _playerInventory->Get<CoinItem>() : 0; }

// The claimable index gives the stage: 0 means nothing is claimed, 1 to 3 that some slots are, and
// 4 that all are. Index 2 with variant 1 gives "DailyGiftFreeClaimedText1".
std::string DailyGiftPopupViewController::DescriptionKey(std::int32_t claimableIndex, int variant) {
    if (claimableIndex <= 0) return "DailyGiftNoClaimedText" + std::to_string(variant);
    if (claimableIndex < DailyGiftService::SLOT_COUNT) return "DailyGiftFreeClaimedText" + std::to_string(variant);
    return "DailyGiftAllClaimedText" + std::to_string(variant);
}

std::string DailyGiftPopupViewController::GetDescriptionText() const {
    const std::int32_t index = _dailyGiftService != nullptr ? _dailyGiftService->CurrentClaimableGiftIndex() : 0;
    // Uses the same limits as DescriptionKey, since the number drawn must belong to the stage
    // whose key is built. Change the two together.
    const int variants = index <= 0 ? NO_CLAIM_VARIANTS : index < DailyGiftService::SLOT_COUNT ? FREE_CLAIMED_VARIANTS : ALL_CLAIMED_VARIANTS;
    return Localization::GetText(DescriptionKey(index, Lanmere::Tandrel::Tools::PCGRandom::Default().NextInt(0, variants)));
}

DailyGiftPopupModel DailyGiftPopupViewController::BuildModel() const {
    DailyGiftPopupModel model;
    model.HeaderText = Localization::GetText("DailyGiftTitle");
    model.DescriptionText = GetDescriptionText();
    model.ColorData = {Color(ColorType::DarkHighContrastPrimary), Color(ColorType::DarkPrimary)};
    model.WithFreeGift = true;
    const DailyGiftColorData colors{Color(ColorType::LightPrimary), Color(ColorType::DarkHighContrastPrimary), Color(ColorType::DarkPrimary),
                                    Color(ColorType::LightMediumContrastPrimary), Color(ColorType::LightPrimaryContainer)};
    // Read once for all cards, so that type and amount come from the same choice. ClaimGift asks
    // the service again when it pays out.
    const bool useAlternative = _dailyGiftService != nullptr && _dailyGiftService->UseAlternativeRewards();
    const auto pattern = view() != nullptr ? view()->PatternSprite() : nullptr;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(model.DailyGiftModels.size()); ++i) {
        DailyGiftViewModel& card = model.DailyGiftModels[static_cast<std::size_t>(i)];
        const DailyGiftReward* reward = _dailyGiftService != nullptr ? _dailyGiftService->RewardAt(i) : nullptr;
        const auto type = static_cast<ItemType>(reward != nullptr ? reward->GetEffectiveType(useAlternative) : 0);
        const std::int32_t amount = reward != nullptr ? reward->GetEffectiveAmount(useAlternative) : 0;
        card.TextData.AmountText = type == ItemType::Coin ? std::to_string(amount) : "x" + std::to_string(amount);
        card.TextData.ClaimedText = Localization::GetText("ClaimedText");
        card.TextData.ClaimText = Localization::GetText("ClaimText");
        card.TextData.FreeText = Localization::GetText("FreeText");
        card.ColorData = colors;
        // BuildModel is const, but the callbacks change the controller. They hold this pointer, so
        // the controller must outlive the cards' listeners.
        auto* self = const_cast<DailyGiftPopupViewController*>(this);
        // Captures i by value, so each card reports its own slot.
        card.ButtonModel.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable([self, i] { self->OnButtonClicked(i); }, "DailyGiftCard");
        card.ButtonModel.OnPress += TANDREL_LISTENER(self, &DailyGiftPopupViewController::OnButtonPressed);
        card.ButtonModel.OnRelease += TANDREL_LISTENER(self, &DailyGiftPopupViewController::OnButtonReleased);
        card.ButtonModel.Text = "placeholder";
        card.ButtonModel.ButtonVFXData = buttonVfxData;
        card.ButtonModel.ColorData = {colors.LightMediumContrastPrimary, colors.DarkHighContrastPrimary};
        card.ButtonModel.RippleColor = _colorProvider != nullptr ? _colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha20)
                                                                 : Platform::Engine::Color{0, 0, 0, 0.2f};
        // If the service holds fewer days than there are cards, the remaining cards keep the
        // defaults of DailyGiftDayData, NotClaimed and Locked.
        if (_dailyGiftService != nullptr && static_cast<std::size_t>(i) < _dailyGiftService->DayDataArray().size()) {
            card.GiftDayData = _dailyGiftService->DayDataArray()[static_cast<std::size_t>(i)];
        }
        // A slot without a gift in the day's list can be neither unlocked nor claimed.
        if (reward == nullptr) card.GiftDayData = {DailyGiftClaimState::NotClaimed, DailyGiftLockState::Locked};
        card.OfferIndex = i;
        // True for one card at most: with index 1 it is the second card, and with index 4, when
        // every slot is claimed, it is none.
        card.CurrentlyClaimable = _dailyGiftService != nullptr && i == _dailyGiftService->CurrentClaimableGiftIndex() && reward != nullptr;
        if (_gameIconConfig != nullptr) card.GiftImage = _gameIconConfig->GetIcon(type).iconSprite;
        card.GiftPatternImage = type == ItemType::Coin ? pattern : nullptr;
        card.HourlyGiftActive = _dailyGiftService != nullptr && _dailyGiftService->HourlyGiftActive();
        DailyGiftService* service = _dailyGiftService;
        // Asks the service at call time instead of storing the time, so a refresh time moved by a
        // claim reaches the card's countdown.
        card.GetHourlyGiftRefreshTime = [service] { return service != nullptr ? service->GetHourlyGiftRefreshTime() : Platform::DateTime(); };
        card.OnTimerEnd = [self] {
            if (self->_dailyGiftService != nullptr) self->_dailyGiftService->CheckTimedGiftRefreshTime();
            // When the countdown ends with the popup still open, the gift is due again, so OnClose
            // should not send the event that starts the menu's timer.
            self->hourlyFreeClaimed = false;
        };
        card.IsCoinReward = type != ItemType::Hint;
        card.GiftItemType = type;
        card.VfxConfig = _vfxConfig;
        card.AnimationConfig = _animationConfig;
    }
    return model;
}

void DailyGiftPopupViewController::OnBuild() {
    hourlyFreeClaimed = false;
    initialCoinAmount = Coins();
    // Comes before BuildModel, which reads the service's rewards, day data and claimable index.
    if (_dailyGiftService != nullptr) _dailyGiftService->OnPopupOpen();
    // Must be set before BuildModel, which puts it into each card's button model.
    buttonVfxData = {_vfxConfig, _camera};
    SendPopupOpenEvent();
    IDailyGiftPopupView* shown = view();
    if (shown == nullptr) return;
    shown->Initialize(BuildModel());
    DailyGiftCoinCounterModel coins;
    coins.Coins = initialCoinAmount;
    // Light on the dimmed screen the counter stands on above the panel (dark ink would vanish there).
    coins.TextColor = Color(ColorType::DarkOnPrimary);
    coins.IconColor = Color(ColorType::DarkOnPrimary);
    shown->SetCoinHolder(coins);
}

void DailyGiftPopupViewController::OnButtonClicked(std::int32_t index) {
    // The checks use the service's present state, not the model the card was built from, so a
    // second click on a card claimed meanwhile ends at the ClaimState check. A locked slot matches
    // neither branch and does nothing.
    if (_dailyGiftService == nullptr || index < 0 || static_cast<std::size_t>(index) >= _dailyGiftService->DayDataArray().size()) return;
    if (_dailyGiftService->RewardAt(index) == nullptr) return;
    const DailyGiftDayData day = _dailyGiftService->DayDataArray()[static_cast<std::size_t>(index)];
    if (day.ClaimState != DailyGiftClaimState::NotClaimed) return;
    if (day.LockState == DailyGiftLockState::Free) {
        ClaimGift(index);
    } else if (day.LockState == DailyGiftLockState::Unlocked) {
        HandleRewarded(index);
    }
}

// Checks from the outside in: no network and no ready ad each end with their own toast, and
// nothing is claimed. A missing rewarded provider counts as an ad that is still loading.
void DailyGiftPopupViewController::HandleRewarded(std::int32_t index) {
    if (Platform::Engine::Network::InternetReachability() == Platform::Engine::NetworkReachability::NotReachable) {
        if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("NoInternetConnectionText"));
        return;
    }
    auto* rewarded = Lanmere::Corvane::Monetization::Ads::RewardedVideo();
    if (rewarded == nullptr || !rewarded->IsReady()) {
        if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("RewardedLoadingText"));
        return;
    }
    if (_adController == nullptr) return;
    AdBreakEvent adBreak;
    adBreak.AdBreakType = AdBreakType::Rewarded;
    adBreak.Screen = &Lanmere::Corvane::GameData::ScreenName::Shop();
    // Runs when the ad's result comes in. Anything but Success returns before the service is
    // touched, so the slot stays unlocked and can be tried again.
    adBreak.OnRewardedResult = [this, index](Lanmere::Corvane::Monetization::RewardedAttemptResult result) {
        if (result != Lanmere::Corvane::Monetization::RewardedAttemptResult::Success) return;
        // Called for ad slots alone and before the claim itself; a free slot goes straight to
        // ClaimGift.
        _dailyGiftService->SetDayClaimed();
        ClaimGift(index);
    };
    _adController->AdBreak(adBreak);
}

void DailyGiftPopupViewController::ClaimGift(std::int32_t index) {
    const DailyGiftReward* reward = _dailyGiftService->RewardAt(index);
    if (reward == nullptr) return;
    // Tells the service before the reward is added and before the claim popup opens, so the texts
    // and states read in OnClaimReturn already include this claim.
    _dailyGiftService->ClaimGift(index);
    // Remembers the hourly claim until OnClose. The event is held back until then because the menu
    // button's timer matters once the popup is gone.
    if (_dailyGiftService->HourlyGiftActive() && index == 0) hourlyFreeClaimed = true;
    const bool useAlternative = _dailyGiftService->UseAlternativeRewards();
    const auto type = static_cast<ItemType>(reward->GetEffectiveType(useAlternative));
    const std::int32_t amount = reward->GetEffectiveAmount(useAlternative);
    if (_lootChestInventory != nullptr) {
        const auto& classes = GameConstants::ItemTypeMap();
        const auto found = classes.find(type);
        // An item type that is not in the map is paid out as hints, with the same amount.
        const Platform::TypeInfo& item = found != classes.end() ? *found->second : Platform::TypeOf<HintItem>();
        _lootChestInventory->Add(item, amount, CLAIM_REASON);
    }
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
    if (IDailyGiftPopupView* shown = view()) {
        // This popup stays built underneath the claim popup and is merely faded out. The close
        // button is switched off separately, since the view's fade does not cover it.
        SetCloseButtonStatus(false);
        shown->AnimateFadePanel(0, 0);
        shown->FadeParticles(0);
        shown->FadeView(0);
    }
    ClaimPopupOpenEvent claim;
    claim.ItemList = {{type, amount}};
    // Carries the slot index over to the second half of the claim. Until this runs, the cards and
    // the coin text still show the state before the claim.
    claim.OnClose = [this, index] { OnClaimReturn(index); };
    // Picks one of the titles at random; the size as upper bound must itself be excluded, or the
    // index would run past the end.
    claim.TitleTextKey = TITLE_KEYS[static_cast<std::size_t>(
        Lanmere::Tandrel::Tools::PCGRandom::Default().NextInt(0, static_cast<int>(TITLE_KEYS.size())))];
    claim.ConsumableSource = ConsumableSource::DailyGift;
    claim.ClaimReasonId = std::to_string(index);
    claim.Screen = CLAIM_SCREEN;
    claim.HasFade = true;
    claim.FadeGame = false;
    claim.OnTop = true;
    claim.Order = CLAIM_ORDER;
    claim.IsAfterIntro = false;
    ::SendEvent(this, claim);
}

// Undoes the fading of ClaimGift and then shows the result. The view may be null by now; the
// service flag, the coin amount and the event are handled even so.
void DailyGiftPopupViewController::OnClaimReturn(std::int32_t index) {
    IDailyGiftPopupView* shown = view();
    if (shown != nullptr) {
        SetCloseButtonStatus(true);
        shown->FadeParticles(1);
        shown->FadeView(1);
        shown->ChangeDescription(GetDescriptionText());
        shown->AnimateFadePanel(FADE_PANEL_ALPHA, FADE_PANEL_SECONDS);
    }
    bool playUnlock = true;
    // The hourly slot can be claimed several times a day, but its follower's unlock is played for
    // the first of these claims alone. The flag has to be read before the next line sets it. Other
    // slots play the unlock each time.
    if (index == 0 && _dailyGiftService->HourlyGiftActive()) playUnlock = !_dailyGiftService->FirstRewardedUnlockedAnimation();
    _dailyGiftService->SetFirstRewardedUnlockedAnimation();
    const std::int32_t last = static_cast<std::int32_t>(DailyGiftPopupModel::CARD_COUNT) - 1;
    if (shown != nullptr) {
        // Slot 0 passes 1 as the card to unlock; the last slot, 3, has no follower and passes -1.
        shown->UpdateGift(index, index < last ? index + 1 : -1, playUnlock);
        // Counts from the amount last shown to the present one. With 100 coins before and 150 now
        // it runs from 100 to 150, and the line below makes 150 the start for the next claim.
        shown->OnCoinUpdate(initialCoinAmount, Coins());
    }
    initialCoinAmount = Coins();
    ::SendEvent(this, ConsumableItemVisuallyUpdatedEvent{});
}

void DailyGiftPopupViewController::OnButtonPressed() {
    if (_soundManager != nullptr) _soundManager->PlayButtonPressed();
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Medium);
}

void DailyGiftPopupViewController::OnButtonReleased() {
    if (_soundManager != nullptr) _soundManager->PlayButtonReleased();
}

void DailyGiftPopupViewController::OnClose() {
    // The flag is cleared before sending, so one claim leads to one event. DailyGiftMenuButton
    // answers it by starting its timer.
    if (hourlyFreeClaimed) {
        hourlyFreeClaimed = false;
        ::SendEvent(this, HourlyFreeGiftClaimedEvent{});
    }
    // Done before the base closes, while view() can still return the view whose cards hold the
    // callbacks.
    if (IDailyGiftPopupView* shown = view()) shown->RemoveRewardedCallbacks();
    Base::OnClose();
    ::SendEvent(this, FadeUIIn(MENU_FADE_IN_SECONDS, [] {}));
}

}  // namespace Game
