/*
 * Builds the endgame flight as one timeline: it finds the orb farthest from PORTAL_POINT, sets the
 * hit burst by that orb's distance, then inserts a turn, a move and a shrink for each usable orb.
 * Start and length both come from the orb's own distance, so orbs need no knowledge of one
 * another. The particle fades run beside the returned sequence, not in it.
 */
#include "game/presentation/ScoreOrbsEndgameAnimation.h"

#include <algorithm>
#include <cmath>

#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/ScoreOrbsAnimationModels.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Engine::ObjectRef;
using Platform::Engine::Vector2;
namespace Tween = Platform::Tween;
namespace Tweens = PresentationTweens;

float DistanceToPortal(const OrbVFXController& orb) {
    // An orb without a parent transform counts as lying on the portal, so it can win the farthest
    // search only when no orb has a greater distance.
    if (orb.orbParentRt == nullptr) return 0.0f;
    return ScoreOrbsEndgameAnimation::CalculateDistance(ScoreOrbsAnimation::PORTAL_POINT,
                                                        orb.orbParentRt->AnchoredPosition());
}

}  // namespace

float ScoreOrbsEndgameAnimation::CalculateDistance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

int ScoreOrbsEndgameAnimation::GetOrbIndexWithMaxDistance(const std::vector<OrbVFXController*>& orbs) {
    int best = -1;
    // Starting below zero lets an orb at distance 0 still be chosen, so -1 comes back only when
    // the list holds no orb at all.
    float bestDistance = -1.0f;
    for (std::size_t i = 0; i < orbs.size(); ++i) {
        if (orbs[i] == nullptr) continue;
        const float distance = DistanceToPortal(*orbs[i]);
        if (distance > bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Tween::Sequence ScoreOrbsEndgameAnimation::AnimateScoreOrbsEndgameAnimation(
    std::shared_ptr<ScoreOrbsEndgameAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    // The farthest orb times the burst; without orbs there is nothing to fly or to hit.
    const int farthest = GetOrbIndexWithMaxDistance(model->orbs);
    if (farthest < 0) return sequence;
    if (model->orbMoveAndHitSound) model->orbMoveAndHitSound();

    const float maxDistance = std::max(MIN_DISTANCE, DistanceToPortal(*model->orbs[static_cast<std::size_t>(farthest)]));
    Platform::Engine::GameObject* target = model->orbPortalTarget != nullptr ? &model->orbPortalTarget->GetGameObject() : nullptr;
    sequence.AppendCallback(InstantiateOneShotParticle(model->orbPortalHitVFX, target));
    // The interval goes in front of the burst already appended, moving it to the farthest orb's
    // arrival. It has to come before the inserts below, whose times are absolute and must not be
    // shifted with it.
    sequence.PrependInterval(200.0f / maxDistance + 0.3f);

    for (OrbVFXController* orb : model->orbs) {
        if (orb == nullptr) continue;
        const auto [parentRt, orbRt, localRt] = orb->GetOrbTransforms();
        if (parentRt == nullptr || orbRt == nullptr) continue;
        const float d = std::max(MIN_DISTANCE, DistanceToPortal(*orb));
        // For d = 200 the orb starts at 0.25 s, flies 1.05 s and arrives at 1.3 s, which is 200 /
        // 200 + 0.3.
        const float t0 = 50.0f / d;
        const float duration = 150.0f / d + 0.3f;
        const Vector2 parent = parentRt->AnchoredPosition();
        sequence.Insert(t0, Tweens::LocalRotationZ(parentRt, 180.0f, duration).SetEase(Tween::Ease::InQuad));
        // A parent at (30, -14) gives the offset (30, 100); after the half turn it is (-30, -100),
        // and the sum is (0, -114), the portal.
        sequence.Insert(t0, Tweens::AnchoredPosition(orbRt, {parent.x, parent.y - PORTAL_POINT.y}, duration)
                                .SetEase(Tween::Ease::InQuad));
        sequence.Insert(t0, Tweens::LocalScale(orbRt, {0.4f, 0.4f, 0.4f}, duration).SetEase(Tween::Ease::InQuad));
        // The callback holds a reference it can test, not the raw pointer, because the orb may be
        // destroyed before it arrives.
        ObjectRef<OrbVFXController> orbRef(orb);
        sequence.InsertCallback(t0 + duration, [orbRef] {
            OrbVFXController* arrived = orbRef.Get();
            if (arrived == nullptr) return;
            if (arrived->GetGlowMeshRenderer() != nullptr) arrived->GetGlowMeshRenderer()->GetGameObject().SetActive(false);
            if (arrived->GetOrbMeshRenderer() != nullptr) arrived->GetOrbMeshRenderer()->SetEnabled(false);
        });
        // This fade needs its own delay since it is not inserted above; it begins 0.15 s before
        // the orb arrives.
        FadeParticleMaterials(orb->GetVFXModel(nullptr), 0.2f, 0.0f, false, 0.0f).PrependInterval(t0 + 150.0f / d + 0.15f);
    }
    return sequence;
}

}  // namespace Game
