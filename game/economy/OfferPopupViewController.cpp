/*
 * Opens the shop on request, builds a fresh model of its three kinds of offer for each opening,
 * and carries out what the cards' buttons ask for. OnBuild takes a snapshot of the coins in
 * _coinAmount and sets _closeWithFadeIn to true before the model is built; the button listeners
 * then act on this controller, and OnClose reads both fields to decide what to announce. A
 * trade-in, purchase or ad that succeeds must therefore have _closeWithFadeIn at false by the time
 * it calls Close. _followingTouch records whether the letter-touch listener is registered, so that
 * follow and unfollow stay paired.
 */
#include "game/economy/OfferPopupViewController.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "framework/streams/Stream.h"
#include "game/economy/CoinHolderControllerModel.h"
#include "game/economy/IOfferPopupView.h"
#include "game/economy/OfferPopupModel.h"
#include "game/economy/OfferService.h"
#include "game/economy/OfferViewModel.h"
#include "game/economy/RewardedProduct.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/StoreProduct.h"
#include "game/economy/ads/AdController.h"
#include "game/economy/inventory/AnimationInventory.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MultipleHintItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LetterTouchEvent.h"
#include "game/shell/events/OfferPopupOpenEvent.h"
#include "game/shell/events/UpdateConsumableItemVisuallyEvent.h"
#include "game/shell/input/InputBlockerService.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/session/UpperFontSizeConfig.h"
#include "game/shell/utilities/GameIconConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Network.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/TypeInfo.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/analytics/ScreenName.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/device/DateTimeAPI.h"
#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/Ads.h"
#include "sdk/monetization/purchases/PurchaseTypes.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game {

namespace {

using Lanmere::Corvane::IAP::IAPAttemptResult;
using Lanmere::Corvane::IAP::Purchaser;
using Lanmere::Corvane::Monetization::RewardedAttemptResult;
using Lanmere::Corvane::Tools::Localization;
using Lanmere::Corvane::Tools::PCGRandom;

constexpr const char* SHOP_TAG = "SHOP";

}  // namespace

OfferPopupViewController::~OfferPopupViewController() { Purchaser::RemoveCallbacksOf(this); }

// The methods below treat these fields as possibly null: a service is tested before it is called,
// while _vfxConfig, _mainCamera, _animationConfig and the coin holder's parts are handed on
// untested. A new use of a service here needs the same test.
void OfferPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_storeItemService, false);
    in(_toastMessageController, false);
    in(_colorProvider, false);
    in(_backgroundAnimationService, false);
    in(_vfxConfig, false);
    in(_mainCamera, false);
    in(_animationConfig, false);
    in(_adController, false);
    in(_playerInventory, false);
    in(_lootChestInventory, false);
    in(_animationInventory, false);
    in(_gameIconConfig, false);
    in(_upperFontSizeConfig, false);
    in(_inputBlockerService, false);
    Base::Inject(in);
}

std::string OfferPopupViewController::AmountText(std::int32_t amount) {
    // The amount is widened to 64 bits before the sign is flipped, because negating the smallest
    // 32-bit value would overflow. The minus sign is put back at the end, so the grouping works on
    // digits alone.
    std::string digits = std::to_string(amount < 0 ? -static_cast<std::int64_t>(amount) : amount);
    std::string result;
    // The first group takes the digits left over from groups of three, or a full three when
    // nothing is left over. "12000" has 5 digits, so first = 2 and the result is "12", a thin
    // space, "000"; "800" has first = 3 and the loop never runs. Without the special case a length
    // divisible by 3 would begin with a separator.
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    result.append(digits, 0, first);
    for (std::size_t at = first; at < digits.size(); at += 3) {
        result += "\u2009";
        result.append(digits, at, 3);
    }
    return amount < 0 ? "-" + result : result;
}

void OfferPopupViewController::FollowEvents() {
    FollowEvent<OfferPopupOpenEvent>(this, TANDREL_LISTENER(this, &OfferPopupViewController::OnPopupOpened));
}

void OfferPopupViewController::UnfollowEvents() {
    UnfollowEvent<OfferPopupOpenEvent>(this, TANDREL_LISTENER(this, &OfferPopupViewController::OnPopupOpened));
    // The touch listener is registered just for unasked openings, so it is dropped only if the
    // flag says it is there. OnStreamCancelled and OnBuild use the same test.
    if (_followingTouch) {
        _followingTouch = false;
        UnfollowEvent<LetterTouchEvent>(this, TANDREL_LISTENER(this, &OfferPopupViewController::OnStreamCancelled));
    }
}

