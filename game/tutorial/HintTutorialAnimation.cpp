/*
 * Builds the hint tutorial's entrance as one main sequence, with the orb's flight and the button's
 * reveal made as sequences of their own and placed inside it. Times and end points are worked out
 * during the build from the presets, the view's width and the button's size, so those must be
 * final by then. Callbacks share ownership of the model, while the orb and ring are held by
 * ObjectRef and tested again when a step runs. Two callbacks hold the animation itself by plain
 * pointer, so it must outlive the sequence.
 */
#include "game/tutorial/HintTutorialAnimation.h"

#include <algorithm>
#include <array>

#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace PT = PresentationTweens;
namespace Tween = Platform::Tween;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

namespace {

// Names ending in _AT are seconds from the start of the orb's sequence, and those ending in _SHARE
// are multiplied by the move-in preset's displacement time. OUT_X and OUT_Y multiply the button's
// width and height.
constexpr float ORB_START_DX = 10.0f;
constexpr float ORB_START_Y = -14.0f;
constexpr float ORB_GLOW_FADE = 0.1f;
constexpr float ORB_GLOW_SCALE = 2.0f;
constexpr float ORB_SCALE = 0.75f;
constexpr float ORB_TRAIL = 0.25f;
constexpr float RING_GLOW_AT = 0.25f;
constexpr float RING_GLOW = 1.0f;
constexpr float APPEAR_SOUND_SHARE = 0.3f;
constexpr float HIT_SOUND_AT = 0.35f;
constexpr float RING_SCALE_AT = 0.45f;
constexpr float RING_SCALE = 7.0f;
constexpr float RING_SCALE_TIME = 2.0f;
constexpr float MOVE_SOUND_SHARE = 0.5f;
constexpr float OUT_AT = 0.35f;
constexpr float OUT_SHARE = 0.95f;
constexpr float OUT_X = 2.5f;
constexpr float OUT_Y = 2.0f;
constexpr float BUTTON_FROM_SCALE = 0.5f;

// The rays fan out from the left over the top to the right.
constexpr std::array<Vector2, 5> RAY_DIRECTIONS{{{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}}};

// The fallback ease serves when the curve has fewer than two keys, since such a curve has no
// course to follow from start to end.
template <class T>
T WithCurve(T tween, const Platform::Engine::AnimationCurve& curve, Tween::Ease fallback) {
    if (curve.Length() >= 2) {
        tween.SetEase(curve.AsEase());
    } else {
        tween.SetEase(fallback);
    }
    return tween;
}

template <class T>
T WithPreset(T tween, const AnimationPreset& preset) {
    return WithCurve(std::move(tween), preset.curve, preset.ease);
}

void ShowObject(Platform::Engine::Component* part) {
    if (part != nullptr) part->GetGameObject().SetActive(true);
}

}  // namespace

// The width's share of 615 is clamped to 0 to 1 and half of it is added to the time. With a preset
// of 1 s, a width of 0 gives 1 s, 307.5 gives 1.25 s, and both 615 and 1230 give 1.5 s.
float HintTutorialAnimation::WayInDuration(float presetDuration, float viewWidth) {
    return presetDuration * (1.0f + 0.5f * std::min(1.0f, std::max(0.0f, viewWidth / WIDE_VIEW_WIDTH)));
}

