/*
 * Checks how a safe area in pixels becomes anchors, given as shares of the screen from 0 to 1. The
 * adjuster calculates when it is added, so a test sets the screen and the fake device facts first;
 * later changes need a call to Calculate, except for the banner height, which reaches it through a
 * listener. Further tests cover a zero screen, missing device facts, the scaling options and the
 * devices simulated in the editor.
 */
#include "framework/ui/SafeAreaAdjuster.h"

#include <gtest/gtest.h>

#include "framework/tests/support/DeviceFacadesFake.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace Lanmere::Tandrel::View {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Screen;

class SafeAreaAdjusterTest : public Tests::FrameworkFixture {
protected:
    SafeAreaAdjusterTest() {
        App().Start();
        Screen::SetResolution(1125, 2436);
        // The area starts at 102 and ends at 102 + 2202 = 2304 of 2436, which leaves 132 above it.
        facades_.SafeArea() = {0, 102, 1125, 2202};
    }
    // An adjuster on a new object; it calculates itself as it is added.
    SafeAreaAdjuster& Make(bool banner = false) {
        GameObject& object = GameObject::Create("Area");
        rect_ = &object.AddComponent<RectTransform>();
        auto& adjuster = object.AddComponent<SafeAreaAdjuster>();
        adjuster.isBannerAreaEnabled = banner;
        // Adding the component has already calculated without the banner, so the flag needs a
        // second pass.
        if (banner) adjuster.Calculate();
        return adjuster;
    }
    void ExpectAnchors(float minY, float maxY, float minX = 0, float maxX = 1) {
        EXPECT_NEAR(rect_->AnchorMin().x, minX, 1e-4);
        EXPECT_NEAR(rect_->AnchorMin().y, minY, 1e-4);
        EXPECT_NEAR(rect_->AnchorMax().x, maxX, 1e-4);
        EXPECT_NEAR(rect_->AnchorMax().y, maxY, 1e-4);
    }

    Tests::DeviceFacadesFake facades_;
    RectTransform* rect_ = nullptr;
};

TEST_F(SafeAreaAdjusterTest, AnchorsAreTheSafeAreasShareOfTheScreen) {
    Make();
    ExpectAnchors(0.0419f, 0.9458f);  // 102 / 2436 and 2304 / 2436
}

TEST_F(SafeAreaAdjusterTest, TheBannerStripRaisesTheBottomAndIsFollowed) {
    facades_.RelativeSafeHeight() = 0.1f;
    SafeAreaAdjuster& adjuster = Make(true);
    // 0.1 of the safe height of 2202 is 220.2: the bottom rises to 322.2, and 322.2 / 2436 is
    // 0.1323. The top edge stays at 2304.
    ExpectAnchors(0.1323f, 0.9458f);  // (0, 322.2, 1125, 1981.8)
    EXPECT_EQ(facades_.PersistentListenerCount(), 1u);

    facades_.ShowBanner(0);  // the strip is hidden
    ExpectAnchors(0.0419f, 0.9458f);
    facades_.ShowBanner(0.1f);
    ExpectAnchors(0.1323f, 0.9458f);

    GameObject::Destroy(adjuster.GetGameObject());
    // Destruction takes effect with the next frame; the listener must be gone by then, or a banner
    // change would reach the destroyed adjuster.
    Step();
    EXPECT_EQ(facades_.PersistentListenerCount(), 0u);
}

TEST_F(SafeAreaAdjusterTest, BannerRecalculationMovesTheBottomEdgeByTheShareOfTheSafeHeight) {
    const Corvane::Rect raised = SafeAreaAdjuster::RecalculateSafeAreaForBanner({0, 102, 1125, 2202}, 0.1f);
    EXPECT_NEAR(raised.y, 322.2f, 1e-3);
    EXPECT_NEAR(raised.height, 1981.8f, 1e-3);
}

