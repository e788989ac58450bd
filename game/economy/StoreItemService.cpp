/*
 * Builds the products the shop sells and carries out what each one grants. Initialize prepares the
 * coin packs and the two no-ads products, while the rewarded product is made on demand from the
 * remote config and the timed offer comes from its own service. Each product built here carries a
 * purchase callback that leads back to a Grant method. Grants of goods fill the loot chest and
 * then raise a claim popup through RaiseClaim; the no-ads grants change user data and show no
 * claim.
 */
#include "game/economy/StoreItemService.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/constants/GameConstants.h"
#include "game/daily/DailyGameService.h"
#include "game/economy/TimedOfferService.h"
#include "game/economy/inventory/LootChestInventory.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/CoinItem.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/shell/parameters/RewardedOfferConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/version/VersionUpdaterService.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/random/PCGRandom.h"
#include "sdk/core/user/UserData.h"

namespace Game {

namespace {

constexpr const char* STORE_TAG = "STORE";

using ProductKind = Lanmere::Corvane::IAP::ProductType;

}  // namespace

void StoreItemService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_lootChestInventory, false);
    in(_levelInfo, false);
    in(_dailyGameService, false);
    in(_versionUpdaterService, false);
    in(_playerInventory, false);
    in(_timedOfferService, false);
}

void StoreItemService::Initialize() {
    // Clearing first lets a repeated call rebuild the list instead of appending a second set.
    offerProducts.clear();
    for (std::int32_t index = 0; index < OFFER_COUNT; ++index) offerProducts.push_back(MakeCoinPack(index, false));
    // Both lists share one index. Slot 0 stays empty because the smallest pack has no first-time
    // version, so readers must check a slot before using it.
    firstTimeOfferProducts.assign(OFFER_COUNT, std::nullopt);
    for (std::int32_t index = 1; index < OFFER_COUNT; ++index) firstTimeOfferProducts[index] = MakeCoinPack(index, true);

    noAdProduct = StoreProduct{};
    noAdProduct.ProductId = NO_AD_PRODUCT_ID;
    noAdProduct.ProductType = ProductKind::NonConsumable;
    noAdProduct.Price = NO_AD_PRICE;
    noAdProduct.ProductAmount = 1;
    noAdProduct.OnPurchase = TANDREL_LISTENER(this, &StoreItemService::GrantLifetimeNoAds);

    timedNoAdProduct = StoreProduct{};
    timedNoAdProduct.ProductId = TIMED_NO_AD_PRODUCT_ID;
    timedNoAdProduct.ProductType = ProductKind::NonConsumable;
    timedNoAdProduct.Price = TIMED_NO_AD_PRICE;
    timedNoAdProduct.ProductAmount = 1;
    timedNoAdProduct.OnPurchase = TANDREL_LISTENER(this, &StoreItemService::GrantTimedNoAds);
}

// Index 2 with firstTime gives the id "coinpack3firsttime", the coins of COIN_AMOUNTS[2] and the
// price FIRST_TIME_PRICES[1]. First-time prices start at the second pack, hence index - 1, so
// firstTime must not be combined with index 0.
StoreProduct StoreItemService::MakeCoinPack(std::int32_t index, bool firstTime) {
    const std::int32_t pack = index + 1;
    StoreProduct product;
    product.ProductId = "coinpack" + std::to_string(pack) + (firstTime ? "firsttime" : "");
    product.ProductType = ProductKind::Consumable;
    product.Price = firstTime ? FIRST_TIME_PRICES[index - 1] : PRICES[index];
    product.ProductAmount = COIN_AMOUNTS[index];
    product.PromotionalText = firstTime ? FIRST_TIME_TEXT : "";
    // The callback captures copies of amount and id, since it runs long after this local product
    // is gone. The id also ends the callback's name, which keeps the packs' callbacks apart.
    const std::int32_t amount = product.ProductAmount;
    const std::string reason = product.ProductId;
    product.OnPurchase = BaseProduct::PurchaseCallback::FromCallable(
        [this, amount, reason] { GrantCoinPack(amount, reason); }, "StoreItemService.GrantCoinPack." + reason);
    return product;
}

// The product id serves as the reason recorded with the coins. The chest is filled before the
// claim is raised, so coins from a run that ends with the popup open can still be handed over by
// SkippedLootManager.
void StoreItemService::GrantCoinPack(std::int32_t amount, const std::string& reason) {
    if (_lootChestInventory != nullptr) _lootChestInventory->Add<CoinItem>(amount, reason);
    RaiseClaim({{ItemType::Coin, amount}}, GetPurchaseTitle(), ConsumableSource::IAP);
}

void StoreItemService::GrantLifetimeNoAds() { Lanmere::Corvane::Core::UserData::SetNoAds(); }

void StoreItemService::GrantTimedNoAds() {
    // The purchase is remembered in the preferences separately from the limited no-ads period that
    // the next line starts.
    Platform::Engine::Application::Current().Preferences().SetInt(TIMED_NO_AD_PURCHASED_KEY, 1);
    Lanmere::Corvane::Core::UserData::SetTempNoAds(TIMED_NO_AD_DAYS);
}

