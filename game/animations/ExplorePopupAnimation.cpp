/*
 * Makes the tweens and sequences that fade, recolour and shake the parts of the explore popup and
 * its portals. Each animation method first adds its name to calls_; those that fade then build on
 * the small fade helpers, which read the current value through a getter and write each step back.
 * The helpers hold ObjectRef or weak_ptr handles, so a tween whose target is gone does nothing,
 * yet still takes its time on the sequence. Some methods only hold time, with or without a
 * callback, and a few change a value at once with no tween.
 */
#include "game/animations/ExplorePopupAnimation.h"

#include <utility>

#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
namespace Tween = Platform::Tween;

constexpr float OPENING_SECONDS = 1.4f;
constexpr float ELEMENTS_FADE_IN_DELAY = 0.5f;
constexpr float ELEMENTS_FADE_IN_SECONDS = 0.75f;
constexpr float NAVIGATION_FADE_OUT_DELAY = 4;
constexpr float NAVIGATION_FADE_OUT_SECONDS = 0.5f;
constexpr float ELEMENTS_FADE_OUT_SECONDS = 0.2f;
constexpr float PORTAL_OPENING_SECONDS = 1;
// Hiding the panel is padded up to this length, and the portal opening is padded from it. Both
// intervals are differences, so it must stay between ELEMENTS_FADE_OUT_SECONDS and
// PORTAL_OPENING_SECONDS to keep them from going negative.
constexpr float PANEL_SECONDS = 0.5f;

// A wait and then a callback, for animations that have a length but move nothing. An empty
// callback adds no step, so passing nullptr gives the bare wait.
Tween::Sequence CallbackAfter(float seconds, std::function<void()> callback) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(seconds);
    if (callback) sequence.AppendCallback(std::move(callback));
    return sequence;
}

// Tweens the whole colour, alpha included, whereas FadeImage touches alpha alone. The image may go
// while the tween runs, so both lambdas test the reference; the getter must still return something
// and falls back to a default colour.
Tween::Tweener ImageColor(Image* image, Color color, float duration) {
    const ObjectRef<Image> ref(image);
    return Tween::To<Color>([ref] { return ref ? ref.Get()->GetColor() : Color{}; },
                            [ref](const Color& value) {
                                if (ref) ref.Get()->SetColor(value);
                            },
                            color, duration);
}

// SetRelative makes `by` an offset from the x where the tween starts, not a target, so shakes
// chained one after another add up. y is read again at each step, which keeps a vertical move made
// in the meantime.
Tween::Tweener ShakeX(const ObjectRef<RectTransform>& rect, float by, float duration) {
    return Tween::To<float>([rect] { return rect ? rect.Get()->AnchoredPosition().x : 0.0f; },
                            [rect](const float& x) {
                                if (rect) rect.Get()->SetAnchoredPosition({x, rect.Get()->AnchoredPosition().y});
                            },
                            by, duration)
        .SetRelative(true)
        .SetEase(Tween::Ease::InOutSine);
}

}  // namespace

// A null group is accepted: the getter gives 0 and the setter does nothing, but the duration still
// counts. The sequences below rely on this when they pass the model's groups unchecked and still
// run their callbacks on time.
Tween::Tweener ExplorePopupAnimation::FadeGroup(CanvasGroup* group, float alpha, float duration) {
    const ObjectRef<CanvasGroup> ref(group);
    return Tween::To<float>([ref] { return ref ? ref.Get()->Alpha() : 0.0f; },
                            [ref](const float& value) {
                                if (ref) ref.Get()->SetAlpha(value);
                            },
                            alpha, duration);
}

Tween::Tweener ExplorePopupAnimation::FadeImage(Image* image, float alpha, float duration) {
    const ObjectRef<Image> ref(image);
    return Tween::To<float>([ref] { return ref ? ref.Get()->GetColor().a : 0.0f; },
                            [ref](const float& value) {
                                // The colour is read afresh at each step, so red, green and blue
                                // changed by something else during the fade are kept.
                                if (ref) ref.Get()->SetColor(ColorHelper::SetAlpha01(ref.Get()->GetColor(), value));
                            },
                            alpha, duration);
}

