/*
 * Runs a two-dimensional particle emitter: Update turns the frame time into a step, and Simulate
 * ages the particles, waits out the start delay and emits by rate and bursts. Emission runs in
 * cycles of the main duration, with `time_`, `rateCarry_` and `burstsFired_` carrying progress
 * between steps. Play resets that progress, while EmitOne draws the start values of one particle.
 * `state_` and `emitting_` are separate because a system whose emission has ended keeps playing
 * until its last particle dies. SizeOf and ColorOf work out the current look from age without
 * changing the particle.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

namespace Platform::Engine {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
// The shortest cycle a system runs, so that a cycle of 0 s cannot loop without end.
constexpr float kShortestCycle = 1e-3f;

}  // namespace

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.everPlayed_ = true;
        // Resuming keeps the cycle time, the remaining delay and the burst counts, where a fresh
        // start resets them.
        if (s.state_ == State::Paused) {
            s.state_ = State::Playing;
            return;
        }
        // Calling Play on a system that is still emitting does not restart its cycle. Once
        // emission has ended, it starts again, even if old particles are still alive.
        if (s.state_ == State::Playing && s.emitting_) return;
        s.state_ = State::Playing;
        s.emitting_ = true;
        s.time_ = 0;
        s.delayLeft_ = std::max(s.main.startDelay, 0.0f);
        s.rateCarry_ = 0;
        s.burstsFired_.assign(s.emission.bursts.size(), 0);
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) {
        s.everPlayed_ = true;
        // Particles left alive still age and move, since Simulate does that before it looks for
        // the Playing state.
        s.state_ = State::Stopped;
        s.emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing || !s.particles_.empty()) s.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

float ParticleSystem::Random01() {
    // Zero marks a generator not yet seeded, so the seed is taken at the first draw and later
    // changes to it have no effect. Xorshift can never leave zero, hence the fallback to 1.
    if (random_ == 0) random_ = randomSeed * 2654435761u + 0x9E3779B9u;
    if (random_ == 0) random_ = 1;
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped and no old one makes room. A negative limit counts
    // as 0.
    if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
    Particle p;
    float dx = 0, dy = 1;
    float px = 0, py = 0;
    if (shape.enabled && shape.mesh != nullptr && shape.mesh->Outline().size() >= 3) {
        // A point inside the outline (drawn in its bounds until one falls inside, the middle of
        // the bounds after a few misses), heading away from the bounds' middle.
        const Rect bounds = shape.mesh->Bounds();
        Vector2 at{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        for (int attempt = 0; attempt < 16; ++attempt) {
            const Vector2 candidate{bounds.x + Random01() * bounds.width, bounds.y + Random01() * bounds.height};
            if (shape.mesh->Contains(candidate)) {
                at = candidate;
                break;
            }
        }
        // Moves the outline's unit square so that its middle is the origin: x = 0.75 with a scale
        // of 2 gives 0.5.
        px = (at.x - 0.5f) * shape.scale.x;
        py = (at.y - 0.5f) * shape.scale.y;
        const float ox = at.x - (bounds.x + bounds.width / 2);
        const float oy = at.y - (bounds.y + bounds.height / 2);
        const float length = std::sqrt(ox * ox + oy * oy);
        // A point at the middle has no direction of its own and keeps the default, straight up.
        // This also avoids dividing by zero.
        if (length > 1e-4f) {
            dx = ox / length;
            dy = oy / length;
        }
    } else if (shape.enabled) {
        const float angle = Random01() * kTwoPi;
        dx = std::cos(angle);
        dy = std::sin(angle);
        // The square root spreads particles evenly over the disc; a plain draw would crowd them at
        // the centre. A draw of 0.25 lands at half the radius, which encloses a quarter of the
        // area.
        const float distance = shape.radius * std::sqrt(Random01());
        px = dx * distance;
        py = dy * distance;
    }
    p.position = {px, py, 0};
    p.velocity = {dx * main.startSpeed, dy * main.startSpeed, 0};
    if (velocityOverLifetime.enabled) {
        const auto draw = [this](float low, float high) { return low + (high - low) * Random01(); };
        p.extraVelocity = {draw(velocityOverLifetime.xMin, velocityOverLifetime.xMax), draw(velocityOverLifetime.yMin, velocityOverLifetime.yMax), 0};
        p.velocity.x += p.extraVelocity.x;
        p.velocity.y += p.extraVelocity.y;
    }
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Affine2D placement = GetGameObject().WorldPlacement();
        const Vector2 at = placement.Apply({px, py});
        p.position = {at.x, at.y, 0};
        // Only the linear part of the placement applies to a velocity; adding the object's
        // position would change the speed.
        p.velocity = {placement.a * p.velocity.x + placement.b * p.velocity.y,
                      placement.c * p.velocity.x + placement.d * p.velocity.y, 0};
    }
    p.lifetime = main.startLifetime;
    p.size = main.startSize;
    p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with negative steps.
    if (state_ == State::Paused || !(seconds >= 0)) return;
    // Runs before emission, so particles born in this step start at age 0 and do not move until
    // the next one.
    std::erase_if(particles_, [seconds](Particle& p) {
        p.age += seconds;
        if (p.age >= p.lifetime) return true;
        p.position.x += p.velocity.x * seconds;
        p.position.y += p.velocity.y * seconds;
        return false;
    });
    if (state_ != State::Playing) return;
    if (emitting_ && delayLeft_ > 0) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0) return;
        // Time left over after the delay goes to emission: with 0.1 s to wait and a step of 0.25
        // s, 0.15 s remain.
        seconds = -delayLeft_;
        delayLeft_ = 0;
    }
    const float cycle = std::max(main.duration, kShortestCycle);
    // The burst list may have changed size since Play; counts already kept stay, and added bursts
    // start at 0.
    if (burstsFired_.size() != emission.bursts.size()) burstsFired_.resize(emission.bursts.size(), 0);
    while (emitting_) {
        // Cuts the step at the end of the cycle. At 0.9 s of a 1 s cycle, a step of 0.3 s runs 0.1
        // s here and, when looping, the other 0.2 s in the next pass.
        const float step = std::min(seconds, std::max(cycle - time_, 0.0f));
        const float end = time_ + step;
        if (emission.enabled) {
            // Fractions carry over so that slow rates still emit: at 10 per second and 0.016 s a
            // step, the seventh step reaches 1.12, emits one and keeps 0.12.
            rateCarry_ += std::max(emission.rateOverTime, 0.0f) * step;
            const auto count = static_cast<int>(std::floor(rateCarry_));
            rateCarry_ -= static_cast<float>(count);
            Emit(count);
            for (std::size_t i = 0; i < emission.bursts.size(); ++i) {
                const ParticleBurst& burst = emission.bursts[i];
                // Catches up on every repeat due by `end`: time 0, interval 0.5 and 3 cycles fire
                // at 0, 0.5 and 1 s. The count bounds the loop even when the interval is 0.
                while (burstsFired_[i] < burst.cycles &&
                       burst.time + static_cast<float>(burstsFired_[i]) * burst.interval <= end) {
                    Emit(burst.count);
                    ++burstsFired_[i];
                }
            }
        }
        time_ = end;
        seconds -= step;
        if (time_ >= cycle) {
            if (!main.loop) {
                emitting_ = false;
                break;
            }
            time_ = 0;
            // Without this reset the bursts would fire in the first cycle only.
            std::fill(burstsFired_.begin(), burstsFired_.end(), 0);
        }
        if (seconds <= 0) break;
    }
    if (!emitting_ && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::Update() {
    // An earlier call to Play or Stop sets `everPlayed_`, so this automatic start does not
    // override it.
    if (!everPlayed_ && main.playOnAwake) Play(false);
    const Application* app = Application::TryCurrent();
    if (app == nullptr) return;
    const double frame = main.useUnscaledTime ? app->UnscaledDeltaTime() : app->DeltaTime();
    Simulate(static_cast<float>(frame) * std::max(main.simulationSpeed, 0.0f));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    if (!sizeOverLifetime.enabled) return particle.size;
    // A particle without a lifetime counts as at its end, which avoids dividing by zero.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1.0f;
    return particle.size * sizeOverLifetime.size.Evaluate(life);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (!colorOverLifetime.enabled) return particle.color;
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1.0f;
    return Multiply(particle.color, colorOverLifetime.color.Evaluate(life));
}

}  // namespace Platform::Engine
