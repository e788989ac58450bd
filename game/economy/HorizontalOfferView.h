#pragma once

#include "game/economy/BaseOfferView.h"
#include "game/ui/buttons/RewardedOfferState.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Listener.h"
#include "platform/tween/Tweener.h"

namespace Game {

// The shop's free-coins card, paid for with a rewarded ad. While no ad is loaded its pill shows
// the loading icon turning (0 to -360 degrees in 0.75 s, linear, without end) on a dimmed pill that
// still takes taps, and the card follows the ads' persistent rewarded-load list; the first load
// stops the turn, leaves the list and switches the pill to the ads icon at full alpha. A disabled
// card leaves the list, so it no longer reacts to loads. The active icon sits left of the pill's
// text: the text at half the icon's width + 2, the icon at -(half the text's width) - 4.
class HorizontalOfferView final : public Platform::Engine::Cloneable<HorizontalOfferView, BaseOfferView> {
public:
    static constexpr float LOADING_TURN_SECONDS = 0.75f;
    static constexpr float ICON_TEXT_GAP = 2;
    static constexpr float ICON_EDGE_GAP = 4;

    void InitializeOffer(const OfferViewModel& model) override;
    // Loaded or Loading; std::out_of_range naming "state" for any other value.
    void SetRewardedButtonState(RewardedOfferState state);
    void SetRewardedHorizontalAlignment(Platform::Engine::Image* active, Platform::Engine::Image* inactive);

    bool IsFollowingLoads() const { return _following; }
    RewardedOfferState State() const { return _state; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* loadingIcon = nullptr;
    Platform::Engine::Image* adsIcon = nullptr;
    Platform::Engine::Image* noAdsHaloImage = nullptr;
    Platform::Engine::Image* noAdsBackgroundImage = nullptr;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnRewardedAdLoaded(float revenue);
    void StopFollowingLoads();

    Platform::Tween::Tweener _loadingTween;
    bool _following = false;
    RewardedOfferState _state = RewardedOfferState::Loading;
};

}  // namespace Game
