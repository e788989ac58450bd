#pragma once

#include <string>

#include "game/economy/BaseNoAdPopupViewController.h"
#include "game/economy/StoreProduct.h"
#include "game/telemetry/types/AnalyticsPopupType.h"

namespace Game {

class INoAdV2PopupView;
struct MenuSceneInitializedEvent;
struct NoAdV2PopupModel;

extern template class BaseNoAdPopupViewController<INoAdV2PopupView>;

// The second no-ads popup, monthly (30 days) and lifetime side by side. It answers every
// NoAdPopupOpenedEvent, and nothing else, while the timed no-ads offer was on at the scene's start.
// Leaving the menu stores "NoAdsLastStatus" (1 with no-ads, else 0); a menu start with it at 1 and
// no no-ads any more asks for the popup itself (a lapsed monthly removal; never a first visitor).
// Header "NoAdsRenewTitle" + n once the monthly product was bought ("TIMED_NO_AD_PURCHASED"), else
// "OfferNoAdsTitle" + n. The claim is [(NoAdV2, 30)] "NoAdsMonthlyClaimTitle" when the last buy
// button pressed here was the monthly one, else [(NoAdV2, -1)] "NoAdsLifetimeClaimTitle". A service
// of the game and menu scenes, eager.
class NoAdV2PopupViewController final : public BaseNoAdPopupViewController<INoAdV2PopupView> {
    using Base = BaseNoAdPopupViewController<INoAdV2PopupView>;

public:
    static constexpr const char* PERMANENT_NO_AD_ROW_TEXT = "NoAdsLifetimeRowText";
    static constexpr const char* PERMANENT_NO_AD_PURCHASED_TEXT = "NoAdsLifetimeClaimTitle";
    static constexpr const char* TIMED_NO_AD_ROW_TEXT = "NoAdsMonthlyRowText";
    static constexpr const char* TIMED_NO_AD_PURCHASED_TEXT = "NoAdsMonthlyClaimTitle";
    static constexpr std::int32_t TIMED_NO_AD_DAYS = 30;
    static constexpr std::int32_t PERMANENT_NO_AD_VALUE = -1;
    static constexpr const char* NO_AD_LAST_STATUS = "NoAdsLastStatus";

    void Initialize() override;

    NoAdV2PopupModel GetModel();
    bool IsFollowing() const { return following_; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::NoAd; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override;
    void OnBuild() override;
    void OpenClaimPopup() override;

private:
    void OnPopupOpened(const NoAdPopupOpenedEvent& request);
    void OnMenuSceneInitialized(const MenuSceneInitializedEvent& event);

    StoreProduct _noAdProduct;
    StoreProduct _timedNoAdProduct;
    std::string _purchasedProductId;
    bool following_ = false;
};

}  // namespace Game
