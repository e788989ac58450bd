/*
 * Decides whether a request for the lifetime no-ads popup is answered, remembers each showing and
 * builds what the popup displays. FollowEvents reads the remote record and subscribes only if the
 * popup is on. HandlePopupOpenRequest then checks each request and either calls its close callback
 * or passes it to OnPopupOpened, which saves the showing before opening. The remote record can be
 * replaced by a later fetch, so it is checked again at each request.
 */
#include "game/economy/NoAdPopupViewController.h"

#include <exception>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/listeners/Listener.h"
#include "game/economy/INoAdPopupView.h"
#include "game/economy/NoAdPopupModel.h"
#include "game/economy/StoreItemService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AdsSeenItem.h"
#include "game/shell/events/NoAdPopupOpenedEvent.h"
#include "game/shell/parameters/NoAdConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/session/SessionTrackingService.h"
#include "game/shell/time/DateExtension.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {

using Lanmere::Corvane::Core::PersistentData;
using Lanmere::Corvane::Tools::Localization;

// The code allows for both services being null: LoadNoAdData then takes it that no ad was seen,
// and HandlePopupOpenRequest counts 0 completed levels.
void NoAdPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_sessionTrackingService, false);
    in(_playerInventory, false);
    Base::Inject(in);
}

// The first call registers OnFetchCompleted and takes the record available now. Later calls only
// read the record again, so the listener is not registered twice.
void NoAdPopupViewController::FetchRemoteConfig() {
    if (fetchRegistered_) {
        _remoteConfig = RemoteConfigController::GetNoAdConfig();
        return;
    }
    fetchRegistered_ = true;
    _remoteConfig = RemoteConfigController::GetNoAdConfig(TANDREL_LISTENER(this, &NoAdPopupViewController::OnFetchCompleted));
}

void NoAdPopupViewController::OnDismiss() {
    RemoteConfigController::UnregisterCallback(TANDREL_LISTENER(this, &NoAdPopupViewController::OnFetchCompleted));
}

// The new record counts from the next request on. It does not subscribe a controller that
// FollowEvents left out.
void NoAdPopupViewController::OnFetchCompleted() { _remoteConfig = RemoteConfigController::GetNoAdConfig(); }

void NoAdPopupViewController::FollowEvents() {
    FetchRemoteConfig();
    // Without the record the popup is off: it follows nothing.
    if (_remoteConfig == nullptr || !_remoteConfig->IsNoAdsEnabled) return;
    if (RemoteConfigController::IsTimedNoAdOfferActive() && !_remoteConfig->OverrideTimedOffer) return;
    following_ = true;
    FollowEvent<NoAdPopupOpenedEvent>(this, TANDREL_LISTENER(this, &NoAdPopupViewController::HandlePopupOpenRequest));
}

// Goes by following_ and not by the config, which may have changed since FollowEvents. Asking the
// config again could leave the subscription in place.
void NoAdPopupViewController::UnfollowEvents() {
    if (!following_) return;
    following_ = false;
    UnfollowEvent<NoAdPopupOpenedEvent>(this, TANDREL_LISTENER(this, &NoAdPopupViewController::HandlePopupOpenRequest));
}

void NoAdPopupViewController::OnInitialize() {
    if (_storeItemService != nullptr) _noAdProduct = _storeItemService->noAdProduct;
    LoadNoAdData();
}

// Returns early when a stored record is read. Otherwise, whether it is absent or unreadable, both
// fields are set anew, so nothing half read stays behind.
void NoAdPopupViewController::LoadNoAdData() {
    try {
        if (PersistentData::TryGet<NoAdData>(NO_AD_DATA_KEY, _noAdData, PersistentData::DEFAULT_DOMAIN)) return;
    } catch (const std::exception& error) {
        // A stored record that does not read starts again as a new one.
        Lanmere::Corvane::Core::Log::Warning(NO_AD_TAG, std::string("NoAdData does not read, it starts again: ") + error.what());
    }
    _noAdData.OfferLastShownDate = DateExtension::UnixEpoch;
    // A count of 1 makes the next request in the game scene a repeat. With the date at the epoch
    // the day interval has long passed, so such a player waits only for the completed levels.
    _noAdData.OfferShownCount = _playerInventory != nullptr && _playerInventory->Get<AdsSeenItem>() > 0 ? 1 : 0;
}

