#pragma once

#include <memory>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "game/shell/parameters/NoAdsButtonConfig.h"

namespace Game {

class LanguageService;
class PlayerInventory;

// Whether a button that sells no-ads is offered: in the menu, at the end of a level and as the
// toggle. Each check needs its own flag of noads_button_config, a player who has seen an ad
// (AdsSeen at least 1, unless OverrideAdsSeenRequirement) and no no-ads, bought or temporary; the
// toggle also needs English. Evaluated at every call; the record is read at start and after every
// fetch (none offered without one). A lazy app-wide service; main thread only.
class NoAdsButtonHelper final : public Lanmere::Tandrel::IInitializable {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;

    void FetchNoAdsButtonConfig();
    bool ShouldShowNoAdsButtonMenu() const;
    bool ShouldShowNoAdsButtonEndgame() const;
    bool ShouldShowNoAdsToggle() const;

private:
    void OnFetchCompleted();
    bool Allowed(bool flag) const;

    PlayerInventory* _playerInventory = nullptr;
    LanguageService* _languageService = nullptr;
    std::shared_ptr<NoAdsButtonConfig> _config;
    bool fetchRegistered_ = false;
};

}  // namespace Game
