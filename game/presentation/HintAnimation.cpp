/*
 * Builds the tween sequences that carry an orb along a sampled curve to a cell or holder, and the
 * one that shrinks a rewarded tile's button. The orb flights open alike: StartOrb copies the orb
 * and fixes both ends of the path, then come a delay, AppendRise and AnimateBezierPath on the
 * orb's parent. The ends are read while the sequence is built, so a target that moves during the
 * delay is not followed. Later steps hold orbs, cells and bursts through ObjectRef, because these
 * can be destroyed before the step runs.
 */
#include "game/presentation/HintAnimation.h"

#include <algorithm>
#include <tuple>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/core/levels/Cell.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/StandartAnims.h"
#include "game/presentation/VFXController.h"
#include "game/presentation/VFXSortData.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

constexpr int BEZIER_SEGMENTS = 20;
// Burst scale for each unit of cell width: a cell 100 wide gets 100 * 0.012 = 1.2.
constexpr float CELL_BURST_SCALE = 0.01f * 1.2f;
constexpr float ORB_FADE_OUT_SECONDS = 1.0f;
constexpr float TILE_BUTTON_OUT_SECONDS = 0.3f;

// An orb made for one flight: the copy, its parent transform (which flies), and the path's ends.
struct HintFlight {
    OrbVFXController* orb = nullptr;
    RectTransform* parent = nullptr;
    Vector3 start;
    Vector3 end;
};

GameObject* ObjectOfRect(RectTransform* rect) { return rect != nullptr ? &rect->GetGameObject() : nullptr; }

// The result can lack an orb, or have an orb without a parent; the path's ends are then not filled
// in. Callers build their sequence either way, so its steps have to cope with null.
HintFlight StartOrb(const HintAnimationModel& model) {
    HintFlight flight;
    flight.orb = BaseAnimation::InstantiateOneShotOrbVFXController(model.hintOrb, ObjectOfRect(model.hintOrbParent));
    if (flight.orb == nullptr) return flight;
    flight.parent = std::get<0>(flight.orb->GetOrbTransforms());
    if (flight.parent == nullptr) flight.parent = flight.orb->GetGameObject().GetRectTransform();
    if (flight.parent == nullptr) return flight;
    // Zero scale keeps the new orb out of sight through the delay, until the rise makes it grow.
    flight.parent->SetLocalScale({0, 0, 0});
    // This must come before the world position is read below, or the path would start from
    // wherever the copied orb happened to be placed.
    flight.parent->SetAnchoredPosition({0, 0});
    const Vector3 origin = flight.parent->GetGameObject().Position();
    // The flight sets the world position outright from this point, so the orb jumps as the flight
    // begins unless these world offsets match where the rise, given in UI units, has left it.
    flight.start = {origin.x + model.hintOrbSpawnPositionXOffset, origin.y + model.hintOrbSpawnPositionYOffset, origin.z};
    if (model.cellRt != nullptr) flight.end = model.cellRt->GetGameObject().Position();
    return flight;
}

// The rise before the flight: up by the initial offset while growing to `scale`.
void AppendRise(Tween::Sequence& sequence, const HintAnimationModel& model, RectTransform* parent, float scale) {
    const CurvedAnimationPreset& appear = model.hintOrbAppearAnimationPreset;
    const float y = parent != nullptr ? parent->AnchoredPosition().y : 0.0f;
    sequence.Append(PT::AnchoredY(parent, y + model.hintOrbInitialMovementYOffset, appear.displacementDuration)
                        .SetEase(appear.verticalPositionCurve.AsEase()));
    sequence.Join(PT::UniformScale(parent, scale, appear.scaleDuration).SetEase(appear.scaleCurve.AsEase()));
}

VFXController* SpawnCellBurst(const HintAnimationModel& model) {
    // Static, so that the pointer handed over below stays valid after this call returns.
    static const VFXSortData popup{1, "Popup"};
    VFXController* burst = BaseAnimation::InstantiateOneShotVFXController(model.hintCellParticle, ObjectOfRect(model.cellRt),
                                                                          &popup, false, 0);
    HintAnimation::SetHintCellParticleSize(model.cellRt, burst);
    // It waits for the arrival.
    if (burst != nullptr) {
        for (ParticleSystem* system : burst->ParticleSystems()) {
            // Clearing as well as stopping removes particles already emitted, so that nothing
            // shows at the cell before the orb lands.
            if (system != nullptr) system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
        }
    }
    return burst;
}

// The completion callback, then the reveal sound, then the cell's animated reveal (nothing for a
// cell found meanwhile, which keeps its letter).
void RevealCell(const std::shared_ptr<HintAnimationModel>& model, const ObjectRef<Cell>& cell) {
    if (model->onCompleteCallback) Lanmere::Tandrel::Tools::SafeInvoke(model->onCompleteCallback);
    if (model->letterRevealSound) Lanmere::Tandrel::Tools::SafeInvoke(model->letterRevealSound);
    if (cell) cell.Get()->HintUsed(false);
}

}  // namespace

