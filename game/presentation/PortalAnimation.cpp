/*
 * Builds the timelines of a portal: appearing, filling by one step of progress, disappearing, and
 * opening on completion, in full or skipped. Each phase stores its model, prepares or spawns what
 * it needs at once, and returns a sequence that works on the model's images, rectangles and
 * materials. Two fields link the phases. The skipped flag is raised by the skipped completion and
 * tested by the progress callbacks before they fade the effect; the stored shine sequence is set
 * by progress and killed by the skip. Progress and its skip therefore have to go through the same
 * object.
 */
#include "game/presentation/PortalAnimation.h"

#include <utility>

#include "game/presentation/PortalAnimationModel.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "game/seasonal/arena/ArenaPatternView.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Graphic;
using Platform::Engine::Image;
using Platform::Engine::Material;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector3;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

void PortalAlpha(Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    auto color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

Tween::Tweener PortalFade(Graphic* graphic, float to, float seconds, Tween::Ease ease = Tween::Ease::Linear) {
    return PT::GraphicAlpha(graphic, to, seconds).SetEase(ease);
}

RectTransform* PortalRectOf(const Graphic* graphic) { return graphic != nullptr ? graphic->GetRectTransform() : nullptr; }

// A scale-in from `from` (all axes) back to the rectangle's scale, with the preset's ease.
Tween::Tweener PortalScaleIn(RectTransform* rect, float from, float seconds, const AnimationPreset& preset) {
    // The goal is the scale at the time of the call, so the rectangle must be at its resting scale
    // then. A call made halfway through another scale-in would take the shrunken scale as the
    // goal.
    const Vector3 scale = rect != nullptr ? rect->LocalScale() : Vector3{1, 1, 1};
    Tween::Tweener grow = PT::LocalScale(rect, scale, seconds).From(Vector3{from, from, from});
    return preset.ApplyEase(grow);
}

// A filled image's amount from its value at the start to `to`.
Tween::Tweener PortalFill(Image* image, float to, float seconds) {
    ObjectRef<Image> ref(image);
    // The starting amount comes from the getter, not from the time of the call. Once the image is
    // gone the getter answers 0 and the setter writes nothing.
    return Tween::To<float>([ref] { return ref ? ref.Get()->FillAmount() : 0.0f; },
                            [ref](const float& amount) {
                                if (ref) ref.Get()->SetFillAmount(amount);
                            },
                            to, seconds)
        .SetTarget(image);
}

// A material float from `from` (the value at the start when none) to `to`, written on each update.
Tween::Tweener PortalMaterialFloat(const std::shared_ptr<Material>& material, const char* property, float to, float seconds) {
    return Platform::Engine::TweenFloat(material, property, to, seconds);
}

// Takes a fixed starting value instead of the material's current one. The property name is kept as
// a bare pointer, so it has to outlive the tween, as a literal or a static constant does.
Tween::Tweener PortalMaterialFloatFrom(const std::shared_ptr<Material>& material, const char* property, float from, float to,
                                       float seconds) {
    std::weak_ptr<Material> weak = material;
    return Tween::Value<float>(from, to, seconds, [weak, property](const float& value) {
        if (auto live = weak.lock()) live->SetFloat(property, value);
    });
}

void PortalFadeEffect(const ObjectRef<VFXController>& effect, float alpha, float seconds) {
    if (VFXController* live = effect.Get()) live->FadeAllParticleMaterials(seconds, alpha, false, 0);
}

}  // namespace

// Null when no model is stored or the stored one is of another type.
PortalAnimationModel* PortalAnimation::portalAnimationModel() const {
    return dynamic_cast<PortalAnimationModel*>(_model.get());
}

float PortalAnimation::ProgressStepDuration(float portalProgressStep) {
    if (portalProgressStep >= 1.0f) return 1.25f;
    if (portalProgressStep >= 0.25f) return 0.75f;
    return 0.5f;
}

