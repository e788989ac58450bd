/*
 * Moves the score orbs over the board in three styles: standard, ying-yang and uncrossed. Each
 * style stores the model, then walks the orbs paired by index with their word positions and starts
 * separate tweens for flight, size and wobble. The flight moves the orb transform while the wobble
 * moves the local one, so the two motions do not overwrite each other. The orb tweens are not
 * appended to the returned sequence, which holds at most the sound, so its end says nothing about
 * when the orbs come to rest.
 */
#include "game/presentation/ScoreOrbsBoardAnimation.h"

#include <cstddef>
#include <tuple>

#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/ScoreOrbsAnimationModels.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector3;
namespace Tween = Platform::Tween;
namespace Tweens = PresentationTweens;

Vector3 Uniform(float scale) { return {scale, scale, scale}; }

// The local transform's wobble (relative, yoyo 3 cycles) and its pulse (yoyo 2 cycles) with the
// trail's width following the pulse.
void WobbleAndPulse(OrbVFXController* orb, RectTransform* local, float sign, float wobbleDelay, float xDelay,
                    float pulseDelay) {
    if (local == nullptr) return;
    // Three yoyo cycles go out, back and out again, so y ends 12 units off its start after 2.55
    // seconds of motion, not back on it.
    Tweens::LocalY(local, sign * -12.0f, 0.85f)
        .SetRelative()
        .SetEase(Tween::Ease::InOutSine)
        .SetLoops(3, Tween::LoopType::Yoyo)
        .SetDelay(wobbleDelay);
    // The longer cycle, 1.0 against 0.85 seconds, lets x and y fall out of step, so the orb does
    // not swing along one straight line.
    Tweens::LocalX(local, sign * 7.0f, 1.0f)
        .SetRelative()
        .SetEase(Tween::Ease::InOutSine)
        .SetLoops(3, Tween::LoopType::Yoyo)
        .SetDelay(xDelay);
    // The target is a ratio of the scale at this call, so an orb whose local scale is larger
    // pulses in proportion. Two yoyo cycles bring it back to its starting scale.
    const float pulse = local->LocalScale().x * ScoreOrbsBoardAnimation::LOCAL_PULSE_SCALE /
                        ScoreOrbsBoardAnimation::LOCAL_REFERENCE_SCALE;
    ObjectRef<OrbVFXController> orbRef(orb);
    ObjectRef<RectTransform> localRef(local);
    Tweens::LocalScale(local, Uniform(pulse), 0.8f)
        .SetEase(Tween::Ease::InOutSine)
        .SetLoops(2, Tween::LoopType::Yoyo)
        .SetDelay(pulseDelay)
        .OnUpdate([orbRef, localRef] {
            // Both references are tested on every update because the orb may be destroyed while
            // the tween is running.
            if (orbRef && localRef) orbRef.Get()->UpdateTrailWithLocalScale(localRef.Get()->LocalScale());
        });
}

void HideSharpGlowAt(OrbVFXController* orb, float seconds) {
    ObjectRef<OrbVFXController> ref(orb);
    // The renderer is looked up when the delay ends, not now, and the call is skipped if the orb
    // has gone by then.
    Tween::DelayedCall(seconds, [ref] {
        if (ref && ref.Get()->GetSharpGlowMeshRenderer() != nullptr) {
            ref.Get()->GetSharpGlowMeshRenderer()->GetGameObject().SetActive(false);
        }
    });
}

Tween::Sequence SoundSequence(const std::function<void()>& sound) {
    Tween::Sequence sequence = Tween::NewSequence();
    // An empty function is left out, since calling it would throw when the sequence reached it.
    if (sound) sequence.AppendCallback(sound);
    return sequence;
}

// Each orb of the model that has an end-of-level position and an orb transform, in order: its
// index, the orb, its orb and local transforms and that position.
template <class Step>
void ForEachBoardOrb(const ScoreOrbsBoardAnimationModel& model, Step&& step) {
    // Stops at the shorter list, so an orb without a position is left untouched.
    for (std::size_t i = 0; i < model.orbs.size() && i < model.endgameOrbPos.size(); ++i) {
        OrbVFXController* orb = model.orbs[i];
        if (orb == nullptr) continue;
        const auto [parentRt, orbRt, localRt] = orb->GetOrbTransforms();
        if (orbRt == nullptr) continue;
        step(i, orb, orbRt, localRt, model.endgameOrbPos[i]);
    }
}