// `from`, when given, is written during the call and not when the tween begins, so in a sequence
// with a wait ahead of it the portal would jump to that value straight away. Without it the fade
// starts from the current value. The weak handle keeps the tween from holding the material alive.
Tween::Tweener ExplorePopupAnimation::FadePortal(const std::shared_ptr<Platform::Engine::Material>& material, float alpha, float duration,
                                                 std::optional<float> from) {
    static constexpr const char* PORTAL_ALPHA = "_portalAlpha";
    const std::weak_ptr<Platform::Engine::Material> weak = material;
    if (from && material != nullptr) material->SetFloat(PORTAL_ALPHA, *from);
    return Tween::To<float>([weak] {
                                const auto live = weak.lock();
                                // A material that lacks the property reads as 0, just like one
                                // that is gone.
                                return live != nullptr && live->HasFloat(PORTAL_ALPHA) ? live->GetFloat(PORTAL_ALPHA) : 0.0f;
                            },
                            [weak](const float& value) {
                                if (auto live = weak.lock()) live->SetFloat(PORTAL_ALPHA, value);
                            },
                            alpha, duration);
}

// Follows FadePortal, but works on the alpha of the material's main colour and has no start value
// to set.
Tween::Tweener ExplorePopupAnimation::FadeParticles(const std::shared_ptr<Platform::Engine::Material>& material, float alpha, float duration) {
    const std::weak_ptr<Platform::Engine::Material> weak = material;
    return Tween::To<float>([weak] {
                                const auto live = weak.lock();
                                return live != nullptr ? live->MainColor().a : 0.0f;
                            },
                            [weak](const float& value) {
                                if (auto live = weak.lock()) live->SetMainColor(ColorHelper::SetAlpha01(live->MainColor(), value));
                            },
                            alpha, duration);
}

// Nothing in the model is moved: this holds 1.4 s and then runs both callbacks in one step,
// onInteractable first. Either may be empty, and each is tested inside the lambda because the
// lambda handed to CallbackAfter is itself never empty.
Tween::Sequence ExplorePopupAnimation::AnimateExplorePopupOpening(const ExplorePopupAnimationModel& /*model*/,
                                                                  Callback onComplete, Callback onInteractable) {
    calls_.emplace_back("AnimateExplorePopupOpening");
    return CallbackAfter(OPENING_SECONDS, [onComplete = std::move(onComplete), onInteractable = std::move(onInteractable)] {
        if (onInteractable) onInteractable();
        if (onComplete) onComplete();
    });
}

// With setStartValues the buttons go clear now, before the 0.5 s wait, so they do not show during
// it; otherwise they fade from their current alpha. The targets are the model's alphas rather than
// 1, so a button with a target of 0.5 ends at 0.5. `interactable` runs at 1.25 s, once the fade is
// over.
Tween::Sequence ExplorePopupAnimation::AnimateElementsFadeIn(const ExplorePopupAnimationModel& data, Callback interactable,
                                                             bool setStartValues) {
    calls_.emplace_back("AnimateElementsFadeIn");
    if (setStartValues) {
        if (data.goFirstButton != nullptr) data.goFirstButton->SetAlpha(0);
        if (data.goLastButton != nullptr) data.goLastButton->SetAlpha(0);
    }
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(ELEMENTS_FADE_IN_DELAY);
    sequence.Append(FadeGroup(data.goFirstButton, data.goFirstButtonAlpha, ELEMENTS_FADE_IN_SECONDS));
    // Join starts this together with the tween appended just before it, so both buttons fade
    // between 0.5 s and 1.25 s. An Append here would run them one after the other.
    sequence.Join(FadeGroup(data.goLastButton, data.goLastButtonAlpha, ELEMENTS_FADE_IN_SECONDS));
    if (interactable) sequence.AppendCallback(std::move(interactable));
    return sequence;
}

// The buttons stay as they are for 4 s and then fade, with onComplete at 4.5 s. The wait belongs
// to the returned sequence, so keeping the buttons longer means stopping that sequence and
// building a new one.
Tween::Sequence ExplorePopupAnimation::AnimateNavigationButtonsTimedFadeOut(const ExplorePopupAnimationModel& data,
                                                                            Callback onComplete) {
    calls_.emplace_back("AnimateNavigationButtonsTimedFadeOut");
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(NAVIGATION_FADE_OUT_DELAY);
    sequence.Append(FadeGroup(data.goFirstButton, 0, NAVIGATION_FADE_OUT_SECONDS));
    sequence.Join(FadeGroup(data.goLastButton, 0, NAVIGATION_FADE_OUT_SECONDS));
    if (onComplete) sequence.AppendCallback(std::move(onComplete));
    return sequence;
}

