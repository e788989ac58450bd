/*
 * Builds the full-screen set-start view and runs its title animation, its skip button and its
 * closing fade. Initialize has to come before AnimatePopupOpening, because it stores the end
 * callback and the skip delay that the opening uses. The title animation running out and a tap on
 * the skip button both lead to EndAnimation, which disables the button and calls the model's
 * callback once. Closing is a separate fade with its own completion, and OnDestroy stops whatever
 * is still running.
 */
#include "game/ui/popups/SetStartAnimationView.h"

#include <utility>

#include "framework/injection/Injector.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "framework/ui/Button.h"
#include "game/animations/NewSetAnimation.h"
#include "game/animations/NewSetAnimationModel.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/SoundManager.h"
#include "game/telemetry/AnalyticsEventDispatcher.h"
#include "game/ui/layout/TemplateIcons.h"
#include "game/ui/layout/TemplateLayout.h"
#include "game/ui/popups/AnimationPresetsModel.h"
#include "game/ui/popups/SetStartAnimationModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MemoTemplate.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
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
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;

// Each part is stored in the view's field as it is created. A part added here also needs a line in
// RemapReferences if the view holds a pointer to it.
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
    // The image has alpha 0 and shows nothing; it is there to be hit by taps, so it has to be a
    // raycast target.
    skip.SetRaycastTarget(true);
    view.skipButton = &skip.GetGameObject().AddComponent<Lanmere::Tandrel::View::Button>();

    view.bottomShadow = &AddImage(panel, "BottomShadow", {0, 0}, {1, 0.2f}, {0, 0, 0, 0.8f});
    // The game's logo above the location name (shown on the first set), at the picture's proportions.
    view.logoImage = &AddImage(panel, "Logo", {0.3f, 0.68f}, {0.7f, 0.78f}, {1, 1, 1, 1});
    view.logoImage->SetSprite(TemplateIcons::Icon("logo"));
    view.logoImage->SetPreserveAspect(true);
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
    return Platform::Engine::MemoTemplate<&MakeSetStartTemplate>();
}

void SetStartAnimationView::Inject(Lanmere::Tandrel::Injector& in) {
    in(_eventDispatcher, false);
    in(_soundManager, false);
    in(_playerInventory, false);
    ISetStartAnimationView::Inject(in);
}

void SetStartAnimationView::Initialize(const SetStartAnimationModel& model) {
    _onAnimationComplete = model.OnAnimationComplete;
    _ended = false;
    _isFirstSet = model.IsFirstSet;
    _isAlternativeSlogan = model.IsAlternativeSlogan;
    // The first set has its own delay before a tap may skip; SetTapToSkipRoutine reads the value
    // when the opening starts.
    tapToSkipTime = model.IsFirstSet ? FIRST_SET_TAP_TO_SKIP_DELAY : TAP_TO_SKIP_DELAY;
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
        // The button starts disabled, so taps made before the delay has passed do nothing.
        skipButton->SetInteractable(false);
        skipButton->ButtonClickEvent += TANDREL_LISTENER(this, &SetStartAnimationView::InterruptAnimation);
    }
    // The view starts invisible; the canvas group is handed to the title animation through its
    // model.
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(0);
    ApplySloganFontSettings(model.IsAlternativeSlogan);
}

// A missing font asset leaves the current font in place, but the size is still set, so the two
// slogan styles can differ by size alone.
void SetStartAnimationView::ApplySloganFontSettings(bool isAlternative) {
    if (descriptionText == nullptr) return;
    const std::shared_ptr<Platform::Engine::Font>& font = isAlternative ? alternativeFontAsset : defaultFontAsset;
    if (font != nullptr) descriptionText->SetFont(font);
    descriptionText->SetFontSize(isAlternative ? alternativeFontSize : defaultFontSize);
}

void SetStartAnimationView::AnimatePopupOpening(float existingPanelFadeOutDuration) {
    ISetStartAnimationView::AnimatePopupOpening(existingPanelFadeOutDuration);
    // The completion holds an ObjectRef instead of this, so it does nothing if the view is gone by
    // the time the animation ends.
    const ObjectRef<SetStartAnimationView> self(this);
    Animate([self] {
        if (self) self->EndAnimation();
    });
    // The skip delay runs alongside the animation and counts from the opening, not from
    // Initialize.
    StartRoutine(SetTapToSkipRoutine());
}

