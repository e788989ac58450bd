/*
 * Flies a copy of an orb effect into a plant's pot for the intro and away from it for the outro.
 * Both methods store the model, spawn the copy, place it relative to the pot in multiples of the
 * model's unitLength, and move it with one tween per axis, so that each axis can follow its own
 * curve. The intro keeps its sequence to itself, while the outro returns its own. The orb is held
 * by references tested before use, but the plant, sound and haptic pointers are plain ones and
 * must outlive the run.
 */
#include "game/animations/BotanicBackgroundAnimation.h"

#include <algorithm>
#include <utility>

#include "game/animations/PlantFeatureController.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {
namespace BotanicOrbSteps {

using Platform::Engine::GameObject;
using Platform::Engine::ObjectRef;
using Platform::Engine::Vector3;
using Platform::Tween::Ease;

// `at` moved by `by` units of `unit` each.
Vector3 Offset(Vector3 at, Vector3 by, float unit) { return {at.x + by.x * unit, at.y + by.y * unit, at.z + by.z * unit}; }

// A missing rectangle counts as the world origin, so without a plant the orb still flies, around
// (0, 0, 0).
Vector3 WorldOf(const Platform::Engine::RectTransform* rect) {
    return rect != nullptr ? rect->GetGameObject().Position() : Vector3{};
}

// One world coordinate of the object (0 x, 1 y, 2 z) from where it is at the start to `to`.
Platform::Tween::Tweener WorldAxis(const ObjectRef<GameObject>& object, int axis, float to, float seconds) {
    // Each step reads the whole position afresh and replaces one coordinate. That lets tweens for
    // x, y and z run on the same object at once; writing back a position saved at the start would
    // undo the other axes.
    return Platform::Tween::To<float>(
        [object, axis] {
            if (!object) return 0.0f;
            const Vector3 at = object.Get()->Position();
            return axis == 0 ? at.x : axis == 1 ? at.y : at.z;
        },
        [object, axis](const float& value) {
            if (!object) return;
            // The conditional below yields a reference to the chosen coordinate, so the assignment
            // changes `at` itself.
            Vector3 at = object.Get()->Position();
            (axis == 0 ? at.x : axis == 1 ? at.y : at.z) = value;
            object.Get()->SetPosition(at);
        },
        to, seconds);
}

Platform::Tween::Tweener UniformScale(const ObjectRef<GameObject>& object, float to, float seconds) {
    return Platform::Tween::To<float>([object] { return object ? object.Get()->LocalScale().x : 1.0f; },
                                      [object](const float& scale) {
                                          if (object) object.Get()->SetLocalScale({scale, scale, scale});
                                      },
                                      to, seconds);
}

// The orb's inner part (the third of its transforms) bobbing its local y.
void Bob(OrbVFXController* orb, float to, float seconds, int cycles, Ease ease) {
    // Moves the local y of the inner part, so it can run while other tweens move the whole orb in
    // world space. `to` is a local y to reach, not a distance, and `cycles` counts single legs: 2
    // means there and back.
    if (orb == nullptr) return;
    Platform::Engine::RectTransform* inner = std::get<2>(orb->GetOrbTransforms());
    if (inner == nullptr) return;
    const ObjectRef<GameObject> part(&inner->GetGameObject());
    Platform::Tween::To<float>([part] { return part ? part.Get()->LocalPosition().y : 0.0f; },
                               [part](const float& y) {
                                   if (!part) return;
                                   Vector3 at = part.Get()->LocalPosition();
                                   at.y = y;
                                   part.Get()->SetLocalPosition(at);
                               },
                               to, seconds)
        .SetLoops(cycles, Platform::Tween::LoopType::Yoyo)
        .SetEase(ease);
}

OrbVFXController* SpawnOrb(const OrbVFXController* orbTemplate, GameObject* parent, Vector3 at) {
    if (orbTemplate == nullptr) return nullptr;
    GameObject& copy = GameObject::Instantiate(orbTemplate->GetGameObject(), parent);
    // Makes the copy show even when the template is kept inactive.
    copy.SetActive(true);
    copy.SetPosition(at);
    return copy.GetComponent<OrbVFXController>();
}

}  // namespace BotanicOrbSteps
}  // namespace

using namespace BotanicOrbSteps;

