#pragma once

#include <memory>

#include "game/economy/BaseNoAdPopupViewController.h"
#include "game/economy/NoAdData.h"
#include "game/economy/StoreProduct.h"
#include "game/telemetry/types/AnalyticsPopupType.h"

namespace Game {

class INoAdPopupView;
class PlayerInventory;
class SessionTrackingService;
struct NoAdConfig;
struct NoAdPopupModel;

extern template class BaseNoAdPopupViewController<INoAdPopupView>;

// The lifetime no-ads popup. At scene start it decides, once, whether it answers NoAdPopupOpenedEvent:
// only while recurring_no_ads_popup_config is present and on, and not while the timed no-ads offer
// runs unless OverrideTimedOffer. The first showing ever and every request in the menu only need that
// switch; a repeat in the game scene also needs NoAdOfferDayInterval days since the last showing
// (today + 1 minute, so one calendar day counts 1.0007) and RequiredLevelCompleteCount levels this
// session; a refused request hears its close callback at once. "NoAdData" (domain "Default") keeps
// the last showing and the count, starting at 1970-01-01 and at 1 for a player who has seen an ad.
// Header "NoAdsTitle" + n and description "NoAdsDesc" + m (0 to 3); a purchase or restore shows the
// claim [(NoAd, 1)] "NoAdsLifetimeClaimTitle". A service of the game and menu scenes, eager.
class NoAdPopupViewController final : public BaseNoAdPopupViewController<INoAdPopupView> {
    using Base = BaseNoAdPopupViewController<INoAdPopupView>;

public:
    static constexpr const char* NO_AD_PURCHASED_TEXT = "NoAdsLifetimeClaimTitle";
    static constexpr const char* NO_AD_DATA_KEY = "NoAdData";
    static constexpr Platform::Engine::Color _HaloColor{0.66f, 0.03f, 0.06f, 1};
    static constexpr Platform::Engine::Color _IconColor{0.66f, 0.03f, 0.06f, 1};
    static constexpr Platform::Engine::Color _BackgroundColor{1, 0.85f, 0.84f, 1};

    void Inject(Lanmere::Tandrel::Injector& in);

    void HandlePopupOpenRequest(const NoAdPopupOpenedEvent& request);
    NoAdPopupModel GetNoAdViewModel();

    bool IsFollowing() const { return following_; }
    const NoAdData& Data() const { return _noAdData; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::NoAd; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override;
    void OnDismiss() override;
    void OnBuild() override;
    void OpenClaimPopup() override;

private:
    void FetchRemoteConfig();
    void OnFetchCompleted();
    void LoadNoAdData();
    void OnPopupOpened(const NoAdPopupOpenedEvent& request);

    SessionTrackingService* _sessionTrackingService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    StoreProduct _noAdProduct;
    NoAdData _noAdData;
    std::shared_ptr<NoAdConfig> _remoteConfig;
    bool following_ = false;
    bool fetchRegistered_ = false;
};

}  // namespace Game
