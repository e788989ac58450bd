#include "platform/engine/EngineTweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Material.h"
#include "platform/tests/support/EngineFixture.h"
#include "platform/tween/Tweens.h"

namespace Platform::Engine {
namespace {

using EngineTweensTest = Tests::EngineFixture;

// The curve's value at a time, and as an ease: a tween's fraction runs over the curve's keys.
TEST(AnimationCurveTest, EvaluatesThroughItsKeysAndServesAsAnEase) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 1);
    const AnimationCurve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    struct Case { const AnimationCurve* curve; float time; float value; float eased; };
    const Case cases[] = {
        {&line, -1, 0, 0},       {&line, 1, 0.5f, 0.25f},  {&line, 2, 1, 0.5f},  {&line, 5, 1, 1},
        {&bump, 0.25f, 0.5f, 0.5f}, {&bump, 0.5f, 1, 1},   {&bump, 1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
        const float fraction = c.curve == &line ? c.time / 2 : c.time;
        if (fraction >= 0 && fraction <= 1) {
            EXPECT_NEAR(c.curve->AsEase()(fraction), c.value, 1e-5f) << c.time;
        }
    }
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
    EXPECT_FLOAT_EQ(AnimationCurve().AsEase()(0.3f), 0.3f);
}

// A bump curve as a tween's ease: the value goes out and comes back.
TEST_F(EngineTweensTest, CurveEaseDrivesATween) {
    App().Start();
    float value = 0;
    Tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}).AsEase());
    Step(0.0f);
    Step(0.5f);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
    Step(0.5f);
    EXPECT_NEAR(value, 0.0f, 1e-4f);
}

// The engine's time scale tweened down on scaled time: the tween itself slows as the scale falls.
TEST_F(EngineTweensTest, TimeScaleTweenWritesTheApplicationsScale) {
    App().Start();
    App().SetTimeScale(0.5);
    Tween::Tweener tween = TweenTimeScale(0.04f, 0.4f).SetEase(Tween::Ease::Linear);
    Step(0.0f);
    Step(0.4f);  // 0.2 s of scaled time: half way
    EXPECT_NEAR(App().TimeScale(), 0.27, 1e-4);
    StepFrames(60, 1.0 / 10);
    EXPECT_NEAR(App().TimeScale(), 0.04, 1e-5);
    EXPECT_FALSE(tween.IsActive());
}

// Float and colour properties of a material instance; the material is the target, and a material
// that goes away ends its tweens.
TEST_F(EngineTweensTest, MaterialPropertiesTweenOnTheirOwnInstance) {
    App().Start();
    auto shared = std::make_shared<Material>("Orb");
    shared->SetFloat("_Visibility", 1.0f);
    auto instance = Material::Instance(*shared);
    TweenFloat(instance, "_Visibility", 0.0f, 1.0f, 1.0f).SetEase(Tween::Ease::Linear);
    EXPECT_FLOAT_EQ(instance->GetFloat("_Visibility"), 0.0f);  // set at once
    TweenAlpha(instance, 0.25f, 1.0f).SetEase(Tween::Ease::Linear);
    Step(0.0f);
    Step(0.5f);
    EXPECT_NEAR(instance->GetFloat("_Visibility"), 0.5f, 1e-5f);
    EXPECT_NEAR(instance->MainColor().a, 0.625f, 1e-5f);
    EXPECT_FLOAT_EQ(instance->MainColor().r, 1.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Visibility"), 1.0f);

    EXPECT_EQ(Tween::KillByTarget(instance.get()), 2);
    Tween::Tweener orphan = TweenFloat(instance, "_Radius", 2.0f, 1.0f);
    instance.reset();
    Step(0.1f);
    EXPECT_FALSE(orphan.IsActive());
}

// A child with its own yoyo loops inside a sequence, the next item after its loops.
TEST_F(EngineTweensTest, ChildYoyoLoopsKeepTheirPlaceInASequence) {
    App().Start();
    float a = 0, b = 0;
    auto linear = [](float& v, float to, float seconds) {
        return Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, to, seconds).SetEase(Tween::Ease::Linear);
    };
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(linear(a, 1.0f, 0.5f).SetLoops(2, Tween::LoopType::Yoyo)).Append(linear(b, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    Step(0.0f);
    struct Frame { float step, a, b; };
    for (const Frame& f : {Frame{0.5f, 1, 0}, Frame{0.25f, 0.5f, 0}, Frame{0.5f, 0, 0.5f}, Frame{0.25f, 0, 1}}) {
        Step(f.step);
        EXPECT_NEAR(a, f.a, 1e-5f);
        EXPECT_NEAR(b, f.b, 1e-5f);
    }
}

// The global particle alpha and the look a material gives the display.
TEST(MaterialTest, TintReadsVisibilityEmissionAndTheGlobalParticleAlpha) {
    Material material;
    EXPECT_EQ(material.MainColor(), (Color{1, 1, 1, 1}));
    material.SetMainColor({0.5f, 0.25f, 1, 0.8f});
    material.SetFloat("_Visibility", 0.5f);
    material.SetFloat("_EmissionPower", 2.0f);
    material.SetFloat("_Specular_Offset", 3.0f);  // kept, not read by the display
    material.SetReadsParticleAlpha(true);
    Material::SetGlobalFloat("_ParticleAlpha", 0.5f);
    const Color tint = material.Tint(true);
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    EXPECT_FLOAT_EQ(tint.g, 0.5f);
    EXPECT_FLOAT_EQ(tint.a, 0.2f);
    EXPECT_FLOAT_EQ(material.Tint(false).a, 0.4f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Specular_Offset"), 3.0f);
    EXPECT_EQ(Material::PropertyToId("_Visibility"), Material::PropertyToId("_Visibility"));
    // A dissolving picture fades as its amount grows and is gone past 1.
    material.SetFloat("_DissolveAmount", 0.25f);
    EXPECT_FLOAT_EQ(material.Tint(false).a, 0.3f);
    material.SetFloat("_DissolveAmount", 1.1f);
    EXPECT_FLOAT_EQ(material.Tint(false).a, 0.0f);
    Material::ResetGlobals();
    EXPECT_FLOAT_EQ(Material::GetGlobalFloat("_ParticleAlpha"), 1.0f);
}

}  // namespace
}  // namespace Platform::Engine
