/*
 * Keeps the latest no-ads button record and answers from it, at each call, whether a button may
 * show. Initialize makes the first read, and the listener registered by that read replaces the
 * record after a fetch. The three checks share Allowed and differ in the flag they hand to it.
 */
#include "game/economy/NoAdsButtonHelper.h"

#include "framework/listeners/Listener.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AdsSeenItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "sdk/core/user/UserData.h"

namespace Game {

void NoAdsButtonHelper::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory, false);
    in(_languageService, false);
}

void NoAdsButtonHelper::Initialize() { FetchNoAdsButtonConfig(); }

void NoAdsButtonHelper::FetchNoAdsButtonConfig() {
    if (fetchRegistered_) {
        _config = RemoteConfigController::GetNoAdsButtonConfig();
        return;
    }
    // Set before the call, so a later FetchNoAdsButtonConfig takes the branch above and only
    // rereads the record instead of registering the listener again.
    fetchRegistered_ = true;
    _config = RemoteConfigController::GetNoAdsButtonConfig(TANDREL_LISTENER(this, &NoAdsButtonHelper::OnFetchCompleted));
}

void NoAdsButtonHelper::OnFetchCompleted() { _config = RemoteConfigController::GetNoAdsButtonConfig(); }

bool NoAdsButtonHelper::Allowed(bool flag) const {
    if (_config == nullptr || !flag) return false;
    // With the override on, the inventory is not consulted; without it, a null inventory counts as
    // no ad seen.
    const bool seenAd = _config->OverrideAdsSeenRequirement ||
                        (_playerInventory != nullptr && _playerInventory->Get<AdsSeenItem>() >= 1);
    return seenAd && !Lanmere::Corvane::Core::UserData::HasNoAds();
}

bool NoAdsButtonHelper::ShouldShowNoAdsButtonMenu() const { return _config != nullptr && Allowed(_config->IsNoAdsMenuButtonEnabled); }

bool NoAdsButtonHelper::ShouldShowNoAdsButtonEndgame() const { return _config != nullptr && Allowed(_config->IsNoAdsButtonEnabled); }

bool NoAdsButtonHelper::ShouldShowNoAdsToggle() const {
    return _config != nullptr && Allowed(_config->IsNoAdsToggleEnabled) && _languageService != nullptr &&
           _languageService->Language() == SoviLanguage::English;
}

}  // namespace Game