// The model must not be null. The button's image and icon are hidden at once, during the build, so
// that they don't show before the reveal's first callback turns them on again.
Tween::Sequence HintTutorialAnimation::AnimateHintTutorial(std::shared_ptr<HintTutorialAnimationModel> model) {
    SetModel(model);
    if (model->tutorialButtonImage != nullptr) model->tutorialButtonImage->GetGameObject().SetActive(false);
    if (model->tutorialIconImage != nullptr) model->tutorialIconImage->GetGameObject().SetActive(false);
    const float width = model->tutorialSelfRt != nullptr ? model->tutorialSelfRt->GetRect().width : 0.0f;
    const float wayIn = WayInDuration(model->hintTutorialOrbMoveInPreset.displacementDuration, width);

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback([this] { TutorialButtonRevealOnStartCallback(true, true); });
    sequence.Append(AnimateFadePanelIn(model, Tween::Ease::Linear));
    SetModel(model);
    Tween::Sequence orb = AnimateHintTutorialOrb(model, wayIn);
    sequence.Append(orb);
    // Read before anything is inserted, so it is the end of the fade and the orb alone; the reveal
    // may run past it and lengthen the sequence.
    const float orbEnd = sequence.Duration();
    // Counted from the start of the whole sequence, fade included: a way in of 1.5 s puts the text
    // at 0.375 s.
    sequence.InsertCallback(TEXT_SHARE_OF_WAY_IN * wayIn, [model] { SafeRun(model->animateTextFadeInAction); });
    sequence.InsertCallback(PARTICLES_SLOW_AT, [model] {
        if (model->backgroundAnimationService != nullptr) model->backgroundAnimationService->SlowDownBackgroundParticles();
    });
    Tween::Sequence reveal = AnimateHintTutorialButtonReveal(model);
    // The delay becomes part of the reveal, so the reveal's Duration read below already counts it.
    reveal.PrependInterval(REVEAL_DELAY);
    sequence.Insert(REVEAL_PLACED_AT, reveal);
    sequence.InsertCallback(PULSE_AT, [this, model] { AnimateTutorialButtonPulse(model); });
    // With five rays and a primary preset of at most 1.5 s, the last ray starts at 0.62 s and its
    // push ends at 2.12 s. The delay makes that 2.62 s, so the reveal ends at 1.65 + 2.62 = 4.27
    // s.
    const float revealEnd = REVEAL_PLACED_AT + reveal.Duration();
    // Pressable once the orb has gone and the button is in.
    sequence.InsertCallback(std::max(orbEnd, revealEnd), [model] { SafeRun(model->buttonInteractableAction); });
    return sequence;
}

