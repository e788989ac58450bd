#pragma once

#include <vector>

#include "game/presentation/VFXController.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {
class Routine;
}

namespace Game {

// The two points an arc of hits is measured from: the arc's centre and a point on its edge.
struct HitPointerVFXModel {
    Platform::Engine::Vector3 CenterPosition;
    Platform::Engine::Vector3 EdgePosition;
};

// The background effect that flashes a particle burst at random points on an arc around the letter
// wheel (5 points over 120 degrees) or a hint button (3 over 60) while a level is played: one point in
// each equal sector of the arc, at a whole degree drawn from the sector, angle 0 straight up and
// positive angles clockwise. Its routine waits a random 0.5 to 2 s per point between bursts, moves the
// burst to a random point turned to face along the hit, and counts only while the animation is not
// paused. A new wheel registration starts over with the wheel's points; a hint's points join the
// running draw. Main thread only.
class HitPointerVFXController final : public Platform::Engine::Cloneable<HitPointerVFXController, VFXController> {
public:
    static constexpr float WHEEL_HIT_ANGLE_RANGE = 120;
    static constexpr float HINT_HIT_ANGLE_RANGE = 60;
    static constexpr int WHEEL_HIT_POSITION_COUNT = 5;
    static constexpr int HINT_HIT_POSITION_COUNT = 3;

    Platform::Engine::ParticleSystem* hitPointerParticleSystem = nullptr;

    void OnHitPointsRegistered(const WheelRainHitPositionsEvent& payload) override;
    void OnHitPointsRegistered(const HintRainHitPositionsEvent& payload) override;
    void OnLevelCompleted() override;
    void PauseAnimation() override;
    void ResumeAnimation() override;

    // Appends `count` points, one per sector of the arc of `angleRange` degrees about the centre.
    void AddHitPoints(const HitPointerVFXModel& model, int count, float angleRange);
    void StartHitVFXRoutine();
    // Stops the routine and forgets every point.
    void KillHitVFXRoutine();

    const std::vector<Platform::Engine::Vector3>& HitPositions() const { return _hitPositions; }
    const std::vector<float>& HitAngles() const { return _hitAngles; }
    bool IsRoutineRunning() const { return _routine.IsRunning(); }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    Platform::Engine::Routine RunHitVFXRoutine();

    std::vector<Platform::Engine::Vector3> _hitPositions;
    std::vector<float> _hitAngles;
    float _animationSpeedMultiplier = 1;
    Platform::Engine::RoutineHandle _routine;
};

}  // namespace Game
