/*
 * Replays one particle system at random points of an arc, with a random wait before each burst. A
 * wheel event starts afresh: it stops a running routine, replaces the points and starts a new one.
 * A hint event only adds points, which a running routine can pick in later draws. Positions and
 * angles are parallel lists, so they must grow and be cleared together.
 */
#include "game/presentation/HitPointerVFXController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/shell/events/HintRainHitPositionsEvent.h"
#include "game/shell/events/WheelRainHitPositionsEvent.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Routine.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::PCGRandom;
using Platform::Engine::Vector3;

HitPointerVFXModel HitModel(Vector3 center, Vector3 edge) { return {center, edge}; }

}  // namespace

void HitPointerVFXController::OnHitPointsRegistered(const WheelRainHitPositionsEvent& payload) {
    if (_routine.IsRunning()) KillHitVFXRoutine();
    _hitPositions.clear();
    _hitAngles.clear();
    AddHitPoints(HitModel(payload.CenterPosition, payload.EdgePosition), WHEEL_HIT_POSITION_COUNT,
                 WHEEL_HIT_ANGLE_RANGE);
    StartHitVFXRoutine();
}

void HitPointerVFXController::OnHitPointsRegistered(const HintRainHitPositionsEvent& payload) {
    AddHitPoints(HitModel(payload.CenterPosition, payload.EdgePosition), HINT_HIT_POSITION_COUNT, HINT_HIT_ANGLE_RANGE);
}

void HitPointerVFXController::OnLevelCompleted() { KillHitVFXRoutine(); }

// Only the wait stands still: the routine goes on running each frame with its timer unchanged, and
// particles already playing are not stopped.
void HitPointerVFXController::PauseAnimation() { _animationSpeedMultiplier = 0; }

void HitPointerVFXController::ResumeAnimation() { _animationSpeedMultiplier = 1; }

// Splits the arc into equal sectors and draws one angle in each, so the points spread out instead
// of bunching. A range of 90 with 3 points gives -45 to -15, -15 to 15 and 15 to 45 degrees.
void HitPointerVFXController::AddHitPoints(const HitPointerVFXModel& model, int count, float angleRange) {
    if (count <= 0) return;
    const Vector3 d{model.EdgePosition.x - model.CenterPosition.x, model.EdgePosition.y - model.CenterPosition.y,
                    model.EdgePosition.z - model.CenterPosition.z};
    const float radius = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float sector = angleRange / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        const float lo = -angleRange / 2 + static_cast<float>(k) * sector;
        const float hi = lo + sector;
        // Angles are whole degrees, and the casts cut the bounds toward zero: -22.5 becomes -22.
        const auto angle = static_cast<float>(
            PCGRandom::Default().NextInt(static_cast<std::int32_t>(lo), static_cast<std::int32_t>(hi)));
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        // Angle 0 is straight up and positive angles go clockwise: with radius 2, 30 degrees lies
        // 1 to the right of the centre and about 1.73 above it. The centre's z is dropped.
        _hitPositions.push_back(
            {model.CenterPosition.x + radius * std::sin(radians), model.CenterPosition.y + radius * std::cos(radians), 0});
        _hitAngles.push_back(angle);
    }
}

void HitPointerVFXController::StartHitVFXRoutine() {
    // Two routines at once would both move and restart the same particle system.
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = StartRoutine(RunHitVFXRoutine());
}

void HitPointerVFXController::KillHitVFXRoutine() {
    if (_routine.IsRunning()) StopRoutine(_routine);
    _routine = {};
    _hitPositions.clear();
    _hitAngles.clear();
}

Platform::Engine::Routine HitPointerVFXController::RunHitVFXRoutine() {
    float timer = 0;
    std::vector<float> intervals;
    intervals.reserve(_hitPositions.size());
    for (std::size_t i = 0; i < _hitPositions.size(); ++i) {
        // Maps the draw to 0.5 to 2 seconds: 0.4 gives 0.4 * 1.5 + 0.5 = 1.1 s.
        intervals.push_back(std::clamp(PCGRandom::Default().NextPercentage(), 0.0f, 1.0f) * 1.5f + 0.5f);
    }
    auto draw = [this] {
        return PCGRandom::Default().NextInt(0, static_cast<std::int32_t>(_hitPositions.size()));
    };
    std::int32_t index = draw();
    while (true) {
        // Points added later share the intervals drawn at the start, by index modulo their count.
        while (!intervals.empty() && !_hitPositions.empty() &&
               timer >= intervals[static_cast<std::size_t>(index) % intervals.size()]) {
            if (hitPointerParticleSystem != nullptr) {
                const auto at = static_cast<std::size_t>(index) % _hitPositions.size();
                // One system serves all the points, so it is stopped before it is moved and then
                // started again at the new place.
                hitPointerParticleSystem->Stop(true);
                auto& burst = hitPointerParticleSystem->GetGameObject();
                burst.SetPosition(_hitPositions[at]);
                // The stored angle grows clockwise, hence the minus sign for a rotation about z.
                burst.SetRotationZ(-_hitAngles[at]);
                hitPointerParticleSystem->Play(true);
            }
            index = draw();
            // Zero is below the shortest interval, so the inner loop ends here and a frame plays
            // at most one burst; time beyond the interval is dropped.
            timer = 0;
        }
        timer += static_cast<float>(Platform::Engine::Application::Current().DeltaTime()) * _animationSpeedMultiplier;
        co_await Platform::Engine::NextFrame{};
    }
}

void HitPointerVFXController::RemapReferences(const Platform::Engine::CloneMap& map) {
    VFXController::RemapReferences(map);
    map.Remap(hitPointerParticleSystem);
}

}  // namespace Game