void OfferPopupViewController::OnPopupOpened(const OfferPopupOpenEvent& event) {
    _fromMenu = SceneController::IsMenuScene();
    _userPrompted = event.IsUserPrompted;
    // In the menu, or with no stream to wait in, the shop opens directly and the background pauses
    // at once. On the other path the pause waits for OpenShopWithStream, which runs when the
    // stream reaches the step.
    if (_fromMenu || streamer == nullptr) {
        if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
        OpenView(false, 0);
    } else {
        EndHeldStream();
        streamer->AddToStream(TANDREL_LISTENER(this, &OfferPopupViewController::OpenShopWithStream), 0);
    }
    // A shop the player asked for is not cancelled by a letter touch. The second test keeps a
    // repeated unasked request from registering the listener twice.
    if (!_userPrompted && !_followingTouch) {
        _followingTouch = true;
        FollowEvent<LetterTouchEvent>(this, TANDREL_LISTENER(this, &OfferPopupViewController::OnStreamCancelled));
    }
}

void OfferPopupViewController::OpenShopWithStream(Lanmere::Tandrel::Stream& step) {
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->PauseCurrentAnimation();
    OpenWithStream(step);
}

// Works once per registration: it drops its own listener first, then takes the queued step off the
// stream. The step is named by the same object and method that OnPopupOpened queued, so the two
// places must change together. A shop opened from the menu has no step to remove.
void OfferPopupViewController::OnStreamCancelled(const LetterTouchEvent& /*event*/) {
    if (_followingTouch) {
        _followingTouch = false;
        UnfollowEvent<LetterTouchEvent>(this, TANDREL_LISTENER(this, &OfferPopupViewController::OnStreamCancelled));
    }
    if (!_fromMenu && streamer != nullptr) {
        streamer->RemoveFromStream(TANDREL_LISTENER(this, &OfferPopupViewController::OpenShopWithStream));
    }
}

// This and ButtonReleased forward to the base class, which gives SetOfferButtonColors members of
// this class to bind as the offer buttons' press and release listeners.
void OfferPopupViewController::ButtonPressed() { ButtonPress(); }

void OfferPopupViewController::ButtonReleased() { ButtonReleaseRelease(); }

OfferViewColorModel OfferPopupViewController::GetOfferViewColorModel() const {
    OfferViewColorModel colors;
    // Without a colour provider the cards get the model's default colours, and the shop is still
    // built.
    if (_colorProvider == nullptr) return colors;
    colors.amountTextColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
    colors.firstTimeOfferTextColor = _colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha80);
    colors.backgroundColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha100);
    colors.offerIconColor = _colorProvider->GetColor(ColorType::LightPrimary, Alpha::Alpha90);
    return colors;
}

// Sets what the buttons of all three offer kinds share: colours, ripple, press effect and the
// press and release listeners. The caller still has to fill in Text, MinWidthDecreaseDifference
// and OnClick.
void OfferPopupViewController::SetOfferButtonColors(BaseTextButtonModel& button) {
    if (_colorProvider != nullptr) {
        button.ColorData.BackgroundColor = _colorProvider->GetColor(ColorType::LightMediumContrastPrimary, Alpha::Alpha100);
        button.ColorData.TextColor = _colorProvider->GetColor(ColorType::LightOnPrimary, Alpha::Alpha100);
        button.RippleColor = _colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha20);
    }
    button.ButtonVFXData = ButtonVFXData{_vfxConfig, _mainCamera};
    button.OnPress = TANDREL_LISTENER(this, &OfferPopupViewController::ButtonPressed);
    button.OnRelease = TANDREL_LISTENER(this, &OfferPopupViewController::ButtonReleased);
}

