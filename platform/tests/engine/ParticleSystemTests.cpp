#include "platform/engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class ParticleSystemTest : public Tests::EngineFixture {
protected:
    ParticleSystemTest() { App().Start(); }

    // A one-shot system: no rate, a burst of `count` at the start, a cycle of `lifetime` seconds.
    static ParticleSystem& Burst(int count, float lifetime) {
        auto& system = GameObject::Create("Burst").AddComponent<ParticleSystem>();
        system.main.loop = false;
        system.main.duration = lifetime;
        system.main.startLifetime = lifetime;
        system.emission.rateOverTime = 0;
        system.emission.bursts = {{0, count}};
        return system;
    }
};

// A burst's particles appear in its first frame and are gone once their lifetime has passed, on the
// system's own clock: simulation speed, and scaled or unscaled time.
TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeOnTheSystemsClock) {
    // Frames of 0.125 s after the burst's frame until a lifetime of 0.5 s has passed.
    struct Case { float speed; bool unscaled; double timeScale; int frames; };
    const Case cases[] = {{1, false, 1, 4}, {2, false, 1, 2}, {1, false, 0.5, 8}, {1, true, 0.5, 4}, {0.5f, true, 0, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.unscaled << " " << c.timeScale);
        App().SetTimeScale(c.timeScale);
        ParticleSystem& system = Burst(100, 0.5f);
        system.main.simulationSpeed = c.speed;
        system.main.useUnscaledTime = c.unscaled;
        Step(0.125);  // plays on its first frame (play on awake) and bursts
        EXPECT_EQ(system.ParticleCount(), 100);
        StepFrames(c.frames - 1, 0.125);
        EXPECT_EQ(system.ParticleCount(), 100);
        EXPECT_TRUE(system.IsAlive());
        Step(0.125);
        EXPECT_EQ(system.ParticleCount(), 0);
        EXPECT_FALSE(system.IsAlive());
        EXPECT_TRUE(system.IsStopped());
        GameObject::Destroy(system.GetGameObject());
    }
}

// Rate over time carries fractions from frame to frame; a looping system bursts again each cycle;
// the particle cap holds.
TEST_F(ParticleSystemTest, RateAndRepeatedBurstsFillALoopingSystem) {
    auto& system = GameObject::Create("Loop").AddComponent<ParticleSystem>();
    system.main.duration = 0.5f;
    system.main.startLifetime = 10;
    system.emission.rateOverTime = 10;
    system.emission.bursts = {{0, 5}};
    StepFrames(32, 1.0 / 30);  // 1.07 s: three bursts (0, 0.5, 1.0) and 10 from the rate
    EXPECT_EQ(system.ParticleCount(), 25);
    system.main.maxParticles = 26;
    StepFrames(30, 1.0 / 30);
    EXPECT_EQ(system.ParticleCount(), 26);
}

// Pause freezes everything; Stop ends emission and lets the particles live on (or clears them);
// Clear empties the children too; Play after a stop starts a new cycle.
TEST_F(ParticleSystemTest, PlayStopPauseAndClearReachTheChildren) {
    ParticleSystem& parent = Burst(10, 1);
    ParticleSystem& child = Burst(4, 1);
    child.GetGameObject().SetParent(&parent.GetGameObject());
    parent.main.playOnAwake = false;
    child.main.playOnAwake = false;
    Step(0.1);
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);
    parent.Play();
    Step(0.1);
    EXPECT_EQ(parent.ParticleCount(), 10);
    EXPECT_EQ(child.ParticleCount(), 4);
    const float age = parent.Particles().front().age;
    parent.Pause();
    StepFrames(20, 0.1);
    EXPECT_TRUE(child.IsPaused());
    EXPECT_FLOAT_EQ(parent.Particles().front().age, age);
    parent.Play(false);
    child.Stop(false, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child.ParticleCount(), 0);
    parent.Stop();
    EXPECT_FALSE(parent.IsPlaying());
    Step(0.1);
    EXPECT_EQ(parent.ParticleCount(), 10);  // still dying out
    parent.Play();
    Step(0.1);
    EXPECT_EQ(parent.ParticleCount(), 20);
    EXPECT_EQ(child.ParticleCount(), 4);
    parent.Clear();
    EXPECT_EQ(parent.ParticleCount() + child.ParticleCount(), 0);
}

// Particles start inside the shape's radius and fly outwards at their start speed; size and colour
// follow their curves over lifetime.
TEST_F(ParticleSystemTest, ShapeSpeedAndTheCurvesOverLifetime) {
    ParticleSystem& system = Burst(50, 1);
    system.shape.radius = 2;
    system.main.startSpeed = 3;
    system.main.startSize = 4;
    system.main.startColor = {1, 0.5f, 0, 1};
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0);
    system.colorOverLifetime.enabled = true;
    system.colorOverLifetime.color = Gradient::TwoColor({1, 1, 1, 1}, {1, 1, 1, 0});
    system.main.playOnAwake = false;
    system.Play();
    system.Simulate(0);
    ASSERT_EQ(system.ParticleCount(), 50);
    for (const Particle& p : system.Particles()) {
        EXPECT_LE(std::hypot(p.position.x, p.position.y), 2.0f + 1e-4f);
        EXPECT_NEAR(std::hypot(p.velocity.x, p.velocity.y), 3.0f, 1e-4f);
    }
    system.Simulate(0.25f);
    const Particle& p = system.Particles().front();
    EXPECT_NEAR(system.SizeOf(p), 3.0f, 1e-4f);
    EXPECT_NEAR(system.ColorOf(p).a, 0.75f, 1e-4f);
    EXPECT_FLOAT_EQ(system.ColorOf(p).g, 0.5f);
}