// Missing parts are passed on as null, together with their rect transforms, and without an
// animation config the ease preset keeps its default. The model copies pointers and flags at this
// moment, so Initialize must already have set _isFirstSet and _isAlternativeSlogan.
NewSetAnimationModel SetStartAnimationView::SetNewSetAnimationModel() const {
    NewSetAnimationModel model;
    model.title = locationText;
    model.subtitle = descriptionText;
    model.titleRt = locationText != nullptr ? locationText->GetRectTransform() : nullptr;
    model.subtitleRt = descriptionText != nullptr ? descriptionText->GetRectTransform() : nullptr;
    model.logoRt = logoImage != nullptr ? logoImage->GetRectTransform() : nullptr;
    model.logoImage = logoImage;
    model.bottomShadow = bottomShadow;
    if (animationConfig != nullptr) model.textEasePreset = animationConfig->emphasizedAppearAnimation;
    model.tapText = tapToSkipText;
    model.canvasGroup = canvasGroup;
    model.isFirstSet = _isFirstSet;
    model.isAlternativeSlogan = _isAlternativeSlogan;
    // The callback captures the sound manager and not the view, so it does not depend on the
    // view's lifetime. Without a manager it stays empty.
    if (SoundManager* sound = _soundManager) model.logoSound = [sound] { sound->PlayLogoAppear(); };
    model.sortData.SortingLayerName = "PopupOverlay";
    model.sortData.SortingOrder = 1;
    return model;
}

// The sequence is kept in _currentAnimation so that a tap can complete it early and OnDestroy can
// stop it.
void SetStartAnimationView::Animate(std::function<void()> onAnimationComplete) {
    _currentAnimation = NewSetAnimation::AnimateNewSetTitleAnimation(SetNewSetAnimationModel());
    _currentAnimation.OnComplete(std::move(onAnimationComplete));
}

Platform::Engine::Routine SetStartAnimationView::SetTapToSkipRoutine() {
    co_await Platform::Engine::WaitSeconds{tapToSkipTime};
    // The animation may end before the delay does. EndAnimation has then already disabled the
    // button, and without the _ended check this line would turn it on again.
    if (skipButton != nullptr && !_ended) skipButton->SetInteractable(true);
}

// The fade starts from the current alpha, so closing a view that stands at 0.4 runs from 0.4 to 0
// without a jump to full. onComplete is appended after the fade and is called even without a
// canvas group; the sequence then just lasts for the preset's duration.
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

void SetStartAnimationView::InterruptAnimation() {
    if (_ended) return;
    // The title jumps to its end, whose completion ends the animation.
    if (_currentAnimation.IsActive()) {
        _currentAnimation.Kill(true);
    } else {
        EndAnimation();
    }
    // The skip is reported after EndAnimation, and with it the model's callback, has run. Members
    // are still read here, so that callback must not destroy the view immediately.
    if (_eventDispatcher != nullptr) {
        _eventDispatcher->TapToSkipEvent(_playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0);
    }
}

// _ended is set before the callback runs, so a call made from inside it returns at once. Taking
// the callback out of the field first leaves the field empty and keeps the function alive in a
// local while it runs.
void SetStartAnimationView::EndAnimation() {
    if (_ended) return;
    _ended = true;
    if (skipButton != nullptr) skipButton->SetInteractable(false);
    if (auto done = std::exchange(_onAnimationComplete, {})) done();
}

// Kill without true stops the sequences without completing them, unlike in InterruptAnimation: a
// destroyed view neither starts the level nor reports its closing as done.
void SetStartAnimationView::OnDestroy() {
    _currentAnimation.Kill();
    _closing.Kill();
    ISetStartAnimationView::OnDestroy();
}

// A copied view still points at the template's parts until they are remapped; otherwise Initialize
// would write its texts and colours into the template. The font assets are shared between copies
// and need no remapping.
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
