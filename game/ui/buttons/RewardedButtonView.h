#pragma once

#include "game/ui/buttons/RewardedOfferState.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tweener.h"

namespace Game {

// The pill of offers paid for by watching an advertisement. Loading: it looks disabled (its fill at
// alpha 0.3) and the loading icon spins a turn clockwise every 0.75 s without end. Loaded: the spin
// stops, the advertisement icon shows left of the label (label at half the icon's width + 2, icon at
// -(half the label's preferred width) - 2) and becomes the view's icon, and the pill looks enabled
// at its background colour's alpha. The state never touches interactability (its controller does).
class RewardedButtonView : public Platform::Engine::Cloneable<RewardedButtonView, RoundedButtonView> {
public:
    static constexpr float SPIN_SECONDS = 0.75f;
    static constexpr float ICON_GAP = 2;

    // Fails with std::out_of_range naming "state" for a value outside the enumeration.
    void SetRewardedButtonState(RewardedOfferState state);
    // The rounded colouring; the enabled alpha becomes the background's, both icons the text colour.
    void SetColors(const TextButtonColorData& colors) override;

    Platform::Engine::Image* LoadingIconImage() const { return loadingIconImage; }
    Platform::Engine::Image* AdsIconImage() const { return adsIconImage; }
    bool IsSpinning() const { return _loadingImageTween.IsActive(); }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Image* loadingIconImage = nullptr;
    Platform::Engine::Image* adsIconImage = nullptr;

    RewardedButtonView() = default;
    // A copy starts without a spin.
    RewardedButtonView(const RewardedButtonView& other)
        : Cloneable(other),
          loadingIconImage(other.loadingIconImage),
          adsIconImage(other.adsIconImage),
          _enabledAlpha(other._enabledAlpha) {}

private:
    Platform::Tween::Tweener _loadingImageTween;
    float _enabledAlpha = 1.0f;
};

}  // namespace Game
