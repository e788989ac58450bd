/*
 * Switches the rewarded pill between its spinning and its ready look, and tints both icons like
 * the label. Either state kills the running spin first, so repeated calls never stack tweens.
 * SetColors paints the fill at its own alpha and keeps that alpha for Loaded; called during
 * Loading it also undoes the dimming, so the colours belong before the state.
 */
#include "game/ui/buttons/RewardedButtonView.h"

#include <stdexcept>

#include "game/ui/buttons/TextButtonColorData.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::RectTransform;

namespace {

RectTransform* RectOf(Platform::Engine::Component* component) {
    return component != nullptr ? component->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void RewardedButtonView::SetRewardedButtonState(RewardedOfferState state) {
    switch (state) {
    case RewardedOfferState::Loading: {
        // The 1.0 has no effect here, because a disabled pill takes _disabledAlpha.
        SetButtonVisualState(false, 1.0f);
        _loadingImageTween.Kill();
        RectTransform* icon = RectOf(loadingIconImage);
        if (icon == nullptr) return;
        // The endless tween can outlive the icon, so each tick goes through this reference and
        // does nothing once it is empty.
        const Platform::Engine::ObjectRef<RectTransform> ref(icon);
        // 0 and -360 degrees are the same orientation, so with linear easing the loop restarts
        // without a visible jump.
        _loadingImageTween = Platform::Tween::Value<float>(0.0f, -360.0f, SPIN_SECONDS, [ref](const float& angle) {
                                 if (ref) ref.Get()->SetLocalRotationZ(angle);
                             })
                                 .SetEase(Platform::Tween::Ease::Linear)
                                 .SetLoops(-1);
        return;
    }
    case RewardedOfferState::Loaded: {
        _loadingImageTween.Kill();
        if (adsIconImage != nullptr) adsIconImage->GetGameObject().SetActive(true);
        if (loadingIconImage != nullptr) loadingIconImage->GetGameObject().SetActive(false);
        RectTransform* icon = RectOf(adsIconImage);
        RectTransform* label = RectOf(buttonText);
        if (icon != nullptr && label != nullptr) {
            // With an icon 20 wide and a label text 60 wide, the label moves to 12 and the icon to
            // -32. Around centred pivots the pair then spans -42 to 42, so it stays centred with a
            // gap of 4.
            label->SetAnchoredPosition({icon->GetRect().width / 2 + ICON_GAP, label->AnchoredPosition().y});
            icon->SetAnchoredPosition({-(LabelPreferredWidth() / 2) - ICON_GAP, icon->AnchoredPosition().y});
        }
        iconImage = adsIconImage;
        SetButtonVisualState(true, _enabledAlpha);
        return;
    }
    }
    // Both cases return, so only a value cast from outside the enumeration gets here.
    throw std::out_of_range("state");
}

void RewardedButtonView::SetColors(const TextButtonColorData& colors) {
    RoundedButtonView::SetColors(colors);
    _enabledAlpha = colors.BackgroundColor.a;
    if (loadingIconImage != nullptr) loadingIconImage->SetColor(colors.TextColor);
    if (adsIconImage != nullptr) adsIconImage->SetColor(colors.TextColor);
}

void RewardedButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    RoundedButtonView::RemapReferences(map);
    map.Remap(loadingIconImage);
    map.Remap(adsIconImage);
}

}  // namespace Game
