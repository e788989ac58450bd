/*
 * Builds the whole timeline of a multiple hint in one call: it spawns the moon, sets the fades of
 * its panel and highlights at absolute times on one sequence, and inserts a child sequence for
 * each hinted cell. The moon's world position has to be stored before the trails are built,
 * because each trail takes its starting height from it. A trail's objects and its cell's burst are
 * spawned at build time, and only the fall, the colour and the reveal wait for their moment. Later
 * callbacks reach the spawned objects through ObjectRef and test it first, since an object may be
 * gone by then.
 */
#include "game/presentation/MultipleHintAnimation.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/levels/Cell.h"
#include "game/presentation/HintAnimation.h"
#include "game/presentation/MoonVFXController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXSortData.h"
#include "platform/engine/EngineTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

constexpr const char* ANIM_COLOR = "_AnimColor";
constexpr float TRAIL_START_ABOVE_MOON = 3;
constexpr float TRAIL_END_BELOW_CELL = 0.3f;
constexpr float TRAIL_FALL_SECONDS = 0.7f;
// Longer than the fall, so the reveal comes 0.1 s after the trail has landed.
constexpr float TRAIL_REVEAL_AFTER = 0.8f;
constexpr float TRAIL_LINGER_SECONDS = 2;

GameObject* MoonParentObject(RectTransform* rect) { return rect != nullptr ? &rect->GetGameObject() : nullptr; }

// Spawns the burst on the cell silenced: every particle system is stopped and cleared at once, so
// nothing shows until the reveal callback plays it.
VFXController* SpawnMoonCellBurst(const MultipleHintAnimationModel& model, RectTransform* cellRt) {
    static const VFXSortData popup{1, "Popup"};
    VFXController* burst = BaseAnimation::InstantiateOneShotVFXController(model.hintCellVFX, MoonParentObject(cellRt), &popup,
                                                                          false, 0);
    MultipleHintAnimation::SetHintCellParticleSize(cellRt, burst);
    if (burst != nullptr) {
        for (ParticleSystem* system : burst->ParticleSystems()) {
            if (system != nullptr) system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
        }
    }
    return burst;
}

// The trail's band: its trail renderer, or the line that draws it.
StripRenderer* TrailBand(OrbVFXController& trail) {
    // The trail renderer wins when the orb has both; the answer is null when it has neither, and
    // the caller tests for that.
    if (TrailRenderer* renderer = trail.GetOrbTrailRenderer()) return renderer;
    return trail.GetOrbLineRenderer();
}

}  // namespace

VFXModel MultipleHintAnimation::InstantiateHintCellVFX(const MultipleHintAnimationModel& model, RectTransform* cellRt) {
    VFXController* burst = SpawnMoonCellBurst(model, cellRt);
    return burst != nullptr ? burst->GetVFXModel({}) : VFXModel{};
}

void MultipleHintAnimation::SetHintCellParticleSize(RectTransform* cellRt, VFXController* effect) {
    HintAnimation::SetHintCellParticleSize(cellRt, effect);
}

void MultipleHintAnimation::AnimateMultipleHint(std::shared_ptr<MultipleHintAnimationModel> model) {
    SetModel(model);
    MoonVFXController* moon = InstantiateOneShotMoonVFXController(model->moonVFX, MoonParentObject(model->hintAnimationParent));
    if (moon == nullptr) return;
    if (moon->moonHintBg != nullptr) moon->moonHintBg->SetColor(model->moonFadeColor);
    if (moon->moonAnimationParent != nullptr) {
        // Read once here; without an animation parent the stored position stays as it was.
        const Vector3 at = moon->moonAnimationParent->Position();
        _moonPosition = {at.x, at.y};
    }
    if (moon->moonCanvas != nullptr) moon->moonCanvas->SetSortingLayerName(MoonVFXController::TUTORIAL_SORTING_LAYER);

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Insert(0, PT::GraphicAlpha(moon->moonHintBg, 1, 0.4f).SetEase(Tween::Ease::Linear));
    ObjectRef<MoonVFXController> alive(moon);
    // The rise is a sequence of its own started from this callback, not inserted, so its length
    // does not count towards this one's.
    sequence.InsertCallback(0.2f, [alive] {
        if (alive) alive.Get()->AnimateMoonRise();
    });
    sequence.Insert(0.35f, PT::GraphicAlpha(moon->highlight1, 1, 1).SetEase(Tween::Ease::OutQuad));
    sequence.Insert(0.35f, PT::GraphicAlpha(moon->highlight2, 1, 1).SetEase(Tween::Ease::OutQuad));
    // The highlights reach full at 1.35 s, hold for 0.15 s and are gone by 1.8 s. The panel is
    // gone by 2 s, just ahead of the first reveal at 1.25 + 0.8 = 2.05 s.
    sequence.Insert(1.5f, PT::GraphicAlpha(moon->highlight1, 0, 0.3f).SetEase(Tween::Ease::OutQuad));
    sequence.Insert(1.5f, PT::GraphicAlpha(moon->highlight2, 0, 0.3f).SetEase(Tween::Ease::OutQuad));
    sequence.Insert(1.5f, PT::GraphicAlpha(moon->moonHintBg, 0, 0.5f).SetEase(Tween::Ease::Linear));
    for (std::size_t i = 0; i < model->cellsToHint.size(); ++i) {
        // All trails are inserted at the same time; the stagger is the delay inside each one. The
        // third cell (index 2) waits 0.24 s, so it starts falling at 1.49 s and is revealed at
        // 2.29 s.
        sequence.Insert(TRAILS_AT, AnimateMoonTrails(model, model->cellsToHint[i], static_cast<int>(i), i == 0));
    }
    sequence.OnComplete([alive] {
        if (alive) GameObject::Destroy(alive.Get()->GetGameObject());
    });
}

