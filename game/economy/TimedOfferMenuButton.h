#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Game {

class TimedOfferButtonController;
class TimedOfferService;
struct TimedOfferPurchasedEvent;

// The menu's timed-offer button (right column): shown while the offer service offers it, its badge
// ("OfferHolderText") until it was tapped; a tap opens the offer popup, and the purchase hides the
// button.
class TimedOfferMenuButton final : public IMenuFeatureButton {
public:
    static constexpr const char* TIMED_OFFER_HOLDER_BADGE_TEXT = "OfferHolderText";

    void Inject(Lanmere::Tandrel::Injector& in);

    void SetUp(IMenuButtonKit& kit) override;
    void FollowEvents() override;
    void UnfollowEvents() override;

private:
    void OnClick();
    void OnPurchased(const TimedOfferPurchasedEvent& event);

    TimedOfferButtonController* _controller = nullptr;
    TimedOfferService* _timedOfferService = nullptr;
};

}  // namespace Game