VFXModel HintAnimation::InstantiateHintCellVFX(const HintAnimationModel& model) {
    VFXController* burst = SpawnCellBurst(model);
    return burst != nullptr ? burst->GetVFXModel({}) : VFXModel{};
}

// Width alone sets the scale on all three axes, so a cell that is not square still gets an
// undistorted burst.
void HintAnimation::SetHintCellParticleSize(RectTransform* cellRt, VFXController* effect) {
    if (cellRt == nullptr || effect == nullptr) return;
    const float scale = cellRt->GetRect().width * CELL_BURST_SCALE;
    effect->GetGameObject().SetLocalScale({scale, scale, scale});
}

// The control point lies three quarters of the way across but only a quarter of the way up: from
// (0, 0) to (8, 4) it is (6, 1), and the curve's middle is (5, 1.5) where a straight line would
// pass (4, 2).
std::vector<Vector3> HintAnimation::SetOrbMovementPath(Vector3 start, Vector3 end) {
    const Vector3 control{end.x + (start.x - end.x) * 0.25f, start.y + (end.y - start.y) * 0.25f, start.z};
    return StandartAnims::BezierPointArr(BEZIER_SEGMENTS, start, control, end);
}

// The control point lies a quarter of the way across and two world units below the end, however
// long the path is: from (0, 0) to (8, 4) it is (2, 2). Its z is the end's, while the other path
// takes the start's.
std::vector<Vector3> HintAnimation::SetOrbMovementPathForTopHolders(Vector3 start, Vector3 end) {
    const Vector3 control{end.x + (start.x - end.x) * 0.75f, end.y - 2, end.z};
    return StandartAnims::BezierPointArr(BEZIER_SEGMENTS, start, control, end);
}

Tween::Tweener HintAnimation::AnimateBezierPath(RectTransform* target, std::vector<Vector3> points, float duration,
                                                Tween::Ease ease) {
    ObjectRef<RectTransform> ref(target);
    return Tween::Value<float>(0.0f, 1.0f, duration,
                               [ref, points = std::move(points)](const float& t) {
                                   // Fewer than two points make no segment, and the size() - 2
                                   // below would wrap round for an unsigned size.
                                   if (!ref || points.size() < 2) return;
                                   // Progress counts segments, not distance. With 21 points, t =
                                   // 0.26 gives u = 5.2, so i = 5 and f = 0.2: a fifth of the way
                                   // from points[5] to points[6].
                                   const float u = t * static_cast<float>(points.size() - 1);
                                   // The upper limit lets t = 1 use i = 19 with f = 1, which
                                   // reaches the last point without reading past it. The lower one
                                   // keeps a negative u, from an ease that dips below zero, out of
                                   // the unsigned cast; f then goes negative and the position runs
                                   // on behind the first point.
                                   const std::size_t i = std::min(static_cast<std::size_t>(std::max(u, 0.0f)), points.size() - 2);
                                   const float f = u - static_cast<float>(i);
                                   const Vector3& a = points[i];
                                   const Vector3& b = points[i + 1];
                                   ref.Get()->GetGameObject().SetPosition(
                                       {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f});
                               })
        .SetEase(ease)
        .SetTarget(target);
}