Tween::Sequence PortalAnimation::AnimatePortalAppear(std::shared_ptr<PortalAnimationModel> model) {
    SetModel(model);
    // Must be read before the alpha is set to 0 below, or the background would fade in to 0. The
    // middle and the progress image need no such step, as they fade to 1.
    const float backgroundAlpha = model->portalBg != nullptr ? model->portalBg->GetColor().a : 1.0f;
    PortalAlpha(model->portalBg, 0);
    PortalAlpha(model->portalMiddle, 0);
    PortalAlpha(model->portalProgressImage, 0);
    const AnimationPreset& middle = model->portalMiddleScaleInPreset;
    const AnimationPreset& background = model->portalBgScaleInPreset;
    // An explicit rectangle in the model takes precedence; otherwise the image's own is scaled.
    RectTransform* middleRt = model->portalMiddleRt != nullptr ? model->portalMiddleRt : PortalRectOf(model->portalMiddle);
    RectTransform* backgroundRt = model->portalBgRt != nullptr ? model->portalBgRt : PortalRectOf(model->portalBg);
    // Every step at its own start: a joined step would start after the delay of the one before it.
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, PortalScaleIn(middleRt, 0.65f, middle.duration, middle));
    // The progress image borrows the middle's preset and runs a tenth longer, so it settles just
    // after the middle.
    sequence.Insert(0, PortalScaleIn(PortalRectOf(model->portalProgressImage), 0.44f, middle.duration * 1.1f, middle));
    sequence.Insert(0, PortalScaleIn(backgroundRt, 0.5f, background.duration, background));
    // The background is already growing from 0 s but stays unseen until now, the moment the
    // progress image has fully faded in; it is at its own alpha by 0.83 s.
    sequence.Insert(0.58f, PortalFade(model->portalBg, backgroundAlpha, 0.25f, Tween::Ease::OutQuad));
    sequence.Insert(0, PortalFade(model->portalMiddle, 1, 1.16f, Tween::Ease::OutQuad));
    sequence.Insert(0, PortalFade(model->portalProgressImage, 1, 0.58f, Tween::Ease::OutQuad));
    return sequence;
}

Tween::Sequence PortalAnimation::AnimatePortalProgress(std::shared_ptr<PortalAnimationModel> model,
                                                       std::function<void()> onProgressMovementUpdate) {
    SetModel(model);
    const float step = ProgressStepDuration(model->portalProgressStep);
    // The share of the step that the effect takes to grow, and also the wait after the fill. For a
    // step of 0.75 s it comes to 0.375 s, or 0.3 s when the set is finished.
    const float k = model->isSetFinished ? 0.4f : 0.5f;
    if (model->orbProgressImage != nullptr) model->orbProgressImage->SetFillAmount(model->currentProgress);
    const ObjectRef<VFXController> effect(model->progressVFX);
    RectTransform* effectRt = model->progressVFX != nullptr ? model->progressVFX->GetGameObject().GetRectTransform() : nullptr;
    // The effect starts invisible: its materials fade to 0 within this frame.
    PortalFadeEffect(effect, 0, 0);

    ObjectRef<RectTransform> container(model->portalVFXContainerRt);
    // Progress maps onto one full turn in the negative direction: 0.25 is -90 degrees and 1 is
    // -360.
    const float from = -360.0f * model->currentProgress;
    const float to = -360.0f * model->progressTarget;
    Tween::Sequence sequence = Tween::NewSequence();
    // The callbacks of this sequence use this object, so it has to live until the sequence has
    // ended or been killed.
    sequence.AppendCallback([this, container, from] {
        OnStartCallback();
        if (container) container.Get()->SetLocalRotationZ(from);
    });
    sequence.AppendCallback([this, effect] {
        // The flag is tested when the callback runs, not when the sequence is built, because the
        // skip may come in between.
        if (!_portalProgressSkipped) PortalFadeEffect(effect, 1, 0.5f);
    });
    sequence.AppendCallback([sound = model->portalProgressSound] {
        if (sound) sound();
    });
    Tween::Tweener fill = PortalFill(model->portalProgressImage, model->progressTarget, step).SetEase(Tween::Ease::InOutSine);
    // The caller's function is moved into the tween; an empty one is left out.
    if (onProgressMovementUpdate) fill.OnUpdate(std::move(onProgressMovementUpdate));
    sequence.Join(fill);
    sequence.Join(PortalFill(model->orbProgressImage, model->progressTarget, step).SetEase(Tween::Ease::InOutSine));
    // Stored, so that a skip can find this shine and kill it.
    sequence.Join(AnimatePortalProgressBarShine(model, true));
    // The same duration and ease as the two fills, so the container's angle keeps pace with the
    // filled amount. A change to one of the three has to be made to all.
    sequence.Join(PT::LocalRotationZ(model->portalVFXContainerRt, to, step).SetEase(Tween::Ease::InOutSine));
    sequence.Join(PT::LocalScale(effectRt, {1, 1, 1}, k * step).From(Vector3{0, 0, 0}).SetEase(Tween::Ease::OutQuad));
    // Appended after the longest joined step, so the wait starts when the fill is done: with a
    // step of 0.75 s and an unfinished set the effect starts to fade out at 0.75 + 0.375 = 1.125
    // s.
    sequence.AppendInterval(k * step);
    sequence.AppendCallback([this, effect] {
        if (!_portalProgressSkipped) PortalFadeEffect(effect, 0, 0.2f);
    });
    sequence.Join(PortalFade(model->portalHitFresnelVFXImage, 0, 0.3f));
    // Between steps the orb's progress image and its material go back to hidden; once the set is
    // finished they stay lit.
    if (!model->isSetFinished) {
        sequence.Join(PortalFade(model->orbProgressImage, 0, 0.6f));
        if (model->orbProgressMaterial != nullptr) {
            // Starts from 1, the value the shine brought the property to.
            sequence.Join(PortalMaterialFloatFrom(model->orbProgressMaterial, progressMatProperty, 1, 0, 0.6f)
                              .SetEase(Tween::Ease::OutCirc));
        }
    }
    return sequence;
}

