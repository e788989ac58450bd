#include "game/ui/popups/SetStartAnimationView.h"

#include <utility>

#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/popups/SetStartAnimationModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::GameObject;
using Platform::Engine::Graphic;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;

void SetStartAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Platform::Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// The graphic fades from 0 to the alpha it has now.
Platform::Tween::Tweener SetStartFadeIn(Graphic* graphic, float duration) {
    const ObjectRef<Graphic> target(graphic);
    const float alpha = graphic != nullptr ? graphic->GetColor().a : 0.0f;
    SetStartAlpha(graphic, 0);
    return Platform::Tween::Value<float>(0, alpha, duration, [target](const float& a) { SetStartAlpha(target.Get(), a); });
}

SetStartAnimationView& MakeSetStartTemplate() {
    using namespace TemplateLayout;
    GameObject& root = GameObject::CreateTemplate("SetStartAnimationView");
    Stretch(root.AddComponent<RectTransform>());
    auto& view = root.AddComponent<SetStartAnimationView>();
    GameObject& panel = TemplateChild(root, "Panel");
    view.panel = &Stretch(panel.AddComponent<RectTransform>());
    view.animatedBgRect = view.panel;
    view.canvasGroup = &panel.AddComponent<CanvasGroup>();

    // The whole screen takes the tap that skips.
    auto& skip = AddImage(panel, "SkipButton", {0, 0}, {1, 1}, {0, 0, 0, 0});
    skip.SetRaycastTarget(true);
    view.skipButton = &skip.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();

    view.bottomShadow = &AddImage(panel, "BottomShadow", {0, 0}, {1, 0.2f}, {0, 0, 0, 0.8f});
    // The logo's mark: a short rule above the location name.
    view.logoImage = &AddImage(panel, "Logo", {0.4f, 0.675f}, {0.6f, 0.68f}, {1, 1, 1, 1});
    view.locationText = &AddText(panel, "Location", {0.05f, 0.56f}, {0.95f, 0.66f}, "", 34);
    // A long name takes a smaller size rather than losing a line.
    view.locationText->SetResizeTextForBestFit(true);
    view.locationText->SetResizeTextMinSize(18);
    view.locationText->SetResizeTextMaxSize(34);
    view.descriptionText = &AddText(panel, "Description", {0.08f, 0.46f}, {0.92f, 0.55f}, "", 18);
    view.tapToSkipText = &AddText(panel, "TapToSkip", {0.1f, 0.08f}, {0.9f, 0.12f}, "", 14);
    return view;
}

}  // namespace

const SetStartAnimationView& SetStartAnimationView::Template() {
    static ObjectRef<SetStartAnimationView> made;
    if (made == nullptr) made = &MakeSetStartTemplate();
    return *made.Get();
}

void SetStartAnimationView::Initialize(const SetStartAnimationModel& model) {
    _onAnimationComplete = model.OnAnimationComplete;
    _ended = false;
    if (locationText != nullptr) {
        locationText->SetText(model.Location);
        locationText->SetColor(model.locationTextColor);
    }
    if (descriptionText != nullptr) {
        descriptionText->SetText(model.Description);
        descriptionText->SetColor(model.descriptionTextColor);
    }
    if (tapToSkipText != nullptr) {
        tapToSkipText->SetText(Lanmere::Corvane::Tools::Localization::GetText(TAP_TO_SKIP_KEY));
        tapToSkipText->SetColor(model.tapToSkipTextColor);
    }
    if (bottomShadow != nullptr) bottomShadow->SetColor(model.bottomShadowColor);
    if (logoImage != nullptr) {
        logoImage->SetColor(model.logoColor);
        logoImage->GetGameObject().SetActive(model.IsFirstSet);
    }
    if (skipButton != nullptr) {
        skipButton->SetInteractable(false);
        skipButton->ButtonClickEvent += TANDREL_LISTENER(this, &SetStartAnimationView::SkipAnimation);
    }
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(0);
}

void SetStartAnimationView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    ISetStartAnimationView::AnimatePopupOpening(existingPanelFadeOutDuration);
    const ObjectRef<CanvasGroup> group(canvasGroup);
    const ObjectRef<SetStartAnimationView> self(this);
    _sequence = Platform::Tween::NewSequence();
    _sequence.Append(Platform::Tween::Value<float>(0, 1, FADE_IN_DURATION, [group](const float& a) {
        if (group) group->SetAlpha(a);
    }));
    if (RectTransform* rect = locationText != nullptr ? locationText->GetRectTransform() : nullptr) {
        const ObjectRef<RectTransform> location(rect);
        const float y = rect->AnchoredPosition().y;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y - LOCATION_RISE});
        _sequence.Insert(0, Platform::Tween::Value<float>(y - LOCATION_RISE, y, LOCATION_RISE_DURATION,
                                                          [location](const float& at) {
                                                              if (location) {
                                                                  location->SetAnchoredPosition(
                                                                      {location->AnchoredPosition().x, at});
                                                              }
                                                          })
                                   .SetEase(Platform::Tween::Ease::OutCubic));
    }
    _sequence.Insert(DESCRIPTION_FADE_AT, SetStartFadeIn(descriptionText, FADE_IN_DURATION));
    _sequence.Insert(TAP_TO_SKIP_AT, SetStartFadeIn(tapToSkipText, FADE_IN_DURATION));
    _sequence.InsertCallback(FADE_IN_DURATION, [self] {
        if (self && self->skipButton != nullptr) self->skipButton->SetInteractable(true);
    });
    _sequence.InsertCallback(ANIMATION_DURATION, [self] {
        if (self) self->EndAnimation();
    });
}

void SetStartAnimationView::AnimatePopupClosing(Action onComplete) {
    const ObjectRef<CanvasGroup> group(canvasGroup);
    const float from = canvasGroup != nullptr ? canvasGroup->Alpha() : 1.0f;
    const float duration = GetAnimationPresets().OutPopupAnimationPreset.duration;
    _closing = Platform::Tween::NewSequence();
    _closing.Append(Platform::Tween::Value<float>(from, 0, duration, [group](const float& a) {
        if (group) group->SetAlpha(a);
    }));
    _closing.AppendCallback([onComplete = std::move(onComplete)] { Lanmere::Tandrel::Tools::SafeInvoke(onComplete); });
}

void SetStartAnimationView::SkipAnimation() {
    if (_ended) return;
    _sequence.Kill();
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(1);
    EndAnimation();
}

void SetStartAnimationView::EndAnimation() {
    if (_ended) return;
    _ended = true;
    if (skipButton != nullptr) skipButton->SetInteractable(false);
    if (auto done = std::exchange(_onAnimationComplete, {})) done();
}

void SetStartAnimationView::OnDestroy() {
    _sequence.Kill();
    _closing.Kill();
    ISetStartAnimationView::OnDestroy();
}

void SetStartAnimationView::RemapReferences(const Platform::Engine::CloneMap& map) {
    ISetStartAnimationView::RemapReferences(map);
    map.Remap(canvasGroup);
    map.Remap(locationText);
    map.Remap(descriptionText);
    map.Remap(tapToSkipText);
    map.Remap(logoImage);
    map.Remap(bottomShadow);
    map.Remap(skipButton);
}

}  // namespace Game