Tween::Sequence HintAnimation::AnimateHintOrb(std::shared_ptr<HintAnimationModel> model) {
    SetModel(model);
    const HintFlight flight = StartOrb(*model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(model->delay);
    AppendRise(sequence, *model, flight.parent, 0.95f);
    sequence.Append(AnimateBezierPath(flight.parent, SetOrbMovementPath(flight.start, flight.end), model->orbMovementDuration,
                                      Tween::Ease::OutQuad));
    const CurvedAnimationPreset& movement = model->hintOrbAnimationMovementPreset;
    sequence.Join(PT::UniformScale(flight.parent, 0.25f, movement.scaleDuration).SetEase(movement.scaleCurve.AsEase()));
    ObjectRef<OrbVFXController> orb(flight.orb);
    // The orb's removal runs on a timer outside this sequence, so the sequence ends at the landing
    // and steps appended by a caller, such as the letter's reveal, do not wait for the fade-out.
    sequence.AppendCallback([orb] {
        OrbVFXController* o = orb.Get();
        if (o == nullptr) return;
        // The glow's whole object is switched off, while the core and the sharp glow lose only
        // their renderers, so their objects stay active.
        if (MeshRenderer* glow = o->GetGlowMeshRenderer()) glow->GetGameObject().SetActive(false);
        if (MeshRenderer* core = o->GetOrbMeshRenderer()) core->SetEnabled(false);
        if (MeshRenderer* sharp = o->GetSharpGlowMeshRenderer()) sharp->SetEnabled(false);
        // The trail fades behind the landed orb before the orb goes.
        Tween::DelayedCall(ORB_FADE_OUT_SECONDS, [orb] {
            if (orb) GameObject::Destroy(orb.Get()->GetGameObject());
        });
    });
    return sequence;
}

Tween::Sequence HintAnimation::AnimateHintAnimation(std::shared_ptr<HintAnimationModel> model) {
    SetModel(model);
    // Made before the flight so that it is ready, stopped and empty, at the cell when the orb
    // lands.
    ObjectRef<VFXController> burst(SpawnCellBurst(*model));
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(AnimateHintOrb(model));
    ObjectRef<Cell> cell(model->hintCell);
    // Captures this call's model instead of reading the current one, which a later flight may have
    // replaced by the time the orb lands.
    sequence.AppendCallback([model, cell] { RevealCell(model, cell); });
    // PlayParticleSystem is called now, while the sequence is built; the function it returns is
    // what runs at the arrival, after the reveal.
    sequence.AppendCallback(PlayParticleSystem(burst.Get()));
    return sequence;
}

// The landing picks the path and the closing scale: a hint takes the cell path and ends at 1, a
// coin takes the path for top holders and shrinks to 0.55.
Tween::Sequence HintAnimation::AnimateGainedWithOrb(std::shared_ptr<HintAnimationModel> model, Landing landing) {
    SetModel(model);
    const HintFlight flight = StartOrb(*model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendInterval(model->delay);
    AppendRise(sequence, *model, flight.parent, 1.02f);
    if (landing == Landing::Hint) {
        sequence.Append(AnimateBezierPath(flight.parent, SetOrbMovementPath(flight.start, flight.end),
                                          model->orbMovementDuration, Tween::Ease::InSine));
        // Only the duration comes from the movement preset; its curve is not used here, unlike in
        // AnimateHintOrb.
        sequence.Join(PT::UniformScale(flight.parent, 1, model->hintOrbAnimationMovementPreset.scaleDuration)
                          .SetEase(Tween::Ease::InOutSine));
    } else {
        sequence.Append(AnimateBezierPath(flight.parent, SetOrbMovementPathForTopHolders(flight.start, flight.end),
                                          model->orbMovementDuration, Tween::Ease::InSine));
        sequence.Join(PT::UniformScale(flight.parent, 0.55f, model->orbMovementDuration).SetEase(Tween::Ease::InQuad));
    }
    ObjectRef<OrbVFXController> orb(flight.orb);
    ObjectRef<RectTransform> target(model->cellRt);
    // The burst, the completion callback and the holder sound come in this order, and the callback
    // still runs when the target is gone. The orb is destroyed at once, without the trail's
    // fade-out that AnimateHintOrb allows.
    sequence.AppendCallback([model, orb, target] {
        if (target) InstantiateOneShotVFXObject(model->hintGainedParticle, &target.Get()->GetGameObject());
        SafeRun(model->onCompleteCallback);
        if (model->soundManager != nullptr) model->soundManager->PlayHolderHit();
        if (orb) GameObject::Destroy(orb.Get()->GetGameObject());
    });
    // This stretches the opening delay too: a delay of 0.4 s lasts 0.4 / 0.8 = 0.5 s.
    sequence.SetTimeScale(GAINED_TIME_SCALE);
    return sequence;
}

Tween::Sequence HintAnimation::AnimateHintGainedWithOrb(std::shared_ptr<HintAnimationModel> model) {
    return AnimateGainedWithOrb(std::move(model), Landing::Hint);
}

Tween::Sequence HintAnimation::AnimateCoinGainedWithOrb(std::shared_ptr<HintAnimationModel> model) {
    return AnimateGainedWithOrb(std::move(model), Landing::Coin);
}

void HintAnimation::AnimateTileRewardedHintAnimation(std::shared_ptr<HintAnimationModel> model) {
    SetModel(model);
    ObjectRef<VFXController> burst(SpawnCellBurst(*model));
    Image* icon = model->tileRewardedButtonIcon;
    // Read before the fade starts, because by the time of the reset the icon's own alpha is 0.
    const float initialAlpha = icon != nullptr ? icon->GetColor().a : 1.0f;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(PT::UniformScale(model->tileRewardedButton, 0, TILE_BUTTON_OUT_SECONDS).SetEase(Tween::Ease::InBack));
    sequence.Join(PT::GraphicAlpha(icon, 0, TILE_BUTTON_OUT_SECONDS).SetEase(Tween::Ease::InSine));
    ObjectRef<RectTransform> alive(model->tileRewardedButton);
    ObjectRef<Cell> cell(model->hintCell);
    sequence.OnComplete([model, alive, cell, burst, initialAlpha] {
        // A destroyed button skips only its own reset; the callback, the letter and the burst
        // still follow.
        if (alive) {
            alive.Get()->GetGameObject().SetActive(false);
            ResetTileRewardedButton(*model, initialAlpha);
        }
        SafeRun(model->onCompleteCallback);
        if (cell) cell.Get()->HintUsed(false);
        // The extra call at the end runs the returned function at once, since this is already the
        // moment to play.
        PlayParticleSystem(burst.Get())();
    });
}

// Undoes the shrink and the fade, so that the button can be shown again later without further
// setup. Without a button the icon is left alone too.
void HintAnimation::ResetTileRewardedButton(const HintAnimationModel& model, float initialAlpha) {
    RectTransform* button = model.tileRewardedButton;
    if (button == nullptr) return;
    button->GetGameObject().SetActive(false);
    button->SetLocalScale({1, 1, 1});
    SetImageAlpha(model.tileRewardedButtonIcon, initialAlpha);
}

}  // namespace Game
