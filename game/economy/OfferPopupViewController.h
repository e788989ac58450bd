#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/events/ItemType.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"
#include "sdk/analytics/AnalyticsTypes.h"
#include "sdk/monetization/ads/RewardedAttemptResult.h"

namespace Lanmere::Corvane::IAP { struct PurchaseData; }
namespace Lanmere::Tandrel {
class Injector;
class Stream;
}  // namespace Lanmere::Tandrel
namespace Platform::Engine { class Camera; }
namespace Platform { class TypeInfo; }

namespace Game {

class AdController;
class AnimationInventory;
class BackgroundAnimationService;
class ColorProvider;
class GameIconConfig;
class IOfferPopupView;
class InputBlockerService;
class LootChestInventory;
class PlayerInventory;
class StoreItemService;
class ToastMessageController;
class UpperFontSizeConfig;
struct AnimationConfig;
struct BaseProduct;
struct BaseTextButtonModel;
struct LetterTouchEvent;
struct OfferPopupModel;
struct OfferPopupOpenEvent;
struct OfferViewColorModel;
struct OfferViewModel;
struct StoreProduct;
struct VFXConfig;

// The shop: coin packs for money, coins for hints, free coins for a rewarded ad. OfferPopupOpenEvent
// opens it: in the menu at once (waiting for an open view), in the game scene through the scene's
// stream at order 0; a shop the game opened unasked is taken off the stream by a letter touch before
// it is built (it never paused the background). Building reads the last 90 days of purchases (logged
// in admin mode), makes the trade-ins (1 hint for 80 coins; 10 hints for 800 once the player held
// 5000 coins, "HasReached5000Coins"; from level 40 also the multiple hint for 240), the packs 1 to 3
// (the first-time form while none of it was bought in 90 days) and the free-coins offer, and marks an
// unasked shop as today's push. Trade-ins pay from the player's coins into the loot chest and raise
// the claim; packs and the free coins grant through the store catalogue. Closing reports the coins
// spent or won (UpdateConsumableItemVisuallyEvent, Screen "Shop") and fades the game back in unless a
// claim will. A service of the game and menu scenes, eager; main thread only.
class OfferPopupViewController final : public BasePopupViewController<IOfferPopupView> {
    using Base = BasePopupViewController<IOfferPopupView>;

public:
    static constexpr std::int32_t PURCHASE_CHECK_START_DAY = -90;
    static constexpr std::int32_t IAP_OFFER_COUNT = 3;
    static constexpr std::int32_t REWARDED_OFFER_COUNT = 1;
    static constexpr const char* HAS_REACHED_5000_COINS_KEY = "HasReached5000Coins";
    static constexpr std::int32_t COINS_FOR_BIG_TRADE_INS = 5000;
    static constexpr std::int32_t MULTIPLE_HINT_TRADE_IN_LEVEL = 40;
    static constexpr const char* TRADE_IN_REASON = "TradeInPack";
    static constexpr std::int32_t CLAIM_ORDER = 105;
    static constexpr float FADE_OUT_DURATION = 0.25f;
    static constexpr float FADE_BACK_DURATION = 1;
    static constexpr std::array<const char*, 2> HINT_TITLE_KEYS{"HintRewardedClaimTitle1", "HintRewardedClaimTitle2"};

    // A purchase started here may be answered after the scene has gone; its answer must not reach
    // this controller then (the grant does not need it).
    ~OfferPopupViewController() override;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return true; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 1.5f; }

    // "4 000": thousands separated by a thin space (U+2009).
    static std::string AmountText(std::int32_t amount);

    OfferPopupModel BuildOfferPopupModel();
    void CheckInGameCurrencyExchange(std::int32_t cost, const Platform::TypeInfo& currency, std::int32_t amount,
                                     const Platform::TypeInfo& traded, std::function<void()> onPurchase);
    void OnPurchase(Lanmere::Corvane::GameData::IAPAttemptResult result);
    void OnRewardedResult(Lanmere::Corvane::Monetization::RewardedAttemptResult result, std::shared_ptr<BaseProduct> product);
    void OnRewardedClicked();

    bool UserPrompted() const { return _userPrompted; }
    bool FromMenu() const { return _fromMenu; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Offer; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnOpen() override;
    void OnClose() override;
    void HandleCloseButton() override;

private:
    void OnPopupOpened(const OfferPopupOpenEvent& event);
    void OpenShopWithStream(Lanmere::Tandrel::Stream& step);
    void OnStreamCancelled(const LetterTouchEvent& event);
    void ButtonPressed();
    void ButtonReleased();
    OfferViewColorModel GetOfferViewColorModel() const;
    void SetOfferButtonColors(BaseTextButtonModel& button);
    std::vector<std::shared_ptr<OfferViewModel>> BuildGameCurrencyOffers();
    std::shared_ptr<OfferViewModel> CreateGameCurrencyOffer(std::int32_t index, ItemType item, std::int32_t amount, std::int32_t price);
    std::vector<std::shared_ptr<OfferViewModel>> BuildIapOffers(const std::vector<Lanmere::Corvane::IAP::PurchaseData>& purchases);
    std::shared_ptr<OfferViewModel> SetStoreProducts(std::int32_t index, const StoreProduct& product);
    std::vector<std::shared_ptr<OfferViewModel>> BuildRewardedOffers();

    StoreItemService* _storeItemService = nullptr;
    ToastMessageController* _toastMessageController = nullptr;
    ColorProvider* _colorProvider = nullptr;
    BackgroundAnimationService* _backgroundAnimationService = nullptr;
    VFXConfig* _vfxConfig = nullptr;
    Platform::Engine::Camera* _mainCamera = nullptr;
    AnimationConfig* _animationConfig = nullptr;
    AdController* _adController = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    LootChestInventory* _lootChestInventory = nullptr;
    AnimationInventory* _animationInventory = nullptr;
    GameIconConfig* _gameIconConfig = nullptr;
    UpperFontSizeConfig* _upperFontSizeConfig = nullptr;
    InputBlockerService* _inputBlockerService = nullptr;
    bool _fromMenu = false;
    bool _closeWithFadeIn = true;
    bool _userPrompted = false;
    bool _followingTouch = false;
    std::int32_t _coinAmount = 0;
    std::shared_ptr<OfferPopupModel> _lastModel;
};

}  // namespace Game
