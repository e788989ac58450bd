/*
 * Builds the button effects: the ripple, the pulse with its shake, the badge's count and icon
 * changes, the hint button's shine and the hint cost's entrance. Most methods return a sequence
 * that the caller can play or nest, as the badge count does with the shine. The bulb's flash and
 * the cost entrance instead start their tweens at once and return nothing. Work that runs later
 * reaches objects through ObjectRef, because a button may be destroyed while its effect is
 * pending. While recording is on, the sequence methods that begin with such a check also store a
 * copy of their model.
 */
#include "game/animations/ButtonAnimation.h"

#include <array>
#include <cstddef>
#include <memory>

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/PresentationTweens.h"
#include "game/shell/events/ConsumableSource.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Graphic;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

void SetButtonPartAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

void SetButtonPartScale(RectTransform* rect, float scale) {
    if (rect != nullptr) rect->SetLocalScale({scale, scale, scale});
}

// Carries a null through, so a missing graphic and a graphic without a rectangle are handled by
// one later check.
RectTransform* ButtonPartRect(Graphic* graphic) { return graphic != nullptr ? graphic->GetRectTransform() : nullptr; }

// A uniform scale from its value at the start to `to`, along the preset's curve.
Tween::Tweener ButtonPresetScale(RectTransform* rect, float to, float seconds, const AnimationPreset& preset) {
    Tween::Tweener scale = PT::UniformScale(rect, to, seconds);
    preset.ApplyEase(scale);
    return scale;
}

}  // namespace

Platform::Engine::GameObject& ButtonAnimation::MakeRippleTemplate() {
    using namespace Platform::Engine;
    GameObject& ripple = GameObject::CreateTemplate("ButtonRipple");
    ripple.AddComponent<RectTransform>().SetSizeDelta({RIPPLE_DIAMETER, RIPPLE_DIAMETER});
    auto& disc = ripple.AddComponent<Image>();
    // The cast comes before the multiplication, so a fraction in the diameter is dropped first:
    // 10.5 would give 40, not 42.
    disc.SetSprite(Sprite::Create(Texture2D::Circle(static_cast<int>(RIPPLE_DIAMETER) * 4)));
    // The disc lies over the button and must not take the touches meant for it.
    disc.SetRaycastTarget(false);
    // Shared by every ripple until each takes its own copy; a whole disc until its border thins.
    static const std::shared_ptr<Material> material = [] {
        auto shared = std::make_shared<Material>("ButtonRipple");
        shared->SetFloat(BORDER_WIDTH, 1.0f);
        return shared;
    }();
    disc.SetMaterial(material);
    return ripple;
}

// Without a template or a parent nothing is spawned and the pieces stay null, but a sequence is
// still returned, so the caller need not treat that case apart.
Tween::Sequence ButtonAnimation::AnimateButtonRipple(const ButtonAnimationModel& model) {
    using namespace Platform::Engine;
    if (AnimationRecording::IsOn()) Ripples().push_back(model);

    GameObject* effect = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    std::shared_ptr<Material> material;
    if (model.buttonRippleVFX != nullptr && model.vfxObjectParent != nullptr) {
        effect = &GameObject::Instantiate(*model.buttonRippleVFX, model.vfxObjectParent);
        rect = effect->GetComponent<RectTransform>();
        // The graphic may sit on a child, even an inactive one, so the template need not carry it
        // on its root.
        graphic = effect->GetComponentInChildren<Graphic>(true);
        if (rect != nullptr) rect->SetAnchoredPosition(model.buttonRipplePosition);
        if (graphic != nullptr) {
            graphic->SetColor(model.rippleAnimationColor);
            // Its own copy, so that thinning this ring leaves the other ripples' rings alone.
            material = graphic->GetMaterial() != nullptr ? Material::Instance(*graphic->GetMaterial())
                                                         : std::make_shared<Material>("ButtonRipple");
            // Set on the copy whatever the source material holds, because the border tween starts
            // from 1 and the ring would otherwise jump when that tween begins.
            material->SetFloat(BORDER_WIDTH, 1.0f);
            graphic->SetMaterial(material);
        }
    }
    // The copy may be destroyed with its button before the ripple ends; the tweens then do nothing.
    const ObjectRef<GameObject> effectRef(effect);
    // Serves both the timed callback and the kill. The reference is tested each time, so whichever
    // comes second finds the object gone and does nothing.
    const auto destroy = [effectRef] {
        if (effectRef) GameObject::Destroy(*effectRef.Get());
    };

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, PT::UniformScale(rect, RIPPLE_SCALE, RIPPLE_GROW_SECONDS).SetEase(Tween::Ease::InOutSine));
    if (material != nullptr) {
        sequence.Insert(RIPPLE_BORDER_AT,
                        TweenFloat(material, BORDER_WIDTH, 1.0f, 0.0f, RIPPLE_BORDER_SECONDS).SetEase(Tween::Ease::Linear));
    }
    sequence.Insert(0, PT::GraphicAlpha(graphic, 0, RIPPLE_FADE_SECONDS));
    sequence.InsertCallback(RIPPLE_FADE_SECONDS, destroy);
    // Killed before its end (its button went), the ripple goes too.
    sequence.OnKill(destroy);
    return sequence;
}