void BotanicBackgroundAnimation::AnimateBotanicBackgroundIntro(std::shared_ptr<BotanicBackgrounAnimationModel> model) {
    SetModel(model);
    if (model == nullptr) return;
    PlantFeatureController* plant = model->spawnedPlant;
    const Vector3 pot = WorldOf(plant != nullptr ? plant->PotTransform() : nullptr);
    const float unit = model->unitLength;
    OrbVFXController* orb = SpawnOrb(model->plantOrbVFXController, model->orbParent, Offset({}, INTRO_SPAWN, unit));
    // Without an orb nothing below is scheduled, the plant's intro particles included.
    if (orb == nullptr) return;
    const ObjectRef<GameObject> object(&orb->GetGameObject());
    const ObjectRef<OrbVFXController> orbRef(orb);
    // Replaces the spawn place before any tween is made, so the flight starts from the pot's
    // offset and not from INTRO_SPAWN.
    object.Get()->SetPosition(Offset(pot, INTRO_OFFSET, unit));
    // Ends at 1.25 s, within the 1.5 s wait below, so it is done before the flight's own scale
    // tween starts.
    UniformScale(object, 1.25f, 1.25f).SetEase(Ease::OutQuad);

    const CurvedAnimationPreset& preset = model->orbAnimationPreset;
    const float flight = preset.displacementDuration;
    const float landing = WorldOf(plant != nullptr ? plant->GetEndOrbTransform() : nullptr).y;
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    // With a flight of 1 s the orb waits until 1.5 s, reaches the pot at 2.5 s, bobs until 5 s and
    // lands at 5.325 s.
    sequence.AppendInterval(1.5f);
    sequence.Append(WorldAxis(object, 0, pot.x, flight).SetEase(preset.horizontalPositionCurve.AsEase()));
    sequence.Join(WorldAxis(object, 1, pot.y, flight).SetEase(preset.verticalPositionCurve.AsEase()));
    sequence.Join(UniformScale(object, 0.9f, flight).SetEase(preset.scaleCurve.AsEase()));
    // Two legs of 1.25 s fill the 2.5 s interval that follows. The bob is not part of the
    // sequence, so that interval is what holds the drop back; change the two together.
    sequence.AppendCallback([orbRef, unit] { Bob(orbRef.Get(), -0.5f * unit, 1.25f, 2, Ease::InOutSine); });
    sequence.AppendInterval(2.5f);
    sequence.AppendCallback([orbRef] {
        if (!orbRef) return;
        orbRef.Get()->OverrideSortingOrder(2);
        orbRef.Get()->SetTrailDuration(0.15f);
    });
    SoundManager* sound = model->soundManager;
    BasePlatformHapticProvider* haptics = model->hapticProvider;
    sequence.Append(WorldAxis(object, 1, landing, 0.325f).SetEase(Ease::InQuad).OnComplete([sound, haptics] {
        if (sound != nullptr) sound->PlayBotanicOrbHit();
        if (haptics != nullptr) haptics->PlayHaptic(VibrationType::Soft);
    }));
    sequence.AppendCallback([plant, object] {
        if (plant != nullptr) plant->AnimationController().StartIntroParticles();
        if (object) GameObject::Destroy(*object.Get());
    });
}

Platform::Tween::Sequence BotanicBackgroundAnimation::AnimateBotanicBackgroundOutro(std::shared_ptr<BotanicBackgrounAnimationModel> model,
                                                                                   float delay) {
    SetModel(model);
    // Made before the null test, so that a missing model or orb still gives the caller a sequence,
    // an empty one.
    Platform::Tween::Sequence sequence = Platform::Tween::NewSequence();
    if (model == nullptr) return sequence;
    PlantFeatureController* plant = model->spawnedPlant;
    const Vector3 pot = WorldOf(plant != nullptr ? plant->PotTransform() : nullptr);
    const float unit = model->unitLength;
    OrbVFXController* orb =
        SpawnOrb(model->plantOrbVFXController, model->orbParent, WorldOf(plant != nullptr ? plant->GetEndOrbTransform() : nullptr));
    if (orb == nullptr) return sequence;
    if (const auto& material = orb->GetOrbMaterial()) material->SetRenderQueue(ORB_RENDER_QUEUE);
    const ObjectRef<GameObject> object(&orb->GetGameObject());
    const ObjectRef<OrbVFXController> orbRef(orb);
    object.Get()->SetPosition(Offset(pot, OUTRO_OFFSET, unit));
    object.Get()->SetLocalScale({0.6f, 0.6f, 0.6f});
    // Ten legs of 2 s make 20 s, started now and apart from the sequence. Once the orb is
    // destroyed the setter finds its reference empty and does nothing.
    Bob(orb, -0.4f * unit, 2, 10, Ease::OutQuad);

    const CurvedAnimationPreset& preset = model->orbAnimationEndPreset;
    const float flight = preset.displacementDuration;
    // Grows from 0.6 to 1 within the first second, leaving 0.7 s at rest before the flight's scale
    // tween takes over at 1.7 s.
    sequence.Insert(0, UniformScale(object, 1, 1).SetEase(Ease::InOutSine));
    sequence.InsertCallback(0.75f, [plant] {
        if (plant != nullptr) plant->AnimationController().FadeOutVFXSequence();
    });
    SoundManager* sound = model->soundManager;
    sequence.InsertCallback(1.7f, [sound] {
        if (sound != nullptr) sound->PlayBotanicFullCompleteOrb();
    });
    // The goal is measured from the pot: with a unit of 2 and a pot at (10, 4) the orb flies to x
    // 10 - 17 = -7 and y 4 - 6 = -2.
    sequence.Insert(1.7f, WorldAxis(object, 0, pot.x - 8.5f * unit, flight).SetEase(preset.horizontalPositionCurve.AsEase()));
    sequence.Insert(1.7f, WorldAxis(object, 1, pot.y - 3 * unit, flight).SetEase(preset.verticalPositionCurve.AsEase()));
    // Unlike x and y, z goes to world 0 whatever the pot's depth or the unit.
    sequence.Insert(1.7f, WorldAxis(object, 2, 0, flight).SetEase(preset.zPositionCurve.AsEase()));
    sequence.Insert(1.7f, UniformScale(object, 1.25f, flight).SetEase(preset.scaleCurve.AsEase()));
    // `delay` shifts just the two sorting changes, to 1.5 and 3.5 s after it; with a delay of 1
    // they come at 2.5 and 4.5 s, while the flight still starts at 1.7 s.
    sequence.InsertCallback(delay + 1.5f, [orbRef] {
        if (orbRef) orbRef.Get()->OverrideSortingOrder(2);
    });
    sequence.InsertCallback(delay + 3.5f, [orbRef] {
        if (orbRef) orbRef.Get()->OverrideSortingOrder(3);
    });
    // The orb stays for one more second after this point. The delayed call is not part of the
    // returned sequence, so the sequence can be complete while the orb still exists.
    sequence.AppendCallback([object] {
        Platform::Tween::DelayedCall(1, [object] {
            if (object) GameObject::Destroy(*object.Get());
        });
    });
    return sequence;
}

}  // namespace Game
