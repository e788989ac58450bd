/*
 * Keeps the price button of a rewarded-ad offer in step with whether an ad is ready.
 * InitializeOffer picks the starting state, and SetRewardedButtonState swaps the icons, runs or
 * stops the turning tween and, while loading, subscribes to ad loads. A load callback ends the
 * subscription and re-enters SetRewardedButtonState with Loaded. The _following flag pairs each
 * subscription with one removal, also when the card is disabled or destroyed.
 */
#include "game/economy/HorizontalOfferView.h"

#include <stdexcept>

#include "framework/listeners/Listener.h"
#include "game/animations/OfferPanelAnimation.h"
#include "game/animations/OfferPanelBubbleAnimationModel.h"
#include "game/economy/OfferViewModel.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "sdk/monetization/ads/AdCallbacks.h"
#include "sdk/monetization/ads/AdComponents.h"
#include "sdk/monetization/ads/Ads.h"

namespace Game {

namespace {

using Lanmere::Corvane::Monetization::AdCallbacks;

// A null part gives a null rect, so callers need to test only the result.
Platform::Engine::RectTransform* IconRectOf(Platform::Engine::Component* part) {
    return part != nullptr ? part->GetGameObject().GetComponent<Platform::Engine::RectTransform>() : nullptr;
}

}  // namespace

void HorizontalOfferView::InitializeOffer(const OfferViewModel& model) {
    BaseOfferView::InitializeOffer(model);
    auto* rewarded = Lanmere::Corvane::Monetization::Ads::RewardedVideo();
    // Readiness is sampled once here; a missing rewarded-video object counts as Loading, and later
    // changes arrive through the load listener.
    SetRewardedButtonState(rewarded != nullptr && rewarded->IsReady() ? RewardedOfferState::Loaded : RewardedOfferState::Loading);
    OfferPanelAnimation::AnimateOfferBubble(SetOfferPanelBubbleAnimationModel(model.animationConfig, model.offerIndex));
}

void HorizontalOfferView::SetRewardedButtonState(RewardedOfferState state) {
    switch (state) {
        case RewardedOfferState::Loaded:
            _state = state;
            _loadingTween.Kill();
            SetRewardedHorizontalAlignment(adsIcon, loadingIcon);
            if (priceButton != nullptr) priceButton->SetButtonVisualState(true, 1.0f);
            return;
        case RewardedOfferState::Loading: {
            _state = state;
            SetRewardedHorizontalAlignment(loadingIcon, adsIcon);
            if (priceButton != nullptr) priceButton->SetButtonVisualState(false, 1.0f);
            // Entering Loading again must end the previous endless turn before _loadingTween is
            // overwritten, or two tweens could drive the same icon.
            _loadingTween.Kill();
            if (Platform::Engine::RectTransform* icon = IconRectOf(loadingIcon)) {
                // The tween repeats without end and could outlast the icon, so the callback holds
                // an ObjectRef and tests it at each step instead of keeping a raw pointer.
                const Platform::Engine::ObjectRef<Platform::Engine::RectTransform> turning(icon);
                icon->SetLocalRotationZ(0);
                // The turn runs at 480 degrees a second, reaching -180 after 0.375 s. Since -360
                // and 0 look the same, restarting the loop shows no jump, and linear easing keeps
                // the speed even across the seam.
                _loadingTween = Platform::Tween::Value<float>(0.0f, -360.0f, LOADING_TURN_SECONDS,
                                                              [turning](const float& degrees) {
                                                                  if (turning) turning->SetLocalRotationZ(degrees);
                                                              })
                                    .SetEase(Platform::Tween::Ease::Linear)
                                    .SetLoops(-1, Platform::Tween::LoopType::Restart);
            }
            // Repeated Loading calls register the listener only once.
            if (!_following) {
                AdCallbacks::AddPersistentRewardedAdLoadListener(TANDREL_LISTENER(this, &HorizontalOfferView::OnRewardedAdLoaded));
                _following = true;
            }
            return;
        }
    }
    // Both cases return, so this is reached only by a value outside them.
    throw std::out_of_range("state");
}

void HorizontalOfferView::OnRewardedAdLoaded(float /*revenue*/) {
    _loadingTween.Kill();
    // The subscription ends before the state changes, so one load is enough and later loads no
    // longer reach this card.
    StopFollowingLoads();
    SetRewardedButtonState(RewardedOfferState::Loaded);
}

// Shows one icon, hides the other and places the shown icon and the text around the button's
// centre line. With an icon 40 wide and a text 100 wide, the text's x becomes 40 / 2 + 2 = 22 and
// the icon's x becomes -50 - 4 = -54; both keep their y. Without a price button only the icons'
// visibility changes.
void HorizontalOfferView::SetRewardedHorizontalAlignment(Platform::Engine::Image* active, Platform::Engine::Image* inactive) {
    if (active != nullptr) active->GetGameObject().SetActive(true);
    if (inactive != nullptr) inactive->GetGameObject().SetActive(false);
    if (priceButton == nullptr) return;
    Platform::Engine::RectTransform* activeRect = IconRectOf(active);
    Platform::Engine::Text* text = priceButton->buttonText;
    if (Platform::Engine::RectTransform* textRect = IconRectOf(text); textRect != nullptr && activeRect != nullptr) {
        textRect->SetAnchoredPosition({activeRect->SizeDelta().x * 0.5f + ICON_TEXT_GAP, textRect->AnchoredPosition().y});
    }
    // The preferred width follows the current text, so a text changed later needs another call to
    // place the icon again.
    if (activeRect != nullptr && text != nullptr) {
        activeRect->SetAnchoredPosition({-(text->PreferredWidth() * 0.5f) - ICON_EDGE_GAP, activeRect->AnchoredPosition().y});
    }
    priceButton->iconImage = active;
}

void HorizontalOfferView::StopFollowingLoads() {
    // The flag makes repeated calls harmless: disabling and then destroying the card removes the
    // listener once.
    if (!_following) return;
    _following = false;
    AdCallbacks::RemovePersistentRewardedAdLoadListener(TANDREL_LISTENER(this, &HorizontalOfferView::OnRewardedAdLoaded));
}

void HorizontalOfferView::OnDisable() { StopFollowingLoads(); }

void HorizontalOfferView::OnDestroy() {
    // The endless tween has to be stopped explicitly, as it never completes by itself.
    _loadingTween.Kill();
    StopFollowingLoads();
}

void HorizontalOfferView::RemapReferences(const Platform::Engine::CloneMap& map) {
    // The base remaps its own references first; each image pointer added by this class needs its
    // own line here, or a clone would keep pointing at the source's image.
    BaseOfferView::RemapReferences(map);
    map.Remap(loadingIcon);
    map.Remap(adsIcon);
    map.Remap(noAdsHaloImage);
    map.Remap(noAdsBackgroundImage);
}

}  // namespace Game