namespace {

// The pulse copy on the button, at its centre (null without a template or a button).
GameObject* SpawnButtonPulse(const ButtonAnimationModel& model) {
    if (model.buttonPulseParticle == nullptr || model.buttonRt == nullptr) return nullptr;
    GameObject& effect = GameObject::Instantiate(*model.buttonPulseParticle, &model.buttonRt->GetGameObject());
    if (RectTransform* rect = effect.GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    return &effect;
}

}  // namespace

// No removal is scheduled here, unlike in the invalid pulse, so the copy's lifetime is the
// caller's concern. Null can also mean that the copy was made but has no RectTransform.
RectTransform* ButtonAnimation::AnimateButtonPulse(const ButtonAnimationModel& model) {
    GameObject* effect = SpawnButtonPulse(model);
    return effect != nullptr ? effect->GetComponent<RectTransform>() : nullptr;
}

Tween::Sequence ButtonAnimation::AnimateInvalidButtonPulse(const ButtonAnimationModel& model) {
    if (AnimationRecording::IsOn()) Pulses().push_back(model);

    // The pulse appears at the call, even if the returned sequence is started later or nested
    // behind a delay.
    const ObjectRef<GameObject> pulseRef(SpawnButtonPulse(model));

    RectTransform* button = model.buttonRt;
    const ObjectRef<RectTransform> buttonRef(button);
    Tween::Sequence sequence = Tween::NewSequence();
    // The pivot changes when the shake starts rather than when it is built, so a waiting sequence
    // leaves the button's layout alone. The reference covers a button destroyed in between.
    sequence.OnStart([buttonRef] {
        // The tilt turns about the button's foot.
        if (buttonRef) BaseAnimation::SetPivotPreservePosition(buttonRef.Get(), {0.5f, 0});
    });
    const auto sine = [](Tween::Tweener tween) { return tween.SetEase(Tween::Ease::InOutSine); };
    // The shake swings x to 3, then to -2.5 by 0.24 s, and back to 0 at 0.4 s. The tilt goes to 6
    // degrees, to -1.5 by 0.12 s, holds, and settles from 0.24 s to 0.72 s. The targets are
    // absolute, so the button is expected to rest at anchored x 0 with no rotation.
    sequence.Insert(0, sine(PT::AnchoredX(button, 3, 0.05f)));
    sequence.Insert(0, sine(PT::LocalRotationZ(button, 6, 0.06f)));
    sequence.Insert(0.06f, sine(PT::AnchoredX(button, -2.5f, 0.18f)));
    sequence.Insert(0.06f, sine(PT::LocalRotationZ(button, -1.5f, 0.06f)));
    sequence.Insert(0.24f, sine(PT::AnchoredX(button, 0, 0.16f)));
    sequence.Insert(0.24f, sine(PT::LocalRotationZ(button, 0, 0.48f)));
    // The pulse outlives the shake by 1.5 s, whatever becomes of the sequence.
    if (pulseRef) {
        // 0.72 is the shake's length, the last turn's start of 0.24 plus its 0.48, and has to
        // follow if those times change. The call stands outside the sequence, so killing the shake
        // does not leave the pulse behind.
        Tween::DelayedCall(0.72f + PULSE_EFFECT_SECONDS, [pulseRef] {
            if (pulseRef) GameObject::Destroy(*pulseRef.Get());
        });
    }
    return sequence;
}

// Names only end values: the count slides to y 0 and fades to 1 from wherever it stands. The
// starting offset, and in most cases the zero alpha, come from the start callback of the badge
// count.
Tween::Sequence ButtonAnimation::GetNewCountAnim(const ButtonAnimationModel& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, PT::AnchoredY(model.badgeTextRt, 0, 0.4f).SetEase(Tween::Ease::InOutSine));
    sequence.Insert(0, PT::GraphicAlpha(model.badgeText, 1, 0.4f).SetEase(Tween::Ease::Linear));
    return sequence;
}