// With `cache` the shine is stored for a later call, replacing the one stored before. Without it,
// a stored shine that is still active is killed before the new one is built, since both write the
// same alpha and material property.
Tween::Sequence PortalAnimation::AnimatePortalProgressBarShine(std::shared_ptr<PortalAnimationModel> model, bool cache) {
    if (!cache && !_portalProgressShineSequence.IsEmpty() && _portalProgressShineSequence.IsActive()) {
        _portalProgressShineSequence.Kill();
    }
    Tween::Sequence sequence = Tween::NewSequence();
    if (model->orbProgressMaterial != nullptr) {
        sequence.Join(PortalMaterialFloat(model->orbProgressMaterial, progressMatProperty, 1, 0.25f).SetEase(Tween::Ease::Linear));
    }
    sequence.Join(PortalFade(model->orbProgressImage, 1, 0.25f));
    if (cache) _portalProgressShineSequence = sequence;
    return sequence;
}

Tween::Sequence PortalAnimation::AnimatePortalDisappear(std::shared_ptr<PortalAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    // The casts give the list a single element type, so images of the model can share one loop.
    for (Graphic* part : {static_cast<Graphic*>(model->portalBg), static_cast<Graphic*>(model->portalMiddle),
                          static_cast<Graphic*>(model->portalProgressImage), static_cast<Graphic*>(model->orbProgressImage)}) {
        sequence.Join(PortalFade(part, 0, 0.25f, Tween::Ease::OutQuad));
    }
    if (model->orbProgressMaterial != nullptr) {
        sequence.Join(PortalMaterialFloat(model->orbProgressMaterial, progressMatProperty, 0, 0.25f).SetEase(Tween::Ease::OutQuad));
    }
    return sequence;
}

std::pair<Tween::Sequence, VFXController*> PortalAnimation::AnimatePortalCompletedAnimation(
    std::shared_ptr<PortalAnimationModel> model) {
    SetModel(model);
    // The pattern view is told at build time, 3 s before its entrance is animated.
    if (model->isLastLevel && model->arenaPatternView != nullptr) model->arenaPatternView->OnStart();
    GameObject* middle = model->portalMiddle != nullptr ? &model->portalMiddle->GetGameObject() : nullptr;
    RectTransform* glowRt = InstantiateOneShotVFXObject(model->portalAbsorbGlowVFX, middle);
    Image* glow = glowRt != nullptr ? glowRt->GetGameObject().GetComponent<Image>() : nullptr;
    VFXController* idle = InstantiateOneShotVFXController(model->portalCompletionIdleVFX, middle, &model->sortData, false, 0);
    // Spawned now but kept inactive, so it can be returned to the caller straight away; the
    // sequence switches it on at 2.75 s, a quarter of a second before the portal opens.
    if (idle != nullptr) idle->GetGameObject().SetActive(false);
    const ObjectRef<VFXController> idleRef(idle);

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0.55f, PortalFade(glow, 0.5f, 1.3f));
    sequence.Insert(0.55f, PortalFade(model->portalAbsorbGlowCoverImage, 1, 1.3f));
    sequence.Insert(1.0f, PortalFade(glow, 0, 0.5f));
    sequence.Insert(1.0f, PortalFade(model->portalAbsorbGlowCoverImage, 0, 0.5f));
    sequence.InsertCallback(1.0f, [sound = model->portalBeginSound] {
        if (sound) sound();
    });
    sequence.InsertCallback(2.75f, [idleRef] {
        if (idleRef) idleRef.Get()->GetGameObject().SetActive(true);
    });
    // Holding the model by shared pointer keeps it alive until the opening, even if another
    // animation has since stored a different one.
    sequence.InsertCallback(3.0f, [model] {
        SetMaskableMaterialForPortalOpening(*model);
        if (model->isLastLevel && model->arenaPatternView != nullptr) {
            FadeViewController* fade = model->fadeView;
            // The fade panel clears only when the pattern view calls back, so its timing follows
            // the pattern and not this sequence.
            model->arenaPatternView->AnimateNirvanaEntrancePattern([fade] { AnimateFadePanelAlpha(fade); }, 1.0f);
        }
    });
    return {sequence, idle};
}

