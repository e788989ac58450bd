// The effect controller base: the enabled list and the all-effect fades, the mask and water
// surfaces; the hit pointer's arcs, bursts and pauses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/presentation/HitPointerVFXController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXController.h"
#include "game/shell/events/HintRainHitPositionsEvent.h"
#include "game/shell/events/WheelRainHitPositionsEvent.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Tests::GameFixture;

// The list of enabled controllers is static and outlives a single test, so it is reset on both
// sides of each one. The destructor body runs before the base fixture's own destructor, while that
// part of the fixture is still whole.
class EffectControllerTest : public GameFixture {
protected:
    EffectControllerTest() { VFXController::ResetForTests(); }
    ~EffectControllerTest() override { VFXController::ResetForTests(); }

    // An effect with one particle system whose material has a colour.
    template <class T = VFXController>
    T& Effect(const char* name, Color color = {1, 0.5f, 0.25f, 1}) {
        // The controller's two lists are set by hand, and index 0 of each belongs to the same
        // effect. The helper below and the tests rely on that when they read a colour through the
        // renderer at index 0.
        GameObject& object = GameObject::Create(name);
        auto& controller = object.AddComponent<T>();
        auto& system = object.AddComponent<ParticleSystem>();
        auto& renderer = object.AddComponent<ParticleSystemRenderer>();
        renderer.GetMaterial()->SetMainColor(color);
        controller.particleSystems = {&system};
        controller.particleSystemRenderers = {&renderer};
        return controller;
    }

    // Reads the alpha from the renderer's own material, which is where the fades write it. It
    // needs at least one renderer in the list, as Effect provides.
    static float AlphaOf(VFXController& controller) {
        return controller.particleSystemRenderers[0]->GetMaterial()->MainColor().a;
    }
};

TEST_F(EffectControllerTest, TheEnabledListFollowsEnablingAndOnlyEnabledEffectsFade) {
    auto& a = Effect("A");
    auto& b = Effect("B");
    // ElementsAre also checks the order: controllers are listed in the order in which they were
    // enabled.
    EXPECT_THAT(VFXController::ActiveVFXControllers(), ::testing::ElementsAre(&a, &b));
    b.SetEnabled(false);
    EXPECT_THAT(VFXController::ActiveVFXControllers(), ::testing::ElementsAre(&a));

    VFXController::FadeOutAllVFX(false, 0.5f);
    // Forty frames of a sixtieth of a second are 0.67 s, so the fade of 0.5 s has ended. The same
    // margin is used after the other fades of this length.
    StepFrames(40);
    EXPECT_FLOAT_EQ(AlphaOf(a), 0.0f);
    // The disabled effect is no longer in the list, so the fade does not reach it.
    EXPECT_FLOAT_EQ(AlphaOf(b), 1.0f);
    // The colour keeps its hue.
    EXPECT_FLOAT_EQ(a.particleSystemRenderers[0]->GetMaterial()->MainColor().g, 0.5f);

    b.SetEnabled(true);
    VFXController::FadeInAllVFX(false, 0.5f);
    Step();
    // One frame covers about a thirtieth of the fade. An alpha still below 0.1 shows that the fade
    // in climbs from zero and does not jump to its end.
    EXPECT_LT(AlphaOf(a), 0.1f);
    StepFrames(40);
    EXPECT_FLOAT_EQ(AlphaOf(a), 1.0f);
    GameObject::Destroy(a.GetGameObject());
    // The step lets the destruction take effect before the list is read again. From here on the
    // reference a must not be used.
    Step();
    EXPECT_THAT(VFXController::ActiveVFXControllers(), ::testing::ElementsAre(&b));
}

TEST_F(EffectControllerTest, BackgroundParticlesFadeThroughTheGlobalAlphaOnlyWithTheBackground) {
    auto& first = Effect("Rain");
    first.isBackgroundAnimation = true;
    auto& second = Effect("Fog");
    second.isBackgroundAnimation = true;

    // With false as the first argument, effects marked as background are passed over: neither the
    // global alpha nor their own materials change. The call with true further down fades them
    // through the global value.
    VFXController::FadeOutAllVFX(false, 0.5f);
    StepFrames(40);
    EXPECT_FLOAT_EQ(Material::GetGlobalFloat("_ParticleAlpha"), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(first), 1.0f);  // a background's own materials are not faded

    // The count is taken just before the call and subtracted afterwards, so tweens that are
    // already running do not disturb the result. Both tweens drive the same global value with the
    // same length, so they agree at every moment.
    const int before = Platform::Tween::TweenManager::Default().ActiveCount();
    VFXController::FadeOutAllVFX(true, 0.5f);
    EXPECT_EQ(Platform::Tween::TweenManager::Default().ActiveCount() - before, 2);  // one per background
    // A single step of 0.25 s is half of the fade, hence an alpha near 0.5.
    Step(0.25);
    EXPECT_NEAR(Material::GetGlobalFloat("_ParticleAlpha"), 0.5f, 0.05f);
    StepFrames(40);
    EXPECT_FLOAT_EQ(Material::GetGlobalFloat("_ParticleAlpha"), 0.0f);
    VFXController::FadeInAllVFX(true, 0.5f);
    StepFrames(40);
    EXPECT_FLOAT_EQ(Material::GetGlobalFloat("_ParticleAlpha"), 1.0f);
}