// Each request ends in one of two ways: the popup opens, or the close callback runs. A new check
// must call refuse before it returns, or the sender would wait for a popup that never came.
void NoAdPopupViewController::HandlePopupOpenRequest(const NoAdPopupOpenedEvent& request) {
    const auto refuse = [&request] {
        if (request.OnCloseCallback) request.OnCloseCallback();
    };
    if (_remoteConfig == nullptr || !_remoteConfig->IsNoAdsEnabled) {
        refuse();
        return;
    }
    if (_noAdData.OfferShownCount > 0 && SceneController::IsGameScene()) {
        // FollowEvents tested this once, but the timed offer may have started since.
        if (RemoteConfigController::IsTimedNoAdOfferActive() && !_remoteConfig->OverrideTimedOffer) {
            refuse();
            return;
        }
        const double elapsed =
            (DateExtension::Today() + Platform::TimeSpan::FromMinutes(1) - _noAdData.OfferLastShownDate).TotalDays();
        // With an interval of 1, a second request on the same day gives about 0.0007 and is
        // refused, while one on the next day passes. The extra minute keeps a whole day from
        // falling just below the limit.
        if (elapsed < _remoteConfig->NoAdOfferDayInterval) {
            refuse();
            return;
        }
        const std::int32_t completed = _sessionTrackingService != nullptr ? _sessionTrackingService->CompletedLevelCount() : 0;
        if (completed < _remoteConfig->RequiredLevelCompleteCount) {
            refuse();
            return;
        }
    }
    OnPopupOpened(request);
}

// Date and count are saved before the popup opens, so the showing counts even if the game ends
// while the popup is up.
void NoAdPopupViewController::OnPopupOpened(const NoAdPopupOpenedEvent& request) {
    _noAdData.OfferLastShownDate = DateExtension::Today();
    ++_noAdData.OfferShownCount;
    PersistentData::Set(NO_AD_DATA_KEY, _noAdData, PersistentData::DEFAULT_DOMAIN);
    _isGameScene = SceneController::IsGameScene();
    OpenRequest(request);
}

NoAdPopupModel NoAdPopupViewController::GetNoAdViewModel() {
    auto& random = Lanmere::Corvane::Tools::PCGRandom::Default();
    NoAdPopupModel model;
    // Title and description are drawn separately, so any of the 4 titles can stand above any of
    // the 4 descriptions. A new text needs its key in the localization and a higher upper bound
    // here.
    model.HeaderText = Localization::GetText("NoAdsTitle" + std::to_string(random.NextInt(0, 4)));
    model.DescriptionText = Localization::GetText("NoAdsDesc" + std::to_string(random.NextInt(0, 4)));
    model.RestorePurchaseText = Localization::GetText("RestorePurchaseText");
    model.IsLanguageEnglish = IsLanguageEnglish();
    model.ColorModel = {_IconColor, _BackgroundColor, _HaloColor};
    model.RestorePurchaseButtonModel = RestoreButtonModel();
    // The row is named by what it sells, as the two-offer popup's rows are: no ads for good.
    model.OfferViewModel = NoAdOffer(_noAdProduct, "", Localization::GetText("NoAdsLifetimeRowText"), 0, _IconColor);
    return model;
}

void NoAdPopupViewController::OnBuild() {
    BuildOpening();
    // Without a view no model is built and no random texts are drawn.
    if (INoAdPopupView* shown = view()) shown->InitializeView(GetNoAdViewModel());
}

void NoAdPopupViewController::OpenClaimPopup() { RaiseClaim(ItemType::NoAd, 1, NO_AD_PURCHASED_TEXT); }

}  // namespace Game
