/*
 * Builds the two timelines of a won card's orb, the claim and the collect, plus the small tweens
 * they share. Each main method spawns and places its objects at once, then inserts tweens and
 * callbacks at absolute times, so the order of the Insert calls does not set the order of play.
 * The claim hands its orb to the caller, who passes it to the collect through the model; the
 * collect destroys it at the hit. Callbacks hold copies of their actions and ObjectRefs to spawned
 * objects, as they run long after the method has returned. Missing parts just leave their steps
 * out.
 */
#include "game/animations/DailyPuzzleCardClaimOrbAnimation.h"

#include <algorithm>

#include "game/animations/DailyPuzzleOrbSpace.h"
#include "game/animations/DailyPuzzleProgressOrbAnimation.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

namespace PT = PresentationTweens;
using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::SpriteRenderer;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;

RectTransform* OrbRectOf(const GameObject* object) { return object != nullptr ? object->GetComponent<RectTransform>() : nullptr; }

// The sliced image's sprite size to `size` over `seconds` (the default ease), in a sequence eased
// InOutSine as a whole.
Platform::Tween::Sequence SpriteSizeTo(SpriteRenderer* slicedImage, Vector2 size, float seconds) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    RectTransform* rect = slicedImage != nullptr ? OrbRectOf(&slicedImage->GetGameObject()) : nullptr;
    if (rect != nullptr) {
        // The depth scale is read when the sequence is built and kept; the size drives x and y
        // alone. Without a rect the sequence comes back empty but still usable.
        const float z = rect->LocalScale().z;
        sequence.Append(PT::LocalScale(rect,
                                       {size.x * DailyPuzzleCardClaimOrbAnimation::SLICED_UNIT_SCALE,
                                        size.y * DailyPuzzleCardClaimOrbAnimation::SLICED_UNIT_SCALE, z},
                                       seconds));
    }
    sequence.SetEase(Ease::InOutSine);
    return sequence;
}

// The sliced image's colour alpha from its value at the start to `to`.
Platform::Tween::Tweener SlicedAlpha(SpriteRenderer* slicedImage, float to, float seconds) {
    return PT::SpriteAlpha(slicedImage, to, seconds).SetEase(Ease::Linear);
}

}  // namespace

int DailyPuzzleCardClaimOrbAnimation::EmissionPowerId() {
    // The name is looked up once, on the first call, and the id is reused from then on.
    static const int id = Platform::Engine::Material::PropertyToId(EMISSION_POWER);
    return id;
}

float DailyPuzzleCardClaimOrbAnimation::CollectHitTime(const CurvedAnimationPreset& preset) {
    // The terms are the ends of the collect's three movements of the orb: the fixed scale tween
    // (0.4 + 0.35), the flight from 0.4 and the curved scale from 0.65. With D = 0.5 and S = 0.4
    // they are 0.75, 0.9 and 1.05, so the hit comes at 1.05 s. Change a start time in the collect
    // and its term here must follow.
    return std::max({0.75f, 0.4f + preset.displacementDuration, 0.65f + preset.scaleDuration});
}

Vector2 DailyPuzzleCardClaimOrbAnimation::SpriteSize(const SpriteRenderer* slicedImage) {
    const RectTransform* rect = slicedImage != nullptr ? OrbRectOf(&slicedImage->GetGameObject()) : nullptr;
    if (rect == nullptr) return {};
    const Vector3 scale = rect->LocalScale();
    // The inverse of SpriteSizeTo: a local scale of 141 by 180 reads back as a size of 4.7 by 6.
    return {scale.x / SLICED_UNIT_SCALE, scale.y / SLICED_UNIT_SCALE};
}

