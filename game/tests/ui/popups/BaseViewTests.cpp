/*
 * Checks the view's side of a popup: the sorting of its effects, when its panel shows, its close
 * button and its tie to a fade panel that is lent from a pool. Two popups are registered, so one
 * can be stacked on the other or take over the panel it gave back.
 */
#include <gtest/gtest.h>

#include "framework/views/ViewState.h"
#include "game/presentation/VFXSortData.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/fade/FadeView.h"
#include "game/ui/fade/FadeViewController.h"

namespace Game::Tests {
namespace {

using Lanmere::Tandrel::View::ViewState;

class BaseViewTest : public PopupFixture {
protected:
    BaseViewTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        PopupScene([](Context& context) {
            context.Register<TestPopup<1>>().FromNew().NonLazy();
            context.Register<TestPopup<2>>().FromNew().NonLazy();
        });
    }
    template <int N>
    TestPopup<N>& Popup() {
        return Resolve<TestPopup<N>>();
    }
};

TEST_F(BaseViewTest, EffectsSortBetweenTheFadePanelAndTheView) {
    Popup<1>().OpenView(true, 0);
    Popup<2>().OpenView(true, 0);
    const VFXSortData sort = Popup<2>().View()->GetVFXSortData();
    // Halfway between the fade panel at 100 and the view at 110. The first popup has 0 and 10,
    // hence 5.
    EXPECT_EQ(sort.SortingOrder, 105);
    EXPECT_EQ(sort.SortingLayerName, "Popup");
    EXPECT_EQ(Popup<1>().View()->GetVFXSortData().SortingOrder, 5);
}

TEST_F(BaseViewTest, TheViewIsShownWhenItsOpeningStartsAndHiddenWhenItCloses) {
    Popup<1>().OpenView(true, 0);
    BaseView& view = *Popup<1>().View();
    // No frame has been stepped yet, so the panel must be active as soon as OpenView returns.
    EXPECT_TRUE(view.panel->GetGameObject().ActiveSelf());
    Popup<1>().Close();
    StepFrames(40);
    EXPECT_EQ(Popup<1>().view(), nullptr);
}

TEST_F(BaseViewTest, TappingTheCloseButtonTwiceAnimatesAndClosesOnce) {
    Popup<1>().withCloseButton = true;
    Popup<1>().OpenView(true, 0);
    StepFrames(20);
    auto& view = *Popup<1>().built.at(0);
    ASSERT_TRUE(view.closeButton->GetGameObject().ActiveSelf());
    Lanmere::Tandrel::View::Button& button = *view.closeButton->Button();
    button.OnPointerDown({});
    // Both presses come within one frame, before the closing animation can move on. The second
    // must add neither an animation nor a sound.
    button.Press();
    button.Press();
    EXPECT_EQ(view.closingAnimations, 1);
    EXPECT_EQ(played_.sounds, (std::vector<std::string_view>{"PlayButtonPressed"}));
    StepFrames(60);
    EXPECT_FALSE(Popup<1>().isOpen());
    EXPECT_EQ(Popup<1>().closes, 1);
}

// The fade panel outlives the view: the next popup that gets the same panel is the only one its
// taps close.
TEST_F(BaseViewTest, ADestroyedViewLeavesNoHandlerOnThePooledFadeButton) {
    Popup<1>().OpenView(true, 0);
    // The button is fetched while the popup still has its panel. It can be used after the close
    // because it belongs to the pooled panel, not to the destroyed view.
    Lanmere::Tandrel::View::Button* button = Popup<1>().Fade()->FadeView()->FadeButton();
    Popup<1>().Close();
    StepFrames(40);
    ASSERT_EQ(Popup<1>().view(), nullptr);
    EXPECT_TRUE(button->ButtonClickEvent.IsNull());

    // The longest-waiting panel is lent next; open until this one comes back.
    for (int i = 0; i < 3 && (Popup<2>().Fade() == nullptr || Popup<2>().Fade()->FadeView()->FadeButton() != button); ++i) {
        if (Popup<2>().isOpen()) {
            // Closing and stepping two frames gives the unwanted panel back before another is
            // asked for.
            Popup<2>().CloseImmediately();
            StepFrames(2);
        }
        Popup<2>().OpenView(true, 0);
    }
    ASSERT_EQ(Popup<2>().Fade()->FadeView()->FadeButton(), button);
    StepFrames(40);
    button->Press();
    StepFrames(60);
    EXPECT_FALSE(Popup<2>().isOpen());
    EXPECT_EQ(Popup<1>().closes, 1);
    // The loop may have opened this popup more than once, so closes are compared with builds and
    // not with 1.
    EXPECT_EQ(Popup<2>().closes, Popup<2>().builds);
}

}  // namespace
}  // namespace Game::Tests