// Returns the same shared product for as long as the configured amount stays the same, and builds
// a new one when it changes. A product someone still holds keeps paying the type and amount it was
// built with, because its callback captured both by value. Without a config both fall back to 0.
std::shared_ptr<RewardedProduct> StoreItemService::GetRewardedProduct() {
    const auto config = RemoteConfigController::GetRewardedOfferConfig();
    const std::int32_t amount = config != nullptr ? config->rewardAmount : 0;
    if (rewardedProduct != nullptr && rewardedProduct->ProductAmount == amount) return rewardedProduct;
    const auto type = static_cast<ItemType>(config != nullptr ? config->rewardType : 0);
    auto product = std::make_shared<RewardedProduct>();
    product->ProductType = ProductKind::Consumable;
    product->ProductAmount = amount;
    product->OnPurchase = BaseProduct::PurchaseCallback::FromCallable([this, type, amount] { GrantRewardedOffer(type, amount); },
                                                                      "StoreItemService.GrantRewardedOffer");
    rewardedProduct = std::move(product);
    return rewardedProduct;
}

// Both the chest entry and the claim's list depend on the type having an item class and on the
// chest being there. Otherwise the list stays empty and the claim opens without goods.
void StoreItemService::GrantRewardedOffer(ItemType type, std::int32_t amount) {
    std::vector<std::pair<ItemType, std::int32_t>> items;
    const auto& classes = GameConstants::ItemTypeMap();
    if (const auto found = classes.find(type); found != classes.end() && _lootChestInventory != nullptr) {
        _lootChestInventory->Add(*found->second, amount, REWARDED_REASON);
        items.emplace_back(type, amount);
    } else {
        // The ad has been watched: the claim still shows, without the good that has no item.
        Lanmere::Corvane::Core::Log::Error(STORE_TAG, "The rewarded offer's reward of type " +
                                                          std::to_string(static_cast<std::int32_t>(type)) +
                                                          " has no item and is skipped");
    }
    RaiseClaim(std::move(items), GetRewardedTitle(), ConsumableSource::OfferRewarded);
}

// Without the timed offer service the caller gets a default StoreProduct, not a null, and has to
// recognise it by its fields.
StoreProduct StoreItemService::GetTimedOfferProduct() {
    return _timedOfferService != nullptr ? _timedOfferService->GetTimedOfferProduct() : StoreProduct{};
}

// Gives the claim a short id for the mode being played: the stage in the daily mode, such as "4"
// for stage 4, "1" for Arena, "2" for TimedArena and an empty string for the normal game. Missing
// level info counts as the normal game, and a missing daily service as stage 1.
std::string StoreItemService::GetReasonId() const {
    const SpecificGameMode mode = _levelInfo != nullptr ? _levelInfo->GetSpecificGameMode() : SpecificGameMode::Game;
    switch (mode) {
        case SpecificGameMode::DailyMeta:
            return std::to_string(_dailyGameService != nullptr ? _dailyGameService->CurrentStage() : 1);
        case SpecificGameMode::Arena:
            return "1";
        case SpecificGameMode::TimedArena:
            return "2";
        case SpecificGameMode::Game:
            break;
    }
    return {};
}

// Reads the mode through a static call, so unlike GetReasonId it works without the injected level
// info. Modes not named here report "Game".
std::string StoreItemService::GetScreenName() const {
    switch (LevelInfo::GetGameMode()) {
        case GameMode::DailyMeta:
            return "DailyMeta";
        case GameMode::Arena:
            return "Arena";
        default:
            return "Game";
    }
}

// The upper bound is excluded, so the key ends in 1 to 4; a fifth text would need the bound raised
// to 6.
std::string StoreItemService::GetPurchaseTitle() {
    return "PurchaseCompleteText" + std::to_string(Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(1, 5));
}

// Gives ending 1 or 2, the same two keys the in-game rewarded sheet picks from.
std::string StoreItemService::GetRewardedTitle() {
    return "HintRewardedClaimTitle" + std::to_string(Lanmere::Corvane::Tools::PCGRandom::Default().NextInt(1, 3));
}

// Only announces goods and adds none, so callers store them in the chest beforehand. The list and
// title are taken by value and moved into the event.
void StoreItemService::RaiseClaim(std::vector<std::pair<ItemType, std::int32_t>> items, std::string title,
                                  ConsumableSource source) {
    ClaimPopupOpenEvent claim;
    claim.ItemList = std::move(items);
    claim.TitleTextKey = std::move(title);
    claim.ConsumableSource = source;
    claim.ClaimReasonId = GetReasonId();
    claim.Screen = GetScreenName();
    claim.HasFade = true;
    claim.FadeColor = {0, 0, 0, 0};
    claim.FadePanelColor = {0, 0, 0, 0};
    claim.FadeGame = true;
    claim.OnTop = false;
    claim.Order = CLAIM_ORDER;
    claim.IsAfterIntro = false;
    SendEvent(this, claim);
}

}  // namespace Game
