#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tweener.h"

namespace Platform::Engine {
class CloneMap;
class ParticleSystem;
class Routine;
}  // namespace Platform::Engine

namespace Game {

// A bird crossing the background: while enabled it flies from its start (the authored position with
// x times 4.8) to the mirror point (-x, same y and z) over the configured duration times 4.8,
// Linear, waits one interval drawn once in [minInterval, maxInterval] and flies again, restarting its
// particle trail before every flight but the first. The flight is worked out from the position and
// duration as authored at every enabling, so a bird enabled again flies the same path. Disabling
// stops the routine and the flight.
class BirdAnimationController final : public Platform::Engine::Cloneable<BirdAnimationController> {
public:
    static constexpr float DISTANCE_FACTOR = 4.8f;

    float duration = 3.0f;
    float minInterval = 4.0f;
    float maxInterval = 9.0f;
    Platform::Engine::ParticleSystem* particleSystem = nullptr;

    Platform::Engine::Vector3 StartPosition() const { return _startPosition; }
    Platform::Engine::Vector3 TargetPosition() const { return _targetPosition; }
    float FlightDuration() const { return _flightDuration; }
    float Interval() const { return _interval; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::Routine Fly();

    bool _authored = false;
    Platform::Engine::Vector3 _authoredPosition;
    Platform::Engine::Vector3 _startPosition;
    Platform::Engine::Vector3 _targetPosition;
    float _flightDuration = 0;
    float _interval = 0;
    Platform::Engine::RoutineHandle _routine;
    Platform::Tween::Tweener _tween;
};

}  // namespace Game