// The first and last buttons fade in both cases, the header only when `favourites` is false.
// AnimateExplorePopupSerenityOpening fades the header in again, so the two methods must cover the
// same header parts or one of them would stay hidden.
Tween::Sequence ExplorePopupAnimation::AnimateElementsFadeOut(const ExplorePopupAnimationModel& data, bool favourites) {
    calls_.emplace_back(favourites ? "AnimateElementsFadeOut(favourites)" : "AnimateElementsFadeOut");
    Tween::Sequence sequence = Tween::NewSequence();
    // Joined to an empty sequence, this starts at 0 and the later joins start with it, so the
    // whole takes 0.2 s however many parts take part.
    sequence.Join(FadeGroup(data.goFirstButton, 0, ELEMENTS_FADE_OUT_SECONDS));
    sequence.Join(FadeGroup(data.goLastButton, 0, ELEMENTS_FADE_OUT_SECONDS));
    if (!favourites) {
        // Leaving the gallery for a portal: the header (back and both tabs) goes with it, so that
        // nothing of the gallery stands over the calm view.
        for (CanvasGroup* header : {data.backButton, data.showAllButton, data.showFavoritesButton}) {
            sequence.Join(FadeGroup(header, 0, ELEMENTS_FADE_OUT_SECONDS));
        }
        if (data.tabHighlight != nullptr) sequence.Join(FadeImage(data.tabHighlight, 0, ELEMENTS_FADE_OUT_SECONDS));
    }
    return sequence;
}

// A bare wait of 0.5 s, as long as the panel's transition; the model is not used.
Tween::Sequence ExplorePopupAnimation::AnimateNoFavoritesElementsFadeIn(const ExplorePopupAnimationModel& /*data*/) {
    calls_.emplace_back("AnimateNoFavoritesElementsFadeIn");
    return CallbackAfter(PANEL_SECONDS, nullptr);
}

// Only the panel fades, from its current alpha; the body, the footer and the rect are accepted but
// left alone.
Tween::Sequence ExplorePopupAnimation::AnimateNoFavoritesPanelTransition(CanvasGroup* /*body*/, CanvasGroup* panel,
                                                                         CanvasGroup* /*footer*/, RectTransform* /*panelRect*/,
                                                                         Callback onComplete) {
    calls_.emplace_back("AnimateNoFavoritesPanelTransition");
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(FadeGroup(panel, 1, PANEL_SECONDS));
    if (onComplete) sequence.AppendCallback(std::move(onComplete));
    return sequence;
}

Tween::Sequence ExplorePopupAnimation::AnimateNoFavoritesPanelHide(CanvasGroup* /*body*/, CanvasGroup* panel,
                                                                   RectTransform* /*panelRect*/, Callback onComplete) {
    calls_.emplace_back("AnimateNoFavoritesPanelHide");
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(FadeGroup(panel, 0, ELEMENTS_FADE_OUT_SECONDS));
    // Pads the 0.2 s fade with 0.3 s, so onComplete runs at 0.5 s, just as it does when the panel
    // is shown.
    sequence.AppendInterval(PANEL_SECONDS - ELEMENTS_FADE_OUT_SECONDS);
    if (onComplete) sequence.AppendCallback(std::move(onComplete));
    return sequence;
}

Tween::Sequence ExplorePopupAnimation::AnimateExploreTransitionOpening(const ExplorePopupAnimationModel& /*model*/,
                                                                       bool /*locked*/) {
    calls_.emplace_back("AnimateExploreTransitionOpening");
    // The same wait for locked and unlocked, with no callback; a caller that needs the end must
    // follow the sequence.
    return CallbackAfter(0.35f, nullptr);
}

// Neither group gets a start value, so a caller that wants the full fade must clear both first.
Tween::Sequence ExplorePopupAnimation::AnimatePanelFadeIn(CanvasGroup* own, CanvasGroup* panel, float duration) {
    calls_.emplace_back("AnimatePanelFadeIn");
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Join(FadeGroup(own, 1, duration));
    sequence.Join(FadeGroup(panel, 1, duration));
    return sequence;
}

// Starts from the current alpha, so calling it partway through a fade out carries on from there
// without a jump, provided the other tween has been stopped. The tweener itself is returned, so
// the caller can still set an ease or a delay on it.
Tween::Tweener ExplorePopupAnimation::AnimateBodyFadeIn(CanvasGroup* body, float duration) {
    calls_.emplace_back("AnimateBodyFadeIn");
    return FadeGroup(body, 1, duration);
}

Tween::Tweener ExplorePopupAnimation::AnimateBodyFadeOut(CanvasGroup* body, float duration) {
    calls_.emplace_back("AnimateBodyFadeOut");
    return FadeGroup(body, 0, duration);
}

