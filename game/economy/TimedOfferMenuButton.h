#pragma once

#include "game/ui/buttons/IMenuFeatureButton.h"

namespace Platform::Engine {
class GameObject;
struct Vector2;
}  // namespace Platform::Engine

namespace Game {

class TimedOfferButtonController;
class TimedOfferButtonView;
class TimedOfferService;
struct TimedOfferPurchasedEvent;

// The menu's timed-offer button (right column): shown while the offer service offers it, its badge
// ("OfferHolderText") until it was tapped; a tap opens the offer popup, and the purchase hides the
// button.
class TimedOfferMenuButton final : public IMenuFeatureButton {
public:
    static constexpr const char* TIMED_OFFER_HOLDER_BADGE_TEXT = "OfferHolderText";

    // The button's view under the parent at the anchor and position: a round button with its badge.
    static TimedOfferButtonView& BuildView(Platform::Engine::GameObject& parent, Platform::Engine::Vector2 anchor,
                                           Platform::Engine::Vector2 position);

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
