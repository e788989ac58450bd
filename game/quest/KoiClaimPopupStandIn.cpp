/*
 * Answers each koi claim event at once: it counts the claim, reports it opened and then completed
 * to the quest service, and runs the event's close callback. It listens from Initialize until
 * Dismiss.
 */
#include "game/quest/KoiClaimPopupStandIn.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/events/OpenKoiClaimPopupEvent.h"

namespace Game {

void KoiClaimPopupStandIn::Inject(Lanmere::Tandrel::Injector& in) { in(_dailyQuestService); }

void KoiClaimPopupStandIn::Initialize() {
    FollowEvent<OpenKoiClaimPopupEvent>(this, TANDREL_LISTENER(this, &KoiClaimPopupStandIn::OnOpenKoiClaim));
}

void KoiClaimPopupStandIn::Dismiss() {
    UnfollowEvent<OpenKoiClaimPopupEvent>(this, TANDREL_LISTENER(this, &KoiClaimPopupStandIn::OnOpenKoiClaim));
}

void KoiClaimPopupStandIn::OnOpenKoiClaim(const OpenKoiClaimPopupEvent& event) {
    ++claims;
    if (_dailyQuestService != nullptr) {
        _dailyQuestService->OnKoiClaimOpened();
        _dailyQuestService->OnKoiClaimCompleted();
    }
    // Runs even without a service, and after both reports, so the asker resumes with the claim
    // already reported.
    if (event.OnCloseCallback) event.OnCloseCallback();
}

}  // namespace Game