std::pair<Platform::Tween::Sequence, CardOrbVFXController*> DailyPuzzleCardClaimOrbAnimation::AnimateDailyPuzzleCardClaimOrb(
    std::shared_ptr<DailyPuzzleCardClaimOrbAnimationModel> model, Action claimOrbSound, Action cardAppearSound) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // Without a model the caller gets an empty sequence and a null orb, and neither sound is
    // played.
    if (model == nullptr) return {sequence, nullptr};
    GameObject* mesh = model->owlMeshObject;
    if (mesh != nullptr) mesh->SetActive(true);
    GameObject* parent = mesh != nullptr ? mesh->Parent() : nullptr;
    const DailyPuzzleOrbSpace space = DailyPuzzleOrbSpace::About(parent);
    CardOrbVFXController* orb = InstantiateOneShotCardOrbVFXController(model->cardOrbVFXController, parent);
    VFXController* reveal = InstantiateOneShotVFXController(model->orbStoneRevealVFXController, parent, &model->sortData, false, 0);
    // The trail is spawned as a child of the orb, so it needs no tween of its own and is left out
    // when there is no orb.
    if (orb != nullptr) InstantiateOneShotVFXController(model->cardClaimOrbTrail, &orb->GetGameObject(), &model->sortData, false, 0);
    const float below = DailyPuzzleOrbSpace::LocalLength(-2);
    if (reveal != nullptr) {
        reveal->GetGameObject().SetActive(false);
        reveal->GetGameObject().SetLocalPosition({0, below, below});
    }
    RectTransform* orbRect = orb != nullptr ? OrbRectOf(&orb->GetGameObject()) : nullptr;
    SpriteRenderer* sliced = orb != nullptr ? orb->SlicedOrbImage() : nullptr;
    if (orb != nullptr) {
        // The orb is only hidden here. Its flight and growth start at 0, so when it is shown at 2
        // s it appears wherever the curves have brought it by then, not at its starting place.
        orb->GetGameObject().SetActive(false);
        orb->GetGameObject().SetLocalScale(DailyPuzzleOrbSpace::OrbScale(0.01f));
        orb->GetGameObject().SetLocalPosition({0, below, below});
        if (const auto& material = orb->SlicedOrbMaterial()) material->SetFloat(EmissionPowerId(), 1);
    }
    const std::shared_ptr<Platform::Engine::Material> pattern = model->owlPatternMaterial;
    // The pattern's emission is read now and becomes the fixed start of the dimming at 2.2 s; a
    // change made to it in between is not picked up.
    const float e0 = pattern != nullptr ? pattern->GetFloat(EmissionPowerId()) : 0.0f;

    const CurvedAnimationPreset& preset = model->cardClaimOrbAnimationPreset;
    const float d = preset.displacementDuration;
    const float s = preset.scaleDuration;
    sequence.InsertCallback(0, [camera = model->cameraClaimAscendAction] { SafeRun(camera); });
    if (orbRect != nullptr) {
        // Each axis has its own tween because each has its own curve in the preset. The three
        // moves share the duration d, while the growth runs over s and may end earlier or later.
        sequence.Insert(0, DailyPuzzleOrbSpace::Curved(PT::WorldAxis(orbRect, false, space.WorldX(1.5f), d), preset.horizontalPositionCurve));
        sequence.Insert(0, DailyPuzzleOrbSpace::Curved(PT::WorldAxis(orbRect, true, space.WorldY(7), d), preset.verticalPositionCurve));
        sequence.Insert(0, DailyPuzzleOrbSpace::Curved(PT::WorldDepth(orbRect, space.WorldZ(0), d), preset.zPositionCurve));
        sequence.Insert(0, DailyPuzzleOrbSpace::Curved(PT::LocalScale(orbRect, DailyPuzzleOrbSpace::OrbScale(0.03f), s), preset.scaleCurve));
    }
    // The callback checks the reference when it runs, because the burst may have been destroyed
    // before 1.35 s; a captured raw pointer could not tell.
    const ObjectRef<VFXController> revealRef(reveal);
    sequence.InsertCallback(REVEAL_AT, [revealRef] {
        if (revealRef) revealRef.Get()->GetGameObject().SetActive(true);
    });
    const ObjectRef<CardOrbVFXController> orbRef(orb);
    sequence.InsertCallback(ORB_SHOWN_AT, [orbRef, sound = std::move(claimOrbSound), haptic = model->hapticFeedbackAction] {
        if (orbRef) orbRef.Get()->GetGameObject().SetActive(true);
        SafeRun(sound);
        SafeRun(haptic);
    });
    // The pattern's colour and its material's emission are dimmed by separate tweens with the same
    // start, length and ease, so they darken together; either one may be missing.
    if (model->owlPatternSpriteRenderer != nullptr) {
        sequence.Insert(PATTERN_DIM_AT, PT::GraphicColor(model->owlPatternSpriteRenderer, DailyPuzzleProgressOrbAnimation::PATTERN_DARK,
                                                         PATTERN_DIM_SECONDS)
                                            .SetEase(Ease::InSine));
    }
    if (pattern != nullptr) {
        sequence.Insert(PATTERN_DIM_AT,
                        Platform::Engine::TweenFloat(pattern, EMISSION_POWER, e0, 0, PATTERN_DIM_SECONDS).SetEase(Ease::InSine));
    }
    if (sliced != nullptr) {
        // The glow lasts until 5.5 + 1.8 = 7.3 s and so is over before the fades begin at 7.6 s.
        // It drives the emission while the fades drive alpha and visibility.
        sequence.Insert(IDLE_GLOW_AT, AnimateCardOrbIdleGlow(sliced));
        sequence.Insert(ORB_FADE_AT, SlicedAlpha(sliced, 0, 0.2f));
        sequence.Insert(ORB_FADE_AT, orb->FadeSlicedOrb(0, 0.25f, false));
    }
    sequence.InsertCallback(CARD_APPEAR_AT, [sound = std::move(cardAppearSound)] { SafeRun(sound); });
    // The orb is faded out but not destroyed, and its pointer goes to the caller.
    return {sequence, orb};
}

