/*
 * Builds the ad break's tween sequences and owns the orb spawned for them. A loading call copies
 * its model, spawns orb and wave under the popup's background, puts the orb into its hidden
 * starting state and nests the orb loop in the returned sequence. The orb is held by an ObjectRef
 * shared by the loading, the loop and the close, so GetOrbLoop has steps only after a loading has
 * spawned an orb. CloseOrbVFX ends that state.
 */
#include "game/animations/AdBreakAnimation.h"

#include <memory>
#include <tuple>

#include "game/presentation/AnimationRecording.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/PulseVFXController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Tween::Ease;
using Platform::Tween::Sequence;
namespace PT = PresentationTweens;

// Gives the controller as its base type; callers cast it to the kind they need. A missing template
// and a template without a controller both give null.
const VFXController* ControllerOf(const GameObject* effectTemplate) {
    return effectTemplate != nullptr ? effectTemplate->GetComponent<VFXController>() : nullptr;
}

// The reference is tested when the callback runs, not when it is built, so a step left on a
// timeline does nothing once the rect is gone.
void ShowObject(const ObjectRef<RectTransform>& rect, bool shown) {
    if (rect) rect.Get()->GetGameObject().SetActive(shown);
}

}  // namespace

OrbVFXController* AdBreakAnimation::Orb() const { return orbVFXController.Get(); }

Sequence AdBreakAnimation::AnimateFadeIn(const BaseUIAnimationModel& model) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("fade in");
    return AnimateFadePanelIn(std::make_shared<BaseUIAnimationModel>(model), Ease::Linear);
}

Sequence AdBreakAnimation::AnimateAdBreakLoading(const AdBreakAnimationModel& model) {
    if (AnimationRecording::IsOn()) Calls().emplace_back("loading");
    auto stored = std::make_shared<AdBreakAnimationModel>(model);
    SetModel(stored);
    GameObject* parent = stored->viewRectTransform != nullptr ? &stored->viewRectTransform->GetGameObject() : nullptr;
    // A template whose controller is of another kind gives no orb, and the wave is still spawned.
    const auto* orbTemplate = dynamic_cast<const OrbVFXController*>(ControllerOf(stored->orbLoadingVFXController));
    orbVFXController = ObjectRef<OrbVFXController>(
        orbTemplate != nullptr && parent != nullptr ? InstantiateOneShotOrbVFXController(orbTemplate, parent) : nullptr);
    const VFXController* waveTemplate = ControllerOf(stored->waveVFXController);
    VFXController* wave = waveTemplate != nullptr && parent != nullptr
                              ? InstantiateOneShotVFXController(waveTemplate, parent, &stored->sortData, false, 0)
                              : nullptr;
    // The cast of a null wave is null too, so this one test covers both a missing wave and one
    // that is not a pulse.
    if (auto* pulse = dynamic_cast<PulseVFXController*>(wave)) pulse->ForceSetColor();

    Sequence sequence = Platform::Tween::NewSequence();
    OrbVFXController* orb = Orb();
    if (orb != nullptr) {
        if (orb->trailImage != nullptr) SetImageAlpha(orb->trailImage, 0);
        if (const auto material = orb->InstantiateAndGetTrailMaterial()) material->SetFloat(EMISSION_POWER, 0);
        if (orb->orbRt != nullptr) orb->orbRt->GetGameObject().SetActive(false);
    }
    // Started before the check for the orb, so the wave fades in even when the returned sequence
    // is empty.
    if (wave != nullptr) wave->FadeAllParticleMaterials(WAVE_FADE, 1, false, 0);
    if (orb == nullptr) return sequence;

    const float d = stored->delay;
    // Inserted at 0 because the loop begins with the delay itself; inserting at d would wait
    // twice.
    sequence.Insert(0, GetOrbLoop(*stored));
    const VFXModel particles = orb->GetVFXModel({});
    if (!particles.ParticleSystemRenderers.empty()) {
        // This time is not bent by the loop's own ease. With d = 0 the loop reaches its 0.7 mark
        // after about 0.63 s, so the orb starts its shot slightly before its particles begin to
        // fade.
        sequence.Insert(d + SHOT_AT, FadeParticleMaterials(particles, 0.01f, 0, false, 0).SetEase(Ease::Linear));
    }
    const ObjectRef<Platform::Engine::Image> trail(orb->trailImage);
    sequence.InsertCallback(d + SHOT_AT, [trail] {
        if (trail) trail.Get()->GetGameObject().SetActive(false);
    });
    return sequence;
}

Sequence AdBreakAnimation::GetOrbLoop(const AdBreakAnimationModel& model) {
    Sequence loop = Platform::Tween::NewSequence();
    OrbVFXController* orb = Orb();
    if (orb == nullptr) return loop;
    const float d = model.delay;
    auto [parentRt, orbRt, localRt] = orb->GetOrbTransforms();
    const ObjectRef<RectTransform> shown(orbRt);
    loop.AppendInterval(d);
    loop.AppendCallback([shown] { ShowObject(shown, true); });
    if (parentRt != nullptr) loop.Insert(d, PT::LocalRotationZ(parentRt, -360, SPIN_SECONDS).SetEase(Ease::OutQuad));
    if (Platform::Engine::Image* trail = orb->trailImage) {
        const std::shared_ptr<Platform::Engine::Material> material = trail->GetMaterial();
        // The lambda holds the material by shared pointer, so it outlives the trail image if need
        // be. The emission's start value is read when the fade ends, and its tween runs on its
        // own, outside the loop's length.
        loop.Insert(d, PT::GraphicAlpha(trail, 1, TRAIL_FADE).SetEase(Ease::InSine).OnComplete([material] {
            if (material == nullptr) return;
            const float from = material->GetFloat(EMISSION_POWER);
            TweenMaterialProperty(material, EMISSION_POWER, from, EMISSION_TARGET, EMISSION_SECONDS, Ease::OutQuad);
        }));
    }
    if (localRt != nullptr) {
        // The delay counts from the insertion point: with d = 0.5 the shot runs from 1.2 to 1.5 s.
        // The distance is added to the x the orb has then.
        loop.Insert(d, PT::LocalX(localRt, SHOT_DISTANCE, SHOT_SECONDS).SetRelative().SetDelay(SHOT_AT).SetEase(Ease::OutQuad));
    }
    // The loop's timeline is d + 1 s long whatever its steps (a wait closes it).
    const float end = d + LOOP_EXTRA;
    // With d = 0.5 the end is 1.5 s. Without localRt the spin is the last step and ends at 1.3 s,
    // so a wait of 0.2 s is added; a full loop needs none.
    if (loop.Duration(false) < end) loop.AppendInterval(end - loop.Duration(false));
    loop.SetEase(Ease::InOutSine);
    return loop;
}

void AdBreakAnimation::CloseOrbVFX() {
    if (AnimationRecording::IsOn()) Calls().emplace_back("close orb");
    OrbVFXController* orb = Orb();
    // Cleared before the null check, so a second call finds no orb and returns.
    orbVFXController = {};
    if (orb == nullptr) return;
    // Tweens go first, so that none is left to move an orb being destroyed.
    Platform::Tween::KillByTarget(orb);
    GameObject& object = orb->GetGameObject();
    object.SetActive(false);
    GameObject::Destroy(object);
}

}  // namespace Game