// The orb's flight by (x, y) from where it is, over `seconds` after `delay`: x eased out-quint, y
// in-out-sine; with `trailOnArrival` its trail comes on when y ends.
void FlyOrbBy(OrbVFXController* orb, RectTransform* orbRt, float x, float y, float seconds, float delay, bool trailOnArrival) {
    // The axes are separate tweens so that each can have its own ease. Both are relative, so x and
    // y are offsets from where the orb stands and not end points.
    Tweens::AnchoredX(orbRt, x, seconds).SetRelative().SetEase(Tween::Ease::OutQuint).SetDelay(delay);
    Tween::Tweener flight = Tweens::AnchoredY(orbRt, y, seconds).SetRelative().SetEase(Tween::Ease::InOutSine).SetDelay(delay);
    if (!trailOnArrival) return;
    ObjectRef<OrbVFXController> orbRef(orb);
    // Hung on the y tween alone; both axes share delay and length, so this is also when x ends.
    flight.OnComplete([orbRef] {
        if (orbRef) orbRef.Get()->SetTrailState(true);
    });
}

}  // namespace

Tween::Sequence ScoreOrbsBoardAnimation::AnimateScoreOrbsBoardAnimation(std::shared_ptr<ScoreOrbsBoardAnimationModel> model) {
    SetModel(model);
    // Played right here, before any tween is made, while the other two styles put the sound into
    // their sequence.
    if (model->orbAppearSound) model->orbAppearSound();
    Tween::Sequence sequence = Tween::NewSequence();
    ForEachBoardOrb(*model, [&](std::size_t i, OrbVFXController* orb, RectTransform* orbRt, RectTransform* localRt,
                                const Platform::Engine::Vector2& p) {
        const bool odd = i % 2 == 1;
        const float h = odd ? 0.5f : 0.0f;
        const float s = odd ? -1.0f : 1.0f;
        // Odd orbs start later: d is 0.1 for even indexes and 0.1 + 0.25 * 0.5 = 0.225 for odd
        // ones.
        const float d = 0.1f + 0.25f * h;
        // Read before the size tween below takes the orb to its 0.15 start, because the end size
        // is derived from it.
        const float s0 = orbRt->LocalScale().x;
        const auto r = static_cast<float>(Platform::Engine::Random::Range(0, 50));

        orb->EnableGlowImages(1, true);
        // Goes a third of the way to x 119 and half the way to y -5, plus a random rise. From
        // (-31, 95) with r = 10 the offset is (50, -40).
        FlyOrbBy(orb, orbRt, (119.0f - p.x) / 3.0f, r + (-5.0f - p.y) * 0.5f, 0.6f, d, true);
        // With s0 = 1.3, even orbs grow to 0.4 and odd ones to 0.55.
        Tweens::LocalScale(orbRt, Uniform(0.3f * h + s0 / 3.25f), 0.6f)
            .From(Uniform(0.15f))
            .SetEase(Tween::Ease::Linear)
            .SetDelay(d);
        // The fades begin 0.15 seconds into the flight and last 0.25, so they are over before the
        // orb arrives at 0.6.
        orb->FadeOrb(1, 0.25f, true).SetDelay(d + 0.15f);
        orb->FadeGlow(1, 0.25f, true).SetDelay(d + 0.15f);
        orb->FadeGlowSharp(0.01f, 0.25f, true).SetDelay(d + 0.15f);
        orb->FadeRingGlow(0, 1, 0.25f, true).SetDelay(d + 0.15f);
        WobbleAndPulse(orb, localRt, s, d + 0.15f, d + 0.35f, d + 0.4f);
        HideSharpGlowAt(orb, SHARP_GLOW_HIDE_TIME);
    });
    return sequence;
}

