/*
 * Checks the render scale and the anti-aliasing feature, first through their own values and then
 * through pixels of drawn frames. The scale lives in the application's settings, where the manager
 * writes it and the off-screen display picks it up at the next draw. The anti-aliasing feature
 * takes part in a frame just by being created, and stops when it is destroyed. Both the settings
 * and the manager are shared between tests, so the fixtures put them back.
 */
#include "game/presentation/RenderScaleManager.h"

#include <gtest/gtest.h>

#include "game/presentation/MobileFXAAFeature.h"
#include "game/tests/support/GameFixture.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

class RenderScaleManagerTest : public Tests::GameFixture {
protected:
    RenderScaleManagerTest() {
        // The manager is one shared instance, so it is reset before the test and again after it;
        // otherwise a scale set here would reach the next test.
        Utils::RenderScaleManager::ResetForTests();
        Step();
    }
    ~RenderScaleManagerTest() override { Utils::RenderScaleManager::ResetForTests(); }
    Utils::RenderScaleManager& Manager() { return Utils::RenderScaleManager::Instance(); }
};

TEST_F(RenderScaleManagerTest, ScalesAreClampedAndFollowThePerformanceLevel) {
    Manager().SetRenderScale(0.05f);
    EXPECT_FLOAT_EQ(Manager().GetRenderScale(), 0.1f);
    Manager().SetRenderScale(3.0f);
    // Read from the settings this time, which shows that the clamped value and not the requested 3
    // is stored there.
    EXPECT_FLOAT_EQ(App().Settings().RenderScale, 2.0f);
    const float expected[] = {0.7f, 0.85f, 1.0f, 1.2f};
    for (int level = 0; level < 4; ++level) {
        Manager().SetRenderScaleByPerformance(level);
        EXPECT_FLOAT_EQ(Manager().GetRenderScale(), expected[level]) << level;
    }
    // A level past the end of the table leaves 1.2, the scale that level 3 has just set.
    Manager().SetRenderScaleByPerformance(4);
    EXPECT_FLOAT_EQ(Manager().GetRenderScale(), 1.2f);
    EXPECT_EQ(&Utils::RenderScaleManager::Instance(), &Manager());   // one per run
}

TEST_F(RenderScaleManagerTest, TheFrameRateStepsTheScaleWithinItsBounds) {
    // 45 frames per second against a target of 60: 15 below.
    Manager().SetRenderScale(0.52f);
    // The length of this frame is what the manager takes the frame rate from, so it must come
    // right before the adjustment.
    Step(1.0 / 45.0);
    Manager().AdjustRenderScaleByFPS(60);
    // One step is 0.05: 0.52 - 0.05 = 0.47. The second call leaves 0.47 as it is, so lowering
    // stops at a limit between the two values, and the last step may end below that limit instead
    // of on it.
    EXPECT_NEAR(Manager().GetRenderScale(), 0.47f, 1e-5);
    Manager().AdjustRenderScaleByFPS(60);
    EXPECT_NEAR(Manager().GetRenderScale(), 0.47f, 1e-5);
    // 75 against 60: 15 above, already at 1.
    Manager().SetRenderScale(1.0f);
    Step(1.0 / 75.0);
    Manager().AdjustRenderScaleByFPS(60);
    EXPECT_FLOAT_EQ(Manager().GetRenderScale(), 1.0f);
    Manager().SetRenderScale(0.8f);
    // Still the 75 frames per second of the last Step, now with room to rise: 0.8 + 0.05 = 0.85.
    Manager().AdjustRenderScaleByFPS(60);
    EXPECT_NEAR(Manager().GetRenderScale(), 0.85f, 1e-5);
}

TEST(MobileFXAAFeature, QualityKeywordsAndPasses) {
    MobileFXAAFeature feature;
    EXPECT_FALSE(feature.AddRenderPasses(MobileFXAAFeature::CameraKind::Game));   // not created
    feature.Create();
    struct Case {
        FXAAQuality quality;
        float low;
        float high;
    };
    // One feature goes through all three qualities, so each call must also clear the keyword of
    // the quality before it: Medium is the state with both at 0.
    for (const Case& c : {Case{FXAAQuality::Low, 1, 0}, Case{FXAAQuality::Medium, 0, 0}, Case{FXAAQuality::High, 0, 1}}) {
        feature.settings.quality = c.quality;
        EXPECT_TRUE(feature.AddRenderPasses(MobileFXAAFeature::CameraKind::Game));
        EXPECT_EQ(feature.FxaaMaterial()->GetFloat(MobileFXAAFeature::KeywordLow), c.low);
        EXPECT_EQ(feature.FxaaMaterial()->GetFloat(MobileFXAAFeature::KeywordHigh), c.high);
    }
    EXPECT_FLOAT_EQ(feature.FxaaMaterial()->GetFloat(MobileFXAAFeature::PropContrastThreshold), 0.0625f);
    EXPECT_FALSE(feature.AddRenderPasses(MobileFXAAFeature::CameraKind::Preview));
    EXPECT_FALSE(feature.AddRenderPasses(MobileFXAAFeature::CameraKind::Reflection));
    // Only the three Game calls of the loop count. The call before Create and the two for the
    // other camera kinds were refused and added nothing.
    EXPECT_EQ(feature.EnqueuedPasses(), 3);
    EXPECT_TRUE(MobileFXAAFeature::RecordRenderGraph(true).empty());
    EXPECT_EQ(MobileFXAAFeature::RecordRenderGraph(false),
              (std::vector<std::string>{"MobileFXAA_Apply", "MobileFXAA_CopyBack"}));
    // Disposing gives up the material, so a pointer taken from FxaaMaterial before this must not
    // be used after it.
    feature.Dispose(true);
    EXPECT_EQ(feature.FxaaMaterial(), nullptr);
}