Platform::Tween::Sequence DailyPuzzleCardClaimOrbAnimation::AnimateDailyPuzzleCardCollect(
    std::shared_ptr<DailyPuzzleCardCollectAnimationModel> model) {
    SetModel(model);
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    CardOrbVFXController* orb = model->cardOrb;
    RectTransform* orbRect = orb != nullptr ? OrbRectOf(&orb->GetGameObject()) : nullptr;
    SpriteRenderer* sliced = orb != nullptr ? orb->SlicedOrbImage() : nullptr;
    if (orb != nullptr) {
        // The claim left the orb grown, so its scale is put back before the new flight. Without a
        // centre reference it starts from where it is.
        orb->GetGameObject().SetLocalScale(DailyPuzzleOrbSpace::OrbScale(0.01f));
        if (model->cardCenterReferenceTransform != nullptr) {
            orb->GetGameObject().SetPosition(model->cardCenterReferenceTransform->GetGameObject().Position());
        }
        if (sliced != nullptr) {
            GameObject& image = sliced->GetGameObject();
            // The doubling is relative to the scale the image has now, while the tween at 0.4 s
            // goes to an absolute size. An image at 30 jumps to 60 and then shrinks back to 30.
            const Vector3 scale = image.LocalScale();
            image.SetLocalScale({scale.x * 2, scale.y * 2, scale.z * 2});
        }
        if (const auto& material = orb->SlicedOrbMaterial()) material->SetFloat(EmissionPowerId(), 1);
    }
    RectTransform* button = model->collectionButtonTransform;
    GameObject* hitParent = button != nullptr ? &button->GetGameObject() : nullptr;
    // The climb stops early at an object without a parent: a button with two ancestors puts the
    // burst under the topmost one. Without a button the parent stays null.
    for (int up = 0; up < 4 && hitParent != nullptr && hitParent->Parent() != nullptr; ++up) hitParent = hitParent->Parent();
    VFXController* hit = InstantiateOneShotVFXController(model->collectionButtonOrbHitVFXController, hitParent, &model->sortData, false, 0);
    // The button's position is taken once, at the call; if the button moves later, neither the
    // burst nor the flight follows it.
    const Vector3 target = button != nullptr ? button->GetGameObject().Position() : Vector3{};
    if (hit != nullptr) {
        hit->GetGameObject().SetPosition(target);
        hit->GetGameObject().SetActive(false);
    }

    const CurvedAnimationPreset& preset = model->collectedOrbAnimationPreset;
    const float d = preset.displacementDuration;
    const float s = preset.scaleDuration;
    const float t = CollectHitTime(preset);
    if (sliced != nullptr) {
        sequence.Insert(0, SlicedAlpha(sliced, 1, 0.3f));
        // Using orb without a test is fine here, since sliced is non-null only when orb is. The
        // same holds for orbRect below.
        sequence.Insert(0, SetMaterialFloatProperty(orb->SlicedOrbMaterial(), EMISSION_POWER, 0, 1, 0.3f, Ease::Linear));
        sequence.Insert(0.4f, AnimateCardCollectOrbTransformation(sliced));
    }
    if (orbRect != nullptr) {
        sequence.Insert(0.4f, PT::LocalScale(orbRect, DailyPuzzleOrbSpace::OrbScale(0.01f), 0.35f).SetEase(Ease::Linear));
        // The target is already a world position, so it does not go through DailyPuzzleOrbSpace's
        // conversion as the claim's targets do. Only x and y are flown; the orb keeps the depth it
        // started at.
        sequence.Insert(0.4f, DailyPuzzleOrbSpace::Curved(PT::WorldAxis(orbRect, false, target.x, d), preset.horizontalPositionCurve));
        sequence.Insert(0.4f, DailyPuzzleOrbSpace::Curved(PT::WorldAxis(orbRect, true, target.y, d), preset.verticalPositionCurve));
        sequence.Insert(0.65f, orb->FadeSlicedOrb(1, 0.25f, false));
        sequence.Insert(0.65f, DailyPuzzleOrbSpace::Curved(PT::LocalScale(orbRect, DailyPuzzleOrbSpace::OrbScale(0.01f), s), preset.scaleCurve));
    }
    const ObjectRef<VFXController> hitRef(hit);
    const ObjectRef<CardOrbVFXController> orbRef(orb);
    // The burst hangs under the button's ancestor, not under the orb, so destroying the orb leaves
    // it playing. From this moment the orb pointer the caller got from the claim must not be used.
    sequence.InsertCallback(t, [hitRef, orbRef, haptic = model->hapticFeedbackAction] {
        if (hitRef) hitRef.Get()->GetGameObject().SetActive(true);
        if (orbRef) GameObject::Destroy(orbRef.Get()->GetGameObject());
        SafeRun(haptic);
    });
    sequence.InsertCallback(t + 1.1f, [camera = model->cameraClaimDescendAction] { SafeRun(camera); });
    // The empty callback only stretches the sequence, so that whatever waits for its end waits for
    // the burst too. With T = 1.05 the camera moves at 2.15 s and the sequence ends at 4.25 s.
    sequence.InsertCallback(t + 3.2f, [] {});
    return sequence;
}