// Only spawns the effect on the portal's middle. It stores no model, so it can be called while
// another phase runs without replacing that phase's model.
VFXController* PortalAnimation::InstantiatePortalAbsorbVFX(std::shared_ptr<PortalAnimationModel> model) {
    GameObject* middle = model->portalMiddle != nullptr ? &model->portalMiddle->GetGameObject() : nullptr;
    return InstantiateOneShotVFXController(model->portalOrbAbsorbVFX, middle, &model->sortData, false, 0);
}

std::pair<Tween::Sequence, VFXController*> PortalAnimation::AnimateSkippedPortalCompletedAnimation(
    std::shared_ptr<PortalAnimationModel> model) {
    SetModel(model);
    // Raised before anything else is built, so that progress callbacks still to come leave the
    // effect alone and do not fade it back in after the fade-out below.
    _portalProgressSkipped = true;
    if (model->isLastLevel && model->arenaPatternView != nullptr) model->arenaPatternView->OnStart();
    if (model->progressVFX != nullptr) model->progressVFX->FadeAllParticleMaterials(0.25f, 0, false, 0);
    GameObject* middle = model->portalMiddle != nullptr ? &model->portalMiddle->GetGameObject() : nullptr;
    RectTransform* glowRt = InstantiateOneShotVFXObject(model->portalAbsorbGlowVFX, middle);
    Image* glow = glowRt != nullptr ? glowRt->GetGameObject().GetComponent<Image>() : nullptr;

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, PortalFade(glow, 0.5f, 0.65f));
    sequence.Insert(0, AnimatePortalProgressBarShine(model, false));
    // A zero-length tween: the orb's progress jumps to full from wherever the interrupted step had
    // left it.
    sequence.Insert(0, PortalFill(model->orbProgressImage, 1, 0));
    // Fades out over the same quarter second in which the orb's progress image fades in, so one
    // replaces the other.
    sequence.Insert(0, PortalFade(model->portalProgressImage, 0, 0.25f));
    sequence.Insert(0, PortalFade(model->orbProgressImage, 1, 0.25f));
    sequence.Insert(0, PortalFade(model->portalAbsorbGlowCoverImage, 1, 0.65f));
    sequence.Insert(0.65f, PortalFade(glow, 0, 0.35f));
    sequence.Insert(0.65f, PortalFade(model->portalAbsorbGlowCoverImage, 0, 0.35f));
    sequence.Insert(0, PortalFade(model->maskSpriteRender, 1, 0));
    // The sound, the mask material and, on the last level, the pattern's entrance all fire
    // together here; in the full completion the sound comes 2 s before the other two.
    sequence.InsertCallback(0, [model] {
        if (model->portalBeginSound) model->portalBeginSound();
        SetMaskableMaterialForPortalOpening(*model);
        if (model->isLastLevel && model->arenaPatternView != nullptr) {
            FadeViewController* fade = model->fadeView;
            model->arenaPatternView->AnimateNirvanaEntrancePattern([fade] { AnimateFadePanelAlpha(fade); }, 1.0f);
        }
    });
    return {sequence, nullptr};
}

void PortalAnimation::AnimateFadePanelAlpha(FadeViewController* fadeViewController) {
    if (fadeViewController == nullptr || fadeViewController->FadeView() == nullptr) return;
    // The tweener is dropped, so this fade belongs to no sequence, and killing the completion's
    // sequence does not stop it.
    PortalFade(fadeViewController->FadeView()->FadeImage(), 0, 2.0f, Tween::Ease::InSine);
}

}  // namespace Game
