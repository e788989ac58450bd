/*
 * Checks that a toast built on the base controller counts as open within the call that opens it,
 * borrows no fade and leaves the banner alone. A minimal toast over the test popup view stands for
 * the real ones, so what is seen here comes from the base class and the scene.
 */
#include <gtest/gtest.h>

#include "framework/views/ViewOperator.h"
#include "framework/views/ViewState.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/toasts/BaseToastMessageViewController.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::View::ViewState;

class TestToast final : public BaseToastMessageViewController<TestPopupView> {
public:
    bool hasSafeArea() const override { return false; }
    int inits = 0;

protected:
    void OnInit() override { ++inits; }
    void OnBuild() override {}
};

using BaseToastMessageViewControllerTest = PopupFixture;

TEST_F(BaseToastMessageViewControllerTest, AToastIsOpenInTheFrameItStartsOpeningWithoutFadeOrBanner) {
    // Added before the scene is built, as the toast's canvas is later expected on one of these
    // layers.
    CanvasOrderHelper::AddEngineSortingLayers();
    PopupScene([](Context& context) { context.Register<TestToast>().FromNew().NonLazy(); });
    auto& toast = Resolve<TestToast>();
    // Created with the scene because it is registered as non-lazy, so it is initialised once
    // before any opening.
    EXPECT_EQ(toast.inits, 1);
    toast.OpenView(true, 0);
    // Opened within the opening call, with nothing lent and the banner untouched.
    EXPECT_EQ(toast.viewOperator()->State(), ViewState::Opened);
    ASSERT_NE(toast.View()->Canvas(), nullptr);
    EXPECT_EQ(toast.Fade(), nullptr);
    EXPECT_TRUE(Resolve<BannerController>().Lowerers().empty());
    EXPECT_TRUE(ads.Banner().onScreen);
    EXPECT_EQ(toast.View()->Canvas()->SortingLayerName(), "TutorialOverlay");
    // All three pooled fades are still idle; a borrowed one would be missing from this list.
    EXPECT_EQ(Resolve<FadeViewPool>().InactiveItems().size(), 3u);
}

}  // namespace
}  // namespace Game::Tests