Tween::Sequence MultipleHintAnimation::AnimateMoonTrails(const std::shared_ptr<MultipleHintAnimationModel>& model, Cell* cell,
                                                         int index, bool isFirstCell) {
    const float d = TRAIL_STAGGER * static_cast<float>(index);
    OrbVFXController* trail = InstantiateOneShotOrbVFXController(model->moonTrailVFX, MoonParentObject(model->hintAnimationParent));
    RectTransform* cellRt = cell != nullptr ? &cell->rect() : nullptr;
    ObjectRef<VFXController> burst(SpawnMoonCellBurst(*model, cellRt));
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(d);
    // Without a trail or a cell the sequence is only its delay.
    if (trail == nullptr || cellRt == nullptr) return sequence;

    RectTransform* parent = std::get<0>(trail->GetOrbTransforms());
    if (parent == nullptr) parent = trail->GetGameObject().GetRectTransform();
    StripRenderer* band = TrailBand(*trail);
    std::shared_ptr<Material> material = band != nullptr ? band->GetMaterial() : nullptr;
    if (band != nullptr) band->startColor = {0, 0, 0, 0};
    static const VFXSortData overlay{1, "PopupOverlay"};
    // Made under the transform that falls, so the particles ride along with the trail.
    InstantiateOneShotVFXController(model->moonTrailParticleVFX, parent != nullptr ? &parent->GetGameObject() : nullptr, &overlay,
                                    false, 0);
    // The target is read now, not when the fall starts, so a cell that moves in between is not
    // followed.
    const Vector3 target = cellRt->GetGameObject().Position();
    if (parent != nullptr) {
        // The trail takes the cell's x and z, which makes the fall vertical. With the moon at y 4
        // and the cell at y 1 it drops from 7 to 0.7; the time is fixed, so a lower cell means a
        // faster fall.
        parent->GetGameObject().SetPosition({target.x, _moonPosition.y + TRAIL_START_ABOVE_MOON, target.z});
        parent->SetLocalScale({1, 1, 1});
    }
    // Written at build time because the trail already exists during its delay, while the tween to
    // 1 starts only at d + 0.1.
    if (material != nullptr) material->SetFloat(ANIM_COLOR, 0);

    sequence.Append(PT::WorldPosition(parent, {target.x, target.y - TRAIL_END_BELOW_CELL, target.z}, TRAIL_FALL_SECONDS)
                        .SetEase(Tween::Ease::Linear));
    if (material != nullptr) {
        // Both colour steps count from the start of the fall.
        sequence.Insert(d + 0.1f, TweenFloat(material, ANIM_COLOR, 1, 0.2f).SetEase(Tween::Ease::Linear));
        // The value is 1 from d + 0.3 to d + 0.4 and reaches 0 at d + 1.1, after the landing at d
        // + 0.7.
        sequence.Insert(d + 0.4f, TweenFloat(material, ANIM_COLOR, 0, 0.7f).SetEase(Tween::Ease::Linear));
    }
    ObjectRef<Cell> revealed(cell);
    ObjectRef<OrbVFXController> trailRef(trail);
    sequence.InsertCallback(d + TRAIL_REVEAL_AFTER, [model, revealed, trailRef, burst, isFirstCell] {
        if (revealed) revealed.Get()->HintUsed(false);
        if (isFirstCell && model->onCompleteCallback) Lanmere::Tandrel::Tools::SafeInvoke(model->onCompleteCallback);
        if (trailRef) FadeParticleMaterials(trailRef.Get()->GetVFXModel({}), 0.1f, 0, false, 0);
        // PlayParticleSystem only answers a callable; the second pair of parentheses is what
        // starts the burst.
        PlayParticleSystem(burst.Get())();
    });
    // Counted from the end of the longest step, the colour fade at d + 1.1, so a trail lasts d +
    // 3.1 s.
    sequence.AppendInterval(TRAIL_LINGER_SECONDS);
    sequence.OnComplete([trailRef] {
        if (trailRef) GameObject::Destroy(trailRef.Get()->GetGameObject());
    });
    return sequence;
}

}  // namespace Game
