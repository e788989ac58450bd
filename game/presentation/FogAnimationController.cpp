/*
 * Waits for the tutorial's intro to finish and then starts one independent x tween for each fog
 * layer. Dismiss repeats the fidelity check of Initialize, so that it undoes only a subscription
 * that was made; with no service injected, fog counts as allowed.
 */
#include "game/presentation/FogAnimationController.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/shell/events/EarlyTutorialIntroAnimationFinishedEvent.h"
#include "game/shell/fidelity/FidelityService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

// The end value is worked out once, from the x at the call: a layer at x = -300 ends at -1200 and
// one at x = 0 stays where it is.
void DriftFog(Platform::Engine::GameObject* fog) {
    if (fog == nullptr) return;
    // The tween is not kept or killed by the controller, so the object may go while it runs; both
    // lambdas test this reference on each step.
    const Platform::Engine::ObjectRef<Platform::Engine::GameObject> alive(fog);
    const float to = fog->LocalPosition().x * FogAnimationController::DRIFT_FACTOR;
    Platform::Tween::To<float>([alive] { return alive ? alive->LocalPosition().x : 0.0f; },
                               [alive](const float& x) {
                                   if (!alive) return;
                                   // Only x is replaced; y and z are read afresh on each step, so
                                   // other movement on those axes is kept.
                                   auto p = alive->LocalPosition();
                                   p.x = x;
                                   alive->SetLocalPosition(p);
                               },
                               to, FogAnimationController::DRIFT_DURATION)
        .SetEase(Platform::Tween::Ease::InQuad);
}

}  // namespace

void FogAnimationController::Inject(Lanmere::Tandrel::Injector& in) { in(_fidelityService); }

void FogAnimationController::Initialize() {
    if (_fidelityService != nullptr && !_fidelityService->IsFogOpen()) {
        GetGameObject().SetActive(false);
        return;
    }
    FollowEvent<EarlyTutorialIntroAnimationFinishedEvent>(
        this, TANDREL_LISTENER(this, &FogAnimationController::OnIntroFinished));
}

void FogAnimationController::Dismiss() {
    if (_fidelityService != nullptr && !_fidelityService->IsFogOpen()) return;
    UnfollowEvent<EarlyTutorialIntroAnimationFinishedEvent>(
        this, TANDREL_LISTENER(this, &FogAnimationController::OnIntroFinished));
}

void FogAnimationController::OnIntroFinished(const EarlyTutorialIntroAnimationFinishedEvent& /*event*/) {
    DriftFog(fog1Rt);
    DriftFog(fog2Rt);
}

void FogAnimationController::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(fog1Rt);
    map.Remap(fog2Rt);
    map.Remap(fog1Ps);
    map.Remap(fog2Ps);
}

}  // namespace Game