// Without a target, a template or a made orb it returns an empty sequence, and the caller's
// timeline goes on without the flight. Otherwise the orb is made during the build, not when the
// sequence plays.
Tween::Sequence HintTutorialAnimation::AnimateHintTutorialOrb(const std::shared_ptr<HintTutorialAnimationModel>& model,
                                                              float duration) {
    Tween::Sequence sequence = Tween::NewSequence();
    RectTransform* target = model->hintButtonTargetRt;
    if (target == nullptr || model->hintTutorialOrb == nullptr) return sequence;
    OrbVFXController* orb = InstantiateOneShotGlowOrbVFXController(model->hintTutorialOrb, &target->GetGameObject());
    RectTransform* orbRt = orb != nullptr ? orb->GetGameObject().GetRectTransform() : nullptr;
    if (orb == nullptr || orbRt == nullptr) return sequence;
    _orb = orb;
    const float width = model->tutorialSelfRt != nullptr ? model->tutorialSelfRt->GetRect().width : 0.0f;
    // Only x is taken from the orb's first place; the height is fixed. From x = 0 with a view
    // width of 615 the flight starts at (-625, -14).
    const Vector2 start = orbRt->AnchoredPosition();
    // The trail and the particles stay off while the orb is moved to its start; the first callback
    // turns them on as the flight begins.
    orb->SetTrailState(false);
    orb->SetOrbWidthTrail(1);
    orbRt->SetAnchoredPosition({start.x - width - ORB_START_DX, ORB_START_Y});
    orb->SetParticleState(false);
    orb->FadeGlow(1, ORB_GLOW_FADE, false);
    if (auto* glow = orb->GetGlowMeshRenderer()) glow->GetGameObject().SetLocalScale({ORB_GLOW_SCALE, ORB_GLOW_SCALE, ORB_GLOW_SCALE});
    if (auto* sharp = orb->GetSharpGlowMeshRenderer()) sharp->GetGameObject().SetActive(true);
    orb->EnableGlowImages(2, true);
    ObjectRef<GameObject> ring(orb->GetGlowRingMeshRenderer() != nullptr ? &orb->GetGlowRingMeshRenderer()->GetGameObject() : nullptr);
    if (ring) {
        ring->SetActive(true);
        ring->SetLocalScale({1, 1, 1});
    }

    const Vector2 size{target->GetRect().width, target->GetRect().height};
    const CurvedAnimationPreset& in = model->hintTutorialOrbMoveInPreset;
    const CurvedAnimationPreset& out = model->hintTutorialOrbMoveOutPreset;
    // The preset's unstretched time, unlike duration. The way out and two of the sounds are timed
    // by it, so a wider view lengthens the way in without moving them.
    const float d = in.displacementDuration;
    ObjectRef<OrbVFXController> orbRef(orb);
    sequence.AppendCallback([orbRef] {
        if (!orbRef) return;
        orbRef->SetTrailDuration(ORB_TRAIL);
        orbRef->SetParticleState(true);
        orbRef->SetTrailState(true);
    });
    // The way in ends half the button's width to the left and half its height up: a 100 by 80
    // button gives (-50, 40).
    sequence.Join(WithCurve(PT::AnchoredX(orbRt, -size.x / 2, duration), in.horizontalPositionCurve, Tween::Ease::OutQuad));
    sequence.Join(WithCurve(PT::AnchoredY(orbRt, size.y / 2, duration), in.verticalPositionCurve, Tween::Ease::OutQuad));
    ObjectRef<RectTransform> orbRtRef(orbRt);
    // One value drives both the orb and its trail, so the two grow in step.
    sequence.Join(WithCurve(Tween::Value<float>(0.0f, ORB_SCALE, duration,
                                                [orbRef, orbRtRef](const float& scale) {
                                                    if (!orbRtRef) return;
                                                    orbRtRef->SetLocalScale({scale, scale, scale});
                                                    if (orbRef) orbRef->UpdateTrailWithLocalScale({scale, scale, scale});
                                                })
                                .SetTarget(orbRt),
                            in.scaleCurve, Tween::Ease::OutQuad));
    if (Tween::Tweener ringGlow = orb->FadeRingGlow(0, 1, RING_GLOW, true); !ringGlow.IsEmpty()) {
        sequence.Insert(RING_GLOW_AT, ringGlow.SetEase(Tween::Ease::Linear));
    }
    // With d = 1 the appear sound falls at 0.3 s and the move sound at 0.5 s; the hit sound stays
    // at 0.35 s whatever d is.
    sequence.InsertCallback(APPEAR_SOUND_SHARE * d, [model] { SafeRun(model->orbAppearSound); });
    sequence.InsertCallback(HIT_SOUND_AT, [model] { SafeRun(model->orbHitSound); });
    if (ring) {
        // Growing for 2 s from 0.45 s on, the ring keeps this sequence going until at least 2.45
        // s.
        sequence.Insert(RING_SCALE_AT, WithCurve(Tween::Value<float>(1.0f, RING_SCALE, RING_SCALE_TIME,
                                                                     [ring](const float& scale) {
                                                                         if (ring) ring->SetLocalScale({scale, scale, 0});
                                                                     })
                                                     .SetTarget(ring.Get()),
                                                 model->orbGlowCurve, Tween::Ease::InOutSine));
    }
    sequence.InsertCallback(MOVE_SOUND_SHARE * d, [model] { SafeRun(model->orbMoveSound); });
    // With d = 1 the orb leaves at 0.35 + 0.95 = 1.3 s; a 100 by 80 button puts the end of its way
    // out at (250, 160).
    const float outAt = OUT_AT + OUT_SHARE * d;
    sequence.Insert(outAt, WithCurve(PT::AnchoredX(orbRt, OUT_X * size.x, out.displacementDuration), out.horizontalPositionCurve,
                                     Tween::Ease::InQuad));
    sequence.Insert(outAt, WithCurve(PT::AnchoredY(orbRt, OUT_Y * size.y, out.displacementDuration), out.verticalPositionCurve,
                                     Tween::Ease::InQuad));
    // Appended rather than inserted, so that the orb is destroyed after the longest step above: a
    // way out that is over at 1.8 s still waits for the ring's end at 2.45 s.
    sequence.AppendCallback([orbRef] {
        if (orbRef) GameObject::Destroy(orbRef->GetGameObject());
    });
    return sequence;
}

