#pragma once

#include "game/economy/BaseClaimPopupViewController.h"
#include "game/quest/SubPopupBlocker.h"
#include "game/shell/events/ClaimPopupOpenEvent.h"
#include "game/telemetry/types/AnalyticsPopupType.h"

namespace Game {

class DailyQuestService;
class IClaimPopupView;

extern template class BaseClaimPopupViewController<IClaimPopupView, ClaimPopupOpenEvent>;

// The claim popup: shows the goods of a ClaimPopupOpenEvent as reward cards under its title and
// description and hands the loot chest over when it is tapped away (BaseClaimPopupViewController).
// Its own fade panel when the event asks for one (the tutorial fade colour). A tinted opening holds
// the daily quest's flow while it shows, takes the tap at once, lifts the tap pulse to the event's
// order + 6 and tints its fade panel from clear to the event's colour over 0.2 s at the event's
// order as the view starts opening. Koi tokens report a final amount of 0, and koi tokens of the
// daily quest are not reported. Registered with its factory by the game and the menu scenes.
class ClaimPopupViewController final : public BaseClaimPopupViewController<IClaimPopupView, ClaimPopupOpenEvent> {
public:
    static constexpr float TINT_DURATION = 0.2f;
    static constexpr std::int32_t PULSE_ORDER_OFFSET = 6;

    void Inject(Lanmere::Tandrel::Injector& in);

    bool hasFade() const override { return Current() != nullptr && Current()->payload.HasFade; }

    const SubPopupBlocker& Blocker() const { return _subPopupBlocker; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::Claim; }
    void OnTintedRequest(Request& request) override;
    void BeforeHandOver(const Request& request) override;
    ReportRules Rules() const override { return {true, true}; }
    void InitializeView(IClaimPopupView& view, const Request& request) override;

private:
    DailyQuestService* _dailyQuestService = nullptr;
    SubPopupBlocker _subPopupBlocker;
};

}  // namespace Game