// Makes a trade-in card, paid in coins. The object is the derived InGameCurrencyOfferViewModel,
// returned through the base pointer and marked by offerType, because it carries a price text and a
// currency icon besides the common fields.
std::shared_ptr<OfferViewModel> OfferPopupViewController::CreateGameCurrencyOffer(std::int32_t index, ItemType item,
                                                                                  std::int32_t amount, std::int32_t price) {
    auto offer = std::make_shared<InGameCurrencyOfferViewModel>();
    offer->firstTimeOfferText = "";
    // Hints are shown as a count with an "x", so 10 hints read "x10"; other items would show the
    // bare number.
    offer->amountText = (item == ItemType::Hint || item == ItemType::MultipleHint ? "x" : "") + AmountText(amount);
    if (_gameIconConfig != nullptr) {
        offer->itemImage = _gameIconConfig->GetIcon(item).iconSprite;
        offer->currencyImage = _gameIconConfig->GetFlatCoinIcon();
    }
    offer->priceAmountText = std::to_string(price);
    offer->offerType = OfferType::InGameCurrencyExchange;
    offer->itemType = item;
    offer->offerIndex = index;
    offer->animationConfig = _animationConfig;
    offer->offerViewColorModel = GetOfferViewColorModel();
    SetOfferButtonColors(offer->offerButtonModel);
    offer->offerButtonModel.Text = std::to_string(price);
    offer->offerButtonModel.MinWidthDecreaseDifference = 56;
    // Everything but MultipleHint is traded as HintItem, so a further kind of item needs its own
    // case here as well as in the type chain of CheckInGameCurrencyExchange. The click listener
    // holds a reference to this type object, not a copy, so the object must live as long as the
    // button's model.
    const Platform::TypeInfo& traded = item == ItemType::MultipleHint ? Platform::TypeOf<MultipleHintItem>() : Platform::TypeOf<HintItem>();
    offer->offerButtonModel.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [this, price, amount, &traded] { CheckInGameCurrencyExchange(price, Platform::TypeOf<CoinItem>(), amount, traded, {}); },
        "OfferPopupViewController.CheckInGameCurrencyExchange");
    return offer;
}

std::vector<std::shared_ptr<OfferViewModel>> OfferPopupViewController::BuildGameCurrencyOffers() {
    std::vector<std::shared_ptr<OfferViewModel>> offers;
    offers.push_back(CreateGameCurrencyOffer(0, ItemType::Hint, 1, 80));
    // Reads the flag that OnBuild may have written a moment earlier, so a player who first comes
    // with 5000 coins sees the ten-hint offer in that same opening. The flag is stored, so the
    // offer stays after the coins are spent.
    const bool reached = Platform::Engine::Application::Current().Preferences().GetInt(HAS_REACHED_5000_COINS_KEY, 0) == 1;
    if (reached) offers.push_back(CreateGameCurrencyOffer(1, ItemType::Hint, 10, 800));
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    // Both conditions must hold: a player at level 50 without the coin flag still gets just the
    // single-hint offer. With no player inventory the level counts as 0 and this offer is left
    // out.
    if (reached && level >= MULTIPLE_HINT_TRADE_IN_LEVEL) offers.push_back(CreateGameCurrencyOffer(2, ItemType::MultipleHint, 1, 240));
    return offers;
}

std::shared_ptr<OfferViewModel> OfferPopupViewController::SetStoreProducts(std::int32_t index, const StoreProduct& product) {
    auto offer = std::make_shared<OfferViewModel>();
    offer->amountText = AmountText(product.ProductAmount);
    offer->firstTimeOfferText = product.PromotionalText.empty() ? "" : Localization::GetText(product.PromotionalText);
    offer->offerIndex = index;
    offer->offerType = OfferType::IAP;
    offer->itemType = ItemType::Coin;
    if (_gameIconConfig != nullptr) offer->itemImage = _gameIconConfig->GetIcon(ItemType::Coin).iconSprite;
    offer->animationConfig = _animationConfig;
    offer->offerViewColorModel = GetOfferViewColorModel();
    SetOfferButtonColors(offer->offerButtonModel);
    // The price text and the availability are read from the purchaser while the card is built, so
    // they show its state at this opening.
    offer->offerButtonModel.Text = Purchaser::GetProductPriceString(product.ProductId);
    offer->offerButtonModel.MinWidthDecreaseDifference = 56;
    offer->available = Purchaser::IsProductAvailable(product.ProductId);
    // The id is copied because the listener outlives this call, while product is a reference into
    // the store service's lists.
    const std::string id = product.ProductId;
    offer->offerButtonModel.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable(
        [this, id] {
            // Cleared before the purchase starts, so that if it succeeds OnClose skips the
            // fade-in. Any other result sets it back to true in OnPurchase.
            _closeWithFadeIn = false;
            Purchaser::BuyProduct(id, TANDREL_LISTENER(this, &OfferPopupViewController::OnPurchase));
        },
        "OfferPopupViewController.BuyProduct." + id);
    return offer;
}