// An orb's trail renderer decides whether the orb takes part at all. Without one even its particle
// materials keep their alpha, while the orb that has one fades both its materials and the start
// colour of its trail.
TEST_F(EffectControllerTest, AnOrbWithoutATrailRendererIsLeftOutOfTheFades) {
    auto& bare = Effect<OrbVFXController>("Bare");
    auto& trailed = Effect<OrbVFXController>("Trailed");
    auto& trail = trailed.GetGameObject().AddComponent<TrailRenderer>();
    trail.startColor = {0.2f, 0.4f, 0.6f, 1};
    trailed.trailRenderer = &trail;

    VFXController::FadeOutAllVFX(false, 0.5f);
    StepFrames(40);
    EXPECT_FLOAT_EQ(AlphaOf(bare), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(trailed), 0.0f);
    EXPECT_FLOAT_EQ(trail.startColor.a, 0.0f);
    VFXController::FadeInAllVFX(false, 0.5f);
    StepFrames(40);
    EXPECT_FLOAT_EQ(trail.startColor.a, 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(trailed), 1.0f);
}

TEST_F(EffectControllerTest, TheStaticMaterialFadeRunsItsCompletionAndSkipsMaterialsWithoutColour) {
    auto& effect = Effect("Sparks", {1, 1, 1, 0.8f});
    auto& plain = effect.GetGameObject().AddComponent<ParticleSystemRenderer>();
    auto& other = GameObject::Create("Other").AddComponent<ParticleSystem>();
    // A system and a renderer are added together so that the two lists keep the same length.
    effect.particleSystems.push_back(&other);
    effect.particleSystemRenderers.push_back(&plain);  // its material never had "_Color"
    int done = 0;
    // The fade lasts 0.2 s and goes to alpha 0.1 from 0.4. The start value is applied within the
    // call itself: the material had 0.8 and is read as 0.4 before a frame has passed.
    VFXController::FadeAllParticleMaterials(effect.GetVFXModel([&done] { ++done; }), 0.2f, 0.1f, true, 0.4f);
    EXPECT_FLOAT_EQ(AlphaOf(effect), 0.4f);
    StepFrames(20);
    EXPECT_FLOAT_EQ(AlphaOf(effect), 0.1f);
    // The fade must not give the material a colour it never had.
    EXPECT_FALSE(plain.GetMaterial()->HasColor(Material::ColorId()));
    // The completion runs once for the whole effect, not once for each of its two renderers.
    EXPECT_EQ(done, 1);
}

TEST_F(EffectControllerTest, MaskQueueWaterQualityAndTierParticles) {
    auto& effect = Effect("Water");
    // The pointer is still null here, so the call has to return without touching it.
    effect.SetMaskRendererStatus(true);  // no mask renderer: nothing happens

    GameObject& mask = GameObject::Create("Mask");
    effect.maskRenderer = &mask.AddComponent<MeshRenderer>();
    effect.SetMaskRendererStatus(true);
    // The mask status switches the render queue of the renderer's material: 2000 while on, 3000
    // while off.
    EXPECT_EQ(effect.maskRenderer->GetMaterial()->RenderQueue(), 2000);
    effect.SetMaskRendererStatus(false);
    EXPECT_EQ(effect.maskRenderer->GetMaterial()->RenderQueue(), 3000);

    effect.waterRenderer = &GameObject::Create("Surface").AddComponent<MeshRenderer>();
    effect.highQualityWaterMaterial = std::make_shared<Material>("High");
    // Both materials have to be set before either is used. The high-quality one, which is asked
    // for here, is there, and still the surface stays without a material.
    effect.SetWaterMaterialQuality(true);  // the low-quality material is missing: nothing happens
    EXPECT_EQ(effect.waterRenderer->SharedMaterial(), nullptr);
    effect.lowQualityWaterMaterial = std::make_shared<Material>("Low");
    effect.SetWaterMaterialQuality(false);
    EXPECT_EQ(effect.waterRenderer->SharedMaterial(), effect.lowQualityWaterMaterial);
    effect.SetWaterMaterialQuality(true);
    EXPECT_EQ(effect.waterRenderer->SharedMaterial(), effect.highQualityWaterMaterial);

    GameObject& fog = GameObject::Create("Fog");
    auto& fogSystem = fog.AddComponent<ParticleSystem>();
    fogSystem.emission.rateOverTime = 100;
    effect.tierDependentParticleSystems = {&fogSystem};
    StepFrames(5);
    // At 100 particles a second, five frames give about eight. Without this check the zero at the
    // end would prove nothing, since the system might never have emitted.
    ASSERT_GT(fogSystem.ParticleCount(), 0);
    effect.CloseTierDependentParticles(true);
    EXPECT_TRUE(fog.ActiveSelf());
    // False switches the object off and also clears the particles it had; true leaves it as it
    // was.
    effect.CloseTierDependentParticles(false);
    EXPECT_FALSE(fog.ActiveSelf());
    EXPECT_EQ(fogSystem.ParticleCount(), 0);
}

