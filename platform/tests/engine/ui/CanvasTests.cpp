/*
 * Checks how canvases take their size, their scale factor and their place in the drawing order.
 * The fixture starts the application first, so canvases wake on a running one, and the scaler's
 * parameterised tests inherit that start. Screen size divided by scale factor gives a root canvas
 * its rectangle; the scaler works out that factor from a reference resolution. The sorting tests
 * go through layer ids, which name a layer, and layer values, which order it.
 */
#include "platform/engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SortingLayer.h"
#include "platform/tests/support/EngineFixture.h"

namespace Platform::Engine {
namespace {

class CanvasTest : public Tests::EngineFixture {
protected:
    CanvasTest() { App().Start(); }
};

TEST_F(CanvasTest, ARootScreenCanvasCoversTheScreenAtItsScale) {
    Screen::SetResolution(1125, 2436);
    auto& canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
    RectTransform& rect = canvas.Rect();
    EXPECT_EQ(rect.WorldRect(), (Rect{0, 0, 1125, 2436}));

    // The rectangle shrinks as the factor grows, 1125 / 3 = 375 and 2436 / 3 = 812, so the area
    // covered in the world stays the same.
    canvas.SetScaleFactor(3);
    EXPECT_EQ(rect.GetRect().width, 375);
    EXPECT_EQ(rect.GetRect().height, 812);
    EXPECT_EQ(rect.WorldRect(), (Rect{0, 0, 1125, 2436}));

    Screen::SetResolution(2436, 1125);
    Step();  // the canvas follows the screen every frame
    // The factor of 3 is kept while the sides are swapped: 2436 / 3 = 812.
    EXPECT_EQ(rect.GetRect().width, 812);

    canvas.SetRenderMode(RenderMode::WorldSpace);
    rect.SetSizeDelta({10, 10});
    Step();
    EXPECT_EQ(rect.GetRect().width, 10);  // a world canvas keeps its own rectangle
}

// One way of matching and the factor it should give. The Expand and Shrink cases pass 0 as their
// match.
struct ScalerCase {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float expected;
};

// Takes the parameter interface alone, because the fixture already derives from the test class;
// TestWithParam would bring in that base a second time.
class CanvasScalerTest : public CanvasTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, ScalesWithTheScreenByItsMatchMode) {
    Screen::SetResolution(1125, 2436);
    GameObject& object = GameObject::Create("Canvas");
    auto& canvas = object.AddComponent<Canvas>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({375, 667});
    scaler.SetScreenMatchMode(GetParam().mode);
    scaler.SetMatchWidthOrHeight(GetParam().match);
    // Applies the settings now, so the factor can be read without stepping a frame.
    scaler.Handle();
    // Expand takes the smaller ratio and Shrink the larger. Between them the match blends by
    // powers: at 0.5 it gives √(3 × 3.65217), about 3.310, where a plain average would give 3.326.
    EXPECT_NEAR(canvas.ScaleFactor(), GetParam().expected, 1e-4);
}

// 1125 / 375 = 3 and 2436 / 667 = 3.65217.
INSTANTIATE_TEST_SUITE_P(Modes, CanvasScalerTest,
                         ::testing::Values(ScalerCase{CanvasScaler::ScreenMatchMode::Expand, 0, 3.0f},
                                           ScalerCase{CanvasScaler::ScreenMatchMode::Shrink, 0, 3.65217f},
                                           ScalerCase{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 3.0f},
                                           ScalerCase{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 3.65217f},
                                           ScalerCase{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f,
                                                      std::sqrt(3.0f * 3.65217f)}));

TEST_F(CanvasTest, AZeroScreenOrReferenceGivesScaleOne) {
    Screen::SetResolution(0, 0);
    GameObject& object = GameObject::Create("Canvas");
    auto& canvas = object.AddComponent<Canvas>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.Handle();
    // The ratios are 0 here. A factor of 0 would leave the canvas no size to divide the screen
    // into, so it falls back to 1.
    EXPECT_EQ(canvas.ScaleFactor(), 1);
}

TEST_F(CanvasTest, LayersAddedBelowDefaultAreDrawnBeforeItInTheirOrder) {
    const int first = SortingLayer::AddBelowDefault("CanvasTestBackdrop");
    const int second = SortingLayer::AddBelowDefault("CanvasTestBackdropEffects");
    const int above = SortingLayer::Add("CanvasTestAbove");
    // Adding a name again returns the id it already has and makes no second layer.
    EXPECT_EQ(SortingLayer::AddBelowDefault("CanvasTestBackdrop"), first);
    // Ids do not tell the order, so the comparisons go through values. Id 0 is the Default layer,
    // the point that layers are added below or above.
    const int defaultValue = SortingLayer::GetLayerValueFromId(0);
    EXPECT_LT(SortingLayer::GetLayerValueFromId(first), SortingLayer::GetLayerValueFromId(second));
    EXPECT_LT(SortingLayer::GetLayerValueFromId(second), defaultValue);
    EXPECT_GT(SortingLayer::GetLayerValueFromId(above), defaultValue);
    EXPECT_EQ(SortingLayer::GetLayerValueFromId(9999), defaultValue);   // an unknown id sorts as Default
}

TEST_F(CanvasTest, SortingLayersByNameOrIdAndNestedCanvasesInheritUnlessOverriding) {
    const int popups = SortingLayer::Add("CanvasTestPopups");
    EXPECT_EQ(SortingLayer::Add("CanvasTestPopups"), popups);
    EXPECT_EQ(SortingLayer::NameToId("Default"), 0);

    auto& root = GameObject::Create("Root").AddComponent<Canvas>();
    root.SetSortingLayerName("CanvasTestPopups");
    root.SetSortingOrder(7);
    EXPECT_EQ(root.SortingLayerId(), popups);
    EXPECT_EQ(root.SortingLayerName(), "CanvasTestPopups");

    GameObject& nestedObject = GameObject::Create("Nested");
    // Parented before its canvas is added, so that the canvas is nested under the root's.
    nestedObject.SetParent(&root.GetGameObject());
    auto& nested = nestedObject.AddComponent<Canvas>();
    nested.SetSortingOrder(-2);
    EXPECT_FALSE(nested.IsRootCanvas());
    // Its own order of -2 is stored but has no effect yet: without the override the root's 7 and
    // the root's layer apply.
    EXPECT_EQ(nested.EffectiveSortingOrder(), 7);
    EXPECT_EQ(nested.EffectiveSortingLayerValue(), SortingLayer::GetLayerValueFromId(popups));
    nested.SetOverrideSorting(true);
    EXPECT_EQ(nested.EffectiveSortingOrder(), -2);
    // The override brings in the canvas's own layer together with its order. None was set on it,
    // so that is Default and no longer the root's layer.
    EXPECT_EQ(nested.EffectiveSortingLayerValue(), SortingLayer::GetLayerValueFromId(0));

    // An unknown name does not leave the earlier layer in place; it puts the canvas back on
    // Default.
    root.SetSortingLayerName("no such layer");
    EXPECT_EQ(root.SortingLayerId(), 0);
}

}  // namespace
}  // namespace Platform::Engine
