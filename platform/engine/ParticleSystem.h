#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Engine {

// Where live particles are kept: relative to the system's object (they move, turn and scale with
// it) or in the world (left behind where they were emitted).
enum class ParticleSystemSimulationSpace {
    Local = 0,
    World = 1,
};

// One live particle: place and velocity (in the simulation space, units per second), age and
// lifetime in seconds, size in units, colour at birth.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color{1, 1, 1, 1};
    Vector3 extraVelocity;   // the velocity over lifetime drawn at birth
};

// A number of particles emitted at once, `time` seconds into each cycle of the system, `cycles`
// times `interval` seconds apart.
struct ParticleBurst {
    float time = 0;
    int count = 1;
    int cycles = 1;
    float interval = 0.01f;
};

// A particle system: emits particles over time and in bursts from a circle about its object, moves
// them in straight lines at their start speed (outwards from the centre; in any direction from a
// circle of radius 0) and lets each live its lifetime; its size and colour follow the curves over
// lifetime. A cycle lasts `main.duration`; a looping system starts the next cycle at once, any other
// stops emitting after one and ends when its last particle dies. The system advances in its Update
// by the frame time (unscaled with `main.useUnscaledTime`) times `main.simulationSpeed`.
//
// Play starts (or resumes) emitting, Stop stops emitting and lets the live particles die (or clears
// them with StopBehavior::StopEmittingAndClear), Pause freezes it all, Clear removes the live
// particles. Play, Stop, Pause and Clear reach the systems of the children too unless told not to.
// A system with `main.playOnAwake` that was never played or stopped plays at its first frame. Draws come from a
// ParticleSystemRenderer on the same object. Random draws come from the system's own generator
// (`randomSeed`), so a run can be repeated.
class ParticleSystem final : public Cloneable<ParticleSystem> {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor{1, 1, 1, 1};
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<ParticleBurst> bursts;
    };
    // Where particles are born: a circle of `radius` about the object, or, with a mesh, a point
    // inside the mesh's outline (its unit square centred on the object, times `scale`), moving
    // away from the outline's middle.
    struct ShapeModule {
        bool enabled = true;
        float radius = 1;
        std::shared_ptr<const Mesh> mesh;
        Vector3 scale{1, 1, 1};
    };
    // A random constant velocity per particle added to its own, x and y each drawn from its range
    // at birth (units per second).
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        float xMin = 0, xMax = 0;
        float yMin = 0, yMax = 0;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);  // multiplier over age / lifetime
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;  // multiplier over age / lifetime
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;
    std::uint32_t randomSeed = 1;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Advances the system by `seconds` of its own time (simulation speed not applied).
    void Simulate(float seconds);

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    bool IsEmitting() const { return state_ == State::Playing && emitting_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return IsEmitting() || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float Time() const { return time_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    // A particle's size and colour now (the curves over lifetime applied).
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

protected:
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class Action>
    void ForEach(bool withChildren, Action action);
    void EmitOne();
    float Random01();

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    bool everPlayed_ = false;
    float time_ = 0;
    float delayLeft_ = 0;
    float rateCarry_ = 0;
    std::vector<int> burstsFired_;
    std::uint32_t random_ = 0;
};

// Draws the particles of the particle system on its object: each a square of its size facing the
// view, showing the material's texture (a soft disc when it has none), in the particle's colour
// times the material's tint (which reads the global "_ParticleAlpha" for materials that ask for
// it), blended as the material says.
class ParticleSystemRenderer final : public Cloneable<ParticleSystemRenderer, BaseRenderer> {};

}  // namespace Platform::Engine