TEST_F(EffectControllerTest, StoppingTheBackgroundsHidesTheirSurfacesAndStartingShowsThem) {
    auto& background = Effect("Rain");
    background.isBackgroundAnimation = true;
    background.particleSystems[0]->emission.rateOverTime = 100;
    GameObject& water = GameObject::Create("Water");
    background.waterRenderer = &water.AddComponent<MeshRenderer>();
    auto& foreground = Effect("Sparks");
    foreground.particleSystems[0]->emission.rateOverTime = 100;
    StepFrames(5);

    // Stopping clears the particles of the background and hides its water object. The foreground
    // effect has the same emission rate and keeps its particles, which shows that the background
    // flag makes the difference.
    VFXController::StopAllBackgroundVFX();
    EXPECT_EQ(background.particleSystems[0]->ParticleCount(), 0);
    EXPECT_FALSE(water.ActiveSelf());
    EXPECT_GT(foreground.particleSystems[0]->ParticleCount(), 0);
    VFXController::StartAllBackgroundVFX();
    EXPECT_TRUE(water.ActiveSelf());
    EXPECT_TRUE(background.particleSystems[0]->IsPlaying());

    // Unlike the two calls above, pausing and resuming reach a foreground effect too.
    VFXController::PauseAllVFX();
    EXPECT_TRUE(foreground.particleSystems[0]->IsPaused());
    VFXController::ResumeAllVFX();
    EXPECT_TRUE(foreground.particleSystems[0]->IsPlaying());
}

// Adds a hit pointer and a burst system that stays quiet until it is triggered. With no continuous
// emission and no loop, a particle count above zero can only come from a burst, which the timing
// test uses as its signal. The burst's lifetime of 0.3 s is shorter than the shortest interval
// between bursts.
class HitPointerTest : public EffectControllerTest {
protected:
    HitPointerTest() {
        GameObject& object = GameObject::Create("HitPointer");
        pointer_ = &object.AddComponent<HitPointerVFXController>();
        GameObject& burst = GameObject::Create("Burst");
        burst_ = &burst.AddComponent<ParticleSystem>();
        burst_->main.playOnAwake = false;
        burst_->main.loop = false;
        burst_->main.startLifetime = 0.3f;
        burst_->emission.rateOverTime = 0;
        burst_->emission.bursts = {{0, 12}};
        burst_->Stop();
        pointer_->hitPointerParticleSystem = burst_;
        // The controller draws from the default generator. Seeding it with 7 for each test lets a
        // second generator with the same seed repeat its draws.
        Lanmere::Corvane::Tools::PCGRandom::Default() = Lanmere::Corvane::Tools::PCGRandom(7);
    }

    // The second point is the centre of the arc and the third a point on it, so the radius is
    // their distance: from (10, 20) to (10, 120) is 100. The hint's arc below has its centre at
    // the origin and a radius of 50.
    static WheelRainHitPositionsEvent Wheel() { return {{}, {10, 20, 0}, {10, 120, 0}}; }
    static HintRainHitPositionsEvent Hint() { return {{}, {0, 0, 0}, {0, 50, 0}}; }

    HitPointerVFXController* pointer_ = nullptr;
    ParticleSystem* burst_ = nullptr;
};