Tween::Sequence ScoreOrbsBoardAnimation::AnimateScoreOrbsBoardYingYangAnimation(
    std::shared_ptr<ScoreOrbsBoardAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = SoundSequence(model->orbAppearSound);
    ForEachBoardOrb(*model, [&](std::size_t i, OrbVFXController* orb, RectTransform* orbRt, RectTransform* localRt,
                                const Platform::Engine::Vector2& p) {
        const float h = i % 2 == 1 ? 0.5f : 0.0f;
        // The side depends on being first, not on parity: orb 0 goes right and all later ones go
        // left. The stagger h still follows parity.
        const float b = i == 0 ? 1.0f : -1.0f;
        const float c = 0.25f * h;
        const float s0 = orbRt->LocalScale().x;
        const auto r = static_cast<float>(Platform::Engine::Random::Range(0, 20));

        orb->EnableGlowImages(1, true);
        // Covers the whole height to y -5, give or take 5: from p.y = 95 the first orb moves by
        // -95 and the others by -105. With r = 8 the x offsets are 52 and -48.
        FlyOrbBy(orb, orbRt, 50.0f * b + 0.25f * r, (-5.0f - p.y) + 5.0f * b, 0.75f, 0.15f, true);
        // With s0 = 1, even orbs end at 0.4 and odd ones at 0.525. All start together; only the
        // fades are staggered by c.
        Tweens::LocalScale(orbRt, Uniform(c + s0 / 2.5f), 0.9f).From(Uniform(0.15f)).SetEase(Tween::Ease::Linear).SetDelay(0.15f);
        orb->FadeOrb(1, 0.25f, true).SetDelay(c + 0.25f);
        if (const auto& glow = orb->GetGlowMaterial()) {
            // The colour is copied, changed and set back whole, so only the alpha drops to 0 and
            // the hue is kept.
            auto color = glow->MainColor();
            color.a = 0;
            glow->SetMainColor(color);
        }
        orb->FadeGlow(1, 0.25f, true).SetDelay(c + 0.25f);
        WobbleAndPulse(orb, localRt, b, 0.6f, 0.6f, 0.6f);
        HideSharpGlowAt(orb, SHARP_GLOW_HIDE_TIME);
    });
    return sequence;
}

Tween::Sequence ScoreOrbsBoardAnimation::AnimateScoreOrbsUncrossedBoardAnimation(
    std::shared_ptr<ScoreOrbsBoardAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = SoundSequence(model->orbAppearSound);
    ForEachBoardOrb(*model, [&](std::size_t i, OrbVFXController* orb, RectTransform* orbRt, RectTransform* localRt,
                                const Platform::Engine::Vector2& p) {
        const bool odd = i % 2 == 1;
        const float h = odd ? 0.5f : 0.0f;
        const float s = odd ? -1.0f : 1.0f;
        const float d = 0.1f + 0.25f * h;
        const auto r = static_cast<float>(Platform::Engine::Random::Range(0, 20));

        // The same r drives both axes, so a larger value spreads the orbs further sideways and
        // vertically. An odd orb with r = 10 at p.y = 70 moves by (-50, -70), or (-25, -70) on a
        // divided board, where the sideways spread is halved.
        FlyOrbBy(orb, orbRt, s * r * (model->isUncrossedDivided ? 2.5f : 5.0f), (-5.0f - p.y) / 1.5f + 2.0f * s * r, 0.6f, d,
                 false);
        // The end size follows the cells: a cell size of 80 gives 0.8 for even orbs and 0.975 for
        // odd ones.
        Tweens::LocalScale(orbRt, Uniform(model->cellSize * 0.01f + 0.35f * h), 0.6f)
            .From(Vector3{0, 0, 0})
            .SetEase(Tween::Ease::Linear)
            .SetDelay(d);
        // Leaves only this orb's step, so the orb still flies and grows, and the loop goes on to
        // the next.
        if (localRt == nullptr) return;
        Tweens::LocalY(localRt, s * -12.0f, 0.85f)
            .SetRelative()
            .SetEase(Tween::Ease::InOutSine)
            .SetLoops(3, Tween::LoopType::Yoyo)
            .SetDelay(d + 0.35f);
        Tweens::LocalX(localRt, s * 7.0f, 1.0f)
            .SetRelative()
            .SetEase(Tween::Ease::InOutSine)
            .SetLoops(3, Tween::LoopType::Yoyo)
            .SetDelay(d + 0.35f);
        // Unlike the shared wobble, this pulses to a fixed 0.9 whatever the local scale was, and
        // does not drive the trail's width.
        Tweens::LocalScale(localRt, Uniform(0.9f), 0.8f)
            .SetEase(Tween::Ease::InOutSine)
            .SetLoops(2, Tween::LoopType::Yoyo)
            .SetDelay(d + 0.4f);
    });
    return sequence;
}

}  // namespace Game
