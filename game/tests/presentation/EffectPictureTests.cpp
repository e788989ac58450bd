// Effects drawn off-screen: an orb flown along its Bezier arc shows its glow and a trail fading
// behind it, and a hit-pointer burst shows its particles until their lifetime ends.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shell/events/WheelRainHitPositionsEvent.h"
#include "game/tests/presentation/EffectScene.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Screen.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Platform::Engine::Tests::RenderOffscreen;
using Platform::Engine::Tests::ScreenPixel;

// The sum of the three 8-bit channels runs from 0 to 765, which is the scale of the margins in the
// tests below. The position is cut to whole pixels and its z is ignored.
int Brightness(const Texture2D& frame, Vector3 at) {
    const Color32 c = ScreenPixel(frame, static_cast<int>(at.x), static_cast<int>(at.y));
    return c.r + c.g + c.b;
}

class EffectPictureTest : public Tests::GameFixture {
protected:
    // The resolution matches the 390 x 844 canvas of the scene, so a point of the flight can be
    // used directly as a pixel of the frame.
    EffectPictureTest() : config_(VFXConfig::Load(App().Content())) { Screen::SetResolution(390, 844); }

    VFXConfig config_;
};

TEST_F(EffectPictureTest, AFlyingOrbGlowsWithATrailFadingBehindIt) {
    Tests::EffectScene scene(config_);
    // Taken before the first step, at a corner pixel away from the arc's start at (60, 140), as
    // the reference for the margins below.
    const int background = Brightness(*RenderOffscreen(), {20, 20, 0});
    StepFrames(48);  // 0.8 s into the flight
    const float now = 48.0f / 60.0f;
    auto frame = RenderOffscreen();
    const Vector3 orb = scene.FlightAt(now - 1.0f / 60.0f);
    const int atOrb = Brightness(*frame, scene.Orb().GetGameObject().Position());
    // The scene gives the trail a duration of 0.45 s, so the points 0.12 s and 0.32 s back are
    // still on it. The point 0.7 s back, 0.1 s into the flight, is past it.
    const int nearBehind = Brightness(*frame, scene.FlightAt(now - 0.12f));
    const int farBehind = Brightness(*frame, scene.FlightAt(now - 0.32f));
    const int past = Brightness(*frame, scene.FlightAt(now - 0.7f));
    EXPECT_GT(atOrb, background + 300) << "the orb's glow at " << orb.x << "," << orb.y;
    EXPECT_GT(nearBehind, background + 60) << "the trail just behind the orb";
    EXPECT_GT(farBehind, background + 5) << "the trail further back";
    EXPECT_GT(nearBehind, farBehind + 30) << "the trail's alpha decreases behind the orb";
    EXPECT_NEAR(past, background, 6) << "no trail older than its lifetime";
}

TEST_F(EffectPictureTest, AHitPointerBurstShowsItsParticlesUntilTheirLifetimeEnds) {
    Tests::EffectScene scene(config_);
    // Seeding the shared generator before the hit points are registered makes its draws the same
    // on each run.
    Lanmere::Corvane::Tools::PCGRandom::Default() = Lanmere::Corvane::Tools::PCGRandom(11);
    // The two points are 150 pixels apart, the distance from the first at which the burst is
    // expected below.
    scene.HitPointer().OnHitPointsRegistered(WheelRainHitPositionsEvent{{}, {195, 250, 0}, {195, 400, 0}});
    int frames = 0;
    // The frame limit ends the wait when no burst comes, so the assertion after it fails instead
    // of the test hanging.
    while (scene.Burst().ParticleCount() == 0 && frames < 150) {
        Step();
        ++frames;
    }
    ASSERT_GT(scene.Burst().ParticleCount(), 0) << "a burst within two seconds";
    const Vector3 at = scene.Burst().GetGameObject().Position();
    EXPECT_NEAR(std::hypot(at.x - 195, at.y - 250), 150, 0.5) << "on the wheel's arc";
    auto during = RenderOffscreen();
    const int background = Brightness(*during, {20, 20, 0});
    EXPECT_GT(Brightness(*during, at), background + 150) << "the burst's particles";
    // 25 frames at 60 per second are about 0.42 s, longer than the 0.3 s lifetime.
    StepFrames(25);  // past the particles' 0.3 s, before the next burst can come
    EXPECT_EQ(scene.Burst().ParticleCount(), 0);
    EXPECT_NEAR(Brightness(*RenderOffscreen(), at), background, 6) << "the particles are gone";
}

}  // namespace
}  // namespace Game
