/*
 * Builds the progress orb's flight as one sequence with times counted from its start. The call
 * first spawns the orb and the burst, places them and darkens the pattern; then the tweens are
 * inserted at their times, the pattern's light as a nested sequence. The callbacks hold
 * ObjectRefs, because the popup's objects can be gone before the sequence reaches them. Null parts
 * of the model are skipped while the rest plays on.
 */
#include "game/animations/DailyPuzzleProgressOrbAnimation.h"

#include <utility>

#include "game/animations/DailyPuzzleOrbSpace.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace PT = PresentationTweens;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Tween::Ease;

}  // namespace

int DailyPuzzleProgressOrbAnimation::EmissionPowerId() {
    // The name is looked up on the first call and the id kept for the whole run.
    static const int id = Platform::Engine::Material::PropertyToId(EMISSION_POWER);
    return id;
}

Platform::Tween::Sequence DailyPuzzleProgressOrbAnimation::AnimateDailyPuzzleProgressOrb(
    std::shared_ptr<DailyPuzzleProgressOrbAnimationModel> model) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // Without a model the caller still gets a sequence, an empty one.
    if (model == nullptr) return sequence;
    GameObject* parent = model->owlParentTransform != nullptr ? &model->owlParentTransform->GetGameObject() : nullptr;
    // Measured on the same object the orb and the burst hang from, so the places follow that
    // transform and not the owl's mesh.
    const DailyPuzzleOrbSpace space = DailyPuzzleOrbSpace::About(parent);
    OrbVFXController* orb = InstantiateOneShotOrbVFXController(model->maskedOrbVFXController, parent);
    VFXController* hit = InstantiateOneShotVFXController(model->orbStoneHitVFXController, parent, &model->sortData, false, 0);
    if (hit != nullptr) {
        // The same point the orb's flight ends in, so the burst shows where the orb lands.
        hit->GetGameObject().SetPosition(space.World({0, -0.022f, 0}));
        // Kept inactive until the hit callback turns it on.
        hit->GetGameObject().SetActive(false);
    }
    RectTransform* orbRect = orb != nullptr ? orb->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (orb != nullptr) {
        orb->GetGameObject().SetLocalScale(DailyPuzzleOrbSpace::OrbScale(0.035f));
        orb->GetGameObject().SetPosition(space.World({10, 1.53f, -2}));
    }
    Platform::Engine::Image* pattern = model->owlPatternSpriteRenderer;
    const std::shared_ptr<Platform::Engine::Material> material = model->owlPatternMaterial;
    // The lighting tweens name only their end values, so the colour and emission set here are what
    // they start from.
    if (pattern != nullptr) pattern->SetColor(PATTERN_DARK);
    if (material != nullptr) material->SetFloat(EmissionPowerId(), 0);

    // The pattern's light: up to lit, and without a claim back to dark.
    Platform::Tween::Sequence light = Platform::Tween::NewSequence();
    if (material != nullptr) light.Insert(0, Platform::Engine::TweenFloat(material, EMISSION_POWER, 1, PATTERN_LIGHT_SECONDS).SetEase(Ease::OutSine));
    if (pattern != nullptr) light.Insert(0, PT::GraphicColor(pattern, PATTERN_LIT, PATTERN_LIGHT_SECONDS).SetEase(Ease::OutSine));
    // An empty callback holds the light's length at 0.5 s even when both pattern and material are
    // null; the one at 2.25 s does the same for the dimming.
    light.InsertCallback(PATTERN_LIGHT_SECONDS, [] {});
    if (!model->isClaim) {
        if (pattern != nullptr) light.Insert(PATTERN_LIGHT_SECONDS, PT::GraphicColor(pattern, PATTERN_DARK, PATTERN_DIM_SECONDS).SetEase(Ease::InSine));
        if (material != nullptr) {
            light.Insert(PATTERN_LIGHT_SECONDS,
                         Platform::Engine::TweenFloat(material, EMISSION_POWER, 0, PATTERN_DIM_SECONDS).SetEase(Ease::InSine));
        }
        light.InsertCallback(PATTERN_LIGHT_SECONDS + PATTERN_DIM_SECONDS, [] {});
    }

    const CurvedAnimationPreset& preset = model->progressOrbAnimationPreset;
    const float d = preset.displacementDuration;
    const float s = preset.scaleDuration;
    sequence.InsertCallback(0, [camera = model->cameraOwlFocusAction] { SafeRun(camera); });
    if (orbRect != nullptr) {
        // One tween for each axis, because each has its own curve; together they end at (0,
        // -0.022, 0).
        sequence.Insert(0, DailyPuzzleOrbSpace::Curved(PT::WorldAxis(orbRect, false, space.WorldX(0), d), preset.horizontalPositionCurve));
        sequence.Insert(0, DailyPuzzleOrbSpace::Curved(PT::WorldAxis(orbRect, true, space.WorldY(-0.022f), d), preset.verticalPositionCurve));
        sequence.Insert(0, DailyPuzzleOrbSpace::Curved(PT::WorldDepth(orbRect, space.WorldZ(0), d), preset.zPositionCurve));
        sequence.Insert(0, DailyPuzzleOrbSpace::Curved(PT::LocalScale(orbRect, DailyPuzzleOrbSpace::OrbScale(0.01f), s), preset.scaleCurve));
        // Timed by the scale duration, not the displacement: with S = 1 the fade runs from 0.96 to
        // 1.31 s.
        sequence.Insert(0.96f * s, orb->FadeOrb(0, 0.35f, false));
    }
    const ObjectRef<VFXController> hitRef(hit);
    // Timed by the flight: with D = 2 the burst shows at 1.7 s. The haptic runs even when there is
    // no burst.
    sequence.InsertCallback(0.85f * d, [hitRef, haptic = model->hapticFeedbackAction] {
        if (hitRef) hitRef.Get()->GetGameObject().SetActive(true);
        SafeRun(haptic);
    });
    sequence.Insert(PATTERN_AT, light);
    const ObjectRef<OrbVFXController> orbRef(orb);
    // Has to stay the last step added, as Append puts it behind everything inserted so far: at 5.1
    // s without a claim, at 3.35 s with one, or later if the flight is longer.
    sequence.AppendCallback([orbRef] {
        if (orbRef) GameObject::Destroy(orbRef.Get()->GetGameObject());
    });
    return sequence;
}

}  // namespace Game