Platform::Tween::Sequence DailyPuzzleCardClaimOrbAnimation::AnimateCardOrbIdleGlow(SpriteRenderer* slicedImage) {
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    const std::shared_ptr<Platform::Engine::Material> material = slicedImage != nullptr ? slicedImage->GetMaterial() : nullptr;
    if (material != nullptr) sequence.Append(Platform::Engine::TweenFloat(material, EMISSION_POWER, 1, 0.7f, 0.6f));
    // Yoyo turns every second leg round, so the emission goes 1, 0.7, 1, 0.7 and an odd number of
    // legs leaves the orb at the dimmer value.
    sequence.SetEase(Ease::Linear).SetLoops(3, Platform::Tween::LoopType::Yoyo);
    return sequence;
}

Platform::Tween::Sequence DailyPuzzleCardClaimOrbAnimation::AnimateCardCollectOrbTransformation(SpriteRenderer* slicedImage) {
    return SpriteSizeTo(slicedImage, {1, 1}, 0.1f);
}

Platform::Tween::Sequence DailyPuzzleCardClaimOrbAnimation::AnimateOrbCardTransformation(SpriteRenderer* slicedImage) {
    // In local scale this is 4.7 × 30 = 141 wide and 6 × 30 = 180 high.
    return SpriteSizeTo(slicedImage, {4.7f, 6}, 0.3f);
}

void DailyPuzzleCardClaimOrbAnimation::SetCardOrbParticleActiveStatus(const std::vector<Platform::Engine::ParticleSystem*>& particles,
                                                                      Platform::Engine::LineRenderer* trail, bool status) {
    // Null entries are skipped, and an empty list still switches the trail.
    for (Platform::Engine::ParticleSystem* particle : particles) {
        if (particle != nullptr) particle->GetGameObject().SetActive(status);
    }
    if (trail != nullptr) trail->GetGameObject().SetActive(status);
}

}  // namespace Game