// A trail takes a point once the object moved past the minimum distance, drops points older than
// its time, and only drags its end while it does not emit.
TEST_F(ParticleSystemTest, TrailPointsFollowAgeOutAndStopWhenNotEmitting) {
    GameObject& object = GameObject::Create("Trail");
    auto& trail = object.AddComponent<TrailRenderer>();
    trail.time = 0.35f;
    trail.minVertexDistance = 0.5f;
    for (int i = 0; i < 4; ++i) {
        object.SetPosition({static_cast<float>(i), 0, 0});
        trail.Advance(0.1f);
    }
    object.SetPosition({3.2f, 0, 0});  // too close to the newest point
    trail.Advance(0.1f);
    EXPECT_EQ(trail.PositionCount(), 3);  // the first point aged out
    EXPECT_EQ(trail.GetPosition(0), (Vector3{3, 0, 0}));
    EXPECT_EQ(trail.WorldPoints().front(), (Vector3{3.2f, 0, 0}));  // the band starts at the object
    trail.emitting = false;
    object.SetPosition({9, 0, 0});
    trail.Advance(0.1f);
    EXPECT_EQ(trail.PositionCount(), 2);
    EXPECT_EQ(trail.WorldPoints().front(), (Vector3{3, 0, 0}));
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

// GetMaterial makes the renderer's own instance once; the shared material and the other renderers
// keep their values; a copy of the renderer makes its own again.
TEST_F(ParticleSystemTest, EachRendererChangesOnlyItsOwnMaterialInstance) {
    auto shared = std::make_shared<Material>("Glow");
    GameObject& a = GameObject::Create("A");
    auto& first = a.AddComponent<SpriteRenderer>();
    first.SetSharedMaterial(shared);
    auto& second = GameObject::Create("B").AddComponent<ParticleSystemRenderer>();
    second.SetSharedMaterial(shared);
    const auto instance = first.GetMaterial();
    EXPECT_NE(instance, shared);
    EXPECT_EQ(first.GetMaterial(), instance);
    instance->SetFloat("_Visibility", 0.25f);
    EXPECT_FALSE(shared->HasFloat("_Visibility"));
    EXPECT_EQ(second.SharedMaterial(), shared);

    auto& copy = *GameObject::Instantiate(a).GetComponent<SpriteRenderer>();
    EXPECT_EQ(copy.SharedMaterial(), instance);
    EXPECT_NE(copy.GetMaterial(), instance);
    EXPECT_FLOAT_EQ(copy.GetMaterial()->GetFloat("_Visibility"), 0.25f);

    first.SetSortingLayerName("No such layer");
    EXPECT_EQ(first.SortingLayerName(), "Default");
}

// A mesh shape emits inside the mesh's outline (its unit square centred on the object, times the
// shape's scale), and the velocity over lifetime adds a velocity drawn from its ranges.
TEST_F(ParticleSystemTest, AMeshShapeEmitsInsideItsOutlineAndTheVelocityRangesAddUp) {
    auto& system = Burst(200, 1);
    system.main.startSpeed = 0;
    // A triangle in the square's left half, scaled 2 across and 4 up.
    system.shape.mesh = std::make_shared<Mesh>("Left", std::vector<Vector2>{{0, 0}, {0.5f, 0}, {0, 1}});
    system.shape.scale = {2, 4, 1};
    system.velocityOverLifetime = {true, 0.5f, 1.75f, 0, 1.75f};
    system.Emit(200);
    ASSERT_EQ(system.ParticleCount(), 200);
    for (const Particle& p : system.Particles()) {
        const Vector2 unit{p.position.x / 2 + 0.5f, p.position.y / 4 + 0.5f};
        EXPECT_TRUE(system.shape.mesh->Contains(unit) || (std::abs(unit.x - 0.25f) < 1e-4f && std::abs(unit.y - 0.5f) < 1e-4f))
            << unit.x << "," << unit.y;
        EXPECT_GE(p.velocity.x, 0.5f);
        EXPECT_LE(p.velocity.x, 1.75f);
        EXPECT_GE(p.velocity.y, 0);
        EXPECT_LE(p.velocity.y, 1.75f);
    }
    const Mesh square("Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(square.Bounds(), (Rect{0, 0, 1, 1}));
    EXPECT_FALSE(Mesh("Line", {{0, 0}, {1, 1}}).Contains({0.5f, 0.5f}));
}

}  // namespace
}  // namespace Platform::Engine
