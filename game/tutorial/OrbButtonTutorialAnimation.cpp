/*
 * Plays the menu-button tutorials' orb as one timeline of nested tween sequences placed at
 * absolute times. AnimateOrbButtonTutorial readies the button, starts the fade and the background
 * beside the timeline, then inserts the orb's flight, the button's intro and the closing
 * callbacks. The starting state (hidden images, spawned orb and effect) is set at once while the
 * sequence is being built; only later changes are steps in it. Callbacks share the model through a
 * shared_ptr and reach spawned objects through ObjectRefs tested at each use, since those objects
 * can be gone before a step runs.
 */
#include "game/tutorial/OrbButtonTutorialAnimation.h"

#include "game/presentation/BackgroundAnimationService.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/colors/ColorType.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

namespace PT = PresentationTweens;
namespace Tween = Platform::Tween;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// The orb grows from 0.5 to 0.7 on its way in and shrinks back to 0.5 on its way out.
constexpr float ORB_BUTTON_ORB_START_SCALE = 0.5f;
constexpr float ORB_BUTTON_ORB_PASS_SCALE = 0.7f;
constexpr float ORB_BUTTON_ORB_END_SCALE = 0.5f;
constexpr float ORB_BUTTON_ORB_TRAIL_SECONDS = 0.2f;
constexpr float ORB_BUTTON_GLOW_SCALE = 2.0f;
constexpr float ORB_BUTTON_GLOW_AT = 0.3f;
constexpr float ORB_BUTTON_GLOW_SECONDS = 0.75f;
// The two sound shares are fractions of the way in's displacement duration: with a 1 s way in, the
// appear sound plays at 0.3 s and the move sound at 0.5 s.
constexpr float ORB_BUTTON_APPEAR_SOUND_SHARE = 0.3f;
constexpr float ORB_BUTTON_MOVE_SOUND_SHARE = 0.5f;
constexpr float ORB_BUTTON_RING_GLOW_SECONDS = 0.5f;
constexpr float ORB_BUTTON_TRAIL_END_SHARE = 0.97f;

// A curve whose Length is below 2, such as one left empty in a preset, gives way to the fallback
// ease.
Tween::Tweener OrbWithCurve(Tween::Tweener tween, const Platform::Engine::AnimationCurve& curve, Tween::Ease fallback) {
    if (curve.Length() >= 2) return tween.SetEase(curve.AsEase());
    return tween.SetEase(fallback);
}

