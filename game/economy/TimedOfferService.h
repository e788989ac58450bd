#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/economy/StoreProduct.h"
#include "game/economy/TimedOfferRuntimeData.h"
#include "game/shell/events/ItemType.h"
#include "game/shell/parameters/TimedOfferConfigParameters.h"
#include "platform/runtime/DateTime.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class PlayerInventory;
class PublicRelationsService;
struct CompleteLevelEvent;
struct NewGameEvent;

// The timed offer: a one-time starter pack sold for a few days. The offer is forced open once, at
// a normal level's start from the offer's first level on, on a day the player has completed a level
// above it, never on the first day after install and never while a tutorial may run at that start
// (levels 2 and 6, and the multiple hint's unlock level until its tutorial is done). The moment of
// that opening fixes the offer's end, durationOfDays later; the menu shows its button until then
// or until it is bought. Buying grants the remote rewards straight into the player's inventory and
// shows them in the claim popup.
//
// The remote record timed_offer_config is read at start and after every fetch (level 20 and 4 days
// and an inactive offer when it is missing); the progress is TimedOfferRuntimeData under
// "TimedOfferRuntimeData". A reward of a kind without an item class is logged and skipped, so that a
// paid purchase still grants the rest and still shows its claim. An eager app-wide service; once
// bought it follows nothing from the next start. Main thread only.
class TimedOfferService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr const char* TIMED_OFFER_RUNTIME_DATA_KEY = "TimedOfferRuntimeData";
    static constexpr const char* TIMED_OFFER_PRODUCT_ID = "serenity_bundle";
    static constexpr float TIMED_OFFER_DEFAULT_PRICE = 4.99f;
    static constexpr std::int32_t LEVELS_NEEDED_FOR_FORCED = 1;
    static constexpr std::int32_t DEFAULT_MIN_LEVEL = 20;
    static constexpr std::int32_t DEFAULT_DURATION_OF_DAYS = 4;
    static constexpr const char* REWARD_REASON = "Timed Offer";
    static constexpr const char* CLAIM_REASON_ID = "timed_offer";
    static constexpr const char* CLAIM_SCREEN = "TimedOffer";
    static constexpr std::int32_t CLAIM_ORDER = 105;
    static constexpr float FADE_OUT_DURATION = 0.25f;

    void Inject(Lanmere::Tandrel::Injector& in);

    void Initialize() override;
    void Dismiss() override;

    // Forced open once, active and not bought, not expired, and the player at the first level.
    bool ShouldShowTimedOfferButton();
    bool ShouldShowBadge() const { return !_runtimeData.HasClickedButton; }
    // The menu button's first tap: its badge goes away for good.
    void OnButtonClicked();

    // The forced opening (or now, before it) plus the offer's days.
    Platform::DateTime ExpirationDate() const;
    // The offer's days while never forced; else the days left rounded up, 0 when none are left.
    std::int32_t GetRemainingDays() const;
    // "Expired", or the days, hours and minutes left until the end.
    std::string GetRemainingTimeText() const;

    std::int32_t GetMinLevel() const;
    std::int32_t GetDurationDays() const;
    std::vector<TimedOfferReward> GetRewards() const;

    bool IsOfferActiveAndUnpurchased() const;
    bool IsTimedOfferExpired() const;
    // Whether this level start forces the offer open; marks it shown when it does.
    bool ShouldForceOpenTimedOffer();
    void MarkTimedOfferAsShown();

    // The store product of the offer: the remote product id ("serenity_bundle" when none),
    // non-consumable, 4.99, amount 1, granting through OnTimedOfferPurchased. The first product
    // made is the one registered with the purchaser; its id stays the offer's for the process.
    StoreProduct GetTimedOfferProduct();
    // The id the offer is bought and priced with: the registered product's once there is one (a
    // fetch that changes the remote id later must not make the buy ask for a product the purchaser
    // does not know), else the remote one.
    std::string ProductId() const;
    // Starts the purchase of the offer's product.
    void TryBuyProduct();
    // The store completed the purchase. A delivery of an offer already bought (a restore) keeps
    // the offer bought and grants nothing more.
    void OnTimedOfferPurchased();

    const TimedOfferRuntimeData& RuntimeData() const { return _runtimeData; }
    std::int32_t TodayLevelsCompleted() const { return todayLevelsCompleted; }
    bool IsNewUser() const { return isNewUser; }

private:
    void OnFetchCompleted();
    void OnLevelCompleted(const CompleteLevelEvent& event);
    void OnNewGame(const NewGameEvent& event);
    void OnTimeTravelled();
    // A tutorial may run at this level start, so the offer waits.
    bool TutorialMayRun(const NewGameEvent& event);
    std::int32_t LevelNumber() const;
    void Load();
    void Save() const;
    // The remote product id, or "serenity_bundle" when none.
    std::string ConfiguredProductId() const;
    // Whether the purchaser's stored non-consumables hold the offer (a rebuilt record asks it).
    bool PurchaserHoldsOffer() const;

    PlayerInventory* _playerInventory = nullptr;
    PublicRelationsService* _publicRelationsService = nullptr;
    std::int32_t todayLevelsCompleted = 0;
    bool isNewUser = false;
    bool following_ = false;
    std::shared_ptr<TimedOfferConfigParameters> _config;
    TimedOfferRuntimeData _runtimeData;
    std::string _registeredProductId;
};

}  // namespace Game