std::vector<std::shared_ptr<OfferViewModel>> OfferPopupViewController::BuildIapOffers(
    const std::vector<Lanmere::Corvane::IAP::PurchaseData>& purchases) {
    std::vector<std::shared_ptr<OfferViewModel>> offers;
    if (_storeItemService == nullptr) return offers;
    // A first-time pack counts as available when its id is not among the given purchases. The
    // caller limits that list to the recent period, so an older purchase does not block the pack.
    const auto available = [&purchases](const std::string& id) {
        for (const auto& purchase : purchases) {
            if (purchase.ProductId == id) return false;
        }
        return true;
    };
    for (std::int32_t i = 0; i < IAP_OFFER_COUNT; ++i) {
        const auto& firstTime = _storeItemService->firstTimeOfferProducts;
        const StoreProduct* product = nullptr;
        // Each slot is decided by itself: the first-time pack if the slot holds one that was not
        // bought lately, else the regular pack at the same index. If just the first-time pack of
        // slot 1 was bought, the result is first-time 0, regular 1, first-time 2. The size tests
        // come before the indexing because either list may be shorter than IAP_OFFER_COUNT.
        if (i < static_cast<std::int32_t>(firstTime.size()) && firstTime[i].has_value() && available(firstTime[i]->ProductId)) {
            product = &*firstTime[i];
        } else if (i < static_cast<std::int32_t>(_storeItemService->offerProducts.size())) {
            product = &_storeItemService->offerProducts[i];
        }
        // A slot with neither form is skipped, but later cards keep their slot number as
        // offerIndex, so that index can differ from the position in the returned vector.
        if (product != nullptr) offers.push_back(SetStoreProducts(i, *product));
    }
    return offers;
}

// Returns exactly one offer, even when there is no rewarded product; the amount then reads 0.
// Whether an ad can be shown is not checked here but at the click, since that can change while the
// shop is open.
std::vector<std::shared_ptr<OfferViewModel>> OfferPopupViewController::BuildRewardedOffers() {
    std::vector<std::shared_ptr<OfferViewModel>> offers;
    std::shared_ptr<RewardedProduct> product = _storeItemService != nullptr ? _storeItemService->GetRewardedProduct() : nullptr;
    auto offer = std::make_shared<OfferViewModel>();
    offer->amountText = AmountText(product != nullptr ? product->ProductAmount : 0);
    offer->firstTimeOfferText = "";
    offer->offerIndex = 0;
    offer->offerType = OfferType::Rewarded;
    offer->itemType = ItemType::Coin;
    offer->animationConfig = _animationConfig;
    offer->offerViewColorModel = GetOfferViewColorModel();
    SetOfferButtonColors(offer->offerButtonModel);
    offer->offerButtonModel.Text = Localization::GetText("FreeText");
    offer->offerButtonModel.MinWidthDecreaseDifference = 18;
    offer->offerButtonModel.OnClick = TANDREL_LISTENER(this, &OfferPopupViewController::OnRewardedClicked);
    offers.push_back(offer);
    return offers;
}

// The checks run from the most general cause to the most specific, so an offline player is told
// about the connection and not that the ad is loading. On each early return the shop stays open
// and the player can try again.
void OfferPopupViewController::OnRewardedClicked() {
    if (Platform::Engine::Network::InternetReachability() == Platform::Engine::NetworkReachability::NotReachable) {
        if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("NoInternetConnectionText"));
        return;
    }
    auto* rewardedInter = Lanmere::Corvane::Monetization::Ads::RewardedInter();
    if (rewardedInter == nullptr || !rewardedInter->IsReady()) {
        if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("RewardedLoadingText"));
        return;
    }
    if (_adController == nullptr) return;
    std::shared_ptr<BaseProduct> product = _storeItemService != nullptr ? _storeItemService->GetRewardedProduct() : nullptr;
    AdBreakEvent request;
    // The listener shares ownership of the product, so it stays alive until the ad reports its
    // result, however long that takes.
    request.OnRewardedResult = [this, product](RewardedAttemptResult result) { OnRewardedResult(result, product); };
    request.AdBreakType = AdBreakType::RewardedInter;
    request.Screen = &Lanmere::Corvane::GameData::ScreenName::Game();
    _adController->AdBreak(request);
}