TEST_F(SafeAreaAdjusterTest, AZeroScreenKeepsTheCurrentAnchors) {
    Screen::SetResolution(0, 0);
    GameObject& object = GameObject::Create("Area");
    rect_ = &object.AddComponent<RectTransform>();
    // Set before the adjuster is added, as adding calculates. A screen of 0 would make the shares
    // a division by zero, so these four values have to survive.
    rect_->SetAnchors({0.2f, 0.3f}, {0.8f, 0.7f});
    object.AddComponent<SafeAreaAdjuster>();
    ExpectAnchors(0.3f, 0.7f, 0.2f, 0.8f);
}

TEST_F(SafeAreaAdjusterTest, WithoutDeviceFactsTheEnginesSafeAreaStandsIn) {
    facades_.SafeArea() = {};
    Screen::SetSafeArea(Platform::Engine::Rect{0, 0, 1125, 2300});
    Make();
    ExpectAnchors(0, 2300.0f / 2436);
}

TEST_F(SafeAreaAdjusterTest, ScaleForIphoneKeepsTheBottomAndAutoScaleShrinksByTheHeightRate) {
    SafeAreaAdjuster& adjuster = Make();
    adjuster.isScaleForIphone = true;
    adjuster.Calculate();
    // The bottom anchor goes to 0 although the safe area starts at 102; the top is unchanged.
    ExpectAnchors(0, 0.9458f);

    auto& parent = GameObject::Create("Parent").AddComponent<RectTransform>();
    parent.SetSizeDelta({1000, 1000});
    rect_->SetParent(&parent.GetGameObject());
    // With a size delta of 0 the anchors alone give the size under this parent.
    rect_->SetSizeDelta({0, 0});
    adjuster.isScaleForIphone = false;
    adjuster.isAutoScale = true;
    adjuster.Calculate();
    const float rate = 2202.0f / 2436;
    EXPECT_NEAR(adjuster.GetHeightRate(), rate, 1e-5);
    EXPECT_NEAR(rect_->LocalScale().x, rate, 1e-5);
    EXPECT_EQ(rect_->LocalScale().z, 1);
    // The size before scaling (1000 × 903.9 from the anchors) less the rate of it.
    EXPECT_NEAR(rect_->SizeDelta().x, 1000 * (1 - rate), 1e-2);
    // The rate is 0.9039, so x comes to about 96.1 and y to about 86.8.
    EXPECT_NEAR(rect_->SizeDelta().y, 2202.0f / 2436 * 1000 * (1 - rate), 1e-2);
}

TEST_F(SafeAreaAdjusterTest, TheEditorSimulatesADeviceOfTheCurrentResolution) {
    App().Settings().IsEditor = true;
    Screen::SetResolution(2688, 1242);  // an iPhone Xs Max held sideways
    SafeAreaAdjuster& adjuster = Make();
    EXPECT_EQ(adjuster.simulateType, SafeAreaAdjuster::SimulateType::IPhoneXsMax);
    EXPECT_TRUE(adjuster.isLandscape());
    EXPECT_EQ(adjuster.SafeArea(), (Corvane::Rect{132, 63, 2424, 1179}));
    EXPECT_EQ(adjuster.ScreenSize(), std::make_pair(2688, 1242));
    // x ends at 132 + 2424 = 2556 and y at 63 + 1179 = 1242, the full height, so the upper anchor
    // is 1.
    ExpectAnchors(63.0f / 1242, 1242.0f / 1242, 132.0f / 2688, 2556.0f / 2688);

    Screen::SetResolution(1000, 1000);  // no such device: the device facts
    adjuster.Calculate();
    EXPECT_EQ(adjuster.simulateType, SafeAreaAdjuster::SimulateType::None);
    EXPECT_EQ(adjuster.SafeArea(), (Corvane::Rect{0, 102, 1125, 2202}));
}

}  // namespace
}  // namespace Lanmere::Tandrel::View