TEST_F(HitPointerTest, WheelAndHintPointsLieOnTheirArcsOnePerSector) {
    pointer_->OnHitPointsRegistered(Wheel());
    ASSERT_EQ(pointer_->HitAngles().size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const float angle = pointer_->HitAngles()[static_cast<std::size_t>(k)];
        // The wheel's arc runs from -60 to 60 degrees in five sectors of 24, with one point drawn
        // in each. For k = 2 the angle lies from -12 up to, but not including, 12.
        EXPECT_GE(angle, -60 + 24 * k);
        EXPECT_LT(angle, -36 + 24 * k);
        // Angles are whole degrees, since they come from integer draws.
        EXPECT_EQ(angle, std::floor(angle));
        const Vector3 p = pointer_->HitPositions()[static_cast<std::size_t>(k)];
        const float radians = angle * 3.14159265f / 180;
        // Zero degrees points straight up and positive angles lean to the right, hence the sine
        // for x and the cosine for y. An angle of 0 gives (10, 120), the point on the arc from the
        // event; 30 gives about (60, 106.6).
        EXPECT_NEAR(p.x, 10 + 100 * std::sin(radians), 1e-3);
        EXPECT_NEAR(p.y, 20 + 100 * std::cos(radians), 1e-3);
        EXPECT_EQ(p.z, 0);
    }
    // A hint registration adds to the wheel's points: its three follow at indices 5 to 7, in
    // sectors of 20 degrees from -30 to 30.
    pointer_->OnHitPointsRegistered(Hint());
    ASSERT_EQ(pointer_->HitAngles().size(), 8u);
    for (int k = 0; k < 3; ++k) {
        const float angle = pointer_->HitAngles()[static_cast<std::size_t>(5 + k)];
        EXPECT_GE(angle, -30 + 20 * k);
        EXPECT_LT(angle, -10 + 20 * k);
    }
    // A second wheel registration starts over with the wheel's five, the hint's gone too.
    pointer_->OnHitPointsRegistered(Wheel());
    EXPECT_EQ(pointer_->HitPositions().size(), 5u);
    EXPECT_TRUE(pointer_->IsRoutineRunning());
    // Completing the level both ends the routine and empties the points.
    pointer_->OnLevelCompleted();
    EXPECT_FALSE(pointer_->IsRoutineRunning());
    EXPECT_TRUE(pointer_->HitPositions().empty());
}

TEST_F(HitPointerTest, BurstsComeAfterTheirIntervalAtAPointAndThePauseHoldsTheTimer) {
    // The same draws as the controller: the five angles, the five intervals, the first index.
    Lanmere::Corvane::Tools::PCGRandom draws(7);
    // This must repeat the controller's draws in number, order and range. One draw more or fewer
    // shifts all later values, and the expected wait would belong to another interval.
    for (int k = 0; k < 5; ++k) draws.NextInt(-60 + 24 * k, -36 + 24 * k);
    std::vector<float> intervals;
    // A draw between 0 and 1 is stretched to an interval from 0.5 to 2 seconds; 0.4, for example,
    // gives 0.4 x 1.5 + 0.5 = 1.1 s.
    for (int k = 0; k < 5; ++k) intervals.push_back(std::clamp(draws.NextPercentage(), 0.0f, 1.0f) * 1.5f + 0.5f);
    const float wait = intervals[static_cast<std::size_t>(draws.NextInt(0, 5))];
    ASSERT_GE(wait, 0.5f);
    ASSERT_LE(wait, 2.0f);
    // Rounded up because the timer is looked at once a frame: 1.1 s is 66 frames.
    const int expectedFrames = static_cast<int>(std::ceil(wait * 60));

    Step();
    pointer_->OnHitPointsRegistered(Wheel());
    StepFrames(10);
    // Ten frames are well below the 30 of the shortest interval, so the pause always falls within
    // the first wait.
    pointer_->PauseAnimation();
    StepFrames(300);  // five seconds paused: no burst
    EXPECT_EQ(burst_->ParticleCount(), 0);
    pointer_->ResumeAnimation();
    // The count starts at the ten frames that passed before the pause, as they belong to the wait;
    // the 300 paused ones do not. The limit of 200 lies above the 120 frames of the longest wait,
    // so a burst that never comes ends in a failed check and not in an endless loop.
    int activeFrames = 10;
    while (burst_->ParticleCount() == 0 && activeFrames < 200) {
        Step();
        ++activeFrames;
    }
    EXPECT_NEAR(activeFrames, expectedFrames, 2) << "the timer went on where it stopped";

    const Vector3 at = burst_->GetGameObject().Position();
    const auto& points = pointer_->HitPositions();
    // The index of the point found is used for the angle as well, because positions and angles are
    // parallel lists. The check against end() must come before that, or the index would lie
    // outside the list.
    const auto found = std::find_if(points.begin(), points.end(), [&at](const Vector3& p) {
        return std::abs(p.x - at.x) < 1e-3 && std::abs(p.y - at.y) < 1e-3;
    });
    ASSERT_NE(found, points.end());
    const float angle = pointer_->HitAngles()[static_cast<std::size_t>(found - points.begin())];
    // Hit angles grow clockwise from straight up, while the rotation about z counts the other way,
    // so the sign is turned.
    EXPECT_NEAR(burst_->GetGameObject().RotationZ(), -angle, 1e-3);
    // Its particles are gone after their lifetime, before the next burst can come.
    StepFrames(25);
    // 25 frames are 0.42 s: longer than the lifetime of 0.3 s and shorter than the 0.5 s that must
    // at least pass before another burst.
    EXPECT_EQ(burst_->ParticleCount(), 0);
}

}  // namespace
}  // namespace Game
