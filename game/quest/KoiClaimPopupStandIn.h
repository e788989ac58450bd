// Stand-in: the koi claim popup, where the player holds to release the koi into the pond (comes with the koi collection's popups)
#pragma once

#include "framework/context/Hooks.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class DailyQuestService;
struct OpenKoiClaimPopupEvent;

// Answers the koi claim the quest popup asks for when the koi's bar fills: until the claim popup
// is built, the koi is collected at once and the quest popup comes back, instead of waiting faded
// for a popup that never opens.
class KoiClaimPopupStandIn final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    int claims = 0;   // claims answered

private:
    void OnOpenKoiClaim(const OpenKoiClaimPopupEvent& event);

    DailyQuestService* _dailyQuestService = nullptr;
};

}  // namespace Game