// The fade waits 0.2 s and takes 0.15 s, so it ends together with the 0.35 s slide and the old
// count stays readable for the first part of its way.
Tween::Sequence ButtonAnimation::GetPreviousCountAnim(RectTransform* copyRect, Platform::Engine::Text* copyText) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, PT::LocalY(copyRect, 5, 0.35f).SetEase(Tween::Ease::InSine));
    sequence.Insert(0, PT::GraphicAlpha(copyText, 0, 0.15f).SetDelay(0.2f).SetEase(Tween::Ease::Linear));
    return sequence;
}

// The previous count and the source choose the timing. From "0" the badge pops in and the new
// count follows; from another count the old one leaves first, with a pop and a shine unless the
// source is extra words. Extra words drop the initial wait, so from "0" both the pop and the new
// count begin at 0.
Tween::Sequence ButtonAnimation::AnimateButtonBadgeCount(const ButtonAnimationModel& model, int source,
                                                         const HintButtonShineAnimationModel& shine) {
    if (AnimationRecording::IsOn()) BadgeCounts().push_back(model);
    using Platform::Engine::Text;

    // The old count, on a copy of the count text under the badge.
    Text* copyText = nullptr;
    RectTransform* copyRect = nullptr;
    if (model.badgeText != nullptr && model.badgeRt != nullptr) {
        GameObject& copy = GameObject::Instantiate(model.badgeText->GetGameObject(), &model.badgeRt->GetGameObject());
        copyText = copy.GetComponent<Text>();
        copyRect = copy.GetComponent<RectTransform>();
    }
    // An exact text comparison: only "0" counts as zero, while "3" or "00" takes the other
    // branches.
    const bool fromZero = model.previousBadgeText == "0";
    const bool fromExtraWords = source == static_cast<int>(ConsumableSource::ExtraWord);
    if (copyText != nullptr) {
        Color color = model.badgeText->GetColor();
        // The copy must be visible whatever alpha the live count has at this moment, since it
        // stands in for the old value.
        color.a = 1;
        copyText->SetColor(color);
        // The branch from zero never moves or fades the copy, so it gets no text there and a "0"
        // does not linger.
        copyText->SetText(fromZero ? std::string() : model.previousBadgeText);
        if (copyRect != nullptr) {
            copyRect->SetAnchoredPosition({0, 0});
            // Must follow SetText, because the preferred width depends on the text just set.
            copyRect->SetSizeDelta({copyText->PreferredWidth(), copyRect->SizeDelta().y});
        }
    }

    const ObjectRef<RectTransform> badge(model.badgeRt);
    const ObjectRef<RectTransform> countRect(model.badgeTextRt);
    const ObjectRef<Text> count(model.badgeText);
    const ObjectRef<Image> badgeImage(model.badgeImage);
    // True in exactly the branches below that call popBadge. The two have to stay matched: a badge
    // hidden without a pop would remain at scale 0. For extra words on a count of "3" the badge
    // stays as it is and only the count's position is reset.
    const bool hideBadge = !(fromExtraWords && !fromZero);
    Tween::Sequence sequence = Tween::NewSequence();
    // Hiding waits for the start, so a sequence still pending does not blank the badge. It has to
    // precede the tweens, which begin from the values they find.
    sequence.OnStart([badge, countRect, count, badgeImage, hideBadge] {
        if (countRect) countRect.Get()->SetAnchoredPosition({0, COUNT_START_Y});
        if (!hideBadge) return;
        SetButtonPartAlpha(count.Get(), 0);
        SetButtonPartScale(badge.Get(), 0);
        SetButtonPartAlpha(badgeImage.Get(), 0);
    });

    const float wait = fromExtraWords ? 0.0f : BADGE_POP_AT;
    const auto popBadge = [&](float at) {
        sequence.Insert(at, ButtonPresetScale(model.badgeRt, 1, 0.4f, model.badgeCountInAnimationPreset));
        sequence.Insert(at, PT::GraphicAlpha(model.badgeImage, 1, 0.2f).SetEase(Tween::Ease::Linear));
    };
    if (fromZero) {
        popBadge(wait);
        sequence.Insert(NEW_COUNT_FACTOR * wait, GetNewCountAnim(model));
    } else if (!fromExtraWords) {
        popBadge(BADGE_POP_AT);
        // The shine is nested, so it moves with this sequence; with recording on, it is also
        // stored as a shine of its own.
        sequence.Insert(BADGE_POP_AT, AnimateHintButtonShine(shine));
        sequence.Insert(OLD_COUNT_OUT_AT, GetPreviousCountAnim(copyRect, copyText));
        sequence.Insert(NEW_COUNT_IN_AT, GetNewCountAnim(model));
    } else {
        sequence.Insert(0, GetPreviousCountAnim(copyRect, copyText));
        sequence.Insert(EXTRA_WORD_NEW_COUNT_AT, GetNewCountAnim(model));
    }
    return sequence;
}