// Changes the alpha alone, so the image keeps its tint; a missing image is skipped.
void SetOrbButtonAlpha(Image* image, float alpha) {
    if (image == nullptr) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

// Must run before AnimateTutorialOrb, which zeroes the image's alpha: in the other order
// `buttonColor` would record that zero alpha, and the pressed colour would overwrite it.
void OrbButtonTutorialAnimation::InitializeButtons(OrbTutorialAnimationModel& model) {
    if (model.buttonCanvasGroup != nullptr) {
        // A group fade still running would write its own alpha over the 1 set here.
        Tween::KillByTarget(model.buttonCanvasGroup);
        model.buttonCanvasGroup->SetAlpha(1);
    }
    if (model.buttonImage != nullptr) {
        // Saved even when there is no colour provider, so `buttonColor` holds the earlier colour
        // in both cases.
        model.buttonColor = model.buttonImage->GetColor();
        if (model.colorProvider != nullptr)
            model.buttonImage->SetColor(model.colorProvider->GetColor(ColorType::MenuGameTopNavButtonPressed));
    }
    if (model.buttonRt != nullptr) model.buttonRt->SetLocalScale({1, 1, 1});
}

// The returned sequence carries the completion, so killing it before COMPLETE_AT means
// `onCompleteCallback` is not run from here.
Tween::Sequence OrbButtonTutorialAnimation::AnimateOrbButtonTutorial(std::shared_ptr<OrbTutorialAnimationModel> model) {
    SetModel(model);
    InitializeButtons(*model);
    // The fade and the background run on their own, beside the tutorial's timeline.
    AnimateFadePanelIn(model, Tween::Ease::Linear);
    if (model->backgroundAnimationService != nullptr) model->backgroundAnimationService->SlowDownBackgroundParticles();

    Tween::Sequence sequence = Tween::NewSequence();
    // Inserted at fixed times rather than appended, so the two parts overlap and a longer flight
    // does not push back the button's intro.
    sequence.Insert(0, AnimateTutorialOrb(model));
    sequence.Insert(REVEAL_AT, AnimateButtonReveal(model));
    // Captures `this`, so the animation object must live as long as the sequence. The particles'
    // speed-up is a step here while their slow-down was immediate: it happens only if the sequence
    // gets this far.
    sequence.InsertCallback(FADE_OUT_AT, [this, model] {
        AnimateFadePanelOut(model, Tween::Ease::Linear);
        if (model->backgroundAnimationService != nullptr) model->backgroundAnimationService->SpeedUpBackgroundParticles();
    });
    sequence.InsertCallback(COMPLETE_AT, [model] { SafeRun(model->onCompleteCallback); });
    return sequence;
}

// Holds a single callback at its own start; the caller decides the moment by where it inserts the
// sequence. The intro's movement comes from the model's action, not from tweens made here.
Tween::Sequence OrbButtonTutorialAnimation::AnimateButtonReveal(const std::shared_ptr<OrbTutorialAnimationModel>& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback([model] { SafeRun(model->buttonIntroAction); });
    return sequence;
}

// Returns a sequence in every case: without a button, an orb template or the orb's rectangle it
// holds just the reveal step.
Tween::Sequence OrbButtonTutorialAnimation::AnimateTutorialOrb(const std::shared_ptr<OrbTutorialAnimationModel>& model) {
    Tween::Sequence sequence = Tween::NewSequence();
    // No step of this sequence raises these alphas again.
    if (!model->overrideButtonAlpha) {
        SetOrbButtonAlpha(model->buttonImage, 0);
        SetOrbButtonAlpha(model->buttonBackIconImage, 0);
        SetOrbButtonAlpha(model->buttonFrontIconImage, 0);
    }
    RectTransform* button = model->buttonRt;
    OrbVFXController* orb = button != nullptr && model->tutorialOrb != nullptr
                                ? InstantiateOneShotGlowOrbVFXController(model->tutorialOrb, &button->GetGameObject())
                                : nullptr;
    // Runs while the sequence is being built, ahead of its first step.
    if (model->isForced) SafeRun(model->highlightStartCallback);

    // The reveal effect waits hidden on the button's place, under the button's parent.
    VFXController* reveal = nullptr;
    if (button != nullptr && model->buttonRevealVFX != nullptr && button->GetGameObject().Parent() != nullptr) {
        reveal = InstantiateOneShotVFXController(model->buttonRevealVFX, button->GetGameObject().Parent(), &model->sortData,
                                                 false, 0);
        if (reveal != nullptr) {
            reveal->GetGameObject().SetPosition(button->GetGameObject().Position());
            reveal->GetGameObject().SetActive(false);
        }
    }
    const ObjectRef<GameObject> revealRef(reveal != nullptr ? &reveal->GetGameObject() : nullptr);
    // Inserted before the early return below, so the reveal effect still comes on when there is no
    // orb. With no effect the step finds an empty reference and does nothing.
    sequence.InsertCallback(REVEAL_EFFECT_AT, [revealRef] {
        if (revealRef) revealRef.Get()->SetActive(true);
    });

    RectTransform* orbRt = orb != nullptr ? orb->GetGameObject().GetRectTransform() : nullptr;
    if (orb == nullptr || orbRt == nullptr) return sequence;

    // A left-side button has the orb come from its right and leave to its left; a right-side one mirrors.
    const float side = model->isButtonLeftAligned ? 1.0f : -1.0f;
    // Example for a left-side button, a width of 400 and a start at (0, 0): the orb is put at
    // (400, -30), heads for (25, 30), then for (-70, -25). A right-side button flips the sign of
    // each x. Without the tutorial's rectangle the width is 0 and the orb starts just below its
    // place.
    const float width = model->tutorialSelfRt != nullptr ? model->tutorialSelfRt->GetRect().width : 0.0f;
    const Vector2 start = orbRt->AnchoredPosition();
    orbRt->SetAnchoredPosition({start.x + side * width, start.y + ORB_START_DY});
    orb->SetTrailDuration(ORB_BUTTON_ORB_TRAIL_SECONDS);
    orb->EnableGlowImages(2, true);
    if (auto* glow = orb->GetGlowMeshRenderer()) glow->GetGameObject().SetLocalScale({ORB_BUTTON_GLOW_SCALE, ORB_BUTTON_GLOW_SCALE, ORB_BUTTON_GLOW_SCALE});
    const ObjectRef<GameObject> ring(orb->GetGlowRingMeshRenderer() != nullptr ? &orb->GetGlowRingMeshRenderer()->GetGameObject()
                                                                              : nullptr);
    if (ring) {
        ring.Get()->SetActive(true);
        ring.Get()->SetLocalScale({1, 1, 1});
    }

    const CurvedAnimationPreset& in = model->tutorialOrbInAnimationPreset;
    const CurvedAnimationPreset& out = model->tutorialOrbOutAnimationPreset;
    // The joint of the flight: the way in fills 0 to `din` and the way out is inserted at `din`,
    // so changing that preset duration moves both the exit and the sounds.
    const float din = in.displacementDuration;
    const ObjectRef<OrbVFXController> orbRef(orb);
    const ObjectRef<RectTransform> orbRtRef(orbRt);
    // Starts from a given scale, whatever the template's own. The setter tests the reference
    // because the orb may be destroyed while the tween is alive.
    const auto scaleTo = [orbRtRef](float from, float to, float seconds) {
        return Tween::Value<float>(from, to, seconds,
                                   [orbRtRef](const float& scale) {
                                       if (orbRtRef) orbRtRef.Get()->SetLocalScale({scale, scale, scale});
                                   })
            .SetTarget(orbRtRef.Get());
    };

    // X and Y are separate tweens with their own curves, which lets the path bend instead of
    // running straight.
    sequence.Insert(0, OrbWithCurve(PT::AnchoredX(orbRt, side * ORB_PASS_X, din), in.horizontalPositionCurve, Tween::Ease::OutQuad));
    sequence.Insert(0, OrbWithCurve(PT::AnchoredY(orbRt, ORB_PASS_Y, din), in.verticalPositionCurve, Tween::Ease::OutQuad));
    sequence.Insert(0, OrbWithCurve(scaleTo(ORB_BUTTON_ORB_START_SCALE, ORB_BUTTON_ORB_PASS_SCALE, in.scaleDuration), in.scaleCurve, Tween::Ease::OutQuad));
    // An empty tweener is left out of the sequence. The glow runs from 0.3 s for 0.75 s, ending at
    // 1.05 s, just as the reveal effect comes on (REVEAL_EFFECT_AT).
    if (Tween::Tweener glow = orb->FadeGlow(1, ORB_BUTTON_GLOW_SECONDS, false); !glow.IsEmpty())
        sequence.Insert(ORB_BUTTON_GLOW_AT, glow.SetEase(Tween::Ease::Linear));
    sequence.InsertCallback(ORB_BUTTON_APPEAR_SOUND_SHARE * din, [model] { SafeRun(model->orbAppearSound); });
    if (ring) {
        Tween::Tweener grow = Tween::To<Platform::Engine::Vector3>(
                                  [ring] { return ring ? ring.Get()->LocalScale() : Platform::Engine::Vector3{1, 1, 1}; },
                                  [ring](const Platform::Engine::Vector3& scale) {
                                      if (ring) ring.Get()->SetLocalScale(scale);
                                  },
                                  Platform::Engine::Vector3{RING_SCALE, RING_SCALE, 0}, RING_SECONDS)
                                  .SetTarget(ring.Get());
        // Started on completion and not inserted, so this fade runs beside the sequence and adds
        // nothing to its length.
        grow.OnComplete([orbRef] {
            if (!orbRef) return;
            if (Tween::Tweener fade = orbRef.Get()->FadeRingGlow(1, 0, ORB_BUTTON_RING_GLOW_SECONDS, false); !fade.IsEmpty())
                fade.SetEase(Tween::Ease::Linear);
        });
        // Runs from 0.5 s for 2.5 s, so with a ring the sequence lasts at least 3 s however short
        // the flight is.
        sequence.Insert(RING_AT, OrbWithCurve(grow, model->orbGlowCurve, Tween::Ease::InOutSine));
    }
    sequence.InsertCallback(ORB_BUTTON_MOVE_SOUND_SHARE * din, [model] { SafeRun(model->orbMoveSound); });

    sequence.Insert(din, OrbWithCurve(PT::AnchoredX(orbRt, -side * ORB_EXIT_X, out.displacementDuration), out.horizontalPositionCurve,
                                   Tween::Ease::OutQuad));
    sequence.Insert(din, OrbWithCurve(PT::AnchoredY(orbRt, ORB_EXIT_Y, out.displacementDuration), out.verticalPositionCurve,
                                   Tween::Ease::OutQuad));
    sequence.Insert(din, OrbWithCurve(PT::UniformScale(orbRt, ORB_BUTTON_ORB_END_SCALE, out.scaleDuration), out.scaleCurve, Tween::Ease::OutQuad));
    // The width is read while building and narrowed by 3 percent over the way out: a trail of
    // width 2 ends at 1.94.
    if (const Platform::Engine::LineRenderer* trail = orb->GetOrbLineRenderer()) {
        const float trailWidth = trail->widthMultiplier;
        sequence.Insert(din, OrbWithCurve(Tween::Value<float>(trailWidth, trailWidth * ORB_BUTTON_TRAIL_END_SHARE, out.scaleDuration,
                                                           [orbRef](const float& width) {
                                                               if (orbRef) orbRef.Get()->SetOrbWidthTrail(width);
                                                           })
                                           .SetTarget(orb),
                                       out.scaleCurve, Tween::Ease::OutQuad));
    }
    // Appended last, so it falls after the longest tween inserted above, be it the flight or the
    // ring. Destroying the orb earlier would cut those tweens' visuals short.
    sequence.AppendCallback([model, orbRef] {
        SafeRun(model->orbHitSound);
        if (orbRef) GameObject::Destroy(orbRef.Get()->GetGameObject());
    });
    return sequence;
}

}  // namespace Game
