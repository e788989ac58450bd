#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/economy/RewardedProduct.h"
#include "game/economy/StoreProduct.h"
#include "game/shell/events/ConsumableSource.h"
#include "game/shell/events/ItemType.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class DailyGameService;
class LevelInfo;
class LootChestInventory;
class PlayerInventory;
class TimedOfferService;
class VersionUpdaterService;

// The store catalogue: the four coin packs ("coinpack1" … "coinpack4": 240, 800, 4000, 8000 coins
// at 1.99, 3.99, 9.99, 12.99), the cheaper first-time packs 2 to 4 ("coinpack2firsttime" …: 1.99,
// 4.99, 6.99, labelled "FirstTimeText"), lifetime no-ads ("remove_ads_lifetime", 9.99), 30 days of
// no-ads ("30_days_remove_ads", 2.99) and the timed offer's product; beside them the rewarded
// product that the shop grants for a rewarded ad (rewarded_offer_config), never sold by the store.
// Prices are the defaults handed to the purchase facade; the store's own prices come back through
// it.
//
// A bought coin pack parks its coins in the loot chest (reason "coinpack" + n, + "firsttime" for a
// first-time pack) and raises ClaimPopupOpenEvent, which shows and hands them over. The reason id
// of a claim names the mode: the daily stage, "1" in the arena, "2" in the timed arena, empty in the
// normal game. A reward kind without an item class is logged and left out, the claim still shows.
// An eager app-wide service, built once when it initialises; main thread only.
class StoreItemService final : public Lanmere::Tandrel::IInitializable {
public:
    static constexpr const char* NO_AD_PRODUCT_ID = "remove_ads_lifetime";
    static constexpr const char* TIMED_NO_AD_PRODUCT_ID = "30_days_remove_ads";
    static constexpr float NO_AD_PRICE = 9.99f;
    static constexpr float TIMED_NO_AD_PRICE = 2.99f;
    static constexpr std::int32_t OFFER_COUNT = 4;
    static constexpr std::int32_t IN_GAME_CURRENCY_OFFER_AMOUNT = 1;
    static constexpr const char* TIMED_NO_AD_PURCHASED_KEY = "TIMED_NO_AD_PURCHASED";
    static constexpr float TIMED_NO_AD_DAYS = 30;
    static constexpr const char* FIRST_TIME_TEXT = "FirstTimeText";
    static constexpr const char* REWARDED_REASON = "Rewarded Offer";
    static constexpr std::int32_t CLAIM_ORDER = 105;

    static constexpr std::array<std::int32_t, OFFER_COUNT> COIN_AMOUNTS{240, 800, 4000, 8000};
    static constexpr std::array<float, OFFER_COUNT> PRICES{1.99f, 3.99f, 9.99f, 12.99f};
    static constexpr std::array<float, OFFER_COUNT - 1> FIRST_TIME_PRICES{1.99f, 4.99f, 6.99f};

    void Inject(Lanmere::Tandrel::Injector& in);

    // Builds the regular packs, the first-time packs 2 to 4 and the two no-ads products.
    void Initialize() override;

    std::vector<StoreProduct> offerProducts;
    std::vector<std::optional<StoreProduct>> firstTimeOfferProducts;   // four slots, slot 0 empty
    StoreProduct noAdProduct;
    StoreProduct timedNoAdProduct;

    // The rewarded product for the remote rewardAmount: the kept one while the amount is unchanged
    // (with the reward kind it was built with), else a new one that is kept.
    std::shared_ptr<RewardedProduct> GetRewardedProduct();
    // A new timed-offer product at each call.
    StoreProduct GetTimedOfferProduct();

    std::string GetReasonId() const;
    std::string GetScreenName() const;
    static std::string GetPurchaseTitle();
    static std::string GetRewardedTitle();

private:
    StoreProduct MakeCoinPack(std::int32_t index, bool firstTime);
    void GrantCoinPack(std::int32_t amount, const std::string& reason);
    void GrantRewardedOffer(ItemType type, std::int32_t amount);
    void GrantLifetimeNoAds();
    void GrantTimedNoAds();
    void RaiseClaim(std::vector<std::pair<ItemType, std::int32_t>> items, std::string title, ConsumableSource source);

    LootChestInventory* _lootChestInventory = nullptr;
    LevelInfo* _levelInfo = nullptr;
    DailyGameService* _dailyGameService = nullptr;
    VersionUpdaterService* _versionUpdaterService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    TimedOfferService* _timedOfferService = nullptr;
    std::shared_ptr<RewardedProduct> rewardedProduct;
};

}  // namespace Game