// Turns a badge that shows a count into one that shows an icon. Image and text fade out by 0.35 s,
// then the image returns with the icon from 0.4 s; the text stays at alpha 0. The icon is cleared
// and the scale set to 1 at the call, not at the start.
Tween::Sequence ButtonAnimation::AnimateButtonBadgeChange(const ButtonAnimationModel& model) {
    if (AnimationRecording::IsOn()) BadgeChanges().push_back(model);
    SetButtonPartAlpha(model.badgeIcon, 0);
    SetButtonPartScale(model.badgeRt, 1);
    const ObjectRef<RectTransform> badge(model.badgeRt);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, PT::GraphicAlpha(model.badgeImage, 0, 0.35f).SetEase(Tween::Ease::Linear));
    sequence.Insert(0, PT::GraphicAlpha(model.badgeText, 0, 0.35f).SetEase(Tween::Ease::Linear));
    // The badge collapses while its image and text are transparent, so the jump is not seen. It is
    // inserted ahead of the scale tween of the same moment, which has to begin from 0.
    sequence.InsertCallback(0.4f, [badge] { SetButtonPartScale(badge.Get(), 0); });
    sequence.Insert(0.4f, ButtonPresetScale(model.badgeRt, 1, 0.5f, model.badgeCountInAnimationPreset));
    sequence.Insert(0.4f, PT::GraphicAlpha(model.badgeImage, 1, 0.3f).SetEase(Tween::Ease::Linear));
    sequence.Insert(0.4f, PT::GraphicAlpha(model.badgeIcon, 1, 0.3f).SetEase(Tween::Ease::Linear));
    return sequence;
}

Tween::Sequence ButtonAnimation::AnimateHintButtonShine(const HintButtonShineAnimationModel& model) {
    if (AnimationRecording::IsOn()) Shines().push_back(model);
    const ObjectRef<RectTransform> particle1(model.particleTransform1);
    const ObjectRef<RectTransform> particle2(model.particleTransform2);
    const auto linear = [](Tween::Tweener tween) { return tween.SetEase(Tween::Ease::Linear); };

    Tween::Sequence sequence = Tween::NewSequence();
    // The bulb starts its own tweens and reads scales and colours as it runs, so it is called from
    // here; a direct call would flash at once even when the shine is nested at a later time. The
    // model is captured by value because the caller's reference may be gone by then.
    sequence.InsertCallback(0, [particle1, particle2, model] {
        if (particle1) particle1.Get()->GetGameObject().SetActive(true);
        if (particle2) particle2.Get()->GetGameObject().SetActive(true);
        AnimateHintButtonShineBulb(model);
    });
    sequence.Insert(0, PT::LocalRotationZ(model.particleParentTransform, -270, 1.5f).SetEase(Tween::Ease::InOutSine));
    sequence.Insert(0, linear(PT::GraphicAlpha(model.glowBorderOverlay, 0.6f, 0.5f)));
    sequence.Insert(0, linear(PT::GraphicAlpha(model.glowBorderImg, 0.75f, 0.5f)));
    sequence.Insert(0, PT::UniformScale(model.particleTransform1, 2.5f, 0.75f));
    sequence.Insert(0, PT::UniformScale(model.particleTransform2, 2.0f, 0.75f));
    // The particles shrink one after the other, the first from 0.8 s to 1.1 s and the second from
    // 1.1 s to 1.4 s. The first ends at scale 0.5 and leaves the view through the fading glow's
    // timing alone, while the second goes to 0.
    sequence.Insert(0.8f, PT::UniformScale(model.particleTransform1, 0.5f, 0.3f));
    sequence.Insert(1.1f, PT::UniformScale(model.particleTransform2, 0.0f, 0.3f));
    sequence.Insert(1.35f, linear(PT::GraphicAlpha(model.glowBorderOverlay, 0, 0.3f)));
    sequence.Insert(1.4f, linear(PT::GraphicAlpha(model.glowBorderImg, 0, 0.3f)));
    return sequence;
}

