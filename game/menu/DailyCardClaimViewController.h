#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "framework/listeners/Listener.h"
#include "game/daily/DailyCardProgressData.h"
#include "game/shell/utilities/SheetsRoot.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "game/ui/popups/BasePopupViewController.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class DailyCardDataLoader;
class DailyGameService;
class IDailyCardClaimView;
struct OpenDailyCardClaimPopupEvent;

// The daily card claim popup: OpenDailyCardClaimPopupEvent opens it on top at once for the card
// (its ProgressIndex). The card's record and art come from the card loader, under the controller's
// own request key; the view shows the card's title and description, and a Success haptic marks the
// card's arrival. The player's tap (taken once the entrance allows it) disables the button, runs
// the event's OnClaimComplete, plays the card's flight away and then closes; closing cancels a card
// art request still pending, so a late answer never reaches the destroyed view. Without card data
// (the loader's texts or route map not loaded) the view shows the fallback art with empty texts
// and the tap closes it all the same. One card at a time: a new event replaces the card and the
// claim's action. An eager service of the menu scene; the loader is the project's. Main thread only.
class DailyCardClaimViewController final : public BasePopupViewController<IDailyCardClaimView> {
    using Base = BasePopupViewController<IDailyCardClaimView>;

public:
    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return true; }
    bool HasCloseButton() const override { return false; }
    bool HasFadeButton() const override { return false; }
    float OpeningDuration() const override { return 0; }

    // The card's record as the loader gave it at the last opening (none without card data).
    const std::optional<DailyCardProgressData>& CardProgress() const { return _dailyCardProgress; }
    std::int32_t CardProgressIndex() const { return _cardProgressIndex; }
    const AsyncRequestKey* RequestKey() const { return &_asyncRequestKey; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::DailyCardClaim; }
    void FollowEvents() override;
    void UnfollowEvents() override;
    void OnInitialize() override {}
    void OnDismiss() override {}
    void OnBuild() override;
    void OnClose() override;

private:
    void OnOpenDailyCardClaimPopup(const OpenDailyCardClaimPopupEvent& event);
    void OnCardTapped();
    void OnCardAppeared();

    DailyGameService* _dailyGameService = nullptr;
    DailyCardDataLoader* _dailyCardDataLoader = nullptr;
    std::function<void()> _onClaimComplete;
    Lanmere::Tandrel::ListenerList<void()> _closeAction;
    std::optional<DailyCardProgressData> _dailyCardProgress;
    std::int32_t _cardProgressIndex = 0;
    AsyncRequestKey _asyncRequestKey;
};

}  // namespace Game
