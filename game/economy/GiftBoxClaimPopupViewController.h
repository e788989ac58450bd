#pragma once

#include "game/economy/BaseClaimPopupViewController.h"
#include "game/shell/events/GiftBoxClaimPopupOpenEvent.h"
#include "game/telemetry/types/AnalyticsPopupType.h"

namespace Game {

class IGiftBoxClaimPopupView;

extern template class BaseClaimPopupViewController<IGiftBoxClaimPopupView, GiftBoxClaimPopupOpenEvent>;

// The claim popup of the daily quest's gift boxes (and of the admin panel), the claim popup in a
// form without a description or a fade panel of its own (BaseClaimPopupViewController). A tinted
// box calls the event's OnPopupOpened as soon as the event arrives, even while it waits in the
// stream, and its OnPopupClosed first in the hand-over, and lifts the tap pulse to the event's order
// + 6; it keeps the usual tap delay. A tap that closes a box of the reason "GiftBox" reports
// "koi_giftbox_tap". Every listed item is reported, koi tokens included. Registered with its factory
// by the menu scene.
class GiftBoxClaimPopupViewController final
    : public BaseClaimPopupViewController<IGiftBoxClaimPopupView, GiftBoxClaimPopupOpenEvent> {
public:
    static constexpr const char* GIFTBOX_CLAIM_REASON = "GiftBox";
    static constexpr std::int32_t PULSE_ORDER_OFFSET = 6;

    bool hasFade() const override { return false; }

protected:
    Game::AnalyticsPopupType AnalyticsPopupType() const override { return Game::AnalyticsPopupType::GiftBoxClaimPopup; }
    void OnTintedRequest(Request& request) override;
    void BeforeHandOver(const Request& request) override;
    ReportRules Rules() const override { return {false, false}; }
    void InitializeView(IGiftBoxClaimPopupView& view, const Request& request) override;

private:
    void OnGiftBoxTapped();
};

}  // namespace Game