// Starts free tweens that no returned sequence holds, so killing the shine does not stop them.
// Movements and scales run out and back as two yoyo loops and end where they began.
void ButtonAnimation::AnimateHintButtonShineBulb(const HintButtonShineAnimationModel& model) {
    // The rays spread along these directions, the first ray's scale standing for all.
    static constexpr std::array<Vector2, 5> DIRECTIONS{{{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}}};
    const Color white{1, 1, 1, 1};
    const Color back = model.referenceImage != nullptr ? model.referenceImage->GetColor() : white;

    if (RectTransform* bulb = model.bulbParentRt) {
        // The peak is relative to the bulb's present scale: 0.8 swells to 0.92 and returns. The
        // 0.85 of the y tween is likewise an offset, because of SetRelative.
        const float b = bulb->LocalScale().x;
        PT::LocalY(bulb, 0.85f, 0.6f).SetRelative().SetEase(Tween::Ease::InOutSine).SetLoops(2, Tween::LoopType::Yoyo);
        PT::UniformScale(bulb, b * 1.15f, 0.6f).SetEase(Tween::Ease::InOutSine).SetLoops(2, Tween::LoopType::Yoyo);
    }
    const auto flash = [&](Image* image) {
        if (image == nullptr) return;
        PT::GraphicColor(image, white, 0.4f).SetEase(Tween::Ease::Linear);
        // The colour returned to is the reference image's, read before any flash began, and not
        // the image's own; without a reference the image stays white.
        PT::GraphicColor(image, back, 0.6f).SetDelay(1.15f).SetEase(Tween::Ease::Linear);
    };
    flash(model.hintBaseImg);
    const RectTransform* firstRay = model.hintRayImages.empty() ? nullptr : ButtonPartRect(model.hintRayImages.front());
    const float r = firstRay != nullptr ? firstRay->LocalScale().x : 1.0f;
    // Stops at the shorter of the two lists, so a sixth ray is ignored. A null ray is skipped but
    // still uses its index, which keeps the later rays on their own directions and delays.
    for (std::size_t i = 0; i < model.hintRayImages.size() && i < DIRECTIONS.size(); ++i) {
        Image* ray = model.hintRayImages[i];
        flash(ray);
        RectTransform* rect = ButtonPartRect(ray);
        if (rect == nullptr) continue;
        const float delay = 0.1f + 0.05f * static_cast<float>(i);
        const Vector2 at = rect->AnchoredPosition();
        // The offset is 1.8 on each axis: the second ray, resting at (4, 10), goes to (2.2, 11.8)
        // and back. Diagonal rays thus travel farther than straight ones. The starts are staggered
        // from 0.1 s to 0.3 s.
        PT::AnchoredPosition(rect, {at.x + 1.8f * DIRECTIONS[i].x, at.y + 1.8f * DIRECTIONS[i].y}, 0.5f)
            .SetDelay(delay)
            .SetEase(Tween::Ease::InOutSine)
            .SetLoops(2, Tween::LoopType::Yoyo);
        PT::UniformScale(rect, r * 1.12f, 0.5f).SetDelay(delay).SetEase(Tween::Ease::InOutSine).SetLoops(2, Tween::LoopType::Yoyo);
    }
}

// The present layout is the end state, read before the tweens are made, so place and scale the
// icon and the price first. An icon at scale 0.7 and y 12 runs from 1 to 0.7 and from 0 to 12,
// while the price climbs to its y from -20.
void ButtonAnimation::AnimateHintCostIntro(const HintCostIntroAnimationModel& model) {
    AnimationRecorder::RecordHintCostIntro(model);
    const auto outSine = [](Tween::Tweener tween) { return tween.SetEase(Tween::Ease::OutSine); };
    if (RectTransform* icon = model.iconContainer) {
        const Vector3 scale = icon->LocalScale();
        outSine(PT::LocalScale(icon, scale, COST_INTRO_SECONDS).From(Vector3{1, 1, 1}, false));
        outSine(PT::AnchoredY(icon, icon->AnchoredPosition().y, COST_INTRO_SECONDS).From(0.0f, false));
    }
    if (RectTransform* price = model.coinPriceHolderRt)
        outSine(PT::AnchoredY(price, price->AnchoredPosition().y, COST_INTRO_SECONDS).From(-20.0f, false));
    PT::GraphicAlphaFromTo(model.coinIconImage, 0, 1, COST_INTRO_SECONDS).SetEase(Tween::Ease::Linear);
    PT::GraphicAlphaFromTo(model.coinPriceText, 0, 1, COST_INTRO_SECONDS).SetEase(Tween::Ease::Linear);
}

}  // namespace Game
