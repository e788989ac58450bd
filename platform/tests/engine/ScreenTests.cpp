/*
 * Checks that the screen takes its first values from the application's settings and that a change
 * of resolution reaches the canvases within the same call. The tests build canvases on a running
 * application, call the screen's static setters and then read the rectangles back. Notices are
 * counted by a small component that shares its count with the test. The order of building matters,
 * since a canvas sizes itself when it is added, and what is attached or parented later misses that
 * moment.
 */
#include "platform/engine/Screen.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

// Counts the rectangle changes its object hears of.
class ResizeCounter : public Cloneable<ResizeCounter> {
public:
    // The count is shared so that the test can read it while the object holds the component. The
    // default argument gives a counter made without one an int of its own to increment.
    explicit ResizeCounter(std::shared_ptr<int> count = std::make_shared<int>()) : count_(std::move(count)) {}

protected:
    void OnRectTransformDimensionsChange() override { ++*count_; }

private:
    std::shared_ptr<int> count_;
};

class ScreenTest : public Tests::EngineFixture {};

TEST_F(ScreenTest, StartsFromTheSettings) {
    auto settings = TestSettings();
    settings.ScreenWidth = 720;
    settings.ScreenHeight = 1280;
    settings.AutorotateToLandscapeLeft = false;
    Restart(settings);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 720, 1280}));
    EXPECT_TRUE(Screen::AutorotateToPortrait());
    EXPECT_TRUE(Screen::AutorotateToPortraitUpsideDown());
    EXPECT_FALSE(Screen::AutorotateToLandscapeLeft());
    EXPECT_TRUE(Screen::AutorotateToLandscapeRight());
    // The settings give just the starting value; the setter changes it while the application runs.
    Screen::SetAutorotateToPortrait(false);
    EXPECT_FALSE(Screen::AutorotateToPortrait());
}

TEST_F(ScreenTest, RootScreenCanvasFollowsTheResolutionAndTellsItsObject) {
    App().Start();
    auto count = std::make_shared<int>(0);
    auto& root = GameObject::Create("Canvas");
    // The counter goes on before the canvas, so it hears the canvas take the screen's size. Added
    // afterwards, it would miss that and the first count below would be 0.
    root.AddComponent<ResizeCounter>(count);
    auto& canvas = root.AddComponent<Canvas>();
    auto& child = GameObject::Create("Inner");
    // Parented before its canvas is added, so that canvas wakes as a nested one and leaves the
    // rectangle at 100 × 100.
    child.SetParent(&root);
    child.AddComponent<Canvas>();
    auto& world = GameObject::Create("World");
    // The mode changes after the canvas has already woken as a screen canvas, which is why 1080 ×
    // 1920 is the size it keeps.
    world.AddComponent<Canvas>().SetRenderMode(RenderMode::WorldSpace);

    auto* rect = root.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), (Vector2{1080, 1920}));
    EXPECT_EQ(*count, 1);  // sized to the screen as it woke

    Screen::SetResolution(1920, 1080);
    EXPECT_EQ(rect->SizeDelta(), (Vector2{1920, 1080}));
    // The pivot lies in the middle, so the corner is at minus half the size: -1920 / 2 = -960 and
    // -1080 / 2 = -540.
    EXPECT_EQ(rect->GetRect(), (Rect{-960, -540, 1920, 1080}));
    EXPECT_EQ(*count, 2);
    EXPECT_EQ(child.GetComponent<RectTransform>()->SizeDelta(), (Vector2{100, 100}));  // not a root canvas
    EXPECT_EQ(world.GetComponent<RectTransform>()->SizeDelta(), (Vector2{1080, 1920}));  // keeps its size

    Screen::SetResolution(1920, 1080);  // no change, no notice
    EXPECT_EQ(*count, 2);
    root.SetActive(false);
    Screen::SetResolution(1080, 1920);  // resized, but an inactive object hears nothing
    EXPECT_EQ(*count, 2);
    EXPECT_TRUE(canvas.IsRootCanvas());
}

// A resize reaches the canvas scaler in the same call: what lies on the canvas hears of one change,
// already at the new factor, without waiting for the scaler's next frame.
TEST_F(ScreenTest, AResizeGivesTheScaledCanvasItsNewFactorAtOnce) {
    App().Start();
    auto& root = GameObject::Create("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({390, 844});
    scaler.SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
    // Applies the mode by hand at 1080 × 1920, before the counter exists, so that this first
    // change of factor is not counted.
    scaler.Handle();
    auto count = std::make_shared<int>(0);
    auto& inner = GameObject::Create("Inner");
    auto& innerRect = inner.AddComponent<RectTransform>();
    innerRect.SetParent(&root);
    // Anchored to the whole canvas with no size of its own, the inner rectangle equals the
    // canvas's and changes whenever that does.
    innerRect.SetAnchors({0, 0}, {1, 1});
    innerRect.SetSizeDelta({0, 0});
    inner.AddComponent<ResizeCounter>(count);

    Screen::SetResolution(700, 600);
    // Expand takes the smaller ratio: 700 / 390 = 1.795 against 600 / 844 = 0.711. The canvas is
    // then 844 high and 700 / 0.711, about 984.7, wide.
    EXPECT_NEAR(canvas.ScaleFactor(), 600.0f / 844, 1e-5);
    EXPECT_NEAR(innerRect.GetRect().height, 844, 1e-3);
    EXPECT_NEAR(innerRect.GetRect().width, 700 * 844.0f / 600, 1e-2);
    EXPECT_EQ(*count, 1);
}

TEST_F(ScreenTest, NegativeSizesCountAsZero) {
    // Each side is clamped by itself: -5 becomes 0 while the 10 stands.
    Screen::SetResolution(-5, 10);
    EXPECT_EQ(Screen::Width(), 0);
    EXPECT_EQ(Screen::Height(), 10);
}

}  // namespace
}  // namespace Platform::Engine