void OfferPopupViewController::OnRewardedResult(RewardedAttemptResult result, std::shared_ptr<BaseProduct> product) {
    // An ad that failed or was not finished grants nothing and leaves the shop open, with
    // _closeWithFadeIn unchanged.
    if (result != RewardedAttemptResult::Success) return;
    _closeWithFadeIn = false;
    Close();
    if (product != nullptr && !product->OnPurchase.IsEmpty()) product->OnPurchase();
}

OfferPopupModel OfferPopupViewController::BuildOfferPopupModel() {
    OfferPopupModel model;
    const auto purchases = Purchaser::GetLastPurchases(
        Lanmere::Corvane::Tools::DateTimeAPI::Today().AddDays(PURCHASE_CHECK_START_DAY));
    if (Lanmere::Corvane::Admin::SuperUser::IsActive()) {
        for (const auto& purchase : purchases) Lanmere::Corvane::Core::Log::Error(SHOP_TAG, "Purchase: " + purchase.ProductId);
    }
    model.gameCurrencyOffers = BuildGameCurrencyOffers();
    model.iapProducts = BuildIapOffers(purchases);
    model.rewardedProducts = BuildRewardedOffers();
    PCGRandom& random = PCGRandom::Default();
    // One draw serves both title and description so that the texts match: n = 3 gives ShopTitle3
    // with ShopDesc3. The rewarded texts have their own draw m. Widening a range needs localized
    // texts for each new number in both keys of the pair.
    const std::int32_t n = random.NextInt(0, 7);
    const std::int32_t m = random.NextInt(0, 5);
    model.title = Localization::GetText("ShopTitle" + std::to_string(n));
    model.description = Localization::GetText("ShopDesc" + std::to_string(n));
    model.rewardedTitle = Localization::GetText("ShopRewardedTitle" + std::to_string(m));
    model.rewardedDescription = Localization::GetText("ShopRewardedDesc" + std::to_string(m));
    if (_colorProvider != nullptr) {
        model.titleColor = _colorProvider->GetColor(ColorType::DarkHighContrastPrimary, Alpha::Alpha100);
        model.descriptionColor = _colorProvider->GetColor(ColorType::DarkPrimary, Alpha::Alpha100);
    }
    model.isUserPrompted = _userPrompted;
    return model;
}

void OfferPopupViewController::OnBuild() {
    // The balance at opening, which OnClose compares with the balance at closing. It must be read
    // before any offer can be used.
    _coinAmount = _playerInventory != nullptr ? _playerInventory->Get<CoinItem>() : 0;
    if (_coinAmount >= COINS_FOR_BIG_TRADE_INS) {
        auto& preferences = Platform::Engine::Application::Current().Preferences();
        preferences.SetInt(HAS_REACHED_5000_COINS_KEY, 1);
        preferences.Save();
    }
    SendPopupOpenEvent();
    // Reset at each opening, because a trade-in, purchase or ad that closed the shop last time
    // left it false.
    _closeWithFadeIn = true;
    const OfferPopupModel model = BuildOfferPopupModel();
    if (IOfferPopupView* shown = view()) {
        shown->InitializeOffers(model);
        CoinHolderControllerModel coins;
        coins.playerInventory = _playerInventory;
        coins.soundManager = _soundManager;
        coins.hapticProvider = _hapticProvider;
        // Light on the dimmed screen the holder stands on above the panel.
        if (_colorProvider != nullptr) coins.color = _colorProvider->GetColor(ColorType::DarkOnPrimary);
        coins.animationInventory = _animationInventory;
        coins.upperFontSizeConfig = _upperFontSizeConfig;
        coins.inputBlockerService = _inputBlockerService;
        coins.onClick = [] {};
        shown->SetCoinHolder(coins);
    }
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SlowDownBackgroundParticles();
    // An unasked shop that has come this far can no longer be cancelled by a touch, so the
    // listener goes. Only this kind of opening records the shown date; a player opening the shop
    // does not use up the daily offer.
    if (!_userPrompted) {
        if (_followingTouch) {
            _followingTouch = false;
            UnfollowEvent<LetterTouchEvent>(this, TANDREL_LISTENER(this, &OfferPopupViewController::OnStreamCancelled));
        }
        OfferService::SetDailyOfferShownDate(0);
    }
}

void OfferPopupViewController::HandleCloseButton() { Base::HandleCloseButton(); }

