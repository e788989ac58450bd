/*
 * Sends an object across the scene in repeated passes while it is enabled. OnEnable fixes the
 * path, flight time and pause, then starts Fly, which uses them on every pass. The tween runs
 * beside the routine, so OnDisable has to end both.
 */
#include "game/presentation/BirdAnimationController.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

void BirdAnimationController::OnEnable() {
    GameObject& self = GetGameObject();
    // Fly moves the object, so a later enabling can't read the authored place from it. Scaling
    // again would push the path out: x = -10 starts at -48, and a second scaling would give
    // -230.4.
    if (!_authored) {
        _authored = true;
        _authoredPosition = self.LocalPosition();
    }
    _startPosition = {_authoredPosition.x * DISTANCE_FACTOR, _authoredPosition.y, _authoredPosition.z};
    _targetPosition = {-_startPosition.x, _startPosition.y, _startPosition.z};
    _flightDuration = duration * DISTANCE_FACTOR;
    self.SetLocalPosition(_startPosition);
    // Drawn in whole thousandths: 4 and 9 give a spread of 5000, and a draw of 1250 gives 5.25 s.
    // Equal or reversed limits give minInterval without a draw.
    const int spread = static_cast<int>((maxInterval - minInterval) * 1000.0f);
    _interval = minInterval + (spread > 0 ? static_cast<float>(Platform::Engine::Random::Range(0, spread + 1)) / 1000.0f : 0.0f);
    _routine = StartRoutine(Fly());
}

void BirdAnimationController::OnDisable() {
    StopRoutine(_routine);
    _routine = {};
    _tween.Kill();
}

Platform::Engine::Routine BirdAnimationController::Fly() {
    bool first = true;
    while (true) {
        if (!first && particleSystem != nullptr) {
            particleSystem->Stop(true, Platform::Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
            particleSystem->Play();
        }
        first = false;
        GameObject* self = &GetGameObject();
        self->SetLocalPosition(_startPosition);
        const Platform::Engine::ObjectRef<GameObject> alive(self);
        _tween = Platform::Tween::To<Vector3>(
                     [alive] { return alive ? alive->LocalPosition() : Vector3{}; },
                     [alive](const Vector3& value) {
                         if (alive) alive->SetLocalPosition(value);
                     },
                     _targetPosition, _flightDuration)
                     .SetEase(Platform::Tween::Ease::Linear);
        // The tween is not awaited, so the wait includes its time: 14.4 s of flight plus a 5 s
        // interval is 19.4 s.
        co_await Platform::Engine::WaitSeconds{_flightDuration + _interval};
    }
}

void BirdAnimationController::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(particleSystem); }

}  // namespace Game