TEST(MobileFXAAFeature, TheEdgeOfAShapeIsSoftenedAndFlatAreasAreLeftAlone) {
    MobileFXAAFeature feature;
    feature.Create();
    // AddRenderPasses is not called here, so the settings are put on the material by hand before
    // Execute.
    feature.UpdateMaterialProperties();
    Platform::Engine::Texture2D picture(8, 8);
    auto& pixels = picture.EditPixels();
    for (int y = 0; y < 8; ++y) {
        // Rows of eight pixels one after the other, columns 0 to 3 black and 4 to 7 white. The
        // edge lies between columns 3 and 4, while columns 1 and 6 have neighbours of their own
        // colour on both sides.
        for (int x = 0; x < 8; ++x) pixels[static_cast<std::size_t>(y * 8 + x)] = x < 4 ? Platform::Engine::Color32{0, 0, 0, 255} : Platform::Engine::Color32{255, 255, 255, 255};
    }
    feature.Execute(picture);
    EXPECT_EQ(picture.GetPixel(1, 4).r, 0);     // flat black
    EXPECT_EQ(picture.GetPixel(6, 4).r, 255);   // flat white
    EXPECT_GT(picture.GetPixel(3, 4).r, 0);     // the black side of the edge lightens
    EXPECT_LT(picture.GetPixel(4, 4).r, 255);   // the white side darkens
}

// A 100 × 100 screen whose left 31 columns are red on black, drawn by the off-screen display.
class RenderScaleFrameTest : public Tests::GameFixture {
protected:
    RenderScaleFrameTest() {
        Step();
        Platform::Engine::Screen::SetResolution(100, 100);
        auto& canvas = Platform::Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Engine::Canvas>();
        Platform::Engine::Tests::MakeImage(canvas, {0, 0, 31, 100}, {1, 0, 0, 1});
        Step();
    }
    // The settings outlive the fixture, and a scale of 0.5 left behind would shrink the frames of
    // later tests.
    ~RenderScaleFrameTest() override { App().Settings().RenderScale = 1.0f; }

    // The red of the pixel in column x, halfway up, of a frame drawn now.
    int RedAt(int x) {
        // Every call draws a whole new frame, so a changed scale or feature shows at once, and
        // each call adds one to the feature's pass count.
        display_.Draw();
        return Platform::Engine::Tests::ScreenPixel(*display_.Target(), x, 50).r;
    }

    Platform::Display::OffscreenDisplay display_{100, 100};
};

// At scale 0.5 the frame is drawn into 50 × 50 pixels and scaled up: the red edge at 15.5 drawn
// pixels ends at drawn column 14, so screen column 30 (drawn column 15) is black.
TEST_F(RenderScaleFrameTest, AScaledFrameIsDrawnSmallerAndScaledUp) {
    EXPECT_EQ(RedAt(30), 255);
    // At scale 1 nothing is scaled up: the frame is drawn straight into the target, and both are
    // the same object.
    EXPECT_EQ(display_.Drawn(), display_.Target());
    App().Settings().RenderScale = 0.5f;
    EXPECT_EQ(RedAt(30), 0);
    EXPECT_EQ(RedAt(29), 255);
    EXPECT_EQ(display_.Drawn()->Width(), 50);
    EXPECT_EQ(display_.Drawn()->Height(), 50);
    EXPECT_EQ(display_.Target()->Width(), 100);
}

// The anti-aliasing pass runs on every frame the display draws while the feature is created.
TEST_F(RenderScaleFrameTest, TheAntiAliasingPassSoftensTheEdgeOfTheDrawnFrame) {
    EXPECT_EQ(RedAt(30), 255);
    EXPECT_EQ(RedAt(31), 0);
    {
        MobileFXAAFeature feature;
        feature.Create();
        const int inside = RedAt(30);
        const int outside = RedAt(31);
        EXPECT_LT(inside, 255);
        EXPECT_GT(outside, 0);
        EXPECT_EQ(RedAt(10), 255);   // flat areas stay
        // The three frames are those of the reads at columns 30, 31 and 10; another RedAt in this
        // block changes the number.
        EXPECT_EQ(feature.EnqueuedPasses(), 3);   // one per frame
    }
    EXPECT_EQ(RedAt(30), 255) << "the pass went with the feature";
}

}  // namespace
}  // namespace Game