// Fades the game's interface out once the base class has done its opening work. The matching
// fade-in is sent by OnClose, unless a claim follows.
void OfferPopupViewController::OnOpen() {
    Base::OnOpen();
    SendEvent(this, FadeUIOut(FADE_OUT_DURATION, [] {}));
}

void OfferPopupViewController::OnPurchase(IAPAttemptResult result) {
    if (result == IAPAttemptResult::Succeeded) {
        Close();
        return;
    }
    // The purchase did not go through and the shop stays open, so closing it later must bring the
    // game back as usual.
    _closeWithFadeIn = true;
}

// Pays for a trade-in and hands over to the claim popup. The order matters: check the balance,
// resolve the item, move the currency and the goods, close the shop, then send the claim.
void OfferPopupViewController::CheckInGameCurrencyExchange(std::int32_t cost, const Platform::TypeInfo& currency,
                                                           std::int32_t amount, const Platform::TypeInfo& traded,
                                                           std::function<void()> onPurchase) {
    if (_playerInventory == nullptr) return;
    // An exact balance is enough: 80 coins buy the single hint and leave 0.
    if (_playerInventory->Get(currency) < cost) {
        if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText("InsufficientFundsText"));
        _closeWithFadeIn = true;
        return;
    }
    // The item is resolved before anything is paid, so an unknown type throws with both
    // inventories still unchanged.
    ItemType item;
    if (traded == Platform::TypeOf<HintItem>()) {
        item = ItemType::Hint;
    } else if (traded == Platform::TypeOf<MultipleHintItem>()) {
        item = ItemType::MultipleHint;
    } else if (traded == Platform::TypeOf<CoinItem>()) {
        item = ItemType::Coin;
    } else {
        throw std::invalid_argument("Unknown item type: " + std::string(traded.Name()));
    }
    _closeWithFadeIn = false;
    // The cost is taken before Close, so that OnClose can see the lower balance and report it.
    _playerInventory->Add(currency, -cost, TRADE_IN_REASON);
    if (_lootChestInventory != nullptr) _lootChestInventory->Add(traded, amount, TRADE_IN_REASON);
    Close();
    ClaimPopupOpenEvent claim;
    claim.ItemList = {{item, amount}};
    // The offers built here pass an empty function, so the claim's OnClose keeps its default. The
    // test avoids replacing that default with an empty callback.
    if (onPurchase) claim.OnClose = std::move(onPurchase);
    // The draw is used directly as an index, so its upper bound has to be exclusive. Taking it
    // from the array's size keeps the two in step when keys are added.
    claim.TitleTextKey = HINT_TITLE_KEYS[static_cast<std::size_t>(PCGRandom::Default().NextInt(0, HINT_TITLE_KEYS.size()))];
    claim.ConsumableSource = ConsumableSource::ConsumableUse;
    // The claim handles the fade itself, which is why _closeWithFadeIn was cleared above:
    // otherwise the game would fade in behind it.
    claim.HasFade = true;
    claim.FadeGame = true;
    claim.OnTop = false;
    claim.Order = CLAIM_ORDER;
    SendEvent(this, claim);
}

void OfferPopupViewController::OnClose() {
    // Without an inventory the opening balance stands in for the current one, so no change is
    // reported. Opening with 1000 coins and trading 80 sends an update from 1000 to 920; a shop
    // closed with nothing spent or won sends none.
    const std::int32_t coins = _playerInventory != nullptr ? _playerInventory->Get<CoinItem>() : _coinAmount;
    if (coins != _coinAmount) {
        SendEvent(this, UpdateConsumableItemVisuallyEvent{{}, "Shop", "MainCurrency", ConsumableSource::IAP, _coinAmount, coins});
    }
    // When a claim follows, both the fade-in and the resuming of the background animation are left
    // out here, so the animation stays paused as far as this controller is concerned.
    if (_closeWithFadeIn) {
        SendEvent(this, FadeUIIn(FADE_BACK_DURATION, [] {}));
        if (_backgroundAnimationService != nullptr) _backgroundAnimationService->ResumeCurrentAnimation();
    }
    // Outside the condition because OnBuild slows the particles at every opening; each close must
    // undo that, whether or not a claim follows.
    if (_backgroundAnimationService != nullptr) _backgroundAnimationService->SpeedUpBackgroundParticles();
    Base::OnClose();
}

}  // namespace Game