// portalOpeningCallback runs inside this call, before the footer starts to fade. The footer takes
// 0.5 s and an interval fills the other 0.5 s, so onFinished runs at 1 s.
Tween::Sequence ExplorePopupAnimation::AnimateSerenityPortalOpening(const ExplorePopupAnimationModel& model,
                                                                    Callback onFinished) {
    calls_.emplace_back("AnimateSerenityPortalOpening");
    if (model.portalOpeningCallback) model.portalOpeningCallback();
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Join(FadeGroup(model.footerCanvasGroup, 0, PANEL_SECONDS));
    sequence.AppendInterval(PORTAL_OPENING_SECONDS - PANEL_SECONDS);
    if (onFinished) sequence.AppendCallback(std::move(onFinished));
    return sequence;
}

// Brings back what leaving for a portal faded out: the footer from AnimateSerenityPortalOpening,
// the header and the tab highlight from AnimateElementsFadeOut. The highlight returns to its
// stored alpha, not to 1. The first and last buttons are not restored here; AnimateElementsFadeIn
// does that.
Tween::Sequence ExplorePopupAnimation::AnimateExplorePopupSerenityOpening(const ExplorePopupAnimationModel& model,
                                                                          Callback onComplete) {
    calls_.emplace_back("AnimateExplorePopupSerenityOpening");
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Join(FadeGroup(model.footerCanvasGroup, 1, PANEL_SECONDS));
    for (CanvasGroup* header : {model.backButton, model.showAllButton, model.showFavoritesButton}) {
        sequence.Join(FadeGroup(header, 1, PANEL_SECONDS));
    }
    if (model.tabHighlight != nullptr) sequence.Join(FadeImage(model.tabHighlight, model.tabHighlightAlpha, PANEL_SECONDS));
    if (onComplete) sequence.AppendCallback(std::move(onComplete));
    return sequence;
}

// Waits, then fades for 1 s: it ends at 2.25 s while the popup is opening and at 1.25 s otherwise.
// A locked portal gets the full glow with its particles and portal material, an unlocked one a
// glow of 0.68.
Tween::Sequence ExplorePopupAnimation::AnimateInitiallySelectedPortal(const ExplorePortalAnimationParts& portal, bool opening,
                                                                      bool locked) {
    calls_.emplace_back("AnimateInitiallySelectedPortal");
    Tween::Sequence sequence = Tween::NewSequence();
    // Cleared before the wait, so the locked portal's material does not show during it and the
    // fade below, which is given no start value, rises from 0.
    if (locked && portal.portalMaterial != nullptr) portal.portalMaterial->SetFloat("_portalAlpha", 0);
    sequence.AppendInterval(opening ? 1.25f : 0.25f);
    if (locked) {
        sequence.Append(FadeImage(portal.innerGlowImage, 1, 1));
        sequence.Join(FadeImage(portal.borderImage, 1, 1));
        sequence.Join(FadeParticles(portal.particleMaterial, LOCKED_PARTICLE_ALPHA, 1));
        sequence.Join(FadePortal(portal.portalMaterial, LOCKED_PORTAL_ALPHA, 1));
    } else {
        sequence.Append(FadeImage(portal.innerGlowImage, 0.68f, 1));
        sequence.Join(FadeImage(portal.borderImage, 1, 1));
        // The background is faded only outside the opening; during it, bgImage keeps the alpha it
        // has.
        if (!opening) sequence.Join(FadeImage(portal.bgImage, 1, 1));
    }
    return sequence;
}

// The fade takes 1.25 s after the wait, so it ends at 1.5 s in a transition and at 2.25 s
// otherwise. A locked portal keeps a faint border of 0.33 and its background is not touched. An
// unlocked one gets full border and background, with the glow at 0.25, the level
// AnimateDeselectedPortal also returns to.
Tween::Sequence ExplorePopupAnimation::AnimateInitialPortalFadeIn(const ExplorePortalAnimationParts& portal, bool locked,
                                                                  bool transition) {
    calls_.emplace_back("AnimateInitialPortalFadeIn");
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(transition ? 0.25f : 1);
    if (locked) {
        sequence.Append(FadeImage(portal.borderImage, 0.33f, 1.25f).SetEase(Tween::Ease::Linear));
        sequence.Join(FadeImage(portal.innerGlowImage, 0.68f, 1.25f).SetEase(Tween::Ease::Linear));
    } else {
        sequence.Append(FadeImage(portal.bgImage, 1, 1.25f).SetEase(Tween::Ease::Linear));
        sequence.Join(FadeImage(portal.borderImage, 1, 1.25f).SetEase(Tween::Ease::Linear));
        sequence.Join(FadeImage(portal.innerGlowImage, 0.25f, 1.25f).SetEase(Tween::Ease::Linear));
    }
    return sequence;
}

