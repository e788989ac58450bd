// The effects scene in the game's window: the flying orb's glow and its fading trail, and a
// hit-pointer burst, blended on the window's renderer as in the off-screen frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/presentation/VFXConfig.h"
#include "game/shell/events/WheelRainHitPositionsEvent.h"
#include "game/tests/presentation/EffectScene.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tests/support/VirtualDisplay.h"
#include "platform/window/Window.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Platform::Engine::Tests::ScreenPixel;

// Sums the three colour channels, so the result runs from 0 (black) to 765 (white) and alpha plays
// no part. The position is cut to whole pixels and its z is ignored.
int Brightness(const Texture2D& frame, Vector3 at) {
    const Color32 c = ScreenPixel(frame, static_cast<int>(at.x), static_cast<int>(at.y));
    return c.r + c.g + c.b;
}

class EffectWindowTest : public Tests::GameFixture {
protected:
    void SetUp() override {
        if (!Platform::Engine::Tests::VirtualDisplay::Shared().Ready()) {
            GTEST_SKIP() << "No display can be started here (no DISPLAY and no working Xvfb).";
        }
        Screen::SetResolution(390, 844);
        std::string error;
        window_ = Platform::Window::Window::Open({.width = 390, .height = 844, .fitToDesktop = false}, error);
        ASSERT_NE(window_, nullptr) << error;
        window_->Attach(App());
    }
    // After a skipped or failed SetUp the pointer is still null and the reset does nothing.
    void TearDown() override { window_.reset(); }

    std::unique_ptr<Platform::Window::Window> window_;
};

TEST_F(EffectWindowTest, TheOrbTrailAndBurstBlendInTheWindow) {
    const VFXConfig config = VFXConfig::Load(App().Content());
    Tests::EffectScene scene(config);
    // The shared generator restarts from a fixed seed before the hit points are registered, so the
    // draws made from here on repeat between runs.
    Lanmere::Corvane::Tools::PCGRandom::Default() = Lanmere::Corvane::Tools::PCGRandom(11);
    scene.HitPointer().OnHitPointsRegistered(WheelRainHitPositionsEvent{{}, {195, 250, 0}, {195, 400, 0}});
    StepFrames(48);
    auto pixels = window_->ReadPixels();
    // 48 frames counted at 60 a second give 0.8 s of flight. The samples below therefore lie where
    // the orb was at 0.68 s, 0.48 s and 0.1 s.
    const float now = 48.0f / 60.0f;
    const int background = Brightness(*pixels, {20, 20, 0});
    EXPECT_GT(Brightness(*pixels, scene.Orb().GetGameObject().Position()), background + 300) << "the orb's glow";
    const int nearBehind = Brightness(*pixels, scene.FlightAt(now - 0.12f));
    const int farBehind = Brightness(*pixels, scene.FlightAt(now - 0.32f));
    EXPECT_GT(nearBehind, farBehind + 30) << "the trail fades behind the orb";
    // Where the orb passed 0.7 s ago the trail must be gone, leaving at most 8 of 765 between that
    // pixel and the background.
    EXPECT_NEAR(Brightness(*pixels, scene.FlightAt(now - 0.7f)), background, 8);

    int frames = 0;
    // The limit of 150 further frames, 2.5 s at the same rate, makes a burst that never comes fail
    // the assertion below instead of hanging the test.
    while (scene.Burst().ParticleCount() == 0 && frames < 150) {
        Step();
        ++frames;
    }
    ASSERT_GT(scene.Burst().ParticleCount(), 0);
    // The earlier picture was read before the burst had particles, so a new one is needed.
    pixels = window_->ReadPixels();
    EXPECT_GT(Brightness(*pixels, scene.Burst().GetGameObject().Position()), background + 150) << "the burst";
}

}  // namespace
}  // namespace Game