// Times here count from the reveal's own start; the caller adds the delay and the place in the
// main timeline.
Tween::Sequence HintTutorialAnimation::AnimateHintTutorialButtonReveal(const std::shared_ptr<HintTutorialAnimationModel>& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    const AnimationPreset& primary = model->primaryAnimationPreset;
    ObjectRef<RectTransform> button(model->tutorialButtonRt);
    ObjectRef<Image> image(model->tutorialButtonImage);
    ObjectRef<Image> icon(model->tutorialIconImage);
    sequence.AppendCallback([button, image, icon] {
        ShowObject(button.Get());
        ShowObject(image.Get());
        ShowObject(icon.Get());
    });
    // Scaling lasts as long as the preset says but the fades use the fixed BUTTON_FADE, so a new
    // preset duration changes the scaling alone.
    if (Image* buttonImage = model->tutorialButtonImage) {
        RectTransform* rect = buttonImage->GetGameObject().GetRectTransform();
        if (rect != nullptr) sequence.Join(WithPreset(PT::LocalScaleFrom(rect, BUTTON_FROM_SCALE, primary.duration), primary));
        sequence.Join(WithPreset(PT::GraphicAlphaFromTo(buttonImage, 0, 1, BUTTON_FADE), primary));
    }
    if (model->tutorialIconImage != nullptr) {
        sequence.Join(WithPreset(PT::GraphicAlphaFromTo(model->tutorialIconImage, 0, 1, BUTTON_FADE), primary));
    }
    if (Image* base = model->hintBaseImage) {
        if (RectTransform* rect = base->GetGameObject().GetRectTransform()) {
            sequence.Join(WithPreset(PT::LocalScaleFrom(rect, 0, primary.duration), primary));
        }
        sequence.Join(WithPreset(PT::GraphicAlphaFromTo(base, 0, 1, BUTTON_FADE), primary));
    }
    // Bounded by both lists: of seven images the first five are animated, and three images use the
    // first three directions.
    const std::size_t rays = std::min(model->hintRayImages.size(), RAY_DIRECTIONS.size());
    for (std::size_t k = 0; k < rays; ++k) {
        Image* ray = model->hintRayImages[k];
        RectTransform* rect = ray != nullptr ? ray->GetGameObject().GetRectTransform() : nullptr;
        // A missing ray keeps its time slot: if the second is null, the third still starts at 0.1
        // + 2 * 0.13 = 0.36 s.
        if (rect == nullptr) continue;
        const float at = RAY_FIRST + RAY_STEP * static_cast<float>(k);
        // Cleared during the build, because the ray's fade starts much later and the ray could
        // show until then.
        SetImageAlpha(ray, 0);
        sequence.Insert(at, WithPreset(PT::GraphicAlphaFromTo(ray, 0, 1, RAY_FADE), primary));
        sequence.Insert(at, WithPreset(PT::LocalScaleFrom(rect, 0, primary.duration), primary));
        // Read before any push, as the second leg returns here. From (10, 20) the second ray, with
        // direction (-1, 1), goes to (7, 23) and back.
        const Vector3 rest = rect->LocalPosition();
        const Vector2 direction = RAY_DIRECTIONS[k];
        const Vector3 pushed{rest.x + RAY_PUSH * direction.x, rest.y + RAY_PUSH * direction.y, rest.z};
        Tween::Sequence push = Tween::NewSequence();
        push.Append(PT::LocalPosition(rect, pushed, RAY_PUSH_LEG).SetEase(Tween::Ease::InOutSine));
        push.Append(PT::LocalPosition(rect, rest, RAY_PUSH_LEG).SetEase(Tween::Ease::InOutSine));
        sequence.Insert(at, push);
    }
    return sequence;
}

// Uses the model passed in and accepts a null one, so it doesn't depend on an entrance having been
// built by this object.
void HintTutorialAnimation::AnimateSpeedUp(const std::shared_ptr<HintTutorialAnimationModel>& model) {
    if (model != nullptr && model->backgroundAnimationService != nullptr) model->backgroundAnimationService->SpeedUpBackgroundParticles();
}

}  // namespace Game