// Has no wait, unlike the initially selected portal, but fades to the same glow levels: 1 when
// locked, 0.68 when not. The border and background are left as they are.
Tween::Sequence ExplorePopupAnimation::AnimateSelectedPortal(const ExplorePortalAnimationParts& portal, bool locked) {
    calls_.emplace_back("AnimateSelectedPortal");
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Join(FadeImage(portal.innerGlowImage, locked ? 1.0f : 0.68f, 0.5f));
    if (locked) {
        sequence.Join(FadeParticles(portal.particleMaterial, LOCKED_PARTICLE_ALPHA, 0.5f));
        // The start value of 0 clears the portal at once, so selecting it again partway through
        // its fade out begins from nothing rather than from the leftover alpha.
        sequence.Join(FadePortal(portal.portalMaterial, LOCKED_PORTAL_ALPHA, 0.5f, 0.0f));
    }
    return sequence;
}

// Takes no locked flag: the portal and particle alphas go to 0 for both kinds, while the border
// and background are left alone. The portal is clear at 0.15 s, ahead of the glow and particles,
// which set the length of 0.25 s.
Tween::Sequence ExplorePopupAnimation::AnimateDeselectedPortal(const ExplorePortalAnimationParts& portal) {
    calls_.emplace_back("AnimateDeselectedPortal");
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Join(FadeImage(portal.innerGlowImage, 0.25f, 0.25f));
    sequence.Join(FadePortal(portal.portalMaterial, 0, 0.15f));
    sequence.Join(FadeParticles(portal.particleMaterial, 0, 0.25f));
    return sequence;
}

// Written at once, without a tween. With zeroAlpha the border takes the new colour but stays
// hidden, so that a later border fade, which starts from the current alpha, rises from 0.
void ExplorePopupAnimation::SetPortalBorderColorChange(const ExplorePortalAnimationParts& portal, Color color, bool zeroAlpha) {
    calls_.emplace_back("SetPortalBorderColorChange");
    if (portal.borderImage != nullptr) portal.borderImage->SetColor(zeroAlpha ? ColorHelper::SetAlpha01(color, 0) : color);
}

Tween::Tweener ExplorePopupAnimation::AnimatePortalOverlayFade(Image* image, float alpha, float duration) {
    calls_.emplace_back("AnimatePortalOverlayFade");
    return FadeImage(image, alpha, duration);
}

// The offsets 1.5, -3 and 1.5 add up to 0, so the rect ends where it began: x 10 goes to 11.5,
// then 8.5, then back to 10. The middle leg covers twice the distance in twice the time, which
// keeps the pace even over the 0.3 s. New offsets must still add up to 0, or each shake would
// leave the rect shifted.
Tween::Sequence ExplorePopupAnimation::AnimateLockedStateShake(RectTransform* transform) {
    calls_.emplace_back("AnimateLockedStateShake");
    const ObjectRef<RectTransform> rect(transform);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(ShakeX(rect, 1.5f, 0.075f));
    sequence.Append(ShakeX(rect, -3.0f, 0.15f));
    sequence.Append(ShakeX(rect, 1.5f, 0.075f));
    return sequence;
}

// The alpha in `color` counts too: a value that differs from the image's own alpha fades it along
// with the change of colour.
Tween::Tweener ExplorePopupAnimation::AnimateBackgroundColorChange(Image* image, Color color, float duration) {
    calls_.emplace_back("AnimateBackgroundColorChange");
    return ImageColor(image, color, duration);
}

// Anchored positions are copied as they stand, so the tab and the button need the same parent and
// anchors to line up.
void ExplorePopupAnimation::PlaySelectedTopButtonAnimation(RectTransform* tab, RectTransform* button,
                                                           Platform::Engine::Text* /*text*/, bool /*target*/,
                                                           float /*duration*/) {
    calls_.emplace_back("PlaySelectedTopButtonAnimation");
    // The tab highlight sits under the chosen tab at once; its glide comes with the screen animations.
    if (tab != nullptr && button != nullptr) tab->SetAnchoredPosition(button->AnchoredPosition());
}

// Takes effect during the call and keeps red, green and blue. A fade still running on the same
// image would write over it at its next step, so that fade has to be stopped first.
void ExplorePopupAnimation::AnimateButtonFadeInstant(Image* image, float alpha) {
    calls_.emplace_back("AnimateButtonFadeInstant");
    if (image != nullptr) image->SetColor(ColorHelper::SetAlpha01(image->GetColor(), alpha));
}

}  // namespace Game
